#pragma once

#include "platform/http_client.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/task.h"
#include "state/game_state.h"

#include <QString>
#include <functional>
#include <optional>

// What a fetch works with besides the detours themselves: the network and
// the clock, the settings store, and the data folder's files by name.
struct FeedServices {
    Platform& os;
    SettingsStore& settings;
    std::function<QString(const QString& name)> dataPath;
};

// The feed of an answer for `url`, read at `now` into a new detour record
// whose items are marked new against `before` (ParseFeed); nothing unless
// the answer succeeded and its text has a channel with a title.
std::optional<DetourFeed> FeedOfAnswer(const HttpResponse& response, const DetourFeed& before, const QString& url,
                                       DateTime now);

// Fetches the feed at `url` into detour n (0 to 3) of `Feeds`, giving up
// after `timeoutSeconds` (the page time-out of the settings). Returns true
// when the fetch failed and the detour was left as it was; on success the
// detour is replaced, RDF_Last_read becomes the present moment, and for the
// user's detours (1 to 3) its keys and its data file are written. A failure
// to write them also returns true, with the detour already replaced. The
// game goes on while the answer is awaited: when the detour changed
// meanwhile (the user edited or cleared it), the answer is no longer its own
// and is dropped as a failure. `Feeds` must outlive the fetch.
Task<bool> FetchDetour(FeedServices services, std::array<DetourFeed, 4>& Feeds, int n, QString url, int timeoutSeconds);
