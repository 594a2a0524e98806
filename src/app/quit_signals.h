#pragma once

#include <functional>

// Runs `onQuit` on the user-interface thread when the process receives
// SIGTERM, SIGINT or SIGHUP (a logout, a kill, a closed terminal).
void CatchQuitSignals(std::function<void()> onQuit);
