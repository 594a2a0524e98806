/*
 * Tests StoreDetourAddresses, which writes the typed addresses into the detour feed slots and
 * clears a slot's new marks and last-read time only when its address really changes. It also tests
 * DetourTestMessage, whose first argument selects the failure message. Each case rebuilds four
 * feeds held as if read at kRead and checks the slot behind the second typed address, plus its
 * neighbours.
 */
#include "feeds/detour_addresses.h"

#include <gtest/gtest.h>

namespace {

const DateTime kRead = DateTime::fromDays(46100.25);

// A feed as if read once at kRead, holding two items that are both marked new.
DetourFeed heldDetour(const QString& url)
{
    DetourFeed feed;
    feed.RDF_url = url;
    feed.RDF_Title = QStringLiteral("title");
    feed.RDF_Last_read = kRead;
    feed.RDF_cnt = 2;
    feed.Item_title[0] = QStringLiteral("a");
    feed.RDF_New_flag[0] = 1;
    feed.RDF_New_flag[1] = 1;
    return feed;
}

TEST(StoreDetourAddresses, ChangesOnlyWhatTheTypedAddressChanges)
{
    const struct {
        const char* what;
        QString typed;
        QString url;
        bool marksCleared;
    } cases[] = {
        {"same address", QStringLiteral("http://a/feed"), QStringLiteral("http://a/feed"), false},
        {"other letter case", QStringLiteral("HTTP://A/Feed"), QStringLiteral("http://a/feed"), false},
        {"new address", QStringLiteral("http://b/feed"), QStringLiteral("http://b/feed"), true},
        {"cleared", QString(), QString(), false},
        {"any text at all", QStringLiteral("not an address"), QStringLiteral("not an address"), true},
    };
    for (const auto& c : cases) {
        // Slot 0 lies outside the three typed addresses, which go to slots 1 to 3 in order; its
        // "test" must survive.
        std::array<DetourFeed, 4> Feeds{heldDetour("test"), heldDetour("http://x/"), heldDetour("http://a/feed"),
                                        heldDetour("http://z/")};
        StoreDetourAddresses(Feeds, {QStringLiteral("http://x/"), c.typed, QStringLiteral("http://z/")});
        const DetourFeed& feed = Feeds[2];
        // A change in letter case only keeps the stored spelling; an empty entry clears the
        // address but keeps the marks and time.
        EXPECT_EQ(feed.RDF_url, c.url) << c.what;
        EXPECT_EQ(feed.RDF_New_flag[0], c.marksCleared ? 0 : 1) << c.what;
        // A changed address resets last-read to a default DateTime.
        EXPECT_EQ(feed.RDF_Last_read, c.marksCleared ? DateTime() : kRead) << c.what;
        // Title and items stay until the next fetch.
        EXPECT_EQ(feed.RDF_Title, QStringLiteral("title")) << c.what;
        EXPECT_EQ(feed.RDF_cnt, 2) << c.what;
        // The unchanged neighbour keeps its read time.
        EXPECT_EQ(Feeds[1].RDF_Last_read, kRead) << c.what;
        EXPECT_EQ(Feeds[0].RDF_url, QStringLiteral("test")) << c.what;
    }
}

TEST(DetourTestMessage, NamesTheTitleOnSuccess)
{
    // false gives the success text naming the title; true gives the refusal.
    EXPECT_EQ(DetourTestMessage(false, QStringLiteral("ニュース")),
              QStringLiteral("タイトル: ニュース\r\nこのURLは寄り道として使用可能です"));
    EXPECT_EQ(DetourTestMessage(true, QStringLiteral("ニュース")), QStringLiteral("このURLは寄り道として使用できません"));
}

} // namespace
