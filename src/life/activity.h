#pragma once

#include "platform/task.h"
#include "state/activities.h"

class Atelier;

// One step of the current activity, a sequence (a step that never waits
// ends with a bare co_return); `variant` tells the two activities that
// share a handler apart (0 for the first, 1 for the second), and `redraw`
// asks the step to draw its pose again first, the room having been composed
// anew since the last step.
using ActivityHandler = Task<> (*)(Atelier& a, int variant, bool redraw);

struct ActivityEntry {
    ActivityHandler handler = nullptr;
    int variant = 0;
};

// The handler of activity `act`, or none.
ActivityEntry ActivityFor(int act);

// The activity timer's tick: the diary, the window scene, then one step of the
// current activity.
Task<> act_timer_Tick(Atelier& a);
