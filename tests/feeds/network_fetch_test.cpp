/*
 * Runs FetchDetour and ProcureBooks against a LocalHttpServer over real sockets and checks how
 * real bodies reach the detour and the bookshelf. The cases cover the charset used for Japanese
 * text, a feed longer than 60,000 characters, error pages, and bodies that cannot be read whole.
 * fetch runs a detour fetch to its end for a path on the server with the default time-out of a
 * fresh GameState, returning true on failure. Detour results are read back from Feeds and the
 * files under services. Book results are read from the Procurement, the GameState and the url
 * file.
 */
#include "feed_fixtures.h"
#include "feeds/book_procurement.h"
#include "feeds/detour_fetch.h"
#include "platform/text_file.h"
#include "state/outside_text.h"
#include "support/feed_test_services.h"
#include "support/local_http_server.h"
#include "support/network_platform.h"
#include "support/run_to_end.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace feedfixture;

namespace {

class NetworkFetch : public ::testing::Test {
protected:
    bool fetch(int n, const QString& path)
    {
        return RunToEnd(FetchDetour(services.feeds(), Feeds, n, server.url(path), GameState().URL_timeout));
    }

    NetworkPlatform net;
    FeedTestServices services{net.platform};
    LocalHttpServer server;
    std::array<DetourFeed, 4> Feeds;
};

// Encodes the text with QStringEncoder under the given encoding name; the cases only pass text
// that encoding can hold.
QByteArray encoded(const char* encoding, const QString& text)
{
    QStringEncoder encoder(encoding);
    return encoder(text);
}

TEST_F(NetworkFetch, ReadsJapaneseFeedsWithAndWithoutTheHeadersCharset)
{
    const QString title = QStringLiteral("今日のニュース①～");
    const std::vector<Item> items{{QStringLiteral("錬金術師、新発見"), QStringLiteral("http://example.org/1")}};
    // Where the header names a charset, it wins over the XML declaration: the third and sixth
    // cases declare UTF-8 but are sent in the header's encoding. Without a header charset, the
    // declaration is used.
    const struct {
        const char* encoding;
        const char* declared; // in the XML declaration
        QByteArray header;    // Content-Type
    } cases[] = {
        {"windows-31j", "Shift_JIS", "application/rdf+xml; charset=Shift_JIS"},
        {"windows-31j", "Shift_JIS", "application/rdf+xml"},
        {"windows-31j", "UTF-8", "text/xml; charset=shift_jis"},
        {"EUC-JP", "EUC-JP", "text/xml; charset=EUC-JP"},
        {"EUC-JP", "EUC-JP", "text/xml"},
        {"EUC-JP", "UTF-8", "text/xml;charset=euc-jp"},
    };
    for (const auto& c : cases) {
        // Without the wave dash and circled digit EUC-JP would not hold the title.
        const QString wanted = QString::fromLatin1(c.encoding) == u"EUC-JP" ? QStringLiteral("今日のニュース") : title;
        const QString text = rss10(wanted, items).replace(QStringLiteral("<?xml version=\"1.0\"?>"),
                                                          QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>")
                                                              .arg(QString::fromLatin1(c.declared)));
        // The same path is served again for each case, replacing the previous answer.
        server.serve(QStringLiteral("/jp"), answerWith(encoded(c.encoding, text), c.header));
        // Reset so each case's title is compared against a fresh detour rather than the previous
        // case's.
        Feeds[0] = DetourFeed();
        EXPECT_FALSE(fetch(0, QStringLiteral("/jp"))) << c.encoding << " " << c.header.constData();
        EXPECT_EQ(Feeds[0].RDF_Title, wanted) << c.encoding << " " << c.header.constData();
        EXPECT_EQ(Feeds[0].Item_title[0], items[0].first) << c.encoding << " " << c.header.constData();
    }
}

TEST_F(NetworkFetch, ReadsAFeedLongerThanSixteenBitPositions)
{
    // Twelve items of over 5,000 characters each push the text past 60,000 characters; only ten
    // are kept, each title cut to kTitleChars.
    std::vector<Item> items = numberedItems(12);
    for (Item& item : items)
        item.first += QString(5000, u'x');
    const QString text = rss10(QStringLiteral("Long"), items);
    ASSERT_GT(text.size(), 60'000);
    server.serve(QStringLiteral("/long"), answerWith(text.toUtf8()));
    EXPECT_FALSE(fetch(1, QStringLiteral("/long")));
    EXPECT_EQ(Feeds[1].RDF_cnt, 10);
    EXPECT_EQ(Feeds[1].Item_title[9], items[9].first.left(kTitleChars));
    EXPECT_EQ(textfile::readLines(services.file("rdf1")).size(), 21); // ten pairs and the closing empty line
}

TEST_F(NetworkFetch, FailsForErrorPagesAndOversizedFeeds)
{
    server.serve(QStringLiteral("/error"),
                 answerWith("<html><head><title>503 Service Unavailable</title></head><body>busy</body></html>",
                            "text/html"));
    LocalHttpServer::Answer endless;
    endless.mode = LocalHttpServer::Answer::Mode::Endless;
    server.serve(QStringLiteral("/endless"), endless);
    LocalHttpServer::Answer gone = answerWith(rss10(QStringLiteral("T"), numberedItems(1)).toUtf8());
    gone.status = 410;
    server.serve(QStringLiteral("/gone"), gone);
    // /missing is never served and gets the server's not-found answer; /gone carries a valid feed
    // under status 410, so the status is checked before the body is used.
    for (const char* path : {"/error", "/endless", "/gone", "/missing"}) {
        Feeds[2].RDF_Title = QStringLiteral("kept");
        EXPECT_TRUE(fetch(2, QString::fromLatin1(path))) << path;
        EXPECT_EQ(Feeds[2].RDF_Title, QStringLiteral("kept")) << path;
    }
}

// Letters that compress badly, so that a compressed body of them arrives
// (and is inflated) in several pieces.
QByteArray noise(qsizetype size)
{
    QByteArray letters(size, Qt::Uninitialized);
    // A linear congruential step with a fixed seed of 1, so every run yields the same letters; the
    // top eight bits of the state, taken modulo 26, pick the letter.
    quint32 state = 1;
    for (char& c : letters) {
        state = state * 1664525u + 1013904223u;
        c = char('a' + (state >> 24) % 26);
    }
    return letters;
}

// Bodies that break off, before their declared length or their compressed
// stream's end, or inflate past the cap: nothing of them is read, as a page
// or as a feed, though their first pieces were whole.
TEST_F(NetworkFetch, ABodyThatCannotBeReadWholeIsNoPageNorFeed)
{
    using Mode = LocalHttpServer::Answer::Mode;
    // packed is the feed followed by a megabyte of noise, so the feed's bytes arrive whole in the
    // first pieces even though the stream fails later.
    const QByteArray feed = rss10(QStringLiteral("T"), numberedItems(2)).toUtf8();
    const QByteArray packed = deflated(feed + noise(1024 * 1024));
    const struct {
        QByteArray body;
        QByteArray encoding;
        Mode mode;
    } cases[] = {
        {withWrongChecksum(packed), "deflate", Mode::Whole},
        {deflated(feed + QByteArray(HttpRequest::kDefaultMaxBytes * 16, ' ')), "deflate", Mode::Whole},
        {packed.left(packed.size() / 2), "deflate", Mode::Whole},
        {bareDeflated(feed + noise(1024 * 1024)).chopped(1), "deflate", Mode::Whole},
        {gzipped(feed + noise(1024 * 1024)).chopped(8), "gzip", Mode::Whole},
        {packed.left(packed.size() / 2), "deflate", Mode::CloseDelimited},
        {feed + noise(1024 * 1024), "", Mode::CutShort},
    };
    for (const auto& c : cases) {
        LocalHttpServer::Answer answer = answerWith(c.body);
        answer.contentEncoding = c.encoding;
        answer.mode = c.mode;
        // Whole answers pause halfway, so the feed's part arrives and is inflated before the
        // failure shows.
        answer.pauseAfter = c.mode == Mode::Whole ? c.body.size() / 2 : 0;
        answer.sentOf = c.body.size() / 2;
        server.serve(QStringLiteral("/packed"), answer);
        GameState g;
        // The url file is emptied before each case, so any line in it afterwards would show an
        // address recorded by a failed procurement.
        textfile::writeWhole(services.file("url"), QString());
        // The same body read as a page must fill no shelf and record no address.
        const Procurement result = RunToEnd(ProcureBooks(services.books(), g, server.url(QStringLiteral("/packed"))));
        EXPECT_FALSE(result.procured);
        EXPECT_EQ(result.books, 0);
        EXPECT_EQ(g.ShelfCount, 0);
        EXPECT_TRUE(textfile::readLines(services.file("url")).isEmpty());

        // The detour fetch of the same body fails too, keeping no items and creating no rdf1 file.
        EXPECT_TRUE(fetch(1, QStringLiteral("/packed")));
        EXPECT_EQ(Feeds[1].RDF_cnt, 0);
        EXPECT_FALSE(QFile::exists(services.file("rdf1")));
    }
}

TEST_F(NetworkFetch, APageBecomesBooksAndASilentPageCanBeTriedAgain)
{
    GameState g;
    // A one-second page time-out ends the GET to the silent page.
    g.URL_timeout = 1;
    textfile::writeWhole(services.file("url"), QString());
    LocalHttpServer::Answer silent;
    silent.mode = LocalHttpServer::Answer::Mode::Silent;
    server.serve(QStringLiteral("/page"), silent);
    const QString url = server.url(QStringLiteral("/page"));
    const Procurement late = RunToEnd(ProcureBooks(services.books(), g, url));
    EXPECT_FALSE(late.procured);
    EXPECT_EQ(late.message, QStringLiteral("このURLは使用できません"));
    // A failed page leaves its address recorded as new, so the same address can be tried again.
    EXPECT_EQ(LookUpAddress(services.books(), url), AddressRecord::New);

    // The title spreads over lines; the page is served in EUC-JP.
    const QString markup = QStringLiteral("<html><head>\n<meta charset=\"EUC-JP\">\n<title>\n錬金術\nの本</title>\n"
                                          "</head><body><p>本文</p></body></html>\n");
    // Serving /page again replaces the silent answer; the page names EUC-JP only in its meta tag,
    // since Content-Type carries no charset.
    server.serve(QStringLiteral("/page"), answerWith(encoded("EUC-JP", markup), "text/html"));
    const Procurement read = RunToEnd(ProcureBooks(services.books(), g, url));
    EXPECT_TRUE(read.procured);
    // The line break at the title's start is dropped and the one inside it becomes a space.
    EXPECT_EQ(read.page.title, QStringLiteral("錬金術 の本"));
    ASSERT_GE(g.ShelfCount, 1);
    EXPECT_EQ(g.Shelf[1].title, QStringLiteral("錬金術 の本"));
    // Once its page has been read, the address counts as used.
    EXPECT_EQ(LookUpAddress(services.books(), url), AddressRecord::Used);
}

} // namespace
