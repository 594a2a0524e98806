/*
 * Tests turning a web page into books. ProcureBooks runs to its end on a virtual platform whose
 * scheduler and canned HTTP answers stand in for time and the network. Results are checked on the
 * GameState shelf, the diary counter and the "url" file of used addresses. The fixture starts each
 * test with three books on the shelf and an empty address file. ProcuredKey's normalisation
 * decides which addresses LookUpAddress treats as the same page, and a failed page must leave
 * every piece of state as it was.
 */
#include "feeds/book_procurement.h"
#include "platform/text_file.h"
#include "platform/virtual_platform.h"
#include "support/feed_test_services.h"
#include "support/run_to_end.h"

#include <gtest/gtest.h>

namespace {

// The fragment "#part2" is here to show that it is cut off from the recorded key.
const QString kPage = QStringLiteral("http://pages.test/Story.html#part2");

// Wraps markup as a UTF-8 body with the given status, 200 unless stated.
HttpResponse page(const QString& markup, int status = 200) { return HttpResponse::answer(status, markup.toUtf8()); }

class BookProcurement : public ::testing::Test {
protected:
    BookProcurement()
    {
        g.ShelfCount = 3;
        // An empty address file, so every address starts as New.
        textfile::writeWhole(services.file("url"), QString());
    }

    // RunToEnd drives the virtual scheduler until the procurement finishes and hands back its
    // result.
    Procurement procure(const QString& url) { return RunToEnd(vp.scheduler, ProcureBooks(services.books(), g, url)); }

    VirtualPlatform vp{DateTime::fromDays(46188.75), 1};
    FeedTestServices services{vp.platform};
    GameState g;
};

TEST(ProcuredKey, IsUpperCaseAndCutBeforeTheFragment)
{
    EXPECT_EQ(ProcuredKey(QStringLiteral("http://a.test/x.html")), QStringLiteral("HTTP://A.TEST/X.HTML"));
    // The cut is made at the first '#': "x#y#z" keeps only "X".
    EXPECT_EQ(ProcuredKey(QStringLiteral("http://a.test/x#y#z")), QStringLiteral("HTTP://A.TEST/X"));
    // A bare fragment leaves an empty key.
    EXPECT_EQ(ProcuredKey(QStringLiteral("#only")), QString());
}

TEST_F(BookProcurement, AddsTheBooksRecordsTheAddressAndCountsForTheDiary)
{
    vp.http.answers[kPage] = page(QStringLiteral("<html>\n<title>Tale</title>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n</html>"));
    const Procurement result = procure(kPage);
    EXPECT_TRUE(result.procured);
    // The three books already on the shelf fill slots 1 to 3, so these two land in slots 4 and 5.
    EXPECT_EQ(result.books, 2); // a small page of plain text: genres 1 and 3
    EXPECT_EQ(result.message, QStringLiteral("2冊の本を調達しました"));
    EXPECT_EQ(g.ShelfCount, 5);
    EXPECT_EQ(g.Shelf[4].title, QStringLiteral("Tale"));
    // Every book after the first one from a page gets "#n" for its place among the books taken
    // from that page.
    EXPECT_EQ(g.Shelf[5].title, QStringLiteral("Tale#2"));
    EXPECT_EQ(g.Diary_val[2], 2);
    EXPECT_EQ(textfile::readLines(services.file("url")), QStringList{"HTTP://PAGES.TEST/STORY.HTML"});

    // The same page in other letter case or with another fragment is used up.
    for (const char* again : {"HTTP://PAGES.TEST/story.html", "http://pages.test/Story.html#other",
                              "http://pages.test/Story.html"})
        EXPECT_EQ(LookUpAddress(services.books(), QString::fromLatin1(again)), AddressRecord::Used) << again;
    // A different path is still New, so only the normalised key counts as used.
    EXPECT_EQ(LookUpAddress(services.books(), QStringLiteral("http://pages.test/Other.html")), AddressRecord::New);
}

TEST_F(BookProcurement, AnUnusablePageAddsNothingAndCanBeTriedAgain)
{
    const struct {
        const char* what;
        QString url;
        std::optional<HttpResponse> response;
    } cases[] = {
        {"not a web address", QStringLiteral("story"), std::nullopt},
        {"another scheme", QStringLiteral("ftp://pages.test/x"), page(QStringLiteral("<title>x</title>"))},
        {"no server", kPage, std::nullopt},
        {"not found", kPage, page(QStringLiteral("<title>Not Found</title>"), 404)},
        {"an empty page", kPage, page(QString())},
        {"a title never closed", kPage, page(QStringLiteral("<title>open\n<p>x"))},
    };
    // Answers are cleared for each case; a case with no response has no answer at all, which acts
    // as no server.
    for (const auto& c : cases) {
        vp.http.answers.clear();
        if (c.response)
            vp.http.answers[c.url] = *c.response;
        const Procurement result = procure(c.url);
        EXPECT_FALSE(result.procured) << c.what;
        EXPECT_EQ(result.message, QStringLiteral("このURLは使用できません")) << c.what;
        // The shelf stays at its three books and the diary at zero after every case, and the
        // address is not recorded, so the page can be tried again.
        EXPECT_EQ(g.ShelfCount, 3) << c.what;
        EXPECT_EQ(g.Diary_val[2], 0) << c.what;
        EXPECT_EQ(LookUpAddress(services.books(), c.url), AddressRecord::New) << c.what;
    }
}

TEST_F(BookProcurement, AnAddressTheCodePageCannotHoldIsStillRecognised)
{
    // Hangul in the path: the recorded address must still match the same address when looked up.
    const QString url = QStringLiteral("http://pages.test/한국");
    vp.http.answers[url] = page(QStringLiteral("<title>K</title>"));
    ASSERT_TRUE(procure(url).procured);
    EXPECT_EQ(LookUpAddress(services.books(), url), AddressRecord::Used);
}

TEST_F(BookProcurement, TellsWhenTheShelfIsFull)
{
    GameState full = g;
    full.ShelfCount = 0;
    // A copy is filled one genre-1 book at a time until two more books would make the shelf full.
    while (!ShelfFullAt(ShelfPlace(full, full.ShelfCount + 2)))
        full.Shelf[size_t(++full.ShelfCount)].genre = 1;
    // Room for one more book of genre 1; a long plain page brings 2 x 2.
    QString markup = QStringLiteral("<title>Big</title>");
    // 1200 plain lines after the title line make a long plain page.
    for (int i = 0; i < 1200; ++i)
        markup += QStringLiteral("\nplain");
    const Procurement result = BooksFromMarkup(full, markup, services.books().shelfFull);
    EXPECT_EQ(result.books, 2);
    EXPECT_EQ(full.Full_flag, 1);
    // The count line and the full-shelf notice are joined with CR LF.
    EXPECT_EQ(result.message, QStringLiteral("2冊の本を調達しました\r\n本棚が一杯になりました"));
}

} // namespace
