#include "detour_fetch.h"

// No feed is fetched yet: every detour stays due.
bool FetchDetour(GameState&, Platform&, const QString&, int, const QString&) { return true; }
