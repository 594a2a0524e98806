#pragma once

#include "platform/task.h"

#include <array>

// Porun's visits to the detours while he is out, as far as they are under
// way: a fetch per detour at most (by the detour's number, 1 to 3). The
// homecoming waits for the last visit on the way home.
struct OutingVisits {
    std::array<Job, 4> fetches;
};
