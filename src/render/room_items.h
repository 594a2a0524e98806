#pragma once

#include <QRect>

class Atelier;

// The place of item 1 to 9 in the room (empty for any other number); the
// items are named in state/items.h.
QRect ItemRect(int item);

// Draws item `index` (1 to 9) in frame `frame`, or erases the place of item
// -index. Refreshes only when refresh == 1.
void DrawRoomItem(Atelier& a, int index, int frame, int refresh);
