#include "detour_fetch.h"

// No feed is fetched yet: every detour stays due.
bool FetchDetour(Atelier&, int, const QString&) { return true; }
