#pragma once

class Atelier;

// What Porun is doing: the values of Act_no. 19, 20 and 29 are unused;
// 32 and 33 stand for lighting and putting out the lantern inside the choice.
enum ActNumber : int {
    NoActivity = 0,
    LieOnBed = 1,
    NapOnBed = 2,
    ReadBookA = 3,
    ReadBookB = 4,
    LazeOnBed = 5,
    BedsidePastime = 6,
    AtWindow = 7,
    SleepInBed = 8,
    Alchemy = 9,
    Meal = 10,
    TakeBook = 11,
    ReturnBook = 12,
    ChangeIndoors = 13,
    ChangeOutdoors = 14,
    LeaveRoom = 15,
    Undress = 16,
    Dress = 17,
    Bath = 18,
    TakeMagicHand = 21,
    ReturnMagicHand = 22,
    FetchMaterials = 23,
    StoreMaterials = 24,
    PlaceItem = 25,
    Cook = 26,
    WashUp = 27,
    EnterRoom = 28,
    LightLantern = 30,
    PutOutLantern = 31,
    ChooseLightLantern = 32,
    ChoosePutOutLantern = 33,
    BedsideRoutine = 34,
    HangPicture = 35,
    PlaceSeasonalItem = 36,
    RemoveSeasonalItem = 37,
};

// One step of the current activity; `variant` tells the two activities that
// share a handler apart (0 for the first, 1 for the second).
using ActivityHandler = void (*)(Atelier& a, int variant);

struct ActivityEntry {
    ActivityHandler handler = nullptr;
    int variant = 0;
};

// The handler of activity `act`, or none.
ActivityEntry ActivityFor(int act);

// The tick of act_timer: the diary, the window scene, then one step of the
// current activity.
void act_timer_Tick(Atelier& a);

// Asks the running activity to repaint its picture after the room was
// composed anew, and runs its tick at once.
void ActRedraw(Atelier& a);
