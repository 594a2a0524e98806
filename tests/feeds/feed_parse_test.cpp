/*
 * Checks ParseFeed, which turns a feed's text into a DetourFeed, or gives nothing when the text
 * has no usable channel title. Every call goes through parse with a fixed address and clock, so
 * RDF_url and RDF_Last_read can be compared with kUrl and kNow. The optional before argument is
 * the detour as held before, and new items are marked against it. titles and marks read only the
 * first RDF_cnt entries, since entries past the count are not part of the result.
 */
#include "feed_fixtures.h"
#include "feeds/feed_parse.h"
#include "state/outside_text.h"

#include <gtest/gtest.h>

using namespace feedfixture;

namespace {

const QString kUrl = QStringLiteral("http://example.org/feed.rdf");
const DateTime kNow = DateTime::fromDays(46000.5);

// before defaults to an empty detour, so with no second argument every parsed item is marked new.
std::optional<DetourFeed> parse(const QString& text, const DetourFeed& before = {})
{
    return ParseFeed(text, before, kUrl, kNow);
}

QStringList titles(const DetourFeed& feed)
{
    QStringList list;
    for (int k = 0; k < feed.RDF_cnt; ++k)
        list << feed.Item_title[size_t(k)];
    return list;
}

std::vector<int> marks(const DetourFeed& feed)
{
    // Copies the first RDF_cnt flags, each 1 for an item marked new and 0 otherwise.
    return {feed.RDF_New_flag.begin(), feed.RDF_New_flag.begin() + feed.RDF_cnt};
}

TEST(ParseFeed, ReadsTheChannelAndTheFirstTenItems)
{
    // Fifteen items are offered, but the count stops at ten and the tenth item held is news10.
    const auto feed = parse(rss10(QStringLiteral("Headlines"), numberedItems(15)));
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->RDF_url, kUrl);
    EXPECT_EQ(feed->RDF_Title, QStringLiteral("Headlines"));
    EXPECT_EQ(feed->RDF_Last_read, kNow);
    ASSERT_EQ(feed->RDF_cnt, 10);
    EXPECT_EQ(feed->Item_title[0], QStringLiteral("news1"));
    EXPECT_EQ(feed->Item_title[9], QStringLiteral("news10"));
    EXPECT_EQ(feed->Item_link[9], QStringLiteral("http://example.org/10"));
    EXPECT_EQ(marks(*feed), std::vector<int>(10, 1));
}

TEST(ParseFeed, MarksAsNewOnlyTitlesNotHeldBefore)
{
    // before holds news1 to news3; its own flags are altered to show they play no part in the
    // marking, which looks only at the titles held.
    DetourFeed before = *parse(rss10(QStringLiteral("H"), numberedItems(3)));
    before.RDF_New_flag[1] = 1; // still untold: held before all the same
    before.RDF_New_flag[0] = 0;

    const auto same = parse(rss10(QStringLiteral("H"), numberedItems(3)), before);
    EXPECT_EQ(marks(*same), (std::vector<int>{0, 0, 0}));

    std::vector<Item> withNewTop = numberedItems(3);
    withNewTop.insert(withNewTop.begin(), {QStringLiteral("breaking"), QStringLiteral("http://example.org/b")});
    // With "breaking" put on top, only that title is absent from before, so the marks read 1, 0,
    // 0, 0 although every old item moved down a place.
    const auto fresh = parse(rss10(QStringLiteral("H"), withNewTop), before);
    EXPECT_EQ(titles(*fresh), (QStringList{"breaking", "news1", "news2", "news3"}));
    EXPECT_EQ(marks(*fresh), (std::vector<int>{1, 0, 0, 0}));
}

