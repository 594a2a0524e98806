#pragma once

#include "platform/task.h"

class Stage;

// The short animations of the four toys on the shelf (the dolls of Porun
// and of Mim, the tank, the vacuum), each with its sound, played when the
// user clicks one of them.

// Plays the animation of toy `item`: its first frame and its sound 10 ms
// from now, then the toy's frames one step apart, and frame 0 a step after
// the last. A toy without an animation plays nothing.
Task<> PlayItemAnimation(Stage& a, int item);
