/*
 * Checks reading in two layers. The pure rules are the minutes each genre allows and
 * ApplyBookGenre, which is fed a scripted random source. The reading activities ReadBookA and
 * ReadBookB are then run through actTick on a fixture where Porun lies on the bed holding book 1
 * of a three-book shelf. The activity tests cover which frame of the held book is shown, the page
 * turns, the diary note, counting and returning a finished book, having no book, and how a lantern
 * click interacts with a running step.
 */
#include "life/activity.h"
#include "life/choose_next_act.h"
#include "life/reading_rules.h"
#include "life/room_clicks.h"

#include "life_fixture.h"
#include "render/bookshelf.h"
#include "render/room_items.h"
#include "support/run_to_end.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadingRules, TheGenreSetsTheReadingTime)
{
    // Index 0 is unused, so genres 1 to 6 map directly to minutes; for example, genre 3 allows 6
    // minutes.
    const int limits[7] = {0, 3, 5, 6, 8, 10, 12};
    for (int genre = 1; genre <= 6; ++genre)
        EXPECT_EQ(ReadingLimitMinutes(genre), limits[genre]) << genre;
}

TEST(ReadingRules, AFinishedBookWorksOnHimByItsGenre)
{
    // Each case gives the genre, the value the random source returns, and the temperament, cooking
    // and level before and after applying the book.
    struct Case {
        const char* what;
        int genre;
        double rand;
        int temp, cook, level;        // before
        int tempAfter, cookAfter, levelAfter;
    };
    // Read together, the cases show the genre rules. Genre 1 adds 1 to temperament, capped at 20.
    // Genre 2 adds 1 to cooking up to 9 and 1 to level. Genre 3 adds 2 to 4 levels (0.1 gives +2,
    // 0.99 gives +4) and takes 1 from temperament, which does not drop below 0. Genre 4 changes
    // nothing. Genres 5 and 6 add the genre number to the level, but only while the level is below
    // 1000, so 999 becomes 1005 with genre 6.
    const Case cases[] = {
        {"a light book cheers him up", 1, 0.5, 10, 1, 0, 11, 1, 0},
        {"but not past the top", 1, 0.5, 20, 1, 0, 20, 1, 0},
        {"a cookbook teaches cooking and a little alchemy", 2, 0.5, 10, 8, 5, 10, 9, 6},
        {"cooking is learnt up to 9", 2, 0.5, 10, 9, 1000, 10, 9, 1000},
        {"a hard book: at least two levels, and it tires him", 3, 0.1, 10, 1, 10, 9, 1, 12},
        {"at most four levels", 3, 0.99, 0, 1, 10, 0, 1, 14},
        {"a picture book changes nothing", 4, 0.5, 10, 3, 10, 10, 3, 10},
        {"an alchemy book raises the level by its genre", 5, 0.5, 10, 1, 999, 10, 1, 1004},
        {"from just below the top past it", 6, 0.5, 10, 1, 999, 10, 1, 1005},
        {"but not from the top", 6, 0.5, 10, 1, 1000, 10, 1, 1000},
    };
    for (const Case& c : cases) {
        GameState g;
        g.Porun_temp = c.temp;
        g.Porun_cook = c.cook;
        g.Porun_level = c.level;
        int draws = 0;
        // The random source counts its calls, so the test can assert that only genre 3 draws, and
        // draws exactly once.
        ApplyBookGenre(g, c.genre, [&] {
            ++draws;
            return c.rand;
        });
        EXPECT_EQ(g.Porun_temp, c.tempAfter) << c.what;
        EXPECT_EQ(g.Porun_cook, c.cookAfter) << c.what;
        EXPECT_EQ(g.Porun_level, c.levelAfter) << c.what;
        EXPECT_EQ(draws, c.genre == 3 ? 1 : 0) << c.what;
    }
}

// Porun on the bed with book 1 in hand.
class Reading : public LifeTest {
protected:
    Reading()
    {
        a.core.g.Sound_use = 1;
        a.core.g.RoomPosition = {480, 410};
        shelve({5, 1, 3});
        a.core.g.Book_idx = 1;
    }

