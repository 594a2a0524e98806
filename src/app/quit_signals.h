#pragma once

#include <functional>

// How long the user-interface thread may take to answer a stop request.
inline constexpr int kStopAnswerLimitMs = 1000;

// Runs `onQuit` on the user-interface thread when the process receives
// SIGTERM, SIGINT or SIGHUP (a logout, a kill, a closed terminal), from the
// event loop (a pause or a waited sound returns to it). When that thread is
// too busy computing to take the request within the limit, `onTooBusy` runs
// on another thread and the process ends without a save. So a stop request is
// handled within a second at any moment.
void CatchQuitSignals(std::function<void()> onQuit, std::function<void()> onTooBusy);
