#include "window_pastimes.h"

#include "activity.h"
#include "choose_next_act.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "pastime_rules.h"
#include "platform/picture.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "render/transparent_draw.h"
#include "state/items.h"
#include "state/room_plan.h"
#include "walk.h"

namespace {

// Porun at the window, kneeling on the bed: "act7" the whole figure, the
// upper part in five more poses of the same size.
const QRect kFigure(530, 128, 94, 191);
const QRect kUpper(530, 128, 94, 110);
// The part of the window behind the upper figure; DrawWindow darkens it.
const QRect kUpperOverWindow = kUpper.intersected(roomplan::windowHole);

enum WindowSlot : int { kWhole = 0, kBeforeShutters = 1, kHandsOnShutters = 2, kLookingOut = 3, kLeaningOut = 4,
                        kPointing = 5 };

constexpr int kShortWatchMinutes = 3;

void darken(Atelier& a, const QRect& r) { DarkenRect(a.stage, r.x(), r.y(), r.width(), r.height()); }
void lighten(Atelier& a, const QRect& r) { LightenRect(a.stage, r.x(), r.y(), r.width(), r.height()); }

// The upper part in front of the shut window.
void opaque(Stage& a, int slot)
{
    picture::copyRect(a.room.work, kUpper.x(), kUpper.y(), a.room.src[size_t(slot)], 0, 0, kUpper.width(),
                      kUpper.height());
}

// The upper part over the open window, the view showing through. The window
// comes darkened where dark; it is lightened under the figure so that the
// finishing darkening leaves it darkened once.
void overlay(Atelier& a, int slot)
{
    DrawWindow(a.stage, 1, false);
    lighten(a, kUpperOverWindow);
    TransparentDraw(a.stage.room.work, kUpper.x(), kUpper.y(), kUpper.width(), kUpper.height(),
                    a.stage.room.src[size_t(slot)]);
}

void finish(Stage& a, int height, bool refresh)
{
    DarkenRect(a, kFigure.x(), kFigure.y(), kFigure.width(), height);
    Present(a, kFigure);
    if (refresh)
        RefreshMain(a);
}

// After the room was composed anew only the upper part is drawn by the next
// step: the kneeling legs of "act7" go back at once.
void redrawLegs(Stage& a)
{
    const int top = kUpper.height();
    picture::copyRect(a.room.work, kFigure.x(), kFigure.y() + top, a.room.src[kWhole], 0, top, kFigure.width(),
                      kFigure.height() - top);
    DarkenRect(a, kFigure.x(), kFigure.y() + top, kFigure.width(), kFigure.height() - top);
}

void firstStep(Atelier& a)
{
    GameState& g = a.core.g;
    BeginPastime(a.stage);
    LoadPastimePictures(a.stage, {"act7", "sact7a", "sact7b", "sact7c", "sact7d", "sact7e"});
    picture::copyRect(a.stage.room.work, kFigure.x(), kFigure.y(), a.stage.room.src[kWhole], 0, 0, kFigure.width(),
                      kFigure.height());
    if (g.Wopen != 0) {
        if (roundHalfEven(a.core.Rand() * 4) >= 3) {
            overlay(a, kLeaningOut);
            NextPastimeStep(a.core, 3, 10000);
        } else {
            overlay(a, kLookingOut);
            NextPastimeStep(a.core, 5, 1000);
        }
    } else {
        opaque(a.stage, kBeforeShutters);
        NextPastimeStep(a.core, 1, 1000);
    }
    finish(a.stage, kFigure.height(), false);
    DrawShoes(a.stage, true, true);
}

// Steps 1 to 6; true when the step was the last (7).
Task<bool> watchingStep(Atelier& a)
{
    GameState& g = a.core.g;
    const int upper = kUpper.height();
    switch (g.ActStep) {
    case 1:
        opaque(a.stage, kHandsOnShutters);
        finish(a.stage, upper, true);
        NextPastimeStep(a.core, 2, 500);
        break;
    case 2:
        g.Wopen = 1;
        overlay(a, kLookingOut);
        finish(a.stage, upper, true);
        co_await PlaySoundWait(a.core, QStringLiteral("window"));
        NextPastimeStep(a.core, 3, 1000);
        break;
    case 3: {
        a.core.runner.setActInterval(10000);
        overlay(a, kLeaningOut);
        finish(a.stage, upper, true);
        const int n = roundHalfEven(a.core.Rand() * 99);
        if (n == 0)
            NextPastimeStep(a.core, 5, 1000);
        else if (n >= 80)
            g.ActStep = 4;
        break;
    }
    case 4: {
        overlay(a, kPointing);
        finish(a.stage, upper, true);
        const int n = roundHalfEven(a.core.Rand() * 99);
        if (n == 0)
            NextPastimeStep(a.core, 5, 1000);
        else if (n >= 90)
            g.ActStep = 3;
        break;
    }
    case 5:
        overlay(a, kLookingOut);
        finish(a.stage, upper, true);
        NextPastimeStep(a.core, 6, 500);
        break;
    case 6:
        g.Wopen = 0;
        DrawWindow(a.stage, 0, false);
        opaque(a.stage, kHandsOnShutters);
        finish(a.stage, upper, true);
        co_await PlaySoundWait(a.core, QStringLiteral("window"));
        NextPastimeStep(a.core, 7, 1000);
        break;
    case 7:
        opaque(a.stage, kBeforeShutters);
        finish(a.stage, upper, true);
        co_return true;
    default:
        break;
    }
    co_return false;
}

// In the first minutes he stays until the shutters are open; then he is
// soon done.
bool doneWatching(AtelierCore& a)
{
    const int r = roundHalfEven(a.Rand() * 49);
    if (minutesCrossed(a.g.Act_start, a.Now()) <= kShortWatchMinutes)
        return a.g.ActStep > 2 && r <= 28;
    return r <= 38;
}

// The room comes back where he knelt, the window as it now is (darkened
// once where dark), and he stands beside the bed again.
void leaveWindow(Atelier& a)
{
    GameState& g = a.core.g;
    RecordActivityEnd(a);
    a.core.runner.stop();
    LoadWalkSprites(a.stage);
    RestoreRect(a.stage, kFigure);
    darken(a, kFigure);
    DrawWindow(a.stage, g.Wopen, false);
    Present(a.stage, kFigure);
    DrawShoes(a.stage, false, true);
    DrawSprite(a.stage, 6, 0, 0);
    ChooseNextAct(a);
}

// Activities 36 and 37: "sporun2_17" and "sporun2_18" reaching up.
const QRect kReachingUp(553, 79, 64, 232);

// Each step draws the room and the window afresh under the pose.
void reachingPose(Atelier& a, int slot)
{
    lighten(a, kReachingUp);
    TransparentDraw(a.stage.room.work, kReachingUp.x(), kReachingUp.y(), kReachingUp.width(), kReachingUp.height(),
                    a.stage.room.src[size_t(slot)]);
    darken(a, kReachingUp);
    Present(a.stage, kReachingUp);
    RefreshMain(a.stage);
}

void roomUnderReach(Atelier& a)
{
    RestoreRect(a.stage, kReachingUp);
    darken(a, kReachingUp);
}

void hangOrTakeDown(Stage& a, bool takingDown)
{
    GameState& g = a.core.g;
    if (takingDown) {
        g.Resent_SItem = 0;
        return;
    }
    g.Resent_SItem = a.core.life.PendingSeasonal;
    a.core.life.PendingSeasonal = 0;
    a.room.sitem = picture::load(a.core.assetPath(QString::fromLatin1(SeasonalInfo(g.Resent_SItem).picture)));
}

} // namespace

