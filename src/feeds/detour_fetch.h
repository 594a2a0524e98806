#pragma once

#include <QString>

class Atelier;

// Fetches the feed at `url` into detour n (0 to 3): true when the fetch
// failed and the detour was left as it was; on success the detour is
// replaced and RDF_Last_read becomes the present moment.
bool FetchDetour(Atelier& a, int n, const QString& url);
