#pragma once

#include <QRect>

class Atelier;
class Stage;

// Porun's place at the work and dining table: 70 x 150 pixels of the room at
// (250, 398), drawn from the activity's sprite slots. A frame is drawn between
// BeginTableFrame and ShowTableFrame over the same rows: the rows are lit
// again first where the room is dark, so that pictures laid over what is
// there are darkened once, when the frame is shown.
inline constexpr QRect kTablePlace{250, 398, 70, 150};
// Only the upper body, at the place's corner.
inline constexpr int kUpperBodyRows = 106;

void BeginTableFrame(Stage& a, int rows = kTablePlace.height());
// The top `rows` of the picture in sprite slot `slot`, copied opaque.
void TableOpaque(Atelier& a, int slot, int rows = kTablePlace.height());
// The picture in sprite slot `slot` laid over the place, its key colour clear.
void TableOver(Atelier& a, int slot);
// Frame `frame` of the strip in sprite slot `slot`, copied opaque onto `target`
// (the strip's frames are target.height() high).
void TableStripFrame(Atelier& a, int slot, int frame, const QRect& target);
// The empty room at the place.
void TableBackground(Atelier& a);
// Darkens the rows when the room is dark and shows them on screen.
void ShowTableFrame(Stage& a, int rows = kTablePlace.height());

// He gets up and goes below the room to the storeroom or the kitchen for
// activity `nextAct`: the place is left empty, the end of the activity is
// recorded and the walk begins.
void LeaveTable(Atelier& a, int nextAct);
