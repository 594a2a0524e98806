#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>

class Atelier;
class AtelierCore;
class Stage;

// What every room pastime shares: how its pictures are shown and cleared,
// the ending draw and the hand-back to walking. A pastime's pictures hold
// their frames stacked vertically; frame k of a picture of frame height h
// lies at (0, h x k).

// A picture of a pastime: its sprite slot and the place of one frame.
struct PastimePicture {
    int slot;
    QRect place;
};

// Loads the pastime's pictures into sprite slots 0, 1, ... in order.
void LoadPastimePictures(Stage& a, std::initializer_list<const char*> names);

// Copies frame `frame` of the picture opaquely into the room, darkens it,
// presents `shown` and refreshes.
void ShowPastimeFrame(Stage& a, const PastimePicture& frames, int frame, const QRect& shown);
// The cat cushion drawn again over the bed, when Porun owns it.
void PastimeCushion(Stage& a);
// The area back to the empty room (darkened where dark), with the cushion
// over it when asked, presented and refreshed.
void ClearPastimeArea(Stage& a, const QRect& area, bool cushion);

// The first step's common part: the walking figure taken off and the
// pastime's clock started.
void BeginPastime(Stage& a);
// After a lantern switch the first step runs again and goes on with the
// step the pastime had reached: true (and ActStep set) when it does.
bool ResumePastime(Stage& a);
// Sets the next step and when it runs: after `intervalMs`.
void NextPastimeStep(AtelierCore& a, int step, int intervalMs);

// The ending draw of a tick: with m minute boundaries since Act_start, the
// pastime ends with chance 1/98 while m <= limitMinutes, else 77/98.
bool PastimeOver(AtelierCore& a, int limitMinutes);
// Records now as the end of the current activity, in its cool-down slot.
void RecordActivityEnd(Atelier& a);
// Gives Porun back to walking once the end is recorded: the area cleared,
// the shoes put on when asked, Porun standing beside the bed.
void LeavePastime(Stage& a, const QRect& area, bool cushion, bool shoesOn);
// LeavePastime, then the next activity chosen.
void HandBackFromPastime(Atelier& a, const QRect& area, bool cushion, bool shoesOn);
