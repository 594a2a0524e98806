#pragma once

#include "platform/task.h"

class Atelier;

// The tick of talk_timer, every eight seconds while Porun waits on the
// user: at the idle question menu he talks or parts, while the name is
// awaited he nags now and then; otherwise the timer stops.
Task<> talk_timer_Tick(Atelier& a);
