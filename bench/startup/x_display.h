#pragma once

#include "draw_watch.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

    using TimePoint = std::chrono::steady_clock::time_point;

    // Forgets the windows created and mapped so far.
    void drainEvents();
    // The moment the next top-level window is mapped, or nothing when none
    // is mapped within the time-out. Menus and tooltips do not count.
    std::optional<TimePoint> waitForMap(std::chrono::milliseconds timeout);
    // Whether the server reports drawing, which waitForFirstDraw needs.
    bool seesDrawing() const { return drawing_.has_value(); }
    // Whether drawing into the window waitForMap saw mapped is seen from
    // its map on: not when the window was mapped before it was watched.
    bool seesDrawingFromMap() const { return drawingSeenFromMap_; }
    // The moment the program first draws into the window waitForMap saw
    // mapped, or nothing when it draws nothing within the time-out or
    // its drawing is not seen from the map on.
    std::optional<TimePoint> waitForFirstDraw(std::chrono::milliseconds timeout);

private:
    struct FreeEvent {
        void operator()(void* event) const;
    };
    using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

    bool connect();
    bool startServer();
    // The next event, or nothing at the deadline or when the connection broke.
    Event nextEvent(TimePoint deadline);

    std::string name_;
    int serverPid_ = -1;
    xcb_connection_t* connection_ = nullptr;
    std::optional<DrawWatch> drawing_;
    uint32_t mappedWindow_ = 0;
    bool drawingSeenFromMap_ = false;
};
