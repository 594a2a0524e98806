#pragma once

#include "made_on_first_use.h"
#include "sound_player.h"

// Sets up the real player when the first sound is played, so that a start
// that plays no sound never loads the machine's sound system.
class SoundOnFirstUse final : public SoundPlayer {
public:
    explicit SoundOnFirstUse(std::function<std::unique_ptr<SoundPlayer>()> make) : player_(std::move(make)) {}
    void start(const QString& path) override { player_.get().start(path); }

private:
    MadeOnFirstUse<SoundPlayer> player_;
};
