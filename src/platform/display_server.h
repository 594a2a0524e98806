#pragma once

#include <QByteArray>

// The room places its windows itself (the small mode, the side windows
// beside it), which only an X server allows. Under a Wayland session the
// game therefore runs through XWayland; without an X server it cannot show
// its room. A platform set in QT_QPA_PLATFORM (offscreen for the tests) is
// used as it is.

// The variables that decide where the windows go.
struct DisplayEnvironment {
    QByteArray qtPlatform;     // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
};

enum class DisplayChoice {
    AsGiven,   // Qt's own choice, or the platform set
    X,         // X (XWayland) instead of the Wayland session
    NoXServer, // nowhere to show the room
};

DisplayChoice chooseDisplay(const DisplayEnvironment& environment);

// Applies the choice to this process before the application object is made.
// False, after one line on standard error, when there is no X server.
bool prepareDisplay();
