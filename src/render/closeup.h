#pragma once

#include "platform/picture.h"

#include <QImage>

class Stage;

// Porun's close-up: the picture `main_porun`, 360 x 600, shown at (420, 0)
// over the room while he talks. It is assembled from a body picture, an eye
// sheet, a mouth sheet and a blush kept in the close-up slots `src2`:
//
//   0 "porun1" coat on, braid          5 "porun6" coat on, ponytail
//   1 "porun4" coat on, hair down      6 "mou1"   mouth sheet
//   2 "porun2" coat off, braid         7 "porun7" coat off, ponytail
//   3 "porun3" coat off, hair down     8 "cheek"  blush, 111 x 26
//   4 "eye1"   eye sheet               9 "porun5" in the bath
//
// How a conversation or the first meeting uses it:
//
//   a.core.g.Outfit = ...; a.core.g.Hairstyle = ...; a.core.g.EyeFace = ...; a.core.g.MouthFace = ...;
//   OpenCloseup(a);          // pictures loaded, face drawn, shown, blinking
//   ShowBalloon(a, true);    // render/balloon.h
//   ShowMsg(a, QStringLiteral("よう＠"), 0);
//   ...
//   HideCloseup(a);          // blinking stopped, close-up hidden
//   ShowBalloon(a, false);
//
// Eyes and blush change without a refresh; the next typed character or
// blink shows them.
struct Closeup {
    QImage main_porun; // made when first drawn: many runs never talk
    int WinkState = 0; // 0 eyes resting, 1 first blink frame shown, 2 shut shown
};

namespace closeup {
inline constexpr int kEyeSheet = 4;
inline constexpr int kMouthSheet = 6;
inline constexpr int kBlush = 8;
inline constexpr int kBathBody = 9;
} // namespace closeup

// Loads the ten close-up pictures into `src2`(0..9).
void LoadCloseupPictures(Stage& a);
// The slot of the body picture now worn: in the bath 9, else
// Outfit x 2 + Hairstyle.
int BodySlot(const Stage& a);
// The eye frame shown while he does not blink: 1 for the sleepy faces
// (EyeFace 4 to 6), else 0.
int RestingEyeFrame(const Stage& a);

// Loads the pictures, puts the room behind the body (without the small figure,
// which would peek out beside it; the room itself stays as shown), draws the
// eyes at rest and the mouth shut, shows the close-up and starts blinking.
void OpenCloseup(Stage& a);
// The room without Porun and the body picture of BodySlot over it, as after a
// change of dress; the eyes and mouth are drawn again by the caller.
void DrawCloseupBody(Stage& a);
// Stops the blinking and hides the close-up.
void HideCloseup(Stage& a);

// Eye frame 0 to 4 of the current EyeFace: 0 open, 1 half shut, 2 shut,
// 3 cheerful, 4 squeezed shut.
void Draw_Porun(Stage& a, int frame);
// The blush on, or taken away by the body picture under it.
void Draw_Porun_Cheek(Stage& a, bool on);
// Row `row` of the mouth sheet (MouthFace - 1 shut, MouthFace open).
void DrawMouth(Stage& a, int row);
// Shows on screen what was drawn into the close-up.
void RefreshCloseup(Stage& a);

// One tick of `wink_timer`: now and then a blink, one frame per 100 ms.
void wink_timer_Tick(Stage& a);
