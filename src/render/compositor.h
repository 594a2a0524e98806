#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class Stage;

// Copies r from `work` to the shown room; it becomes visible at the next
// refresh (or whenever the window repaints that part).
void Present(Stage& a, const QRect& r);
// Repaints on screen what was presented since the last refresh.
void RefreshMain(Stage& a);
// Copies r from the empty room `back` into `work`.
void RestoreRect(Stage& a, const QRect& r);

void RedrawRoom(Stage& a);
// The room as RedrawRoom composes it, with what lies about now (his clothes
// on the floor, his shoes by the bed) but without Porun himself: what shows
// behind the close-up. The room shown stays as it is.
QImage RoomWithoutPorun(Stage& a);
void EraseSprite(Stage& a);
// Moves RoomPosition by (dx, dy) and draws sprite slot |slot| with its bottom
// centre there, mirrored when slot < 0.
void DrawSprite(Stage& a, int slot, int dx, int dy);
void DrawCoatRack(Stage& a, int index, bool refresh);
void DrawDoor(Stage& a, int frame, bool refresh);
// The window, its shutters open or closed, with the view of SceneIndex out of
// it, as the timer ticks last set it.
void DrawWindow(Stage& a, int open, bool refresh);
// month < 0 erases the place of item |month|; refreshes only when refresh == 1.
void DrawSeasonItem(Stage& a, int month, int refresh);
void DrawShoes(Stage& a, bool shown, bool refresh);
void DrawClothes(Stage& a, bool shown, bool refresh);

// Loads the picture file `name` of the data folder into a sprite slot (the
// slot takes its size); false, with an empty slot, when the file is missing.
bool LoadSprite(Stage& a, int slot, const QString& name);
bool LoadCloseupSprite(Stage& a, int slot, const QString& name);
