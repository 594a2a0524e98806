#pragma once

#include "platform/task.h"

class Atelier;

// The opening of a step at a piece of furniture: nothing else is due, the
// walking figure goes and Porun stands in pose `pose` (a frame of the walk
// sprites) for half a second.
Task<> TurnTo(Atelier& a, int pose);
