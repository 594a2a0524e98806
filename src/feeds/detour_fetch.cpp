/*
 * Fetches a detour's feed over HTTP and reads the answer into a new detour record. For detours 1
 * to 3 it also stores the record's settings keys and its item file, and reports any failure as
 * true.
 */
#include "detour_fetch.h"

#include "feed_parse.h"
#include "platform/http_get.h"
#include "state/detour_file.h"
#include "state/settings_fields.h"
#include "text_decoding.h"

std::optional<DetourFeed> FeedOfAnswer(const HttpResponse& response, const DetourFeed& before, const QString& url,
                                       DateTime now)
{
    if (!response.succeeded())
        return std::nullopt;
    return ParseFeed(DecodeBody(response.body, response.charset), before, url, now);
}

Task<bool> FetchDetour(FeedServices services, std::array<DetourFeed, 4>& Feeds, int n, QString url, int timeoutSeconds)
{
    // What the detour was when it was asked for, to know it again afterwards.
    const DetourFeed asked = Feeds[size_t(n)];
    const HttpResponse response =
        co_await HttpGet(services.os.http, services.os.scheduler, requestWithin(url, timeoutSeconds));
    const std::optional<DetourFeed> feed = FeedOfAnswer(response, asked, url, services.os.scheduler.now());
    // The copy taken before the await lets an answer be dropped when the detour was edited or
    // cleared while the fetch was pending.
    if (!feed || Feeds[size_t(n)] != asked)
        co_return true;
    Feeds[size_t(n)] = *feed;
    // Detour 0 is replaced in memory only, so nothing is written for it.
    if (n == 0)
        co_return false;

    settingsfield::saveFeedFields(services.settings, n, *feed);
    bool written = true;
    // A feed with no items leaves its data file alone and counts as written.
    if (feed->RDF_cnt > 0)
        written = WriteDetourItems(services.dataPath(QStringLiteral("rdf%1").arg(n)), *feed);
    const bool stored = !services.settings.flush();
    co_return !(stored && written);
}
