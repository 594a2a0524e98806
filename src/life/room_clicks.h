#pragma once

#include "platform/task.h"

class Atelier;

// A press of the mouse on the room picture at (x, y), room pixels: the toys,
// the treasure box, the lantern, the picture frame, the cat cushion, the
// window and the diary answer it.
Task<> main_MouseDown(Atelier& a, int x, int y);
