#pragma once

#include "sound_player.h"

#include <functional>
#include <memory>

// Sets up the real player when the first sound is played, so that a start
// that plays no sound never loads the machine's sound system.
class SoundOnFirstUse final : public SoundPlayer {
public:
    explicit SoundOnFirstUse(std::function<std::unique_ptr<SoundPlayer>()> make);
    void start(const QString& path) override;

private:
    std::function<std::unique_ptr<SoundPlayer>()> make_;
    std::unique_ptr<SoundPlayer> player_;
};
