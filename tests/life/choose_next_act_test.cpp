#include "life/choose_next_act.h"

#include "life_fixture.h"
#include "render/bookshelf.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// A morning with nothing pressing: no lantern, no picture, no seasonal item,
// the meal, the sleep and the bath just had, an outing just back, nothing to
// craft, every book read, and Porun in the best of moods.
class Choosing : public LifeTest {
protected:
    Choosing()
    {
        GameState& g = a.core.g;
        const DateTime now = a.core.Now();
        for (DateTime& end : g.Act_end)
            end = now;
        g.Food_cnt = 0;
        g.Sozai_cnt.fill(0);
        g.Porun_temp = 20;
        g.ShelfCount = 3;
        g.ShelfReadCount = 3;
    }

    // The activity Porun sets off for when the choice is made after `prior`.
    int chooseAfter(int prior)
    {
        a.core.g.Act_no = prior;
        ChooseNextAct(a);
        a.core.runner.stop();
        return a.core.g.Act_no;
    }

    // How often each activity results from n choices made after `prior`.
    std::map<int, double> shares(int prior, int n, const std::function<void()>& before = {})
    {
        std::map<int, double> share;
        for (int i = 0; i < n; ++i) {
            if (before)
                before();
            share[chooseAfter(prior)] += 1.0 / n;
        }
        return share;
    }

    // A shelf whose next unread book stands in the top row.
    void nextBookInTheTopRow()
    {
        a.core.g.ShelfCount = 260;
        for (int n = 1; n <= a.core.g.ShelfCount; ++n)
            a.core.g.Shelf[size_t(n)] = {1, 0, QStringLiteral("本")};
        a.core.g.ShelfReadCount = 250;
        ASSERT_LT(ShelfPlace(a.core.g, 251).y(), 96);
    }
};

TEST_F(Choosing, AClosedWindowDrawsHimThereFiveTimesInEight)
{
    // The lantern burning by day is the next thing considered: put out (31).
    a.core.g.Item_cnt[7] = 1;
    a.core.g.Light = 1;
    auto share = shares(0, 4000);
    EXPECT_NEAR(share[7], 5.0 / 8, 0.025);
    EXPECT_NEAR(share[31], 3.0 / 8, 0.025);
    EXPECT_EQ(share.size(), 2u);

    a.core.g.Wopen = 1;
    share = shares(0, 200);
    EXPECT_DOUBLE_EQ(share[31], 1.0) << "with the window open the window is not the first candidate";
    EXPECT_EQ(a.core.life.Destination, QPoint(480, 610));
}

TEST_F(Choosing, NoNewsAndTwoMidnightsAwayMakeAnOutingLikely)
{
    // Each round of the choice goes out with 7/18 (h < 4); otherwise it draws
    // 1 to 18, where 15 goes out too (1/17), 2, 5, 6 and 7 are taken (1/17
    // each), 1 is taken (1/34), and every other number is refused and drawn
    // again. With the window closed, 7 is taken first with 5/8.
    a.core.g.Act_end[15] = a.core.Now().addMinutes(-3 * 24 * 60);
    const double out = 7.0 / 18 + 11.0 / 18 / 17;
    const double stay = 11.0 / 18 * (4.0 / 17 + 1.0 / 34);
    a.core.g.Wopen = 1;
    EXPECT_NEAR(shares(0, 3000)[14], out / (out + stay), 0.03);
    a.core.g.Wopen = 0;
    EXPECT_NEAR(shares(0, 3000)[14], 3.0 / 8 * out / (5.0 / 8 + 3.0 / 8 * (out + stay)), 0.03);
}

TEST_F(Choosing, AMoodOfFourOrLessSendsHimOutInHigherSpirits)
{
    // h < 4 (7/18) goes out and resets the mood to 5. Otherwise alchemy
    // (7/18 of the rest, something can be crafted) or the draw of 1 to 18:
    // taken are 1 (1/34), 2 to 7, 9 and 15 (1/17 each), refused without a
    // word the rest; 15 from the draw goes out without lifting the mood.
    a.core.g.Wopen = 1;
    a.core.g.Sozai_cnt[1] = a.core.g.Sozai_cnt[2] = 10;
    a.core.g.ShelfReadCount = 0;
    int lifted = 0, outings = 0;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        a.core.g.Porun_temp = 4;
        const int act = chooseAfter(0);
        lifted += a.core.g.Porun_temp == 5;
        outings += act == 14;
        EXPECT_TRUE(a.core.g.Porun_temp == 4 || (a.core.g.Porun_temp == 5 && act == 14));
    }
    const double rest = 11.0 / 18;
    const double viaMood = 7.0 / 18;
    const double taken = viaMood + rest * 7.0 / 18 + rest * rest * (8.0 / 17 + 1.0 / 34);
    EXPECT_NEAR(double(lifted) / n, viaMood / taken, 0.03);
    EXPECT_GT(outings, lifted);
}

