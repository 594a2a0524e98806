#pragma once

#include <QString>

class AtelierCore;

// The pause of every animation: n steps of 100 ms, or of 5 ms while the room
// is dark (night with the lantern out). Events keep running in between.
void Pause(AtelierCore& a, int n);
// n times: sleep 100 ms, then run the pending events.
void PauseTenths(AtelierCore& a, int n);
// n times: sleep 5 ms, then run the pending events.
void PauseTicks(AtelierCore& a, int n);

// Plays the sound file `name` of the data folder when sound is on, and
// returns when it has ended; no events run meanwhile. A missing file, or one
// whose wave header cannot be read, is silence.
void PlaySoundWait(AtelierCore& a, const QString& name);
// Starts the sound and returns at once; it replaces the sound playing.
void PlaySoundAsync(AtelierCore& a, const QString& name);
