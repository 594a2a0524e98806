#include "detour_fetch.h"

#include "state/detour_file.h"
#include "feed_parse.h"
#include "platform/http_get.h"
#include "state/settings_fields.h"
#include "text_decoding.h"

Task<bool> FetchDetour(FeedServices services, std::array<DetourFeed, 4>& Feeds, int n, QString url, int timeoutSeconds)
{
    // What the detour was when it was asked for, to know it again afterwards.
    const DetourFeed asked = Feeds[size_t(n)];
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutSeconds * 1000;
    const HttpResponse response = co_await HttpGet(services.os.http, services.os.scheduler, request);
    if (!response.succeeded() || Feeds[size_t(n)] != asked)
        co_return true;
    const QString text = DecodeBody(response.body, response.charset);
    const std::optional<DetourFeed> feed = ParseFeed(text, asked, request.url, services.os.scheduler.now());
    if (!feed)
        co_return true;
    Feeds[size_t(n)] = *feed;
    if (n == 0)
        co_return false;

    settingsfield::saveFeedFields(services.settings, n, *feed);
    bool written = true;
    if (feed->RDF_cnt > 0)
        written = WriteDetourItems(services.dataPath(QStringLiteral("rdf%1").arg(n)), *feed);
    const bool stored = !services.settings.flush();
    co_return !(stored && written);
}
