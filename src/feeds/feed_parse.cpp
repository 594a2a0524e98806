#include "feed_parse.h"

#include "extract_tag.h"
#include "state/outside_text.h"

namespace {

bool heldBefore(const DetourFeed& before, const QString& title)
{
    for (int k = 0; k < before.RDF_cnt; ++k)
        if (before.Item_title[size_t(k)] == title)
            return true;
    return false;
}

} // namespace

std::optional<DetourFeed> ParseFeed(const QString& text, const DetourFeed& before, const QString& url, DateTime now)
{
    TagCutter cut;
    QString channel;
    if (text.contains(QStringLiteral("<channel rdf"))) {
        // RSS 1.0 places its items after the channel element.
        channel = cut.ExtractTag(true, text, QStringLiteral("<channel rdf"), QStringLiteral("</channel>"));
    } else {
        // Other feeds hold their items inside it.
        channel = cut.ExtractTag(true, text, QStringLiteral("<channel>"), QStringLiteral("</channel>"));
        cut.TagRest = channel;
    }
    if (channel.isEmpty())
        return std::nullopt;
    const QString title = cut.ExtractTag(false, channel, QStringLiteral("<title>"), QStringLiteral("</title>"));
    if (title.isEmpty())
        return std::nullopt;

    DetourFeed feed;
    feed.RDF_url = url;
    feed.RDF_Title = TitleFromOutside(title);
    int i = 0;
    // An item without a title or a link ends the list.
    for (; i < kDetourItems; ++i) {
        const QString item = cut.ExtractTag(true, cut.TagRest, QStringLiteral("<item rdf"), QStringLiteral("</item>"));
        if (item.isEmpty())
            break;
        const QString itemTitle = cut.ExtractTag(false, item, QStringLiteral("<title>"), QStringLiteral("</title>"));
        if (itemTitle.isEmpty())
            break;
        const QString link = cut.ExtractTag(false, item, QStringLiteral("<link>"), QStringLiteral("</link>"));
        if (link.isEmpty())
            break;
        feed.Item_title[size_t(i)] = TitleFromOutside(itemTitle);
        feed.Item_link[size_t(i)] = LinkFromOutside(link);
        feed.RDF_New_flag[size_t(i)] = heldBefore(before, feed.Item_title[size_t(i)]) ? 0 : 1;
    }
    feed.RDF_cnt = i;
    feed.RDF_Last_read = now;
    return feed;
}
