#include "display_server.h"

#include <QtGlobal>
#include <cstdio>

DisplayChoice chooseDisplay(const DisplayEnvironment& environment)
{
    if (!environment.qtPlatform.isEmpty())
        return DisplayChoice::AsGiven;
    if (environment.display.isEmpty())
        return DisplayChoice::NoXServer;
    return environment.waylandDisplay.isEmpty() ? DisplayChoice::AsGiven : DisplayChoice::X;
}

bool prepareDisplay()
{
    const DisplayEnvironment environment{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
    switch (chooseDisplay(environment)) {
    case DisplayChoice::AsGiven:
        return true;
    case DisplayChoice::X:
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    case DisplayChoice::NoXServer:
        std::fputs("porun-atelier: X サーバーが見つかりません (DISPLAY が設定されていません)。"
                   "ポルンの部屋は X か XWayland の上でだけ開きます。\n",
                   stderr);
        return false;
    }
    return false;
}