    // Refills the shelf from slot 1 in the given order, titling each book by its slot number;
    // ShelfCount ends on the last slot used.
    void shelve(std::initializer_list<int> genres)
    {
        a.core.g.ShelfCount = 0;
        for (int genre : genres) {
            const int slot = ++a.core.g.ShelfCount;
            a.core.g.Shelf[size_t(slot)] = {genre, 0, QStringLiteral("本%1").arg(slot)};
        }
    }

    void begin(int act)
    {
        a.core.g.Act_no = act;
        a.core.g.ActStep = 0;
        actTick();
    }

    // Reads on, past the book's time, until he is done with it.
    void readToTheEnd(int act)
    {
        // The limit comes from the genre of the book in hand.
        const int genre = a.core.g.Shelf[size_t(a.core.g.Book_idx)].genre;
        for (int i = 0; i < 100 && a.core.g.Act_no == act; ++i) {
            // Each tick backdates the start time to one minute past the genre's limit, so any tick
            // may finish the book; the 100-tick bound stops the loop if none does.
            a.core.g.Act_start = a.core.Now().addMinutes(-ReadingLimitMinutes(genre) - 1);
            actTick();
        }
    }
};

TEST_F(Reading, TheHeldBookShowsItsGenreAndTurnsItsPages)
{
    struct Case {
        int act;
        const char* sheet;
        QSize frame;
        QPoint at;
        int genre, shown; // the frame of the held book
    };
    const Case cases[] = {
        {ReadBookA, "sact3a", {50, 70}, {556, 278}, 1, 0}, {ReadBookA, "sact3a", {50, 70}, {556, 278}, 2, 2},
        {ReadBookA, "sact3a", {50, 70}, {556, 278}, 3, 4}, {ReadBookA, "sact3a", {50, 70}, {556, 278}, 5, 6},
        {ReadBookB, "sact4b", {70, 60}, {638, 314}, 2, 2}, {ReadBookB, "sact4b", {70, 60}, {638, 314}, 5, 8},
        {ReadBookB, "sact4b", {70, 60}, {638, 314}, 6, 10},
    };
    for (const Case& c : cases) {
        // ReadBookA's sheet has 8 frames and ReadBookB's has 12. The genre chooses the held frame:
        // for example, genre 5 shows frame 6 in ReadBookA and frame 8 in ReadBookB.
        const int frames = c.act == ReadBookA ? 8 : 12;
        const QImage sheet = patterned(c.frame.width(), c.frame.height() * frames, 60 + c.genre);
        replacePicture(c.sheet, sheet);
        a.core.g.Shelf[1].genre = c.genre;
        const auto frameShown = [&]() -> int {
            const QImage held = a.stage.room.work.copy(QRect(c.at, c.frame));
            for (int k = 0; k < frames; ++k)
                if (held == sheet.copy(0, c.frame.height() * k, c.frame.width(), c.frame.height()))
                    return k;
            return -1;
        };
        begin(c.act);
        ASSERT_EQ(a.core.g.Act_no, c.act);
        EXPECT_EQ(frameShown(), c.shown) << c.sheet << " genre " << c.genre;
        const int pagesBefore = soundsNamed("page");
        // Forcing step 1 repeats the reading step until it chooses a page turn, which is step 2.
        for (int i = 0; i < 200 && a.core.g.Act_no == c.act && a.core.g.ActStep != 2; ++i) {
            a.core.g.ActStep = 1;
            actTick();
        }
        // While the page turns, the frame after the held one is shown, one page sound plays, and
        // the next tick waits 500 ms.
        ASSERT_EQ(a.core.g.ActStep, 2) << "a page turns now and then";
        EXPECT_EQ(frameShown(), c.shown + 1);
        EXPECT_EQ(soundsNamed("page"), pagesBefore + 1);
        EXPECT_EQ(a.core.runner.interval(), 500);
        // The tick after the turn shows the held frame again, unless that tick ended the activity.
        actTick();
        if (a.core.g.Act_no == c.act) {
            EXPECT_EQ(frameShown(), c.shown);
        }
        a.core.runner.stop();
        // A case may have moved the book out of Porun's hand, so book 1 is put back for the next
        // case.
        a.core.g.Book_idx = 1;
    }
}

