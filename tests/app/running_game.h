#pragma once

#include "catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

// The real program, copied with its modules and the generated pictures into
// `folder`, on a settings store of its own; both folders in `base`. Laid out
// as a program folder that holds its own atelier, or as an installation for
// the whole system (`folder` standing for the root, the user's data folder
// in `folder`/home) that keeps the user's atelier in the user's data folder.
class RunningGame {
public:
    enum class Layout { ProgramFolder, Installed };

    explicit RunningGame(const QString& base = QDir::tempPath(), Layout layout = Layout::ProgramFolder)
        : folder(base + QStringLiteral("/program-XXXXXX")), config(base + QStringLiteral("/config-XXXXXX")),
          layout_(layout)
    {
        const QString assets = installed() ? folder.filePath(QStringLiteral("usr/share/porun-atelier/dat"))
                                           : folder.filePath(QStringLiteral("dat"));
        QDir().mkpath(assets);
        QDir().mkpath(programFolder());
        const QDir generated(QStringLiteral(ATELIER_DATA_DIR));
        for (const QString& name : porun::assets::assetFileNames())
            QFile::link(generated.filePath(name), assets + u'/' + name);
        QFile::copy(QStringLiteral(ATELIER_GAME), program());
        for (const QString& module : {QStringLiteral(ATELIER_SOUND_MODULE_PATH), QStringLiteral(ATELIER_NETWORK_MODULE_PATH)})
            QFile::copy(module, programFolder() + u'/' + QFileInfo(module).fileName());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("home")));
        process.setProcessEnvironment(env);
    }
    bool installed() const { return layout_ == Layout::Installed; }
    QString programFolder() const
    {
        return installed() ? folder.filePath(QStringLiteral("usr/lib/porun-atelier")) : folder.path();
    }
    QString program() const { return programFolder() + QStringLiteral("/porun-atelier"); }
    // The folder of the atelier: its data folder, pic.bmp, the settings section.
    QString atelier() const
    {
        return installed() ? folder.filePath(QStringLiteral("home/porun-atelier")) : folder.path();
    }
    QString settingsFile() const { return config.filePath(QStringLiteral("porun_atelier.ini")); }
    QString dataFile(const QString& name) const { return atelier() + QStringLiteral("/dat/") + name; }
    // Starts the game; it has finished its start-up once it has written its
    // keyword file.
    bool start()
    {
        process.start(program(), {});
        if (!process.waitForStarted())
            return false;
        for (int i = 0; i < 200 && !QFile::exists(dataFile(QStringLiteral("keyword"))); ++i)
            QThread::msleep(50);
        QThread::msleep(300);
        return process.state() == QProcess::Running;
    }

    QTemporaryDir folder;
    QTemporaryDir config;
    QProcess process;

private:
    Layout layout_;
};
