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

void darken(Atelier& a, const QRect& r) { DarkenRect(a, r.x(), r.y(), r.width(), r.height()); }
void lighten(Atelier& a, const QRect& r) { LightenRect(a, r.x(), r.y(), r.width(), r.height()); }

// The upper part in front of the shut window.
void opaque(Atelier& a, int slot)
{
    picture::copyRect(a.room.work, kUpper.x(), kUpper.y(), a.room.src[size_t(slot)], 0, 0, kUpper.width(),
                      kUpper.height());
}

// The upper part over the open window, the view showing through. The window
// comes darkened where dark; it is lightened under the figure so that the
// finishing darkening leaves it darkened once.
void overlay(Atelier& a, int slot)
{
    DrawWindow(a, 1, false);
    lighten(a, kUpperOverWindow);
    TransparentDraw(a.room.work, kUpper.x(), kUpper.y(), kUpper.width(), kUpper.height(),
                    a.room.src[size_t(slot)]);
}

void finish(Atelier& a, int height, bool refresh)
{
    DarkenRect(a, kFigure.x(), kFigure.y(), kFigure.width(), height);
    Present(a, kFigure);
    if (refresh)
        RefreshMain(a);
}

// After the room was composed anew only the upper part is drawn by the next
// step: the kneeling legs of "act7" go back at once.
void redrawLegs(Atelier& a)
{
    const int top = kUpper.height();
    picture::copyRect(a.room.work, kFigure.x(), kFigure.y() + top, a.room.src[kWhole], 0, top, kFigure.width(),
                      kFigure.height() - top);
    DarkenRect(a, kFigure.x(), kFigure.y() + top, kFigure.width(), kFigure.height() - top);
}

void firstStep(Atelier& a)
{
    GameState& g = a.g;
    BeginPastime(a);
    LoadPastimePictures(a, {"act7", "sact7a", "sact7b", "sact7c", "sact7d", "sact7e"});
    picture::copyRect(a.room.work, kFigure.x(), kFigure.y(), a.room.src[kWhole], 0, 0, kFigure.width(),
                      kFigure.height());
    if (g.Wopen != 0) {
        if (roundHalfEven(a.Rand() * 4) >= 3) {
            overlay(a, kLeaningOut);
            NextPastimeStep(a, 3, 10000);
        } else {
            overlay(a, kLookingOut);
            NextPastimeStep(a, 5, 1000);
        }
    } else {
        opaque(a, kBeforeShutters);
        NextPastimeStep(a, 1, 1000);
    }
    finish(a, kFigure.height(), false);
    DrawShoes(a, true, true);
}

// Steps 1 to 6; true when the step was the last (7).
Task<bool> watchingStep(Atelier& a)
{
    GameState& g = a.g;
    const int upper = kUpper.height();
    switch (g.ActStep) {
    case 1:
        opaque(a, kHandsOnShutters);
        finish(a, upper, true);
        NextPastimeStep(a, 2, 500);
        break;
    case 2:
        g.Wopen = 1;
        overlay(a, kLookingOut);
        finish(a, upper, true);
        co_await PlaySoundWait(a, QStringLiteral("window"));
        NextPastimeStep(a, 3, 1000);
        break;
    case 3: {
        a.runner.setActInterval(10000);
        overlay(a, kLeaningOut);
        finish(a, upper, true);
        const int n = roundHalfEven(a.Rand() * 99);
        if (n == 0)
            NextPastimeStep(a, 5, 1000);
        else if (n >= 80)
            g.ActStep = 4;
        break;
    }
    case 4: {
        overlay(a, kPointing);
        finish(a, upper, true);
        const int n = roundHalfEven(a.Rand() * 99);
        if (n == 0)
            NextPastimeStep(a, 5, 1000);
        else if (n >= 90)
            g.ActStep = 3;
        break;
    }
    case 5:
        overlay(a, kLookingOut);
        finish(a, upper, true);
        NextPastimeStep(a, 6, 500);
        break;
    case 6:
        g.Wopen = 0;
        DrawWindow(a, 0, false);
        opaque(a, kHandsOnShutters);
        finish(a, upper, true);
        co_await PlaySoundWait(a, QStringLiteral("window"));
        NextPastimeStep(a, 7, 1000);
        break;
    case 7:
        opaque(a, kBeforeShutters);
        finish(a, upper, true);
        co_return true;
    default:
        break;
    }
    co_return false;
}

