/*
 * Sets up the atelier's folders and settings section, its timers and main window, and resolves
 * data file names.
 */
#include "atelier.h"

#include "form1.h"
#include "main_timers.h"

#include <QDir>
#include <QFileInfo>

Atelier::Atelier(Platform& platform, const QString& appDir)
    : os(platform),
      AppDir(QDir::cleanPath(appDir)),
      DataDir(AppDir + QStringLiteral("/dat/")),
      settings(SettingsStore::sectionFor(AppDir))
{
    CreateTimers(*this);
    form = std::make_unique<Form1>(*this);
}

Atelier::~Atelier() = default;

QString Atelier::dataPath(const QString& name) const
{
    const QString exact = DataDir + name;
    if (QFileInfo::exists(exact))
        return exact;
    // The name serves as a QDir name filter, matched case-insensitively because no CaseSensitive
    // flag is given, so "face.bmp" can find "Face.BMP". The first match in unsorted order wins.
    const QStringList matches = QDir(DataDir).entryList({name}, QDir::Files | QDir::Hidden, QDir::NoSort);
    return matches.isEmpty() ? exact : DataDir + matches.first();
}
