/*
 * Provides the X display for startup benchmarks by spawning a private Xvfb and connecting to it,
 * falling back to $DISPLAY when that fails. After a connection, the root window's substructure
 * events are selected, so creations and maps of top-level windows arrive as events, and a
 * DrawWatch is opened on the same connection. waitForMap and waitForFirstDraw both read events
 * through nextEvent, which polls the xcb socket against a deadline. waitForMap must run first,
 * since it records the mapped window and whether its drawing was watched from the map, which
 * waitForFirstDraw needs. The destructor disconnects, then terminates and reaps the owned server.
 */
#include "x_display.h"

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

using Clock = std::chrono::steady_clock;

XDisplay::XDisplay()
{
    if (startServer() && connect())
        return;
    // Whatever name the failed start or connection left is cleared, so name() stays empty unless
    // $DISPLAY connects.
    name_.clear();
    // An empty $DISPLAY counts as unset.
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
        name_ = display;
        if (!connect())
            name_.clear();
    }
}

XDisplay::~XDisplay()
{
    if (connection_)
        xcb_disconnect(connection_);
    // SIGTERM, then waitpid to reap the child so it is not left behind.
    if (serverPid_ > 0) {
        ::kill(serverPid_, SIGTERM);
        ::waitpid(serverPid_, nullptr, 0);
    }
}

bool XDisplay::connect()
{
    // xcb_connect hands back a connection object even on failure, so the error check below
    // decides, and a failed object still has to be disconnected.
    connection_ = xcb_connect(name_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return false;
    }
    // Only the first screen's root is watched; Xvfb is started with the single screen 0.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // Substructure notifications on the root report CreateNotify and MapNotify for its children,
    // the top-level windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    // The flush sends the event-mask request before any event is awaited.
    xcb_flush(connection_);
    drawing_ = DrawWatch::open(connection_);
    return true;
}

// Starts Xvfb and reads the number of the display it chose from a pipe.
bool XDisplay::startServer()
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    // The write end's descriptor number goes to -displayfd, so Xvfb writes the display number it
    // picked, followed by a newline, into the pipe.
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must live until the spawn.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child closes the read end and keeps only the write end; its stderr goes to /dev/null.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (!spawned) {
        ::close(fds[0]);
        return false;
    }
    // The pid is kept even if no number arrives, so the destructor still ends the server.
    serverPid_ = pid;
    std::string number;
    char c;
    pollfd p{fds[0], POLLIN, 0};
    // Each poll waits up to 10 seconds for one more byte; reading stops at a newline, end-of-file,
    // an error or a time-out. For example, "99\n" gives ":99".
    while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.empty())
        return false;
    name_ = ":" + number;
    return true;
}

void XDisplay::FreeEvent::operator()(void* event) const
{
    std::free(event);
}

void XDisplay::drainEvents()
{
    // Queued events are discarded and the map state reset, so the next waitForMap sees only what
    // happens after this call.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
    mappedWindow_ = 0;
    drawingSeenFromMap_ = false;
    if (drawing_)
        drawing_->forgetAll();
}

XDisplay::Event XDisplay::nextEvent(TimePoint deadline)
{
    pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
    for (;;) {
        // Events xcb has already buffered are returned before polling, since poll on the socket
        // would not report them.
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            return Event(event);
        if (xcb_connection_has_error(connection_))
            return nullptr;
        // Rounding up makes 0.4 ms left wait 1 ms instead of 0; zero or less means the deadline
        // has passed.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
            return nullptr;
    }
}

// Top-level windows are watched for drawing from their creation on, so
// that a drawing right after the map is not missed. A program that creates
// and maps its window in one go may map it before the watch begins.
std::optional<XDisplay::TimePoint> XDisplay::waitForMap(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    mappedWindow_ = 0;
    drawingSeenFromMap_ = false;
    while (const Event event = nextEvent(deadline)) {
        const auto now = Clock::now();
        // The top bit marks events sent with SendEvent; masking it treats them like the server's
        // own.
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(*event);
            // Override-redirect windows such as menus and tooltips are not watched; this applies
            // to maps too.
            if (!created.override_redirect && drawing_)
                drawing_->watch(created.window);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(*event);
            if (mapped.override_redirect)
                continue;
            mappedWindow_ = mapped.window;
            if (drawing_) {
                drawing_->watch(mappedWindow_);
                // watchedBefore tells whether the watch began before this map. If it did not,
                // drawing right after the map may have been missed.
                drawingSeenFromMap_ = drawing_->watchedBefore(mappedWindow_, *event);
            }
            // The time is taken when the event is read, not from any server timestamp.
            return now;
        }
    }
    return std::nullopt;
}

std::optional<XDisplay::TimePoint> XDisplay::waitForFirstDraw(std::chrono::milliseconds timeout)
{
    // This also covers the case where no DrawWatch exists, since drawingSeenFromMap_ is set only
    // when drawing_ holds one.
    if (!drawingSeenFromMap_)
        return std::nullopt;
    const auto deadline = Clock::now() + timeout;
    while (const Event event = nextEvent(deadline)) {
        const auto now = Clock::now();
        // Every other event, including events for other windows, is consumed and dropped.
        if (drawing_->isFirstDrawInto(*event, mappedWindow_))
            return now;
    }
    return std::nullopt;
}
