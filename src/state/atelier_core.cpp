#include "atelier_core.h"

#include "platform/batch_journal.h"

#include <QDir>
#include <QFileInfo>

AtelierCore::AtelierCore(Platform& platform, const QString& appDir)
    : os(platform),
      AppDir(QDir::cleanPath(appDir)),
      DataDir(AppDir + QStringLiteral("/dat/")),
      unfinishedSave(safefile::journal::complete(saveJournal())),
      settings(SettingsStore::sectionFor(AppDir))
{
}

QString AtelierCore::dataPath(const QString& name) const
{
    const QString exact = DataDir + name;
    if (QFileInfo::exists(exact))
        return exact;
    // The name as it is, in any case; a name is never a pattern.
    for (const QString& file : QDir(DataDir).entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return DataDir + file;
    return exact;
}
