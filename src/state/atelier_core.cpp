#include "atelier_core.h"

#include "save_journal.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file `name` of `folder` (ending in "/"), matched without regard to
// letter case; a name not found there is returned as given.
QString fileIn(const QString& folder, const QString& name)
{
    const QString exact = folder + name;
    if (QFileInfo::exists(exact))
        return exact;
    // The name as it is, in any case; a name is never a pattern.
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return folder + file;
    return exact;
}

} // namespace

AtelierCore::AtelierCore(Platform& platform, const AtelierFolders& folders)
    : os(platform),
      AppDir(QDir::cleanPath(folders.atelier)),
      DataDir(AppDir + QStringLiteral("/dat/")),
      AssetDir(folders.assets),
      saveJournalNote(savejournal::complete(*this)),
      settings(SettingsStore::sectionFor(AppDir))
{
}

QString AtelierCore::dataPath(const QString& name) const { return fileIn(DataDir, name); }

QString AtelierCore::assetPath(const QString& name) const { return fileIn(AssetDir, name); }
