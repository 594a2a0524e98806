#pragma once

#include "catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

// The real program, copied into a program folder of its own with its modules
// and the generated pictures, on a settings store of its own; both folders
// in `base`.
class RunningGame {
public:
    explicit RunningGame(const QString& base = QDir::tempPath())
        : folder(base + QStringLiteral("/program-XXXXXX")), config(base + QStringLiteral("/config-XXXXXX"))
    {
        QDir().mkpath(folder.filePath(QStringLiteral("dat")));
        const QDir generated(QStringLiteral(ATELIER_DATA_DIR));
        for (const QString& name : porun::assets::assetFileNames())
            QFile::link(generated.filePath(name), folder.filePath(QStringLiteral("dat/") + name));
        QFile::copy(QStringLiteral(ATELIER_GAME), program());
        for (const QString& module : {QStringLiteral(ATELIER_SOUND_MODULE_PATH), QStringLiteral(ATELIER_NETWORK_MODULE_PATH)})
            QFile::copy(module, folder.filePath(QFileInfo(module).fileName()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        process.setProcessEnvironment(env);
    }
    QString program() const { return folder.filePath(QStringLiteral("porun-atelier")); }
    QString settingsFile() const { return config.filePath(QStringLiteral("porun_atelier.ini")); }
    QString dataFile(const QString& name) const { return folder.filePath(QStringLiteral("dat/") + name); }
    // Starts the game; it has finished its start-up once it has written its
    // keyword file.
    bool start()
    {
        process.start(program(), {});
        if (!process.waitForStarted())
            return false;
        for (int i = 0; i < 200 && !QFile::exists(folder.filePath(QStringLiteral("dat/keyword"))); ++i)
            QThread::msleep(50);
        QThread::msleep(300);
        return process.state() == QProcess::Running;
    }

    QTemporaryDir folder;
    QTemporaryDir config;
    QProcess process;
};
