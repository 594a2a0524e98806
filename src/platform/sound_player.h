#pragma once

#include <QString>

// Plays wave files. A new sound replaces the one playing. Waiting for a sound
// is the caller's part (it knows the sound's length), so that the wait can run
// on the game's own clock.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void start(const QString& path) = 0;
};

// No sound the game waits for lasts longer.
inline constexpr int kLongestSoundMs = 10'000;

// The length of a PCM wave file in milliseconds, from the sound data the file
// really holds, at most kLongestSoundMs; 0 (silence) when the file is missing,
// not a regular file or not a wave file whose header can be read.
int waveDurationMs(const QString& path);