Task<> activities::AtWindow(Atelier& a, int, bool redraw)
{
    GameState& g = a.core.g;
    if (redraw)
        redrawLegs(a.stage);
    bool last = false;
    if (g.ActStep == 0)
        firstStep(a);
    else
        last = co_await watchingStep(a);
    if (last || doneWatching(a.core))
        leaveWindow(a);
}

Task<> activities::SeasonalItemAtWindow(Atelier& a, int takingDown, bool)
{
    GameState& g = a.core.g;
    if (g.ActStep == 0) {
        EraseSprite(a.stage);
        LoadPastimePictures(a.stage, {"sporun2_17", "sporun2_18"});
        g.Act_start = a.core.Now();
    }
    roomUnderReach(a);
    switch (g.ActStep) {
    case 0:
        DrawWindow(a.stage, g.Wopen, false);
        reachingPose(a, 0);
        DrawShoes(a.stage, true, true);
        NextPastimeStep(a.core, 1, 1000);
        break;
    case 1:
        DrawWindow(a.stage, g.Wopen, false);
        reachingPose(a, 1);
        NextPastimeStep(a.core, 2, 500);
        break;
    case 2:
        hangOrTakeDown(a.stage, takingDown);
        DrawWindow(a.stage, g.Wopen, false);
        if (!takingDown && !SeasonalInfo(g.Resent_SItem).hangsInWindow)
            DrawSeasonItem(a.stage, g.Resent_SItem, 0);
        reachingPose(a, 1);
        if (!takingDown && SeasonalInfo(g.Resent_SItem).ringsInWind)
            a.core.timers.fu_timer->start();
        NextPastimeStep(a.core, 3, 500);
        break;
    case 3:
        DrawWindow(a.stage, g.Wopen, true);
        reachingPose(a, 0);
        NextPastimeStep(a.core, 4, 500);
        break;
    default:
        a.core.runner.stop();
        LoadWalkSprites(a.stage);
        DrawWindow(a.stage, g.Wopen, false);
        Present(a.stage, kReachingUp);
        DrawShoes(a.stage, false, true);
        DrawSprite(a.stage, 6, 0, 0);
        ChooseNextAct(a);
        break;
    }
    co_return;
}
