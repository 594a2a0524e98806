#pragma once

#include "platform/task.h"

class Atelier;

// Going out and coming home. Porun changes at the coat rack (80, 650),
// leaves through the door (80, 490) and disappears at (60, 490); while he
// is out, the outing ticks wait for Out_Interval minutes since he left (the end
// of LeaveRoom in Act_end) and visits the detours, whose answers come while
// the game goes on; once they have come he comes in, changes back and
// chooses anew.

namespace activities {
// Changing at the coat rack: coming home (13, variant 0) or going out (14,
// variant 1). The first homecoming of a new atelier is the first meeting.
Task<> ChangeAtCoatRack(Atelier& a, int goingOut, bool redraw);
// Out through the door (15); the outing begins.
Task<> LeaveRoom(Atelier& a, int variant, bool redraw);
// In through the door (28); then to the coat rack.
Task<> EnterRoom(Atelier& a, int variant, bool redraw);
} // namespace activities

// How often the outing ticks: while he is out, and before he first arrives.
inline constexpr int kOutTickMs = 10000;
inline constexpr int kFirstArrivalTickMs = 100;

// The outing's tick while Porun is out.
Task<> out_timer_Tick(Atelier& a);
