#include "bed_pastimes.h"

#include "activity.h"
#include "life/atelier.h"
#include "pastime_rules.h"
#include "platform/picture.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "walk.h"

// Sleeping in bed in night clothes (8): he turns his head in his sleep, now
// and then sits up, and gets up to dress after half an hour or more.

namespace {

const QRect kArea(480, 228, 292, 344);
const PastimePicture kHead{1, {546, 228, 74, 56}};   // "sact8a": three frames
const PastimePicture kEyes{3, {584, 268, 24, 12}};   // "sact8c": open, shut

constexpr int kLimitMinutes = 30;
constexpr int kUpright = 2; // the step at which he sits up

// The whole lying ("act8", slot 0) or upright ("sact8b", slot 2) picture,
// then the cushion over it.
void showPose(Stage& a, bool upright)
{
    const QRect r(kArea.topLeft(), upright ? QSize(230, 220) : kArea.size());
    picture::copyRect(a.room.work, r.x(), r.y(), a.room.src[upright ? 2 : 0], 0, 0, r.width(), r.height());
    DarkenRect(a, r.x(), r.y(), r.width(), r.height());
    Present(a, r);
    RefreshMain(a);
    PastimeCushion(a);
}

// A small frame presented at its own rectangle.
void showOwn(Stage& a, const PastimePicture& frames, int frame) { ShowPastimeFrame(a, frames, frame, frames.place); }

// He gets out of bed and goes to dress; the clothes stay on the floor until
// then.
void getUp(Atelier& a)
{
    GameState& g = a.core.g;
    RecordActivityEnd(a);
    a.core.runner.stop();
    LoadWalkSprites(a.stage);
    ClearPastimeArea(a.stage, kArea, true);
    DrawShoes(a.stage, false, false);
    DrawSprite(a.stage, 9, 0, 0);
    a.core.life.Destination = roomplan::place::Dressing;
    g.Act_no = Dress;
    a.core.life.UndressForBath = 0;
    g.ActStep = 0;
    StartWalk(a.core);
}

// One step of the sleep; false when he got up.
bool sleepingStep(Atelier& a)
{
    GameState& g = a.core.g;
    switch (g.ActStep) {
    case 1: {
        const int n = roundHalfEven(a.core.Rand() * 4);
        if (n <= 2) {
            showOwn(a.stage, kHead, n == 2 ? 0 : n + 1);
        } else if (roundHalfEven(a.core.Rand() * 49) == 0) {
            g.ActStep = kUpright;
            showPose(a.stage, true);
            DrawShoes(a.stage, true, true);
            a.core.runner.setActInterval(1000);
        }
        return true;
    }
    case 2: {
        showPose(a.stage, true);
        DrawShoes(a.stage, true, true);
        const int d = roundHalfEven(a.core.Rand() * 9);
        if (d <= 3) {
            showOwn(a.stage, kEyes, 1);
            NextPastimeStep(a.core, 3, 500);
        } else if (d == 9) {
            const int f = roundHalfEven(a.core.Rand() * 9);
            if (f == 0) {
                g.ActStep = 1;
                showPose(a.stage, false);
                DrawShoes(a.stage, true, true);
                a.core.runner.setActInterval(10000);
            } else if (f == 1) {
                getUp(a);
                return false;
            }
        }
        return true;
    }
    case 3:
        showOwn(a.stage, kEyes, 0);
        NextPastimeStep(a.core, 2, 1000);
        return true;
    default:
        return true;
    }
}

} // namespace

Task<> activities::SleepInBed(Atelier& a, int, bool redraw)
{
    GameState& g = a.core.g;
    if (redraw) {
        showPose(a.stage, false);
        DrawClothes(a.stage, true, false);
        DrawShoes(a.stage, true, true);
    }
    bool endingDraw = true;
    if (g.ActStep == 0) {
        BeginPastime(a.stage);
        LoadPastimePictures(a.stage, {"act8", "sact8a", "sact8b", "sact8c"});
        showPose(a.stage, false);
        DrawClothes(a.stage, true, false);
        DrawShoes(a.stage, true, true);
        if (ResumePastime(a.stage))
            endingDraw = sleepingStep(a);
        else
            NextPastimeStep(a.core, 1, 10000);
    } else {
        endingDraw = sleepingStep(a);
    }
    if (endingDraw && PastimeOver(a.core, kLimitMinutes))
        getUp(a);
    co_return;
}
