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

// Whether a text holds markup: a "<" that does not open a CDATA section,
// whose text (a "<" in it too) is taken as written.
bool holdsMarkup(const QString& text)
{
    const QString cdataOpen = QStringLiteral("<![CDATA[");
    const QString cdataClose = QStringLiteral("]]>");
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
        if (!QStringView(text).sliced(at).startsWith(cdataOpen))
            return true;
        const qsizetype end = text.indexOf(cdataClose, at + cdataOpen.size());
        if (end < 0)
            return true;
        at = end + cdataClose.size();
    }
    return false;
}

// The text of the first element `name` in `text`; empty when there is none,
// or when what stands between its tags holds markup (an element inside it,
// or the tags of others after a self-closed one).
QString elementText(TagCutter& cut, const QString& text, const QString& name)
{
    const QString found = cut.ExtractTag(false, text, u'<' + name + u'>', QStringLiteral("</") + name + u'>');
    return holdsMarkup(found) ? QString() : found;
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
    const QString title = elementText(cut, channel, QStringLiteral("title"));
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
        const QString itemTitle = elementText(cut, item, QStringLiteral("title"));
        if (itemTitle.isEmpty())
            break;
        const QString link = elementText(cut, item, QStringLiteral("link"));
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