TEST(ParseFeed, AnItemWithoutTitleOrLinkEndsTheList)
{
    // head is a two-item feed with its closing RDF tag cut off, so that a broken item and a good
    // one after it can be appended.
    const QString head = rss10(QStringLiteral("H"), numberedItems(2)).remove(QStringLiteral("</rdf:RDF>\n"));
    const struct {
        const char* broken;
        int count;
    } cases[] = {
        {"<item rdf:about=\"x\"><title>no link</title></item>", 2},
        {"<item rdf:about=\"x\"><link>http://x/</link></item>", 2},
        {"<item rdf:about=\"x\"><title></title><link>http://x/</link></item>", 2},
        // Markup is never a title or a link: an element inside one, or what a
        // stray closing tag would take.
        {"<item rdf:about=\"x\"><title>A <b>B</b></title><link>http://x/</link></item>", 2},
        {"<item rdf:about=\"x\"><title>t</title><link><a href=\"http://x/\">x</a></link></item>", 2},
        {"<item rdf:about=\"x\"><name>n</name></title><link>http://x/</link></item>", 2},
    };
    for (const auto& c : cases) {
        // The good item after the broken one must never be reached: the list stops at the first
        // item that fails, leaving news1 and news2.
        const QString text = head + QString::fromUtf8(c.broken) +
                             QStringLiteral("<item rdf:about=\"y\"><title>after</title><link>http://y/</link></item>");
        const auto feed = parse(text);
        ASSERT_TRUE(feed) << c.broken;
        EXPECT_EQ(titles(*feed), (QStringList{"news1", "news2"})) << c.broken;
    }
}

TEST(ParseFeed, FailsWithoutChannelOrChannelTitle)
{
    const char* const texts[] = {
        "<html><head><title>Not Found</title></head><body>404</body></html>",
        "<channel rdf:about=\"x\"><link>http://x/</link></channel>",
        "<channel rdf:about=\"x\"><title></title></channel>",
        "<channel rdf:about=\"x\"><title><b>T</b></title></channel>",
        "<channel><title>never closed</title>",
        "",
    };
    // The texts are a page without a channel, a channel without a title, an empty title, a
    // marked-up title, a channel never closed, and an empty text.
    for (const char* text : texts)
        EXPECT_FALSE(parse(QString::fromUtf8(text))) << text;
}

TEST(ParseFeed, KeepsTitlesAsWrittenOnOneLineWithoutControlCharacters)
{
    // References and CDATA markers stay as written. Each control character, line separator or NEL
    // becomes one space, and a CR LF pair counts as one, so " <![CDATA[x]]> \r\n y\r" becomes "
    // <![CDATA[x]]>   y ". NUL, U+0001, DEL and U+009F likewise turn "n", NUL, "u", U+0001, "l",
    // DEL, U+009F into "n u l  ".
    const auto feed = parse(rss10(QStringLiteral("A &amp;\nB"),
                                  {{QStringLiteral(" <![CDATA[x]]> \r\n y\r"), QStringLiteral("http://x/?a=1&amp;b=2")},
                                   {QStringLiteral("a\u2028b\u0085c"), QStringLiteral("http://x/\n2")},
                                   {QStringLiteral("n%1u\u0001l\u007f\u009f").arg(QChar(0)), QStringLiteral("http://x/\t3")}}));
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->RDF_Title, QStringLiteral("A &amp; B"));
    EXPECT_EQ(feed->Item_title[0], QStringLiteral(" <![CDATA[x]]>   y "));
    EXPECT_EQ(feed->Item_link[0], QStringLiteral("http://x/?a=1&amp;b=2"));
    EXPECT_EQ(feed->Item_title[1], QStringLiteral("a b c"));
    EXPECT_EQ(feed->Item_link[1], QStringLiteral("http://x/ 2"));
    EXPECT_EQ(feed->Item_title[2], QStringLiteral("n u l  "));
    EXPECT_EQ(feed->Item_link[2], QStringLiteral("http://x/ 3"));
}

