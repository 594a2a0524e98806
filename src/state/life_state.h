#pragma once

#include "platform/date_time.h"

#include <QPoint>
#include <array>

// What Porun's life keeps between its steps and is not saved: the window
// scene, the walk, the errands, the meal and the work table under way.
struct LifeState {
    QPoint Destination{0, 0};
    int PrevAct = 0;
    int ResumeReadAct = 0;
    int HandReturning = 0;
    int UndressForBath = 0;
    int LampTouched = 0;
    int SceneIndex = 0;          // TimeBand + 4 x Weather
    DateTime WeatherSince;
    int AppliedScene = -1;
    int LastDir = 0;             // direction bit of the last step
    // One alternation flag per direction: consecutive steps the same way
    // swing the other leg.
    int StepUpFlag = 0, StepDownFlag = 0, StepLeftFlag = 0, StepRightFlag = 0;
    std::array<int, 10> PendingItems{}; // crafted items not yet placed, by item number
    int PendingSeasonal = 0;     // month of a crafted seasonal item not yet set up, 0 for none
    int CraftKind = 0;           // what the current cycle at the work table makes
    int CraftRecipe = 0;
    // The running meal: the dish, bites taken, whether the bite is being
    // chewed, whether the break was had, and the frame of the dango plate.
    int MealDish = 0, MealBite = 0, MealChew = 0, MealBreak = 0, MealFrame = 0;
    int HandCarried = 0;         // the magic hand is away from the shelf
    int LanternTicks = 0;        // minutes the lantern has burnt on this fuel
};
