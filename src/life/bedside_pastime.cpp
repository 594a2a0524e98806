/*
 * Animates Porun sitting at the bedside as a state machine over ActStep, one step per timer tick.
 * NextPastimeStep sets the next step and its delay. Step 0 loads the pictures and shows him
 * sitting, and steps 1 to 5 blink his eyes and swing his arm by chance. On every tick, PastimeOver
 * checks the five-minute limit and hands control back.
 */
#include "bed_pastimes.h"

#include "life/atelier.h"
#include "pastime_rules.h"

// A pastime at the bedside (6): he swings his arm now and then and blinks.

namespace {

const QRect kArea(462, 264, 152, 186);
const PastimePicture kSitting{0, kArea};          // "act6"
const PastimePicture kEyes{1, {548, 286, 12, 12}}; // "sact6a": open, shut
const PastimePicture kArm{2, {530, 296, 54, 60}};  // "sact6b": three arm frames

constexpr int kLimitMinutes = 5;

void eyes(Atelier& a, int frame) { ShowPastimeFrame(a.stage, kEyes, frame, kArea); }
void arm(Atelier& a, int frame) { ShowPastimeFrame(a.stage, kArm, frame, kArea); }

void sittingStep(Atelier& a)
{
    switch (a.core.g.ActStep) {
    case 1: {
        // b runs 0 to 19: 0 to 8 starts a blink, 15 to 19 raises the arm, and 9 to 14 changes
        // nothing, so the step stays 1 for the next tick.
        const int b = roundHalfEven(a.core.Rand() * 19);
        if (b <= 8) {
            eyes(a, 1);
            NextPastimeStep(a.core, 4, 200);
        } else if (b >= 15) {
            arm(a, 1);
            NextPastimeStep(a.core, 2, 500);
        }
        break;
    }
    case 2:
        // Roughly nine times in ten the arm swings on to frame 2. Otherwise it drops and he rests
        // five seconds at step 1.
        if (roundHalfEven(a.core.Rand() * 9) != 0) {
            eyes(a, 0);
            arm(a, 2);
            NextPastimeStep(a.core, 3, 1000);
        } else {
            arm(a, 0);
            NextPastimeStep(a.core, 1, 5000);
        }
        break;
    case 3:
        // Rounding rand * 4 gives 0 only below 0.5, one time in eight, and then he blinks.
        // Otherwise the step goes back to 2 with no new interval set.
        if (roundHalfEven(a.core.Rand() * 4) == 0) {
            eyes(a, 1);
            NextPastimeStep(a.core, 5, 200);
        } else {
            a.core.g.ActStep = 2;
        }
        arm(a, 1);
        break;
    // Steps 4 and 5 end a blink by reopening the eyes, returning to step 1 or to step 3
    // respectively.
    case 4:
        eyes(a, 0);
        NextPastimeStep(a.core, 1, 5000);
        break;
    case 5:
        eyes(a, 0);
        NextPastimeStep(a.core, 3, 1000);
        break;
    default:
        break;
    }
}

} // namespace

Task<> activities::BedsidePastime(Atelier& a, int, bool redraw)
{
    GameState& g = a.core.g;
    if (redraw)
        ShowPastimeFrame(a.stage, kSitting, 0, kArea);
    if (g.ActStep == 0) {
        BeginPastime(a.stage);
        LoadPastimePictures(a.stage, {"act6", "sact6a", "sact6b"});
        ShowPastimeFrame(a.stage, kSitting, 0, kArea);
        NextPastimeStep(a.core, 1, 5000);
    } else {
        sittingStep(a);
    }
    if (PastimeOver(a.core, kLimitMinutes)) {
        RecordActivityEnd(a);
        HandBackFromPastime(a, kArea, false, false);
    }
    co_return;
}
