/*
 * Plays the meal as a chain of steps: each call of Meal draws the step picked by ActStep from the
 * sprite slots loaded at sitting down and sets the next step and its delay. MealDish, MealBite,
 * MealChew, MealBreak and MealFrame in LifeState carry the meal between steps; sitDown resets all
 * of them, so step 0 must come first. Plate dishes loop bite, chew and chew on, and the dango
 * loops skewer, chew and chew on. Both end through empty, rise and leave for the washing-up.
 */
#include "meal.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/atelier_watcher.h"
#include "state/timing.h"
#include "meal_rules.h"
#include "pastime_rules.h"
#include "render/compositor.h"
#include "table_place.h"

// A meal: he sits down before the plate, raises his hands, and eats bite by
// bite, chewing until the bite is done. Most dishes have a break for a drink
// after the second bite; the tart and the dango a cup of tea instead, the
// dango between its second and third skewer.

namespace {

// Sprite slots of room.src. The dish's seven pictures fill 2 to 8, so the break and tea slots lie
// in that range and hold whatever the dish put there; for the tart, slots 7 and 8 hold eat7e and
// eat7f.
enum Slot : int {
    kUpperBody = 0,   // "eat"
    kPlate = 1,       // the dish's food strip
    kFirstBite = 2,   // slots 2 to 8: the dish's own pictures
    kBreakA = 5,      // the break: drinking, then putting the cup down
    kBreakB = 6,
    kTeaA = 7,        // the tea of the tart and the dango
    kTeaB = 8,
    kHandsUp = 9,     // "act9b"
    kMouth = 10,      // "seat": the chewing mouth
};

constexpr QRect kPlateArea{250, 504, 70, 44};
constexpr QRect kMouthArea{282, 446, 6, 4};

enum Step : int {
    kSitDown = 0, kHands = 1, kPickUp = 2, kBite = 3, kChew = 4, kChewOn = 5, kPutDown = 6, kTeaUp = 7,
    kTeaSip = 8, kEmpty = 9, kRise = 10, kLeave = 11, kBreakDrink = 12, kBreakRest = 13,
    kSkewer = 20, kSkewerChew = 21, kSkewerChewOn = 22, kLastStick = 23,
};

void next(Atelier& a, int step, int ms) { NextPastimeStep(a.core, step, ms); }

void plate(Atelier& a, int frame) { TableStripFrame(a, kPlate, frame, kPlateArea); }
void mouth(Atelier& a, int frame) { TableStripFrame(a, kMouth, frame, kMouthArea); }

void upperBodyOnly(Atelier& a)
{
    BeginTableFrame(a.stage, kUpperBodyRows);
    TableOpaque(a, kUpperBody, kUpperBodyRows);
    ShowTableFrame(a.stage, kUpperBodyRows);
}

void wholePicture(Atelier& a, int slot)
{
    BeginTableFrame(a.stage);
    TableOpaque(a, slot);
    ShowTableFrame(a.stage);
}

// The breaks of the honey toast and the pizza fill the whole place.
bool wholeBreakPictures(int dish) { return dish == HoneyToast || dish == Pizza; }

void loadPictures(Stage& a, int dish)
{
    const DishFacts& facts = DishOf(dish);
    LoadSprite(a, kUpperBody, QStringLiteral("eat"));
    LoadSprite(a, kPlate, QString::fromLatin1(facts.foodStrip));
    // A slot the dish leaves null is emptied, so no picture of an earlier meal stays in it.
    for (int i = 0; i < int(facts.pictures.size()); ++i) {
        const int slot = kFirstBite + i;
        if (facts.pictures[size_t(i)])
            LoadSprite(a, slot, QString::fromLatin1(facts.pictures[size_t(i)]));
        else
            a.room.src[size_t(slot)] = QImage();
    }
    LoadSprite(a, kHandsUp, QStringLiteral("act9b"));
    LoadSprite(a, kMouth, QStringLiteral("seat"));
}

// A bite being chewed, without the frame being shown.
void drawBite(Atelier& a)
{
    const LifeState& life = a.core.life;
    BeginTableFrame(a.stage);
    // The tart keeps plate frame 1 and shows a new picture per bite (slot MealBite + 2). Other
    // dishes show plate frame MealBite under slot 3: the honey toast with TableOver, the rest
    // opaque in the upper-body rows.
    if (life.MealDish == RaspberryTart) {
        plate(a, 1);
        TableOpaque(a, life.MealBite + kFirstBite, kUpperBodyRows);
    } else if (life.MealDish == HoneyToast) {
        plate(a, life.MealBite);
        TableOver(a, kFirstBite + 1);
    } else {
        plate(a, life.MealBite);
        TableOpaque(a, kFirstBite + 1, kUpperBodyRows);
    }
}

void drawSkewerBite(Atelier& a)
{
    BeginTableFrame(a.stage);
    plate(a, a.core.life.MealFrame);
    TableOpaque(a, a.core.life.MealBite + kFirstBite, kUpperBodyRows);
}

// The chance that the chewing goes on at step 5: Round(Rand x 4) is not 0.
bool chewingGoesOn(Atelier& a) { return roundHalfEven(a.core.Rand() * 4) != 0; }

// Step 5: the next step once the chewing is shown.
int afterChewing(Atelier& a)
{
    LifeState& life = a.core.life;
    // Rand x 4 rounds to something other than 0 about seven times in eight, and the same bite is
    // chewed again; MealChew stays 1, so chew counts no new bite.
    if (chewingGoesOn(a))
        return kChew;
    switch (life.MealDish) {
    // The tart never goes back to kBite: its next bite is taken right here, so bites 1 to 4 follow
    // through chewing alone, and after bite 4 the plate is put down.
    case RaspberryTart:
        if (life.MealBite > 3)
            return kPutDown;
        ++life.MealBite;
        life.MealBreak = 0;
        return kChewOn;
    case HoneyToast:
    case Pizza:
        if (life.MealBite > 3)
            return kPutDown;
        break;
    default:
        // The other dishes take three bites, and the honey toast and the pizza take four; for
        // example, the sandwich finishes chewing with MealBite 3 > 2.
        if (life.MealBite > 2)
            return kPutDown;
        break;
    }
    // Clearing MealBreak lets kBite test for the break again, but the break fires only with
    // MealBite 2, so it comes once, after the second bite.
    life.MealBreak = 0;
    life.MealChew = 0;
    return kBite;
}

// Step 22: the next step of the dango.
int afterSkewerBite(AtelierCore& a)
{
    LifeState& life = a.life;
    // Rand x 2 rounds to 1 or 2 about three times in four, and the same bite is chewed on.
    if (roundHalfEven(a.Rand() * 2) != 0)
        return kSkewerChew;
    if (life.MealBite < 3) {
        life.MealBreak = 0;
        life.MealChew = 0;
        return kSkewerChew;
    }
    // MealFrame is odd while a skewer is chewed: 1 after the first skewer, 3 after the second,
    // whose end brings the tea, and 5 after the third, which goes to the last stick.
    if (life.MealFrame == 3) {
        life.MealBite = 0;
        return kTeaUp;
    }
    if (life.MealFrame > 3)
        return kLastStick;
    life.MealBreak = 0;
    life.MealChew = 0;
    life.MealBite = 0;
    return kSkewer;
}

// How a bite is chewed: from the plate, or from the dango's skewer.
struct Chewing {
    void (*draw)(Atelier&);
    int goesOn; // the step that shows the chewing
    int (*mouthFrame)(const LifeState&);
    int (*after)(Atelier&);
};

const Chewing kFromPlate{drawBite, kChewOn,
                         [](const LifeState& life) {
                             // A frame of the mouth strip: MealDish - 1 for plate dishes (the
                             // ramen, 5, uses frame 4), and 6 to 9 for the tart's bites 1 to 4.
                             return life.MealDish == RaspberryTart ? life.MealDish + life.MealBite - 2
                                                                   : life.MealDish - 1;
                         },
                         afterChewing};
// The dango's mouth frames are 10 to 12, for bites 1 to 3.
const Chewing kFromSkewer{drawSkewerBite, kSkewerChewOn, [](const LifeState& life) { return life.MealBite + 9; },
                          [](Atelier& a) { return afterSkewerBite(a.core); }};

// The first chew of a bite takes it.
void chew(Atelier& a, const Chewing& how)
{
    LifeState& life = a.core.life;
    // Only the first chew of a bite counts it. The chewing loops back here with MealChew still 1,
    // and only the code that moves on to a new bite clears it.
    if (life.MealChew == 0) {
        ++life.MealBite;
        life.MealChew = 1;
    }
    how.draw(a);
    ShowTableFrame(a.stage);
    next(a, how.goesOn, 1000);
}

void chewOn(Atelier& a, const Chewing& how)
{
    how.draw(a);
    mouth(a, how.mouthFrame(a.core.life));
    ShowTableFrame(a.stage);
    next(a, how.after(a), 200);
}

// 3, 4 or 5 seconds.
int restMs(Atelier& a) { return 1000 * (roundHalfEven(a.core.Rand() * 2) + 3); }

void sitDown(Atelier& a)
{
    GameState& g = a.core.g;
    LifeState& life = a.core.life;
    EraseSprite(a.stage);
    // The dish comes from cooking skill and food, and ServeDish then takes its food.
    const int dish = ChooseDish(g.Porun_cook, g.Food_cnt, [&a] { return a.core.Rand(); });
    loadPictures(a.stage, dish);
    life.MealDish = dish;
    ServeDish(g, dish);
    if (a.core.watcher)
        a.core.watcher->mealServed(dish);
    life.MealBite = 0;
    life.MealBreak = 0;
    life.MealChew = 0;
    life.MealFrame = 0;
    g.Act_start = a.core.Now();
    upperBodyOnly(a);
}

Task<> teaSip(Atelier& a)
{
    LifeState& life = a.core.life;
    wholePicture(a, kTeaB);
    // Round(Rand x 9) + 1 > 6 for draws of Rand x 9 at 5.5 or more, about two sips in five; he
    // keeps the cup raised and sips again after 3 to 5 seconds.
    if (roundHalfEven(a.core.Rand() * 9) + 1 > 6) {
        next(a, kTeaUp, restMs(a));
        co_return;
    }
    co_await Pause(a.core, 2);
    wholePicture(a, kTeaA);
    // Only the dango eats on after tea: the upper body and plate are shown, the bite counters are
    // cleared and the third skewer starts.
    if (life.MealDish != Dango) {
        next(a, kPutDown, 500);
        co_return;
    }
    BeginTableFrame(a.stage);
    TableOpaque(a, kUpperBody, kUpperBodyRows);
    plate(a, life.MealFrame);
    ShowTableFrame(a.stage);
    life.MealBite = 0;
    life.MealChew = 0;
    next(a, kSkewer, 500);
}

// The drink of the break: the cup raised.
void breakDrink(Atelier& a)
{
    const LifeState& life = a.core.life;
    if (wholeBreakPictures(life.MealDish)) {
        wholePicture(a, kBreakA);
        return;
    }
    BeginTableFrame(a.stage);
    // During a plate dish's break MealBite is 2, so the plate shows frame 5.
    plate(a, life.MealBite + 3);
    TableOver(a, kBreakA);
    ShowTableFrame(a.stage);
}

Task<> breakRest(Atelier& a)
{
    const LifeState& life = a.core.life;
    if (wholeBreakPictures(life.MealDish)) {
        wholePicture(a, kBreakB);
    } else {
        BeginTableFrame(a.stage);
        TableOpaque(a, kBreakB, kUpperBodyRows);
        plate(a, life.MealBite + 3);
        ShowTableFrame(a.stage);
    }
    // For draws of Rand x 9 at 6.5 or more he drinks again after 3 to 5 seconds. Otherwise he
    // pauses, drinks and goes on to kBite, where MealBreak 1 skips the break and the third bite is
    // taken.
    if (roundHalfEven(a.core.Rand() * 9) + 1 > 7) {
        next(a, kBreakDrink, restMs(a));
        co_return;
    }
    co_await Pause(a.core, 2);
    breakDrink(a);
    next(a, kBite, 500);
}

} // namespace

