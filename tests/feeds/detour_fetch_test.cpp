/*
 * Drives FetchDetour against a virtual platform whose HTTP answers and clock are scripted, then
 * checks what it leaves in the in-memory detour, the settings and the detour's file. Each test
 * registers an answer for kFeedUrl in vp.http and calls fetch, which runs the fetch to its end on
 * the virtual scheduler. It then reads the results through stored and fileBytes. fetch returns
 * true on failure, so a success is written EXPECT_FALSE. Keys and file names carry the detour's
 * index as a suffix, so detour 2 writes RDF_Title2 and rdf2.
 */
#include "feed_fixtures.h"
#include "feeds/detour_fetch.h"
#include "platform/text_file.h"
#include "platform/virtual_platform.h"
#include "support/feed_test_services.h"
#include "support/run_to_end.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using namespace feedfixture;

namespace {

const QString kFeedUrl = QStringLiteral("http://feeds.test/news.rdf");

// Wraps a text body as a UTF-8 answer with the given status, 200 unless another is passed.
HttpResponse answer(const QString& body, int status = 200) { return HttpResponse::answer(status, body.toUtf8()); }

class DetourFetch : public ::testing::Test {
protected:
    VirtualPlatform vp{DateTime::fromDays(46188.75), 1};
    FeedTestServices services{vp.platform};
    std::array<DetourFeed, 4> Feeds;

