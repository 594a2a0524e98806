#include "app/app_icon.h"
#include "app/atelier_program.h"
#include "app/atelier_tray.h"
#include "app/desktop_companion.h"
#include "app/main_window.h"
#include "app/quit_signals.h"
#include "app/save_report.h"
#include "app/startup.h"
#include "platform/atelier_folders.h"
#include "platform/desktop.h"
#include "platform/display_server.h"
#include "platform/http_on_first_use.h"
#include "platform/network_module.h"
#include "platform/qt_scheduler.h"
#include "platform/single_instance.h"
#include "platform/sound_module.h"
#include "platform/sound_on_first_use.h"
#include "render/room_scale.h"

#include <QApplication>
#include <QFont>
#include <QStandardPaths>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>

int main(int argc, char* argv[])
{
    if (!prepareDisplay())
        return 1;
    ChooseRoomScale();
    auto displayStart = std::make_unique<DisplayStartWatch>();
    QApplication app(argc, argv);
    displayStart.reset();
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    const QString programDir = QCoreApplication::applicationDirPath();
    const AtelierFolders folders =
        atelierFoldersFor(programDir, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QGuiApplication::setDesktopFileName(QStringLiteral("porun-atelier"));
    // A file size limit makes a write fail (and the save keep the last good
    // one) instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    QtDesktop desktop;

    // A second start of the same atelier brings the running game forward
    // and ends.
    SingleInstance instance(folders.atelier);
    if (instance.role() == SingleInstance::Role::Second)
        return 0;
    if (instance.role() == SingleInstance::Role::Undecided) {
        // The program ends with the box, not with its last window.
        QApplication::setQuitOnLastWindowClosed(false);
        desktop.messageBox(instance.problem(), QStringLiteral("ポルンのアトリエ"), Desktop::Buttons::Ok,
                           Desktop::Icon::Warning, [](Desktop::Answer) { QCoreApplication::exit(1); });
        return QApplication::exec();
    }

    QtScheduler scheduler;
    RandomSource random;
    // Sound and network come from modules beside the program, loaded when
    // the first sound plays or the first request goes out.
    const auto sound = std::make_unique<SoundOnFirstUse>(makeSystemSoundPlayer);
    HttpOnFirstUse http(makeSystemHttpClient);
    Platform platform{scheduler, random, *sound, desktop, http};

    // The window comes up at once; the atelier is loaded into it after.
    AtelierProgram program(platform, folders, ShowMainWindow);
    desktop.setMainWindow(&program.form);
    // Reading the icon's pictures need not keep the window back.
    QApplication::setWindowIcon(LoadAppIcon(programDir));
    Atelier& atelier = program.atelier;
    // The program ends at once, like the end of a run: every file has been
    // written whole by then, and nothing that runs after may write again.
    atelier.core.endProgram = [] { std::_Exit(0); };
    CatchQuitSignals(
        [&] {
            if (atelier.core.startUpOver)
                Shutdown(atelier, Audience::Log);
            else
                atelier.core.endProgram();
        },
        [&atelier] { ReportStopWithoutSave(atelier); });
    // Once the start-up is over: the conversation log, the homecoming notice
    // and, where the desktop has a tray or gets one later, the tray icon.
    std::optional<DesktopCompanion> companion;
    std::optional<TrayWhenAvailable> tray;
    StartUp(atelier, [&](bool started) {
        if (!started) {
            QCoreApplication::exit(1);
            return;
        }
        companion.emplace(atelier.core, program.form);
        tray.emplace(atelier, program.form, *companion);
        instance.onShowRequest([&program] {
            program.form.showNormal();
            program.form.raise();
            program.form.activateWindow();
        });
    });

    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&atelier] { Autosave(atelier, Audience::Log); });
    return QApplication::exec();
}