Task<> activities::Meal(Atelier& a, int, bool redraw)
{
    GameState& g = a.core.g;
    LifeState& life = a.core.life;
    a.core.runner.stop();
    if (redraw)
        upperBodyOnly(a);
    const int dish = life.MealDish;
    switch (g.ActStep) {
    case kSitDown:
        sitDown(a);
        next(a, kHands, 1000);
        break;
    case kHands:
        BeginTableFrame(a.stage);
        plate(a, life.MealBite);
        TableOver(a, kHandsUp);
        ShowTableFrame(a.stage);
        next(a, kPickUp, 1000);
        break;
    case kPickUp:
        BeginTableFrame(a.stage);
        TableOpaque(a, kUpperBody, kUpperBodyRows);
        plate(a, life.MealBite);
        ShowTableFrame(a.stage);
        life.MealBite = 0;
        next(a, dish == Dango ? kSkewer : kBite, 1000);
        break;
    case kBite:
        BeginTableFrame(a.stage);
        if (dish != RaspberryTart && life.MealBreak == 0 && life.MealBite == 2) {
            life.MealBreak = 1;
            TableOpaque(a, kUpperBody, kUpperBodyRows);
            plate(a, life.MealBite);
            ShowTableFrame(a.stage);
            next(a, kBreakDrink, 500);
            break;
        }
        plate(a, life.MealBite);
        TableOver(a, kFirstBite);
        ShowTableFrame(a.stage);
        next(a, kChew, 500);
        break;
    case kChew:
        chew(a, kFromPlate);
        break;
    case kChewOn:
        chewOn(a, kFromPlate);
        break;
    case kPutDown:
        BeginTableFrame(a.stage);
        TableOpaque(a, kUpperBody, kUpperBodyRows);
        plate(a, dish == RaspberryTart ? 1 : life.MealBite);
        ShowTableFrame(a.stage);
        // For the tart, MealBite marks the pass. It is non-zero after bite 4, which sends him to
        // tea; tea returns here with it at 0, so it becomes 1 and the empty plate follows, shown
        // in frame 1.
        if (dish != RaspberryTart) {
            next(a, kEmpty, 1000);
        } else if (life.MealBite != 0) {
            life.MealBite = 0;
            next(a, kTeaUp, 1000);
        } else {
            life.MealBite = 1;
            next(a, kEmpty, 1000);
        }
        break;
    case kTeaUp:
        wholePicture(a, kTeaA);
        next(a, kTeaSip, 500);
        break;
    case kTeaSip:
        co_await teaSip(a);
        break;
    case kEmpty:
        BeginTableFrame(a.stage);
        plate(a, life.MealBite);
        TableOver(a, kHandsUp);
        ShowTableFrame(a.stage);
        next(a, kRise, 1000);
        break;
    case kRise:
        BeginTableFrame(a.stage);
        TableBackground(a);
        TableOpaque(a, kUpperBody, kUpperBodyRows);
        ShowTableFrame(a.stage);
        next(a, kLeave, 1000);
        break;
    case kLeave:
        LeaveTable(a, WashUp);
        break;
    case kBreakDrink:
        breakDrink(a);
        next(a, kBreakRest, 500);
        break;
    case kBreakRest:
        co_await breakRest(a);
        break;
    // MealFrame steps past the chewing frames: skewers are picked up on plate frames 0, 2 and 4,
    // chewed on 1, 3 and 5, and the last stick shows 6.
    case kSkewer:
        if (life.MealFrame > 0)
            ++life.MealFrame;
        BeginTableFrame(a.stage);
        plate(a, life.MealFrame);
        TableOver(a, kFirstBite);
        ShowTableFrame(a.stage);
        ++life.MealFrame;
        next(a, kSkewerChew, 500);
        break;
    case kSkewerChew:
        chew(a, kFromSkewer);
        break;
    case kSkewerChewOn:
        chewOn(a, kFromSkewer);
        break;
    case kLastStick:
        ++life.MealFrame;
        BeginTableFrame(a.stage);
        plate(a, life.MealFrame);
        TableOver(a, kHandsUp);
        ShowTableFrame(a.stage);
        next(a, kRise, 1000);
        break;
    default:
        break;
    }
}
