#pragma once

#include <QString>

struct GameState;
struct Platform;

// Fetches the feed at `url` into detour n (0 to 3) of `g`, keeping its items
// in the data folder `dataDir`: true when the fetch failed and the detour was
// left as it was; on success the detour is replaced and RDF_Last_read becomes
// the present moment of the platform's clock.
bool FetchDetour(GameState& g, Platform& os, const QString& dataDir, int n, const QString& url);
