#pragma once

class Atelier;

// The pastimes on and beside the bed, run by act_timer while Act_no has
// their number. Each tick handles one step (ActStep); a negative step asks
// for the picture to be drawn again first.
namespace activities {
void LieOnBed(Atelier& a, int variant);       // 1
void NapOnBed(Atelier& a, int variant);       // 2
void LazeOnBed(Atelier& a, int variant);      // 5
void BedsidePastime(Atelier& a, int variant); // 6
void SleepInBed(Atelier& a, int variant);     // 8
void BedsideRoutine(Atelier& a, int variant); // 34
} // namespace activities
