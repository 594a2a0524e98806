#include "bed_pastimes.h"

#include "activity.h"
#include "life/atelier.h"
#include "pastime_rules.h"
#include "platform/picture.h"
#include "render/compositor.h"
#include "render/darken.h"

// Lying on the bed (1) and napping there (2): he dozes off into a nap and
// wakes from it into lying again, and may end either with the bedside
// routine.

namespace {

const QRect kLyingArea(540, 252, 140, 248);
const QRect kNapArea(540, 264, 142, 217);
const PastimePicture kLying{0, kLyingArea};         // "act1"
const PastimePicture kEyes{1, {580, 292, 22, 14}};  // "sact1": open, shut
const PastimePicture kNapping{2, kNapArea};         // "act2": two poses

constexpr int kLimitMinutes = 5;

void loadPictures(Atelier& a) { LoadPastimePictures(a.stage, {"act1", "sact1", "act2"}); }

void showEyes(Stage& a, int frame, bool cushion)
{
    ShowPastimeFrame(a, kEyes, frame, kLyingArea);
    if (cushion)
        PastimeCushion(a);
}

void showNap(Stage& a, int pose)
{
    ShowPastimeFrame(a, kNapping, pose, kNapArea);
    PastimeCushion(a);
}

// The area cleared without the cushion, as when one pose gives way to the
// other.
void clearWithoutCushion(Atelier& a, const QRect& area) { ClearPastimeArea(a.stage, area, false); }

// The end of lying or napping: the bedside routine follows, or the choice.
void endOnBed(Atelier& a, const QRect& area, bool routine)
{
    RecordActivityEnd(a);
    if (!routine) {
        HandBackFromPastime(a, area, true, true);
        return;
    }
    ClearPastimeArea(a.stage, area, true);
    DrawShoes(a.stage, false, true);
    a.core.g.Act_no = BedsideRoutine;
    NextPastimeStep(a.core, 0, 100);
}

void fallAsleep(Atelier& a)
{
    clearWithoutCushion(a, kLyingArea);
    showNap(a.stage, 0);
    a.core.g.Act_no = NapOnBed;
    NextPastimeStep(a.core, 1, 10000);
}

void wakeUp(Atelier& a)
{
    clearWithoutCushion(a, kNapArea);
    const QRect& r = kLyingArea;
    const QRect& eyes = kEyes.place;
    picture::copyRect(a.stage.room.work, r.x(), r.y(), a.stage.room.src[0], 0, 0, r.width(), r.height());
    picture::copyRect(
        a.stage.room.work, eyes.x(), eyes.y(), a.stage.room.src[1], 0, eyes.height(), eyes.width(), eyes.height());
    DarkenRect(a.stage, r.x(), r.y(), r.width(), r.height());
    PastimeCushion(a.stage);
    Present(a.stage, r);
    RefreshMain(a.stage);
    a.core.g.Act_no = LieOnBed;
    NextPastimeStep(a.core, 3, 5000);
}

// One step of lying; false when the tick turned him to napping.
bool lyingStep(Atelier& a)
{
    switch (a.core.g.ActStep) {
    case 1:
        if (roundHalfEven(a.core.Rand() * 4) == 0) {
            showEyes(a.stage, 1, false);
            NextPastimeStep(a.core, 2, 200);
        } else if (roundHalfEven(a.core.Rand() * 19) == 0) {
            showEyes(a.stage, 1, true);
            NextPastimeStep(a.core, 3, 10000);
        }
        return true;
    case 2:
        showEyes(a.stage, 0, false);
        NextPastimeStep(a.core, 1, 1000);
        return true;
    case 3: {
        const int c = roundHalfEven(a.core.Rand() * 4);
        if (c == 0) {
            NextPastimeStep(a.core, 4, 100);
        } else if (c == 1) {
            fallAsleep(a);
            return false;
        }
        return true;
    }
    case 4: case 5: case 6: {
        const int step = a.core.g.ActStep;
        showEyes(a.stage, step == 5 ? 1 : 0, true);
        if (step == 6)
            NextPastimeStep(a.core, 1, 1000);
        else
            NextPastimeStep(a.core, step + 1, 200);
        return true;
    }
    default:
        return true;
    }
}

// One step of napping; false when the tick woke him.
bool nappingStep(Atelier& a)
{
    if (a.core.g.ActStep != 1)
        return true;
    const int n = roundHalfEven(a.core.Rand() * 4);
    if (n <= 1) {
        showNap(a.stage, n);
    } else if (roundHalfEven(a.core.Rand() * 4) == 0) {
        wakeUp(a);
        return false;
    }
    return true;
}

} // namespace

namespace {

// What tells lying and napping apart; the course of the two is the same.
struct BedPose {
    const PastimePicture& picture; // its first frame is the pose shown first
    bool (*step)(Atelier&);        // a later step; false when it drew nothing to end on
    int firstIntervalMs;
    bool (*routineFollows)(Atelier&);
};

bool routineAfterLying(Atelier& a) { return roundHalfEven(a.core.Rand() * 2) == 0; }
bool routineAfterNap(Atelier& a) { return roundHalfEven(a.core.Rand()) != 1; }

const BedPose kLyingPose{kLying, lyingStep, 1000, routineAfterLying};
const BedPose kNapPose{kNapping, nappingStep, 5000, routineAfterNap};

// A redraw request shows the first pose again; the first step sets the
// scene, or resumes where a lantern switch interrupted; every step that
// drew may end the pastime.
void runOnBed(Atelier& a, const BedPose& pose, bool redraw)
{
    GameState& g = a.core.g;
    const QRect& area = pose.picture.place;
    if (redraw) {
        ShowPastimeFrame(a.stage, pose.picture, 0, area);
        DrawShoes(a.stage, true, true);
    }
    bool endingDraw = true;
    if (g.ActStep == 0) {
        BeginPastime(a.stage);
        loadPictures(a);
        ShowPastimeFrame(a.stage, pose.picture, 0, area);
        PastimeCushion(a.stage);
        DrawShoes(a.stage, true, true);
        if (ResumePastime(a.stage))
            endingDraw = pose.step(a);
        else
            NextPastimeStep(a.core, 1, pose.firstIntervalMs);
    } else {
        endingDraw = pose.step(a);
    }
    if (endingDraw && PastimeOver(a.core, kLimitMinutes))
        endOnBed(a, area, pose.routineFollows(a));
}

} // namespace

Task<> activities::LieOnBed(Atelier& a, int, bool redraw)
{
    runOnBed(a, kLyingPose, redraw);
    co_return;
}

Task<> activities::NapOnBed(Atelier& a, int, bool redraw)
{
    runOnBed(a, kNapPose, redraw);
    co_return;
}