TEST_F(Reading, TheFirstStepNotesTheTitleForTheDiary)
{
    // The title is appended to the first diary line, followed by CRLF.
    a.core.g.Diary_line[0] = QStringLiteral("前の本\r\n");
    begin(ReadBookB);
    EXPECT_EQ(a.core.g.Last_book, QStringLiteral("本1"));
    EXPECT_EQ(a.core.g.Diary_line[0], QStringLiteral("前の本\r\n本1\r\n"));
    EXPECT_EQ(a.core.g.Act_start, a.core.Now());
    EXPECT_EQ(a.core.g.ActStep, 1);
    EXPECT_EQ(a.core.runner.interval(), 3000);
}

TEST_F(Reading, AFinishedBookIsCountedAndTakenBackToItsRow)
{
    struct Case {
        const char* what;
        std::vector<int> genres;
        int readBefore;
        int nextAct;
        QPoint heading;
        int handReturning;
    };
    // 110 genre-6 books with 100 already read make book 101 the next to be read, and it stands in
    // the top row.
    std::vector<int> topRow(110, 6); // 32 wide spines a row: book 101 stands in the top row
    const Case cases[] = {
        {"lowest row: straight to the book's column", {5, 1, 3}, 0, ReturnBook, {160, 370}, 0},
        {"top row: first the magic hand", topRow, 100, TakeMagicHand, {160, 370}, 1},
    };
    for (const Case& c : cases) {
        a.core.g.ShelfCount = int(c.genres.size());
        for (int i = 1; i <= a.core.g.ShelfCount; ++i)
            a.core.g.Shelf[size_t(i)] = {c.genres[size_t(i - 1)], i <= c.readBefore ? 1 : 0, QStringLiteral("本")};
        a.core.g.ShelfReadCount = c.readBefore;
        a.core.g.Book_idx = c.readBefore + 1;
        a.core.g.Book_total = 7;
        a.core.g.Porun_level = 10;
        a.core.g.Item_cnt[1] = 1;
        a.core.g.Item_cnt[9] = 1;
        a.core.g.RoomPosition = {480, 410};
        begin(ReadBookA);
        readToTheEnd(ReadBookA);
        const int genre = c.genres[size_t(c.readBefore)];
        // The level rises by the book's genre as ApplyBookGenre does: 15 for the genre-5 book and
        // 16 for the genre-6 one.
        EXPECT_EQ(a.core.g.Porun_level, 10 + genre) << c.what;
        EXPECT_EQ(a.core.g.ShelfReadCount, c.readBefore + 1) << c.what;
        EXPECT_EQ(a.core.g.Book_total, 8) << c.what;
        EXPECT_EQ(a.core.g.Act_end[ReadBookA], a.core.Now()) << c.what;
        // The finished book stays in hand and unmarked until the return walk puts it back.
        EXPECT_EQ(a.core.g.Book_idx, c.readBefore + 1) << "still in hand: " << c.what;
        EXPECT_EQ(a.core.g.Shelf[size_t(a.core.g.Book_idx)].read, 0) << "marked read once it is back: " << c.what;
        EXPECT_EQ(a.core.g.Act_no, c.nextAct) << c.what;
        EXPECT_EQ(a.core.life.Destination, c.heading) << c.what;
        // Only a top-row book sends him to fetch the magic hand first; both walks head to (160,
        // 370).
        EXPECT_EQ(a.core.life.HandReturning, c.handReturning) << c.what;
        EXPECT_EQ(a.core.runner.doing(), Doing::Walking) << c.what;
        const QRect cushion = ItemRect(9);
        EXPECT_NE(a.stage.room.main.copy(cushion), a.stage.room.back.copy(cushion)) << "the cushion is back on the bed";
        a.core.runner.stop();
    }
}

