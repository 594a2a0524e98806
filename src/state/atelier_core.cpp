#include "atelier_core.h"

#include <QDir>
#include <QFileInfo>

AtelierCore::AtelierCore(Platform& platform, const QString& appDir)
    : os(platform),
      AppDir(QDir::cleanPath(appDir)),
      DataDir(AppDir + QStringLiteral("/dat/")),
      settings(SettingsStore::sectionFor(AppDir))
{
}

QString AtelierCore::dataPath(const QString& name) const
{
    const QString exact = DataDir + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList matches = QDir(DataDir).entryList({name}, QDir::Files | QDir::Hidden, QDir::NoSort);
    return matches.isEmpty() ? exact : DataDir + matches.first();
}
