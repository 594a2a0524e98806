/*
 * Prepares the folder a simulated run lives in: a new temporary folder, owned through the
 * QTemporaryDir, or the absolute path of a given one. The constructor then makes dat/, links the
 * generated pictures and sounds into it, and points the user-scope INI settings at settings/
 * inside the folder. A failure stops it early and leaves the reason in problem_, which callers
 * must check before using the folder.
 */
#include "program_folder.h"

#include "catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

ProgramFolder::ProgramFolder(const QString& given, const QString& pictures)
{
    if (given.isEmpty()) {
        // In memory where the system offers it: the game saves often, and
        // every save waits for the disk.
        const QFileInfo memory(QStringLiteral("/dev/shm"));
        // Falls back to the system temporary folder when /dev/shm is missing or not writable.
        const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
        temporary_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/porun-sim-XXXXXX"));
        path_ = temporary_->path();
    } else {
        path_ = QDir(given).absolutePath();
    }
    const QDir data(path_ + QStringLiteral("/dat"));
    // mkpath also succeeds when dat/ exists, so a given folder from an earlier run is reused.
    if (!QDir().mkpath(data.path())) {
        problem_ = QStringLiteral("cannot create %1").arg(data.path());
        return;
    }
    const QDir source(pictures);
    const QStringList names = porun::assets::assetFileNames();
    // Only the first asset name is checked, as the sign that the pictures were generated.
    if (!QFileInfo::exists(source.filePath(names.first()))) {
        problem_ = QStringLiteral("no generated pictures in %1").arg(pictures);
        return;
    }
    // Files already in dat/ are kept, so a reused folder's own files or earlier links are not
    // replaced.
    for (const QString& name : names)
        if (!QFileInfo::exists(data.filePath(name)))
            QFile::link(source.filePath(name), data.filePath(name));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path_ + QStringLiteral("/settings"));
}