TEST_F(Reading, WithNoBookInHandNothingIsReadOrCounted)
{
    // Book index 0 means that no book is in hand.
    a.core.g.Book_idx = 0;
    begin(ReadBookA);
    EXPECT_EQ(a.core.g.ShelfReadCount, 0);
    EXPECT_EQ(a.core.g.Book_total, 0);
    EXPECT_NE(a.core.g.Act_no, ReadBookA);
    EXPECT_NE(a.core.g.Act_no, ReturnBook);
    EXPECT_EQ(a.core.runner.doing(), Doing::Walking) << "the next activity is chosen";
}

TEST_F(Reading, ALanternSwitchRepeatsTheFirstStepQuietlyAndGoesOn)
{
    a.core.g.Item_cnt[9] = 1;
    a.core.g.Item_cnt[7] = 1;
    a.core.g.Sozai_cnt[1] = 3;
    a.core.g.Daytime = 0;
    begin(ReadBookA);
    ASSERT_EQ(soundsNamed("cat"), 1) << "he leans on the cushion";
    // The two-minute jump makes Act_start equalling Now a proof that the first step ran again
    // after the click.
    h.clock().jumpTo(a.core.Now().addMinutes(2));
    // A step 3 under way must be handled by the repeated first step, which leaves step 1.
    a.core.g.ActStep = 3; // his legs were moving

    RunToEnd(h.clock(), main_MouseDown(a, 350, 520)); // the lantern
    ASSERT_EQ(a.core.g.Light, 1);
    EXPECT_EQ(soundsNamed("cat"), 1);
    // The repeated first step notes the title again, but no cushion sound plays.
    EXPECT_EQ(a.core.g.Diary_line[0], QStringLiteral("本1\r\n本1\r\n")) << "the title is noted again";
    EXPECT_EQ(a.core.g.Act_start, a.core.Now());
    // The step checks apply only if the restart did not end the reading.
    if (a.core.g.Act_no == ReadBookA) {
        EXPECT_EQ(a.core.g.ActStep, 1) << "step 3 was handled";
        EXPECT_EQ(a.core.runner.interval(), 5000);
    }
}

// A step that waits for its page to turn runs alone: a lantern switched
// meanwhile repaints the room and leaves the pose to the next step instead
// of running a redraw step beside it, nor does a tick of the activity timer
// run one; two would each hand Porun on.
TEST_F(Reading, AStepWaitingForItsPageRunsAlone)
{
    a.core.g.Item_cnt[7] = 1;
    a.core.g.Sozai_cnt[1] = 3;
    a.core.g.Daytime = 0;
    begin(ReadBookA);
    // Stepping directly, step 1 is forced until a page turn leaves the runner busy waiting on its
    // sound.
    for (int i = 0; i < 200 && !a.core.runner.busy() && a.core.g.Act_no == ReadBookA; ++i) {
        a.core.g.ActStep = 1;
        a.core.runner.stepNow();
    }
    ASSERT_TRUE(a.core.runner.busy()) << "a page turned to its sound";
    // The Job keeps the lantern click's task alive while the page step is still pending.
    const Job lantern(main_MouseDown(a, 350, 520));
    EXPECT_EQ(a.core.g.Light, 1);
    // A second stepNow during the wait must not start another step.
    a.core.runner.stepNow();
    h.clock().runWhile([this] { return a.core.runner.busy(); });
    EXPECT_EQ(a.core.g.Act_no, ReadBookA);
    // Exactly one step ran: it turned the page and left the next step to hold the book again.
    EXPECT_EQ(a.core.g.ActStep, 2) << "the page turned, the book held again next: one step";
    // The redraw request stays pending for the next step, which draws the pose on the lit room.
    EXPECT_TRUE(a.core.runner.takeRedraw()) << "the next step draws the pose on the lit room";
}

} // namespace
