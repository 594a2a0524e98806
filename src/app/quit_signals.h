#pragma once

#include <functional>

class QtScheduler;

// Runs `onQuit` on the user-interface thread when the process receives
// SIGTERM, SIGINT or SIGHUP (a logout, a kill, a closed terminal): from the
// event loop, or at once from within a sleep of `scheduler` (a pause or a
// waited sound), so a stop request is handled within a second at any moment.
void CatchQuitSignals(QtScheduler& scheduler, std::function<void()> onQuit);
