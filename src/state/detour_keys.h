#pragma once

#include "game_state.h"
#include "platform/settings_store.h"

// The new mark of item k of detour n: "RDF_New_flag" + n + k.
QString newFlagKey(int n, int k);

// Stores detour n (1 to 3) under its keys: address, title, last read, count
// and the new marks of the items held. Keys of items past the count stay.
void SaveDetourKeys(SettingsStore& s, int n, const DetourFeed& feed);
