/*
 * Turns a click on the close-up into a spoken reaction. RegionAt walks an ordered table of
 * rectangles, skipping parts his current coat, hairstyle or bath hides, and returns the first part
 * that holds the point. The mouse handler then waits for any typed line, checks the gate, pauses
 * the idle timer and lets react pick a line by region and random draws. Scolding lines also lower
 * his mood afterwards.
 */
#include "touch.h"

#include "activity_kinds.h"
#include "life/atelier.h"
#include "render/closeup.h"
#include "state/mood.h"
#include "state/day_counts.h"
#include "talk_gate.h"
#include "touch_lines.h"

#include <initializer_list>

using namespace touchlines;

namespace {

// Both edges count. For example, the hair tuft's rectangle holds x = 110 and x = 178 alike.
struct Rect {
    int left, right, top, bottom; // inclusive
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

enum class Needs { Nothing, CoatOn, CoatOff, Braid, Bathing };

// A part may have several rectangles, such as the left and right eye. A point in any one of them
// hits the part.
struct Region {
    TouchRegion region;
    std::initializer_list<Rect> rects;
    Needs needs = Needs::Nothing;
};

constexpr int kBottom = 600;
// Order decides overlaps. At (120, 120) both the hair tuft and the head's left rectangle match,
// but the tuft is listed first and wins. Likewise the coat clasp comes before the bath chest it
// overlaps.
const Region kRegions[] = {
    {TouchRegion::HairTuft, {{110, 178, 82, 142}}},
    {TouchRegion::Eyes, {{108, 156, 206, 246}, {196, 244, 206, 246}}},
    {TouchRegion::Head, {{66, 160, 114, 184}, {194, 288, 114, 184}}},
    {TouchRegion::SideLocks, {{66, 108, 170, 310}, {242, 284, 170, 310}}},
    {TouchRegion::Cheeks, {{123, 161, 242, 277}, {190, 228, 242, 277}}},
    {TouchRegion::Nose, {{166, 186, 248, 266}}},
    {TouchRegion::Mouth, {{150, 208, 276, 294}}},
    {TouchRegion::Neck, {{160, 198, 328, 406}}},
    {TouchRegion::Braid, {{230, 260, 340, 460}}, Needs::CoatOn},
    {TouchRegion::Braid, {{100, 130, 340, 460}}, Needs::CoatOff},
    {TouchRegion::CoatClasp, {{147, 214, 412, 439}}, Needs::CoatOn},
    {TouchRegion::LeftArm, {{12, 88, 394, kBottom}}, Needs::CoatOff},
    {TouchRegion::BathArm, {{88, 140, 385, 530}}},
    {TouchRegion::RightArm, {{274, 350, 394, kBottom}}, Needs::CoatOff},
    {TouchRegion::BathChest, {{150, 300, 400, kBottom}}, Needs::Bathing},
};

// The braid counts only with hairstyle 0, and its side follows the coat. Outfit 0 puts it on the
// right, outfit 1 on the left. Any other outfit shows neither coat-dependent part. Parts without a
// need always apply.
bool applies(const Region& r, int outfit, int hairstyle, bool bathing)
{
    const bool braid = r.region != TouchRegion::Braid || hairstyle == 0;
    switch (r.needs) {
    case Needs::CoatOn: return outfit == 0 && braid;
    case Needs::CoatOff: return outfit == 1 && braid;
    case Needs::Bathing: return bathing;
    default: return true;
    }
}

constexpr int kTickleMood = 15; // above it (and above kTickleLove) he is ticklish
constexpr int kTickleLove = 10;

// Scolding: the line, then his mood drops.
Task<> scold(Stage& a, const Line& line)
{
    co_await SayLine(a, line, 1);
    LowerMood(a.core.g);
}

// Both values must be strictly above their limits. Temp 16 with love 11 is ticklish, but temp 15
// with love 11 is not.
bool ticklish(const GameState& g) { return g.Porun_temp > kTickleMood && g.Porun_love > kTickleLove; }

Task<> arm(Stage& a)
{
    // A draw rounding to 0 scolds; otherwise he says the arm works fine.
    if (roundHalfEven(a.core.Rand()) == 0)
        co_await scold(a, kArmCareful);
    else
        co_await SayLine(a, kArmFine, 1);
}

// The right arm and the chest in the bath: on a draw o of 0 he is tickled
// (when ticklish, else he says nothing); otherwise he shows his muscles or
// scolds, the chest muscles only on 1, the arm on 2 and more.
Task<> armOrChest(Stage& a, int o, bool chest)
{
    // Traced cases: the arm (chest false) with o = 1 scolds and with o = 2 shows muscles. The
    // chest with o = 1 shows muscles and with o = 2 scolds.
    if (o == 0) {
        if (ticklish(a.core.g))
            co_await SayLine(a, kTickles, 1);
    } else if ((o == 1) == chest) {
        co_await SayLine(a, kMuscles, 1);
    } else {
        co_await scold(a, kWhatNow);
    }
}

Task<> react(Atelier& a, TouchRegion region)
{
    GameState& g = a.core.g;
    const bool bathing = IsBathing(g);
    // Each call makes a fresh draw, rounded half to even. c4 and c5 can yield values up to 4 and
    // 5; c1 gives 0 or 1 when the draw stays below 1.
    auto c4 = [&a] { return roundHalfEven(a.core.Rand() * 4); };
    auto c5 = [&a] { return roundHalfEven(a.core.Rand() * 5); };
    auto c1 = [&a] { return roundHalfEven(a.core.Rand()); };
    switch (region) {
    case TouchRegion::HairTuft: co_await SayLine(a.stage, kAntenna, 1); break;
    // A draw of 0 gives the outburst instead of the short cry, and both scold.
    case TouchRegion::Eyes: co_await scold(a.stage, c4() != 0 ? kOuch : kOuchOutburst); break;
    case TouchRegion::Head:
    case TouchRegion::SideLocks: {
        const bool head = region == TouchRegion::Head;
        // This first draw decides a scold for the head and the side locks alike, before bathing is
        // looked at.
        if (c4() == 0) {
            co_await scold(a.stage, head ? kNotAChild : kDontPull);
        } else if (bathing) {
            if (!head)
                co_await SayLine(a.stage, kHairWet, 1);
            else
                co_await SayLine(a.stage, c4() != 0 ? kWetFromWashing : kHandsomeDripping, 1);
        } else {
            // Draws of 3 and above all give the last line, so it is the likeliest of the four.
            const int c = c5();
            const Line* lines[] = {head ? &kTouchYourHairToo : &kTouchYourHairTooShy, &kBedHair, &kWhatIsIt,
                                   head ? &kSomethingOnMe : &kSilkyHair};
            co_await SayLine(a.stage, *lines[std::min(c, 3)], 1);
        }
        break;
    }
    // The tickle needs both a draw of 0 and the ticklish state; any other case gives the pinched
    // line.
    case TouchRegion::Cheeks: co_await SayLine(a.stage, c4() == 0 && ticklish(g) ? kTickles : kPinched, 1); break;
    case TouchRegion::Nose: co_await scold(a.stage, kNose); break;
    case TouchRegion::Mouth:
        if (c4() == 0 && ticklish(g)) {
            co_await SayLine(a.stage, kTickles, 1);
        } else {
            // Holding his mouth gives two lines in turn: the silence, then his protest once freed.
            co_await SayLine(a.stage, kMouthHeld, 1);
            co_await SayLine(a.stage, kCannotTalk, 1);
        }
        break;
    case TouchRegion::Neck: co_await scold(a.stage, kNeck); break;
    // One line for a draw of 1, the other for 0.
    case TouchRegion::Braid: co_await SayLine(a.stage, c1() == 1 ? kBraidLong : kBraidEveryMorning, 1); break;
    case TouchRegion::CoatClasp:
        if (c1() == 0)
            co_await scold(a.stage, kHey);
        else
            co_await SayLine(a.stage, kClasp, 1);
        break;
    case TouchRegion::LeftArm: co_await arm(a.stage); break;
    case TouchRegion::BathArm:
        // This rectangle applies even out of the bath, where a click on it only draws a puzzled
        // line.
        if (bathing)
            co_await arm(a.stage);
        else
            co_await SayLine(a.stage, kHuh, 1);
        break;
    case TouchRegion::RightArm: co_await armOrChest(a.stage, c4(), false); break;
    case TouchRegion::BathChest: co_await armOrChest(a.stage, c5(), true); break;
    case TouchRegion::Elsewhere: co_await SayLine(a.stage, kHuh, 1); break;
    }
}

} // namespace

// Returns Elsewhere when no applying rectangle holds the point.
TouchRegion RegionAt(int x, int y, int outfit, int hairstyle, bool bathing)
{
    for (const Region& r : kRegions) {
        if (!applies(r, outfit, hairstyle, bathing))
            continue;
        for (const Rect& rect : r.rects)
            if (rect.holds(x, y))
                return r.region;
    }
    return TouchRegion::Elsewhere;
}

Task<> main_porun_MouseDown(Atelier& a, int x, int y)
{
    // The gate is checked only after a typed line ends, because the phase may change while the
    // handler waits.
    co_await LineOver(a.stage);
    if (!TouchAccepted(a))
        co_return;
    // Stopping the idle timer keeps his own turn from starting while he reacts. It restarts once
    // the reaction is over.
    a.core.timers.talk_timer->stop();
    CountForDiary(a.core.g, 1);
    co_await react(a, RegionAt(x, y, a.core.g.Outfit, a.core.g.Hairstyle, IsBathing(a.core.g)));
    a.core.timers.talk_timer->start();
}
