#pragma once

#include "state/game_state.h"

#include <optional>

// Most items a detour holds.
inline constexpr int kDetourItems = 10;

// Reads a feed's text into a new detour record for `url`, read at `now`: the
// channel title and up to ten items, each marked new unless its title was
// among the items of `before`, the record held until now. Titles and links
// are taken on one line (each line break becomes one space) and held to
// their bounds. Empty (a failed fetch) when the text has no channel or the
// channel no title.
std::optional<DetourFeed> ParseFeed(const QString& text, const DetourFeed& before, const QString& url, DateTime now);
