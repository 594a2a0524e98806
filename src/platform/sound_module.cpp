/*
 * Loads a player from the sound module and puts a silent one in its place when none comes, so the
 * result always holds a player.
 */
#include "sound_module.h"

namespace {

class SilentSoundPlayer final : public SoundPlayer {
public:
    void start(const QString&) override {}
};

} // namespace

ModuleMade<SoundPlayer> loadSoundModule(const QString& path)
{
    ModuleMade<SoundPlayer> made = makeWithModule<SoundPlayer>(path, kSoundModuleEntry);
    if (!made.object)
        made.object = std::make_unique<SilentSoundPlayer>();
    return made;
}

std::unique_ptr<SoundPlayer> makeSystemSoundPlayer()
{
    return objectTellingProblem(loadSoundModule(programModulePath(QStringLiteral(ATELIER_SOUND_MODULE))), "no sound");
}
