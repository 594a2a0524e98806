#pragma once

#include "platform/task.h"

class Atelier;
class AtelierCore;
class Stage;

// Direction bits of the room grid.
enum WalkDirection : int { DirUp = 1, DirDown = 2, DirLeft = 4, DirRight = 8 };

// The directions allowed at grid point (x, y); none off the grid.
int CellExits(int x, int y);

// One step towards Destination. True when Porun stands on it afterwards
// (also when he already did: then no step is taken).
Task<bool> WalkStep(Atelier& a);

// One grid step of 40 pixels, drawn as two half steps with a pause after
// each; consecutive steps the same way alternate the walking frames.
Task<> StepUp(Atelier& a);
Task<> StepDown(Atelier& a);
Task<> StepLeft(Atelier& a);
Task<> StepRight(Atelier& a);
// n steps up along a fixed path, each followed by a pause.
Task<> StepUpTimes(Atelier& a, int n);

// Sends Porun walking to Destination for the activity Act_no; the activity
// starts on arrival.
void StartWalk(AtelierCore& a);
// The walk timer's tick: one step of the walk, or the start of the
// activity on arrival.
Task<> move_timer_Tick(Atelier& a);

// Loads the walking pictures that suit what Porun wears for Act_no: outdoor
// clothes, night clothes or indoor clothes.
void LoadWalkSprites(Stage& a);
