/*
 * Makes the real player through `make` on the first start and reuses it afterwards.
 */
#include "sound_on_first_use.h"

SoundOnFirstUse::SoundOnFirstUse(std::function<std::unique_ptr<SoundPlayer>()> make) : make_(std::move(make)) {}

void SoundOnFirstUse::start(const QString& path)
{
    if (!player_)
        player_ = make_();
    player_->start(path);
}
