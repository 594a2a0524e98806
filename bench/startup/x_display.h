#pragma once

#include <chrono>
#include <optional>
#include <string>

struct xcb_connection_t;

// The X display the benchmark runs on: a virtual Xvfb display of its own,
// ended with the object, or the one of $DISPLAY when Xvfb cannot be started.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // ":N", or empty when no display could be reached or started.
    const std::string& name() const { return name_; }
    bool ownServer() const { return serverPid_ > 0; }

    // Forgets the windows mapped so far.
    void drainEvents();
    // The moment the next top-level window is mapped, or nothing when none
    // is mapped within the time-out. Menus and tooltips do not count.
    std::optional<std::chrono::steady_clock::time_point> waitForMap(std::chrono::milliseconds timeout);

private:
    bool connect();
    bool startServer();

    std::string name_;
    int serverPid_ = -1;
    xcb_connection_t* connection_ = nullptr;
};
