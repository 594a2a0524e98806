#pragma once

#include "platform/task.h"

class Atelier;

// The first homecoming of a new atelier: the room holds still, Porun's
// close-up appears, he introduces himself and asks for the user's name.
// Ends once the name prompt is showing; the name entry ends the meeting.
Task<> FirstMeeting(Atelier& a);
