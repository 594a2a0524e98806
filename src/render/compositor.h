#pragma once

#include <QRect>
#include <QString>

class Atelier;

// Copies r from `work` to the shown room; it becomes visible at the next
// refresh (or whenever the window repaints that part).
void Present(Atelier& a, const QRect& r);
// Repaints on screen what was presented since the last refresh.
void RefreshMain(Atelier& a);
// Copies r from the empty room `back` into `work`.
void RestoreRect(Atelier& a, const QRect& r);

void RedrawRoom(Atelier& a);
void EraseSprite(Atelier& a);
// Moves RoomPosition by (dx, dy) and draws sprite slot |slot| with its bottom
// centre there, mirrored when slot < 0.
void DrawSprite(Atelier& a, int slot, int dx, int dy);
void DrawCoatRack(Atelier& a, int index, bool refresh);
void DrawDoor(Atelier& a, int frame, bool refresh);
void DrawWindow(Atelier& a, int open, bool refresh);
// month < 0 erases the place of item |month|; refreshes only when refresh == 1.
void DrawSeasonItem(Atelier& a, int month, int refresh);
void DrawShoes(Atelier& a, bool shown, bool refresh);
void DrawClothes(Atelier& a, bool shown, bool refresh);

// The seasonal items of June and August hang in the window and are drawn
// with it; the others stand in the room.
bool HangsInWindow(int kind);
// The seasonal item's place in the room for kind 1 to 12 (empty otherwise).
QRect SeasonItemRect(int kind);

// Loads the picture file `name` of the data folder into a sprite slot (the
// slot takes its size); false, with an empty slot, when the file is missing.
bool LoadSprite(Atelier& a, int slot, const QString& name);
bool LoadCloseupSprite(Atelier& a, int slot, const QString& name);
