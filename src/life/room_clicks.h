#pragma once

#include "platform/task.h"

class Atelier;

// A press of the mouse on the room picture at (x, y), room pixels: the toys,
// the treasure box, the lantern, the picture frame, the cat cushion, the
// window and the diary answer it. A turn of the atelier's sequences: a click
// that comes while the answer to the last one goes on (a sound, a toy's
// animation) is answered after it.
Task<> main_MouseDown(Atelier& a, int x, int y);
