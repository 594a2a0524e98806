#pragma once

#include <QByteArray>

// The room places its windows itself (the small mode, the side windows
// beside it), which only an X server allows. Under a Wayland session the
// game therefore runs through XWayland; without an X server that answers it
// cannot show its room. A platform set in QT_QPA_PLATFORM (offscreen for the
// tests) is used as it is.

// The variables that decide where the windows go.
struct DisplayEnvironment {
    QByteArray qtPlatform;     // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
};

enum class DisplayChoice {
    AsGiven,   // the platform set
    X,         // X (XWayland under a Wayland session)
    NoXServer, // nowhere to show the room
};

DisplayChoice chooseDisplay(const DisplayEnvironment& environment);

// Applies the choice to this process before the application object is made.
// False, after one line on standard error, when there is no X server or the
// one named does not answer.
bool prepareDisplay();

// While it lives (around the making of the application object), a platform
// that fails to start ends the program with one line of its own on standard
// error and exit status 1, where Qt would abort; what Qt says meanwhile is
// held back, and passed on once the platform has started.
class DisplayStartWatch {
public:
    DisplayStartWatch();
    ~DisplayStartWatch();
    DisplayStartWatch(const DisplayStartWatch&) = delete;
    DisplayStartWatch& operator=(const DisplayStartWatch&) = delete;
};
