#include "detour_fetch.h"

#include "state/detour_file.h"
#include "feed_parse.h"
#include "state/settings_fields.h"
#include "text_decoding.h"

bool FetchDetour(const FeedServices& services, std::array<DetourFeed, 4>& Feeds, int n, const QString& url,
                 int timeoutSeconds)
{
    // Copies: `url` may be the detour's own address, which the wait may change.
    const DetourFeed asked = Feeds[size_t(n)];
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutSeconds * 1000;
    const HttpResponse response = HttpGet(services.os.http, services.os.scheduler, request);
    if (!response.succeeded() || Feeds[size_t(n)] != asked)
        return true;
    const QString text = DecodeBody(response.body, response.charset);
    const std::optional<DetourFeed> feed = ParseFeed(text, asked, request.url, services.os.scheduler.now());
    if (!feed)
        return true;
    Feeds[size_t(n)] = *feed;
    if (n == 0)
        return false;

    settingsfield::saveFeedFields(services.settings, n, *feed);
    bool written = true;
    if (feed->RDF_cnt > 0)
        written = WriteDetourItems(services.dataPath(QStringLiteral("rdf%1").arg(n)), *feed);
    const bool stored = !services.settings.flush();
    return !(stored && written);
}
