#pragma once

#include "state/game_state.h"

#include <QString>
#include <array>

// Takes the three addresses typed for the user's detours. An empty text
// removes the address (title and items stay); a new address, judged without
// regard to letter case, clears the new marks and makes the detour due at
// once; the same address in other letter case changes nothing.
void StoreDetourAddresses(std::array<DetourFeed, 4>& Feeds, const std::array<QString, 3>& typed);

// The message of the editor's address test.
QString DetourTestMessage(bool failed, const QString& title);