    // The default time-out is the one a freshly made GameState holds.
    bool fetch(int n, int timeoutSeconds = GameState().URL_timeout)
    {
        return RunToEnd(vp.scheduler, FetchDetour(services.feeds(), Feeds, n, kFeedUrl, timeoutSeconds));
    }
    // A key that was never written reads as "(none)", so a test can tell an absent key from an
    // empty value.
    QString stored(const QString& key) { return services.settings.get(key, QStringLiteral("(none)")); }
    QByteArray fileBytes(const QString& name)
    {
        QFile file(services.file(name));
        // Gives "(none)" whenever the file cannot be opened for reading, which is how a test sees
        // that no file was written.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
};

TEST_F(DetourFetch, ReplacesTheDetourAndWritesItsKeysAndFile)
{
    // One item titled "old" is held before, so the answer's first item counts as already seen and
    // only the second is marked new: flags 0 and 1.
    Feeds[2].RDF_cnt = 1;
    Feeds[2].Item_title[0] = QStringLiteral("old");
    vp.http.answers[kFeedUrl] =
        answer(rss10(QStringLiteral("世界の話題"), {{QStringLiteral("old"), QStringLiteral("http://a/")},
                                                    {QStringLiteral("한국어 뉴스"), QStringLiteral("http://b/")}}));
    EXPECT_FALSE(fetch(2));

    const DetourFeed& feed = Feeds[2];
    EXPECT_EQ(feed.RDF_Title, QStringLiteral("世界の話題"));
    EXPECT_EQ(feed.RDF_Last_read, vp.scheduler.now());
    EXPECT_EQ(feed.Item_title[1], QStringLiteral("한국어 뉴스")); // kept whole in memory
    EXPECT_EQ(stored("RDF_url2"), kFeedUrl);
    EXPECT_EQ(stored("RDF_Title2"), QStringLiteral("世界の話題"));
    EXPECT_EQ(stored("RDF_Last_read2"), vp.scheduler.now().toStoredText());
    EXPECT_EQ(stored("RDF_cnt2"), QStringLiteral("2"));
    // Flag keys put the item index after the detour index: detour 2, item 0 gives RDF_New_flag20.
    EXPECT_EQ(stored("RDF_New_flag20"), QStringLiteral("0"));
    EXPECT_EQ(stored("RDF_New_flag21"), QStringLiteral("1"));
    // CP932 with CR LF; what the code page lacks is "?".
    EXPECT_EQ(fileBytes("rdf2"), textfile::encode(QStringLiteral("old\r\nhttp://a/\r\n??? ??\r\nhttp://b/\r\n\r\n")));
}

TEST_F(DetourFetch, TheEditorsTestTouchesNoStoreAndNoFile)
{
    vp.http.answers[kFeedUrl] = answer(rss10(QStringLiteral("T"), numberedItems(2)));
    // Success still fills detour 0 in memory with the parsed title and item count; only the store
    // and the file are left alone.
    EXPECT_FALSE(fetch(0));
    EXPECT_EQ(Feeds[0].RDF_Title, QStringLiteral("T"));
    EXPECT_EQ(Feeds[0].RDF_cnt, 2);
    EXPECT_EQ(stored("RDF_url0"), QStringLiteral("(none)"));
    EXPECT_EQ(stored("RDF_cnt0"), QStringLiteral("(none)"));
    EXPECT_EQ(fileBytes("rdf0"), "(none)");
}

TEST_F(DetourFetch, AFailureLeavesEverythingAsItWas)
{
    const struct {
        const char* what;
        std::optional<HttpResponse> response;
    } cases[] = {
        {"no server", std::nullopt},
        {"not found", answer(rss10(QStringLiteral("T"), numberedItems(2)), 404)},
        {"redirect not followed", answer({}, 302)},
        {"an HTML page", answer(QStringLiteral("<html><head><title>Error</title></head></html>"))},
        {"a feed without title", answer(QStringLiteral("<channel rdf:about=\"x\"></channel>"))},
    };
    for (const auto& c : cases) {
        // Clearing the answers first keeps an earlier case's answer from leaking into the "no
        // server" case, which registers none.
        vp.http.answers.clear();
        if (c.response)
            vp.http.answers[kFeedUrl] = *c.response;
        // Reset before each case so every failure can be seen leaving exactly these values;
        // RDF_Last_read is never set, so it must stay the default DateTime.
        Feeds[1].RDF_Title = QStringLiteral("kept");
        Feeds[1].RDF_cnt = 0;
        EXPECT_TRUE(fetch(1)) << c.what;
        EXPECT_EQ(Feeds[1].RDF_Title, QStringLiteral("kept")) << c.what;
        EXPECT_EQ(Feeds[1].RDF_Last_read, DateTime()) << c.what;
        EXPECT_EQ(stored("RDF_Title1"), QStringLiteral("(none)")) << c.what;
        EXPECT_EQ(fileBytes("rdf1"), "(none)") << c.what;
    }
}

TEST_F(DetourFetch, AFeedWithoutItemsKeepsTheOldFile)
{
    // The old file holds one title and link pair and the closing empty line; its bytes are
    // captured to show the fetch leaves them as they were.
    ASSERT_TRUE(textfile::writeLines(services.file("rdf3"), {"before", "http://before/", ""}));
    const QByteArray before = fileBytes("rdf3");
    // The channel has a title, so the fetch succeeds, but its only item lacks a link and so ends
    // the list at zero items.
    vp.http.answers[kFeedUrl] =
        answer(QStringLiteral("<channel rdf:about=\"x\"><title>Quiet</title></channel>"
                              "<item rdf:about=\"y\"><title>no link</title></item>"));
    EXPECT_FALSE(fetch(3));
    EXPECT_EQ(Feeds[3].RDF_cnt, 0);
    // The keys are still written, with count 0 and the new title, even though the file is kept.
    EXPECT_EQ(stored("RDF_cnt3"), QStringLiteral("0"));
    EXPECT_EQ(stored("RDF_Title3"), QStringLiteral("Quiet"));
    EXPECT_EQ(fileBytes("rdf3"), before);
}

TEST_F(DetourFetch, AFileThatCannotBeWrittenFailsAfterTheDetourChanged)
{
    ASSERT_TRUE(QDir(services.dir.path()).mkdir(QStringLiteral("rdf1"))); // a folder where the file goes
    vp.http.answers[kFeedUrl] = answer(rss10(QStringLiteral("T"), numberedItems(1)));
    // The fetch reports failure, yet the in-memory detour already holds the new title, so memory
    // is updated before the file is written.
    EXPECT_TRUE(fetch(1));
    EXPECT_EQ(Feeds[1].RDF_Title, QStringLiteral("T"));
}

TEST_F(DetourFetch, WaitsAsLongAsThePageTimeOutOfTheSettings)
{
    vp.http.answers[kFeedUrl] = answer(rss10(QStringLiteral("T"), numberedItems(1)));
    // Every answer arrives 25 seconds of virtual time after its request, so a 30-second time-out
    // gets it and a 20-second one does not.
    vp.http.answerDelayMs = 25'000;
    const struct {
        int timeoutSeconds;
        bool failed;
    } cases[] = {{30, false}, {20, true}};
    for (const auto& c : cases) {
        // Reset so a title left by the first case cannot be mistaken for the second case's result,
        // which must stay an empty title.
        Feeds[1] = DetourFeed();
        EXPECT_EQ(fetch(1, c.timeoutSeconds), c.failed) << c.timeoutSeconds;
        EXPECT_EQ(Feeds[1].RDF_Title, c.failed ? QString() : QStringLiteral("T")) << c.timeoutSeconds;
    }
}

// The user edits the detour in the detour editor while Porun's fetch of it
// waits for the server: the answer must not overwrite what the user left.
TEST_F(DetourFetch, AnAnswerForADetourThatChangedWhileItWaitedIsDropped)
{
    const struct {
        const char* what;
        std::function<void(DetourFeed&)> edit;
    } cases[] = {
        {"cleared", [](DetourFeed& d) { d.RDF_url.clear(); }},
        {"another address",
         [](DetourFeed& d) {
             d.RDF_url = QStringLiteral("http://other.test/feed.rdf");
             d.RDF_Last_read = DateTime();
         }},
    };
    // The answer lands 5 seconds after the request, and the user timer below fires at 1 second, so
    // the edit always happens while the fetch waits.
    vp.http.answers[kFeedUrl] = answer(rss10(QStringLiteral("T"), numberedItems(2)));
    vp.http.answerDelayMs = 5'000;
    for (const auto& c : cases) {
        // Clears the settings between cases so a key stored by one case cannot satisfy the other's
        // checks for absent keys.
        services.settings.deleteSection();
        Feeds[2] = DetourFeed();
        Feeds[2].RDF_url = kFeedUrl;
        Feeds[2].RDF_Last_read = DateTime::fromDays(46000);
        DetourFeed edited = Feeds[2];
        c.edit(edited);
        std::unique_ptr<Timer> user;
        // The timer stops itself on its first tick, so the edit is applied once; the lambda
        // reaches user by reference, and user is assigned before any tick can run.
        user = vp.scheduler.createTimer([&] {
            user->stop();
            Feeds[2] = edited;
        });
        user->setInterval(1'000);
        user->start();
        // As the outing calls it: with the detour's own address.
        EXPECT_TRUE(RunToEnd(vp.scheduler, FetchDetour(services.feeds(), Feeds, 2, Feeds[2].RDF_url, GameState().URL_timeout)))
            << c.what;
        // The detour must equal the edited copy as a whole, so neither the title nor the items of
        // the late answer got in.
        EXPECT_TRUE(Feeds[2] == edited) << c.what;
        EXPECT_EQ(stored("RDF_url2"), QStringLiteral("(none)")) << c.what;
        EXPECT_EQ(fileBytes("rdf2"), "(none)") << c.what;
    }
}

} // namespace
