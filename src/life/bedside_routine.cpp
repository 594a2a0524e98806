/*
 * Plays the bedside routine from a fixed table. Step 0 loads the pictures and waits two seconds.
 * Steps 1 to 17 each show their frame and schedule the next step after the listed interval. The
 * step after the last ends the routine and chooses what comes next.
 */
#include "bed_pastimes.h"

#include "activity.h"
#include "life/atelier.h"
#include "choose_next_act.h"
#include "pastime_rules.h"
#include "render/compositor.h"
#include "walk.h"

// The fixed routine at the bedside (34), after lying, napping or dressing
// from the sleep: seventeen frames in 14.7 seconds, then the choice.

namespace {

const QRect kArea(462, 264, 152, 186);
const PastimePicture kSitting{0, kArea};             // "act10"
const PastimePicture kRoutine{1, {524, 286, 78, 98}}; // "sact10": six frames

struct RoutineStep {
    int frame;
    int nextIntervalMs;
};

// Steps 1 to 17.
constexpr RoutineStep kSteps[] = {
    {1, 1000}, {2, 600}, {3, 600}, {2, 600}, {3, 600}, {2, 600}, {3, 600}, {4, 500}, {5, 2000},
    {2, 600},  {3, 600}, {2, 600}, {3, 600}, {2, 600}, {3, 600}, {1, 1000}, {0, 1000},
};
// The table has 17 steps. Their intervals add up to 12.7 seconds, which with the two seconds
// before step 1 make the routine's full length.
constexpr int kLastStep = int(std::size(kSteps));

void finish(Atelier& a)
{
    GameState& g = a.core.g;
    a.core.runner.stop();
    // The act is set only so LoadWalkSprites picks the indoor walking set, then cleared. That way
    // ChooseNextAct's book branches do not fire, and apply records NoActivity as the previous act.
    g.Act_no = LieOnBed; // the indoor walking set
    LoadWalkSprites(a.stage);
    g.Act_no = NoActivity;
    ClearPastimeArea(a.stage, kArea, false);
    DrawSprite(a.stage, 6, 0, 0);
    ChooseNextAct(a);
}

} // namespace

Task<> activities::BedsideRoutine(Atelier& a, int, bool redraw)
{
    GameState& g = a.core.g;
    if (redraw)
        ShowPastimeFrame(a.stage, kSitting, 0, kArea);
    if (g.ActStep == 0) {
        BeginPastime(a.stage);
        LoadPastimePictures(a.stage, {"act10", "sact10"});
        ShowPastimeFrame(a.stage, kSitting, 0, kArea);
        NextPastimeStep(a.core, 1, 2000);
    } else if (g.ActStep <= kLastStep) {
        // ActStep 1 reads the first entry, hence the minus one.
        const RoutineStep& step = kSteps[g.ActStep - 1];
        ShowPastimeFrame(a.stage, kRoutine, step.frame, kRoutine.place);
        NextPastimeStep(a.core, g.ActStep + 1, step.nextIntervalMs);
    } else {
        finish(a);
    }
    co_return;
}
