#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <xcb/xcb.h>

// Drawing into windows, as the X server reports it through its DAMAGE
// extension: once a window is watched, the server sends one notice when
// something is first drawn into it. A window without a background is not
// painted by the server when it is mapped, so the drawing is its program's.
// A window that was already showing when the watch began counts as drawn
// into at once, which says nothing about its program's drawing.
class DrawWatch {
public:
    // Nothing when the server lacks the extension.
    static std::optional<DrawWatch> open(xcb_connection_t* connection);

    // Starts watching the window; a window already watched stays as it is.
    void watch(uint32_t window);
    // Whether the window was watched before the event about it arose
    // (events carry the number of the last request the server had taken
    // from this connection).
    bool watchedBefore(uint32_t window, const xcb_generic_event_t& event) const;
    // Whether the event is the notice of the first drawing into the window.
    bool isFirstDrawInto(const xcb_generic_event_t& event, uint32_t window) const;
    // Forgets every window. The server frees what it kept for them when
    // the windows are destroyed, as they are when their program ends.
    void forgetAll() { watched_.clear(); }

private:
    struct Watched {
        uint32_t damage;      // the server's damage object
        uint32_t sinceRequest; // the number of the request that created it
    };

    DrawWatch(xcb_connection_t* connection, uint8_t firstEvent) : connection_(connection), firstEvent_(firstEvent) {}

    xcb_connection_t* connection_;
    uint8_t firstEvent_;
    std::map<uint32_t, Watched> watched_; // by window
};
