#include "app/app_icon.h"
#include "app/atelier.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/quit_signals.h"
#include "app/startup.h"
#include "platform/desktop.h"
#include "render/room_scale.h"
#include "platform/qt_http_client.h"
#include "platform/qt_scheduler.h"
#include "platform/single_instance.h"
#include "platform/sound_on_first_use.h"

#include <QApplication>
#include <QFont>
#include <cstdlib>

int main(int argc, char* argv[])
{
    ChooseRoomScale();
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    const QString appDir = QCoreApplication::applicationDirPath();
    QGuiApplication::setDesktopFileName(QStringLiteral("porun-atelier"));
    QApplication::setWindowIcon(LoadAppIcon(appDir));

    // A second start of the same installation ends at once, silently.
    SingleInstance instance(appDir);
    if (!instance.isFirst())
        return 0;

    QtScheduler scheduler;
    RandomSource random;
    const auto sound = std::make_unique<SoundOnFirstUse>(makeSystemSoundPlayer);
    QtDesktop desktop;
    QtHttpClient http;
    Platform platform{scheduler, random, *sound, desktop, http};

    Atelier atelier(platform, appDir);
    // The program ends at once, like the end of a run: every file has been
    // written whole by then, and nothing that runs after may write again.
    atelier.endProgram = [] { std::_Exit(0); };
    if (!StartUp(atelier))
        return 1;
    atelier.form->show();

    CatchQuitSignals([&atelier] { Shutdown(atelier); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&atelier] { Autosave(atelier); });
    return QApplication::exec();
}
