#include "life/atelier.h"
#include "life/activity.h"
#include "life_fixture.h"

#include <gtest/gtest.h>

namespace {

QString detourAddress(int n) { return QStringLiteral("http://detour%1.test/feed.rdf").arg(n); }

// Porun out on a long outing with three overdue detours, whose servers answer
// slowly: 100 seconds, while the outing ticks every 10.
class OutingVisits : public ::testing::Test {
protected:
    static constexpr int kAnswerDelayMs = 100'000;

    Atelier& startOut(DateTime closed)
    {
        EXPECT_TRUE(h.startDuringALongOuting(closed));
        Atelier& a = h.a();
        a.core.watcher = &seen;
        a.core.g.URL_timeout = 120;
        for (int n = 1; n <= 3; ++n) {
            DetourFeed& d = a.core.g.Feeds[size_t(n)];
            d = DetourFeed();
            d.RDF_url = detourAddress(n);
            d.RDF_Last_read = closed.addMinutes(-3 * 24 * 60);
            h.vp().http.answers[d.RDF_url] = HttpResponse::answer(
                200, QStringLiteral("<channel rdf:about=\"x\"><title>寄り道%1</title></channel>").arg(n).toUtf8());
        }
        h.vp().http.answerDelayMs = kAnswerDelayMs;
        return a;
    }

    AtelierHarness h;
    LifeRecorder seen;
};

// Ticks that come while a detour's answer is awaited do not ask for it again.
TEST_F(OutingVisits, EachDetourIsAskedForOnceWhileItsAnswerIsAwaited)
{
    Atelier& a = startOut(AtelierHarness::at(2026, 6, 15, 10, 0));
    h.clock().runFor(20 * 60'000);
    EXPECT_EQ(seen.homecomings, 0);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(h.vp().http.asked.count(detourAddress(n)), 1) << n;
        EXPECT_EQ(a.core.g.Feeds[size_t(n)].RDF_Title, QStringLiteral("寄り道%1").arg(n)) << n;
    }
}

// When his time is up Porun comes home only after the answers of the detours
// he visits, on the way or on the way home.
TEST_F(OutingVisits, PorunComesHomeAfterTheAnswersOfHisVisits)
{
    for (const int minute : {0, 1, 3, 13}) {
        h.drop();
        Atelier& a = startOut(AtelierHarness::at(2026, 6, 15, 10, minute));
        a.core.g.Out_Interval = 1; // up at the first tick
        seen.homecomings = 0;
        ASSERT_TRUE(h.clock().runWhile([&] { return seen.homecomings == 0; })) << minute;
        const DateTime home = h.clock().now();
        EXPECT_FALSE(h.vp().http.asked.isEmpty()) << minute;
        for (int n = 1; n <= 3; ++n) {
            if (!h.vp().http.asked.contains(detourAddress(n)))
                continue;
            const DetourFeed& d = a.core.g.Feeds[size_t(n)];
            EXPECT_EQ(d.RDF_Title, QStringLiteral("寄り道%1").arg(n)) << minute << " " << n;
            EXPECT_LE(d.RDF_Last_read, home) << minute << " " << n;
        }
        h.vp().http.asked.clear();
    }
}

} // namespace