// In the first minutes he stays until the shutters are open; then he is
// soon done.
bool doneWatching(Atelier& a)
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
    GameState& g = a.g;
    RecordActivityEnd(a);
    a.runner.stop();
    LoadWalkSprites(a);
    RestoreRect(a, kFigure);
    darken(a, kFigure);
    DrawWindow(a, g.Wopen, false);
    Present(a, kFigure);
    DrawShoes(a, false, true);
    DrawSprite(a, 6, 0, 0);
    ChooseNextAct(a);
}

// Activities 36 and 37: "sporun2_17" and "sporun2_18" reaching up.
const QRect kReachingUp(553, 79, 64, 232);

// Each step draws the room and the window afresh under the pose.
void reachingPose(Atelier& a, int slot)
{
    lighten(a, kReachingUp);
    TransparentDraw(a.room.work, kReachingUp.x(), kReachingUp.y(), kReachingUp.width(), kReachingUp.height(),
                    a.room.src[size_t(slot)]);
    darken(a, kReachingUp);
    Present(a, kReachingUp);
    RefreshMain(a);
}

void roomUnderReach(Atelier& a)
{
    RestoreRect(a, kReachingUp);
    darken(a, kReachingUp);
}

void hangOrTakeDown(Atelier& a, bool takingDown)
{
    GameState& g = a.g;
    if (takingDown) {
        g.Resent_SItem = 0;
        return;
    }
    g.Resent_SItem = a.life.PendingSeasonal;
    a.life.PendingSeasonal = 0;
    a.room.sitem = picture::load(a.assetPath(QString::fromLatin1(SeasonalInfo(g.Resent_SItem).picture)));
}

} // namespace

Task<> activities::AtWindow(Atelier& a, int)
{
    GameState& g = a.g;
    if (g.ActStep < 0) {
        g.ActStep = -g.ActStep;
        redrawLegs(a);
    }
    bool last = false;
    if (g.ActStep == 0)
        firstStep(a);
    else
        last = co_await watchingStep(a);
    if (last || doneWatching(a))
        leaveWindow(a);
}

Task<> activities::SeasonalItemAtWindow(Atelier& a, int takingDown)
{
    GameState& g = a.g;
    if (g.ActStep < 0)
        g.ActStep = -g.ActStep;
    if (g.ActStep == 0) {
        EraseSprite(a);
        LoadPastimePictures(a, {"sporun2_17", "sporun2_18"});
        g.Act_start = a.Now();
    }
    roomUnderReach(a);
    switch (g.ActStep) {
    case 0:
        DrawWindow(a, g.Wopen, false);
        reachingPose(a, 0);
        DrawShoes(a, true, true);
        NextPastimeStep(a, 1, 1000);
        break;
    case 1:
        DrawWindow(a, g.Wopen, false);
        reachingPose(a, 1);
        NextPastimeStep(a, 2, 500);
        break;
    case 2:
        hangOrTakeDown(a, takingDown);
        DrawWindow(a, g.Wopen, false);
        if (!takingDown && !SeasonalInfo(g.Resent_SItem).hangsInWindow)
            DrawSeasonItem(a, g.Resent_SItem, 0);
        reachingPose(a, 1);
        if (!takingDown && SeasonalInfo(g.Resent_SItem).ringsInWind)
            a.timers.fu_timer->start();
        NextPastimeStep(a, 3, 500);
        break;
    case 3:
        DrawWindow(a, g.Wopen, true);
        reachingPose(a, 0);
        NextPastimeStep(a, 4, 500);
        break;
    default:
        a.runner.stop();
        LoadWalkSprites(a);
        DrawWindow(a, g.Wopen, false);
        Present(a, kReachingUp);
        DrawShoes(a, false, true);
        DrawSprite(a, 6, 0, 0);
        ChooseNextAct(a);
        break;
    }
    co_return;
}
