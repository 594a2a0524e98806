/*
 * Tests what a restart does with a save made when the program was closed. Each case writes a
 * GameState at a fixed closing time, starts the atelier minutes or a day later on a test clock,
 * and watches which activities start and how the room is drawn. An outing ends at the first check,
 * and a bath or reading resumes from its first step. A book errand is dropped, with the book
 * shelved.
 */
#include "life/activity.h"
#include "life_fixture.h"
#include "render/bookshelf.h"
#include "state/persistence.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The program was closed and is started again: what Porun was doing goes
// on, or is over, by the time away.
class CatchUp : public ::testing::Test {
protected:
    // The recorder is attached only after start succeeds, so seen holds only what happens after
    // the restart.
    Atelier& startAt(DateTime moment)
    {
        h.clock().jumpTo(moment);
        EXPECT_TRUE(h.start());
        h.a().core.watcher = &seen;
        return h.a();
    }

    AtelierHarness h;
    LifeRecorder seen;
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 14, 0);
};

TEST_F(CatchUp, AfterADayAwayPorunComesHomeAtTheFirstCheck)
{
    h.saveClosedAtelier(closed, [&](GameState& g) {
        g.Inroom = 0;
        g.Act_no = LeaveRoom;
        g.Out_Interval = 120;
        g.Act_end[LeaveRoom] = closed.addMinutes(-30);
    });
    startAt(closed.addMinutes(24 * 60));
    // A day away is long past the 120-minute outing, yet he returns only at the out check 10,000
    // ms after the start, and not before.
    h.clock().runFor(9'990);
    EXPECT_EQ(seen.homecomings, 0);
    h.clock().runFor(10);
    EXPECT_EQ(seen.homecomings, 1);
    h.clock().runFor(5'000);
    ASSERT_FALSE(seen.started.empty());
    EXPECT_EQ(seen.started.front(), EnterRoom);
}

TEST_F(CatchUp, ABathCutShortByTheCloseGoesOnAndEndsInDressing)
{
    h.saveClosedAtelier(closed, [](GameState& g) { g.Act_no = Bath; });
    Atelier& a = startAt(closed.addMinutes(3));
    // On restart he is already at the bath with his clothes off.
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 890));
    EXPECT_EQ(a.stage.room.ClothesOff, 1);
    const DateTime limit = a.core.Now().addMinutes(120);
    // Time passes in one-second steps, for at most two hours of clock time, until dressing begins.
    while (a.core.g.Act_no != Dress && a.core.Now() < limit)
        h.clock().runFor(1000);
    ASSERT_EQ(a.core.g.Act_no, Dress);
    ASSERT_FALSE(seen.started.empty());
    EXPECT_EQ(seen.started.front(), Bath) << "the bath began again from its first step";
    // The bath's end time was set again after the restart.
    EXPECT_GT(a.core.g.Act_end[Bath], closed.addMinutes(3));
}

TEST_F(CatchUp, AReadingCutShortByACloseGoesOnWithTheSameBook)
{
    h.saveClosedAtelier(closed, [](GameState& g) {
        g.Act_no = ReadBookA;
        g.Book_idx = 2;
    });
    Atelier& a = startAt(closed.addMinutes(5));
    const QRect place = ShelfPlace(a.core.g, 2);
    ASSERT_EQ(a.stage.room.main.copy(place), a.stage.room.back.copy(place)) << "the book is away while he reads";
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410));
    h.clock().runFor(100);
    ASSERT_FALSE(seen.started.empty());
    EXPECT_EQ(seen.started.front(), ReadBookA) << "from its first step";
    EXPECT_EQ(a.core.g.Book_idx, 2);
    EXPECT_EQ(a.core.g.Last_book, a.core.g.Shelf[2].title);
    EXPECT_EQ(a.core.g.Shelf[2].read, 0);
}

TEST_F(CatchUp, ABookOnItsWayBetweenShelfAndBedIsShelvedAtTheNextStartReadOnlyIfFinished)
{
    struct Case {
        const char* what;
        int act;
        bool finished;    // he had read it to its end and was taking it back
        int keepActivity; // 1: saved as it was, as an autosave does
    };
    const Case cases[] = {
        {"closed as he closed the finished book on the bed", ReadBookA, true, 0},
        {"closed while he carried a finished book back", ReturnBook, true, 0},
        {"closed while he fetched the magic hand to put a finished book back", TakeMagicHand, true, 0},
        {"closed while he walked to take the book", TakeBook, false, 0},
        {"closed while he fetched the magic hand to take the book", TakeMagicHand, false, 0},
        {"closed while he hung the magic hand back, the book in hand", ReturnMagicHand, false, 0},
        {"an autosave while he took a book, and the process gone", TakeBook, false, 1},
    };
    for (const Case& c : cases) {
        h.saveClosedAtelier(closed, [&](GameState& g) {
            g.Act_no = c.act;
            // Book 1 is flagged read; a count of 2 with book 2 still unflagged marks book 2 as
            // finished but not yet flagged.
            g.Shelf[1].read = 1;
            g.ShelfReadCount = c.finished ? 2 : 1;
            g.Book_idx = 2;
        }, c.keepActivity);
        Atelier& a = startAt(closed.addMinutes(3));
        const QRect place = ShelfPlace(a.core.g, 2);
        EXPECT_EQ(a.core.g.Book_idx, 0) << c.what;
        // Book 2 is flagged read only in the finished rows, and the count is left as it was saved.
        EXPECT_EQ(a.core.g.Shelf[2].read, c.finished ? 1 : 0) << c.what;
        EXPECT_EQ(a.core.g.ShelfReadCount, c.finished ? 2 : 1)
            << "the next reading takes the first unread book: " << c.what;
        // Book 2's spine is drawn back in its shelf place.
        EXPECT_EQ(a.stage.room.main.copy(place), a.stage.room.book[3].copy(0, 0, place.width(), place.height()))
            << c.what;
        h.clock().runFor(100);
        EXPECT_TRUE(seen.started.empty() || seen.started.front() != c.act) << "the errand is not resumed: " << c.what;
        // Resetting the recorder and removing the book data file let the next row start from its
        // own save.
        seen.started.clear();
        h.drop();
        QFile::remove(h.dataFile(QStringLiteral("book")));
    }
}

} // namespace
