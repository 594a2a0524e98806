/*
 * Opens the DAMAGE extension on an xcb connection and keeps, per window, the damage object created
 * for it with the sequence number of that request. Events are matched against both: the sequence
 * to tell whether they came after the watch, the object to spot the drawing notice.
 */
#include "draw_watch.h"

#include <cstdlib>
#include <xcb/damage.h>
#include <xcb/xcb.h>

std::optional<DrawWatch> DrawWatch::open(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        return std::nullopt;
    // The server takes no other request of the extension before this one.
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr);
    if (!version)
        return std::nullopt;
    // The reply is only checked to exist, then freed.
    std::free(version);
    return DrawWatch(connection, extension->first_event);
}

void DrawWatch::watch(uint32_t window)
{
    if (watched_.count(window))
        return;
    const uint32_t damage = xcb_generate_id(connection_);
    const xcb_void_cookie_t created =
        xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // Flushed so the server holds the creation request before any event is awaited.
    xcb_flush(connection_);
    watched_[window] = {damage, created.sequence};
}

bool DrawWatch::watchedBefore(uint32_t window, const xcb_generic_event_t& event) const
{
    const auto w = watched_.find(window);
    // An event numbered at or after the creation request arose once the server had the watch.
    return w != watched_.end() && event.full_sequence >= w->second.sinceRequest;
}

bool DrawWatch::isFirstDrawInto(const xcb_generic_event_t& event, uint32_t window) const
{
    // The high bit only marks events sent by another client; extension events are numbered from
    // its first_event.
    if ((event.response_type & 0x7F) != firstEvent_ + XCB_DAMAGE_NOTIFY)
        return false;
    const auto& notice = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
    const auto w = watched_.find(window);
    return w != watched_.end() && notice.damage == w->second.damage;
}
