/*
 * Runs resting on the bed as a ticked pastime. Each call of LazeOnBed does one step chosen by
 * ActStep, drawing a head frame over the resting picture and setting the next step and its delay
 * with NextPastimeStep. This goes on until the time limit hands him back.
 */
#include "bed_pastimes.h"

#include "life/atelier.h"
#include "state/timing.h"
#include "pastime_rules.h"
#include "platform/picture.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "render/room_items.h"
#include "render/transparent_draw.h"
#include "state/items.h"

// Resting on the bed (5), with the cat cushion in his arms when he has one.

namespace {

const QRect kArea(570, 294, 170, 120);
const PastimePicture kResting{0, kArea};              // "act5"
const PastimePicture kHead{1, {620, 294, 78, 50}};    // "sact5": awake, blinking, dozing
const QRect kCushion(663, 340, 28, 29);               // "sact5b", transparent

constexpr int kLimitMinutes = 5;

// "act5" with the cushion taken off its place on the bed and held.
void showResting(Stage& a)
{
    const bool cushion = a.core.g.Item_cnt[item::CatCushion] != 0;
    if (cushion)
        DrawRoomItem(a, -item::CatCushion, 0, 1);
    const QRect& r = kArea;
    picture::copyRect(a.room.work, r.x(), r.y(), a.room.src[0], 0, 0, r.width(), r.height());
    if (cushion)
        TransparentDraw(a.room.work, kCushion.x(), kCushion.y(), kCushion.width(), kCushion.height(), a.room.src[2]);
    DarkenRect(a, r.x(), r.y(), r.width(), r.height());
    Present(a, r);
    RefreshMain(a);
}

void showHead(Atelier& a, int frame) { ShowPastimeFrame(a.stage, kHead, frame, kArea); }

void restingStep(Atelier& a)
{
    switch (a.core.g.ActStep) {
    case 1:
        // Rand x 4 rounds to 0 on about one tick in eight, giving a blink that step 2 undoes after
        // 200 ms.
        if (roundHalfEven(a.core.Rand() * 4) == 0) {
            showHead(a, 1);
            NextPastimeStep(a.core, 2, 200);
        } else if (roundHalfEven(a.core.Rand() * 19) == 0) {
            showHead(a, 2);
            NextPastimeStep(a.core, 3, 10000);
        }
        break;
    case 2:
        showHead(a, 0);
        NextPastimeStep(a.core, 1, 1000);
        break;
    case 3:
        showHead(a, 2);
        // While dozing, each tick wakes him with a chance of about one in sixteen.
        if (roundHalfEven(a.core.Rand() * 8) == 0)
            NextPastimeStep(a.core, 4, 100);
        break;
    // Waking plays frames 0, 1, 0 at 200 ms apart, then resting starts over at step 1 a second
    // later.
    case 4: case 5: case 6: {
        const int step = a.core.g.ActStep;
        showHead(a, step == 5 ? 1 : 0);
        if (step == 6)
            NextPastimeStep(a.core, 1, 1000);
        else
            NextPastimeStep(a.core, step + 1, 200);
        break;
    }
    default:
        break;
    }
}

} // namespace

Task<> activities::LazeOnBed(Atelier& a, int, bool redraw)
{
    GameState& g = a.core.g;
    if (redraw) {
        showResting(a.stage);
        DrawShoes(a.stage, true, true);
    }
    if (g.ActStep == 0) {
        BeginPastime(a.stage);
        // The cushion picture is loaded only when he owns one, which matches showResting reading
        // src[2] only then.
        if (g.Item_cnt[item::CatCushion] != 0)
            LoadPastimePictures(a.stage, {"act5", "sact5", "sact5b"});
        else
            LoadPastimePictures(a.stage, {"act5", "sact5"});
        showResting(a.stage);
        if (g.Item_cnt[item::CatCushion] != 0) {
            // A set LampTouched is used up here in place of the cat's sound.
            if (a.core.life.LampTouched)
                a.core.life.LampTouched = 0;
            else
                PlaySoundAsync(a.core, QStringLiteral("cat"));
        }
        DrawShoes(a.stage, true, true);
        if (ResumePastime(a.stage))
            restingStep(a);
        else
            NextPastimeStep(a.core, 1, 1000);
    } else {
        restingStep(a);
    }
    // The limit is checked on every call, the first one included.
    if (PastimeOver(a.core, kLimitMinutes)) {
        RecordActivityEnd(a);
        HandBackFromPastime(a, kArea, true, true);
    }
    co_return;
}