TEST_F(Choosing, NeverTheSameActivityTwiceNorOneRestOnTheBedAfterAnother)
{
    a.core.g.Wopen = 1;
    const auto restful = [](int act) { return act == 1 || act == 2 || act == 5; };
    for (int prior : {1, 2, 5, 6, 7}) {
        for (int i = 0; i < 300; ++i) {
            const int next = chooseAfter(prior);
            ASSERT_NE(next, prior);
            ASSERT_FALSE(restful(prior) && restful(next)) << prior << " then " << next;
        }
    }
}

TEST_F(Choosing, SleepBathAndMealWaitForTheirCoolDowns)
{
    struct Case {
        const char* what;
        int slot;
        int minutesAgo;
        int leadsTo; // the first activity of its chain
        bool allowed;
    };
    const Case cases[] = {
        {"sleep after 59 minute boundaries", 8, 59, 16, false},
        {"sleep after 60", 8, 60, 16, true},
        {"bath after 59", 18, 59, 16, false},
        {"bath after 60", 18, 60, 16, true},
        {"meal after 58", 10, 58, 26, false},
        {"meal after 59", 10, 59, 26, true},
    };
    a.core.g.Wopen = 1;
    a.core.g.Food_cnt = 10;
    for (const Case& c : cases) {
        for (DateTime& end : a.core.g.Act_end)
            end = a.core.Now();
        a.core.g.Act_end[size_t(c.slot)] = a.core.Now().addMinutes(-c.minutesAgo);
        const auto share = shares(0, 800);
        const bool seen = share.count(c.leadsTo) != 0;
        EXPECT_EQ(seen, c.allowed) << c.what;
    }
}

TEST_F(Choosing, DarkWithoutFuelEveryRoundCostsAPointOfMood)
{
    a.core.g.Daytime = 0;
    a.core.g.Item_cnt[7] = 1;
    a.core.g.Wopen = 1;
    for (int i = 0; i < 50; ++i) {
        a.core.g.Porun_temp = 20;
        chooseAfter(0);
        EXPECT_LE(a.core.g.Porun_temp, 19);
    }
    a.core.g.Sozai_cnt[1] = 1;
    EXPECT_EQ(chooseAfter(0), 30) << "with fuel he lights the lantern";
    EXPECT_EQ(a.core.life.Destination, QPoint(480, 610));
}

TEST_F(Choosing, ATopRowBookWithoutTheMagicHandTurnsIntoAlchemy)
{
    nextBookInTheTopRow();
    a.core.g.Wopen = 1;
    // Something to craft: the reading becomes alchemy, never a walk to the book.
    a.core.g.Sozai_cnt[1] = a.core.g.Sozai_cnt[2] = 10;
    auto share = shares(6, 1500);
    EXPECT_EQ(share.count(11) + share.count(21), 0u);
    EXPECT_GT(share[23], 7.0 / 18);
    // Nothing to craft: refused with a point of mood, and the activity before
    // the choice still counts, so it is not chosen again.
    a.core.g.Sozai_cnt.fill(0);
    share = shares(6, 1500, [&] { a.core.g.Porun_temp = 20; });
    EXPECT_EQ(share.count(6) + share.count(11) + share.count(21) + share.count(23), 0u);
    // With the magic hand he fetches it first.
    a.core.g.Item_cnt[1] = 1;
    share = shares(6, 600);
    EXPECT_GT(share[21], 0.1);
}

TEST_F(Choosing, BooksGoBackAfterReadingAndAreReadOnceFetched)
{
    nextBookInTheTopRow();
    struct Case {
        const char* what;
        int act, book, handReturning;
        int next;
        QPoint destination;
        int handReturningAfter;
    };
    const QRect low = ShelfPlace(a.core.g, 10);
    const Case cases[] = {
        {"finished, lower row", 3, 10, 0, 12, {ShelfColumn(low.x()), 370}, 0},
        {"finished, top row", 4, 251, 0, 21, {160, 370}, 1},
        {"book in hand", 11, 10, 0, 4, {480, 410}, 0},
        {"book in hand, hand put back", 22, 251, 0, 4, {480, 410}, 0},
    };
    for (const Case& c : cases) {
        a.core.g.Book_idx = c.book;
        a.core.life.ResumeReadAct = 4;
        a.core.life.HandReturning = c.handReturning;
        EXPECT_EQ(chooseAfter(c.act), c.next) << c.what;
        EXPECT_EQ(a.core.life.Destination, c.destination) << c.what;
        EXPECT_EQ(a.core.life.HandReturning, c.handReturningAfter) << c.what;
        EXPECT_EQ(a.core.g.ActStep, 0);
    }
    // The columns in front of the shelf.
    const std::pair<int, int> columns[] = {{107, 160}, {139, 160}, {140, 200}, {179, 200}, {180, 240},
                                           {339, 360}, {340, 400}, {379, 400}, {380, 440}, {430, 440}};
    for (const auto& [x, column] : columns)
        EXPECT_EQ(ShelfColumn(x), column) << x;
}

} // namespace
