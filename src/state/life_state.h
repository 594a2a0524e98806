#pragma once

#include "platform/date_time.h"

#include <QPoint>
#include <array>

// The main window's variables that belong to Porun's life: the activity
// scheduler, the window scene, the walk and the errands.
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
    int SceneBusy = 0;
    int HandlerRuns = 0;         // activity steps run, counted by the activity tick
    int StepsRunning = 0;        // activity steps begun and not yet ended (they may wait)
    int FinishingRead = 0;       // the book-finishing sequence is running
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
