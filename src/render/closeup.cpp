/*
 * Builds and animates the talking close-up. OpenCloseup loads the ten sprites into src2 and paints
 * the room without the figure, then the current body, into main_porun. It then copies eye and
 * mouth bands out of their sheets onto fixed rectangles. After that the wink timer redraws only
 * the eye rectangle. The body slot, eye band and resting frame all come from game state (Act_no,
 * Outfit, Hairstyle, EyeFace), so that state must be set before OpenCloseup. Drawing changes only
 * main_porun; the screen shows it at RefreshCloseup.
 */
#include "closeup.h"

#include "stage.h"
#include "compositor.h"
#include "platform/random_source.h"
#include "state/activities.h"
#include "state/faces.h"
#include "transparent_draw.h"

#include <QStringList>

namespace {

// Position in this list is the src2 slot, so BodySlot's Outfit * 2 + Hairstyle and the closeup::
// constants index it directly. Reordering the list breaks both.
const QStringList kCloseupFiles = {
    QStringLiteral("porun1"), QStringLiteral("porun4"), QStringLiteral("porun2"), QStringLiteral("porun3"),
    QStringLiteral("eye1"),   QStringLiteral("porun6"), QStringLiteral("mou1"),   QStringLiteral("porun7"),
    QStringLiteral("cheek"),  QStringLiteral("porun5"),
};

const QRect kBody(0, 0, 360, 600);
const QRect kRoomBehind(420, 0, 360, 600);
const QRect kEyes(122, 193, 113, 49);
const QRect kBlushPlace(123, 241, 111, 26);
const QRect kMouth(150, 275, 57, 32);
constexpr int kEyeBand = 245; // five eye frames per face band

void copyTo(QImage& target, const QRect& place, const QImage& source, QPoint from)
{
    picture::copyRect(target, place.x(), place.y(), source, from.x(), from.y(), place.width(), place.height());
}

// EyeFace 1 to 3 give bands 0 to 2, and 4 to 6 reuse the same bands. For example, EyeFace 5 gives
// 5 - 4 = 1.
int eyeBand(int eyeFace) { return eyeFace > 3 ? eyeFace - 4 : eyeFace - 1; }

} // namespace

void LoadCloseupPictures(Stage& a)
{
    for (int slot = 0; slot < kCloseupFiles.size(); ++slot)
        LoadCloseupSprite(a, slot, kCloseupFiles[slot]);
}

int BodySlot(const Stage& a)
{
    // For example, Outfit 1 and Hairstyle 1 pick slot 3. The bath overrides outfit and hairstyle.
    return a.core.g.Act_no == Bath ? closeup::kBathBody : a.core.g.Outfit * 2 + a.core.g.Hairstyle;
}

int RestingEyeFrame(const Stage& a) { return face::IsSleepy(a.core.g.EyeFace) ? face::HalfShut : face::Open; }

void DrawCloseupBody(Stage& a)
{
    QImage& target = a.closeup.main_porun;
    // Made white at the body size on first use only; later opens draw over the previous close-up.
    if (target.isNull())
        target = picture::surface(kBody.width(), kBody.height(), 0xFFFFFFFF);
    // The small figure in the room would peek out beside the body: the room
    // behind it is drawn without him.
    copyTo(target, kBody, RoomWithoutPorun(a), kRoomBehind.topLeft());
    TransparentDraw(target, 0, 0, kBody.width(), kBody.height(), a.room.src2[size_t(BodySlot(a))]);
}

void OpenCloseup(Stage& a)
{
    LoadCloseupPictures(a);
    DrawCloseupBody(a);
    Draw_Porun(a, RestingEyeFrame(a));
    DrawMouth(a, a.core.g.MouthFace - 1);
    RefreshCloseup(a);
    a.core.screen().setCloseupShown(true);
    a.core.timers.wink_timer->start();
}

void HideCloseup(Stage& a)
{
    a.core.timers.wink_timer->stop();
    a.core.screen().setCloseupShown(false);
}

void Draw_Porun(Stage& a, int frame)
{
    // For example, EyeFace 2 and frame 2 start at row 245 * 1 + 49 * 2 = 343 of the eye sheet.
    const int y = kEyeBand * eyeBand(a.core.g.EyeFace) + kEyes.height() * frame;
    copyTo(a.closeup.main_porun, kEyes, a.room.src2[closeup::kEyeSheet], {0, y});
}

void Draw_Porun_Cheek(Stage& a, bool on)
{
    if (on)
        copyTo(a.closeup.main_porun, kBlushPlace, a.room.src2[closeup::kBlush], {0, 0});
    else
        copyTo(a.closeup.main_porun, kBlushPlace, a.room.src2[size_t(BodySlot(a))], kBlushPlace.topLeft());
}

void DrawMouth(Stage& a, int row)
{
    // Mouth rows are 32 pixels apart, so row 3 starts at y 96.
    copyTo(a.closeup.main_porun, kMouth, a.room.src2[closeup::kMouthSheet], {0, kMouth.height() * row});
}

void RefreshCloseup(Stage& a) { a.core.screen().refreshCloseup(); }

void wink_timer_Tick(Stage& a)
{
    Timer& timer = *a.core.timers.wink_timer;
    int& state = a.closeup.WinkState;
    const int resting = RestingEyeFrame(a);
    switch (state) {
    case 0:
        // A blink starts only when Rand() * 3 rounds to 0. Rounding is half to even, so a value of
        // exactly 0.5 also rounds to 0.
        if (roundHalfEven(a.core.Rand() * 3) != 0)
            return;
        // From the open rest this shows half shut. From the sleepy half-shut rest it shows shut,
        // and state 1 shows shut once more.
        Draw_Porun(a, resting + 1);
        state = 1;
        // The timer runs at 100 ms only during a blink and returns to 1000 ms at rest.
        timer.setInterval(100);
        break;
    case 1:
        Draw_Porun(a, 2);
        state = 2;
        break;
    default:
        Draw_Porun(a, resting);
        state = 0;
        timer.setInterval(1000);
        break;
    }
    // Reached only after a frame changed; a resting tick that does not blink returns early without
    // a refresh.
    RefreshCloseup(a);
}