TEST(ParseFeed, FindsTitlesAndLinksWrittenWithAttributes)
{
    const auto feed = parse(QStringLiteral(
        "<rdf:RDF><channel rdf:about=\"http://example.com/\">\n<title type=\"html\">ニュース</title>\n</channel>\n"
        "<item rdf:about=\"http://example.com/1\">\n<title xml:lang=\"ja\">ニュース一</title>\n"
        "<link xml:base=\"x\">http://example.com/1?a=1&amp;b=2</link>\n</item>\n</rdf:RDF>"));
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->RDF_Title, QStringLiteral("ニュース"));
    ASSERT_EQ(feed->RDF_cnt, 1);
    EXPECT_EQ(feed->Item_title[0], QStringLiteral("ニュース一"));
    EXPECT_EQ(feed->Item_link[0], QStringLiteral("http://example.com/1?a=1&amp;b=2"));
}

TEST(ParseFeed, HoldsTitlesAndLinksToTheirBounds)
{
    const QString face = QStringLiteral("\U0001F600"); // two UTF-16 units
    // kTitleChars - 1 letters followed by a two-unit emoji make the title one unit longer than the
    // bound; the held title drops the whole pair rather than half of it, leaving kTitleChars - 1
    // letters.
    const QString longTitle = QString(kTitleChars - 1, u't') + face;
    const QString longLink = QStringLiteral("http://x/") + QString(kAddressChars, u'l');
    // A 500,000-character channel title is cut to kTitleChars, and the long link is cut to its
    // first kAddressChars units.
    const auto feed = parse(rss10(QString(500'000, u'c'), {{longTitle, longLink}, {longTitle, QStringLiteral("http://y/")}}));
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->RDF_Title, QString(kTitleChars, u'c'));
    EXPECT_EQ(feed->Item_title[0], QString(kTitleChars - 1, u't'));
    EXPECT_EQ(feed->Item_link[0], longLink.left(kAddressChars));
    // Marked against the titles as they are held.
    const auto again = parse(rss10(QStringLiteral("c"), {{longTitle + u'!', QStringLiteral("http://x/")}}), *feed);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->RDF_New_flag[0], 0);
}

TEST(ParseFeed, SeeksItemsOfABareChannelInsideIt)
{
    // Without "<item rdf" every item text starts at the 9th character of what
    // remains: the first item takes the channel's own link, and the second
    // loses the head of its title tag, so its title is cut from the 7th
    // character on.
    const QString text = QStringLiteral(
        "<rss><channel><title>Plain</title><link>http://p/</link>"
        "<item><title>one</title><link>http://p/1</link></item>"
        "<item><title>two</title><link>http://p/2</link></item></channel></rss>");
    const auto feed = parse(text);
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->RDF_Title, QStringLiteral("Plain"));
    EXPECT_EQ(titles(*feed), (QStringList{"one", "wo"}));
    EXPECT_EQ(feed->Item_link[0], QStringLiteral("http://p/"));
    EXPECT_EQ(feed->Item_link[1], QStringLiteral("http://p/2"));
}

TEST(ParseFeed, ReadsFeedsFarLongerThanSixteenBitPositions)
{
    // A comment of 40,007 characters that the parser has to pass over before anything of the feed
    // is found.
    const QString padding = QStringLiteral("<!--") + QString(40'000, u'-') + QStringLiteral("-->");
    // RSS 1.0 with the channel deep in the text and long items.
    std::vector<Item> longItems = numberedItems(3);
    // The second title grows by 40,000 letters, so with the padding the third item starts past
    // position 80,000; it must still be read, giving a count of 3.
    longItems[1].first += QString(40'000, u'z');
    const auto rdf = parse(padding + rss10(QStringLiteral("Deep"), longItems));
    ASSERT_TRUE(rdf);
    EXPECT_EQ(rdf->RDF_cnt, 3);
    EXPECT_EQ(rdf->Item_title[2], QStringLiteral("news3"));
    // A bare channel whose closing tag lies far from its start.
    const auto bare = parse(QStringLiteral("<channel><title>Wide</title>") + padding +
                            QStringLiteral("<item><title>a</title><link>http://a/</link></item></channel>"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->RDF_Title, QStringLiteral("Wide"));
}

} // namespace
