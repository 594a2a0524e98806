#pragma once

#include "platform/task.h"

#include <QString>

class AtelierCore;

// The pause of every animation: n steps of 100 ms, or of 5 ms while the room
// is dark (night with the lantern out). The sequence that pauses returns to
// the event loop meanwhile.
Task<> Pause(AtelierCore& a, int n);
// n steps of 100 ms.
Task<> PauseTenths(AtelierCore& a, int n);
// n steps of 5 ms.
Task<> PauseTicks(AtelierCore& a, int n);

// Plays the sound file `name` of the data folder when sound is on, and goes
// on when it has ended. A missing file, or one whose wave header cannot be
// read, is silence.
Task<> PlaySoundWait(AtelierCore& a, QString name);
// Starts the sound and returns at once; it replaces the sound playing.
void PlaySoundAsync(AtelierCore& a, const QString& name);
