#pragma once

#include "program_module.h"
#include "sound_player.h"

// The sound module plays through the machine's audio output with Qt
// Multimedia, on a thread of its own so that a busy user-interface thread
// never starves it. Its one entry makes a new player for the caller to own,
// or none when the machine has no audio output.
extern "C" Q_DECL_EXPORT SoundPlayer* atelier_make_sound_player();
inline constexpr char kSoundModuleEntry[] = "atelier_make_sound_player";

// A player from the sound module at `path`; one that plays nothing when the
// machine has no audio output or when the module cannot be used (then
// `problem` says why).
ModuleMade<SoundPlayer> loadSoundModule(const QString& path);

// A player from the sound module in the program's folder. A module that
// cannot be used is told once on standard error, and the game goes on
// without sound.
std::unique_ptr<SoundPlayer> makeSystemSoundPlayer();
