/*
 * Tests the invariant checks and the simulator that runs them. The first four tests build small
 * GameState values by hand and change one field or shelf flag at a time. They then assert that
 * FieldOutOfRange, ShelfOutOfOrder, ReadMarksNotFinished and StepNotAllowed return empty text for
 * sound input and non-empty text otherwise. The remaining tests either start the simulator binary
 * as a child process or call RunLife with SimulationSettings. They then read the JSON-lines log
 * back to check event order, event counts and the saved shelf file, and treat a non-empty
 * result.breach as a failed run.
 */
#include "life_checks.h"
#include "life_simulator.h"

#include "life/walk.h"
#include "platform/text_file.h"
#include "support/atelier_fixture.h"

#include <QFile>
#include <QProcess>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each case breaks exactly one field of a state the checker accepts, so the returned text must
// begin with that field's name; startsWith tests only the first field named.
TEST(LifeChecks, FieldsOutsideTheirRangesAreNamed)
{
    struct Case {
        const char* field;
        std::function<void(GameState&)> breakIt;
    };
    const Case cases[] = {
        {"Porun_temp", [](GameState& g) { g.Porun_temp = 21; }},
        {"Porun_cook", [](GameState& g) { g.Porun_cook = 0; }},
        {"Sozai_cnt", [](GameState& g) { g.Sozai_cnt[7] = 100; }},
        {"Item_cnt", [](GameState& g) { g.Item_cnt[9] = 2; }},
        {"Act_no", [](GameState& g) { g.Act_no = 38; }},
        {"Out_Interval", [](GameState& g) { g.Out_Interval = 25; }},
        {"Book_idx", [](GameState& g) { g.Book_idx = g.ShelfCount + 1; }},
        {"Light", [](GameState& g) { g.Light = -1; }},
    };
    GameState sound;
    // With three books on the shelf, the Book_idx case sets 3 + 1 = 4, one past the last slot.
    sound.ShelfCount = 3;
    EXPECT_TRUE(FieldOutOfRange(sound).isEmpty());
    for (const Case& c : cases) {
        // A fresh copy per case keeps the breaks from piling up, so each failure names the field
        // that case broke.
        GameState g = sound;
        c.breakIt(g);
        EXPECT_TRUE(FieldOutOfRange(g).startsWith(QString::fromLatin1(c.field))) << c.field;
    }
}

// A shelf of books with these read flags, in shelf order.
GameState shelfOf(const std::vector<int>& read)
{
    GameState g;
    g.ShelfCount = int(read.size());
    // Slots count from 1, so slot i takes read[i - 1]; {1, 1, 0, 0} marks slots 1 and 2 read and
    // leaves slot 0 at its default.
    for (int i = 1; i <= g.ShelfCount; ++i)
        g.Shelf[size_t(i)].read = read[size_t(i - 1)];
    return g;
}

// Each case pairs read flags with ShelfReadCount and Book_idx; the cases use 0 where no book is in
// hand. For example, {1, 0, 0, 0} with a count of 2 is accepted with Book_idx 2, but refused with
// Book_idx 0.
TEST(LifeChecks, ReadFlagsOutOfShelfOrderAreNamed)
{
    struct Case {
        const char* what;
        std::vector<int> read;
        int counted, inHand;
        bool sound;
    };
    const Case cases[] = {
        {"the first two read", {1, 1, 0, 0}, 2, 0, true},
        {"the third in hand, being read", {1, 1, 0, 0}, 2, 3, true},
        {"the second finished, on its way back", {1, 0, 0, 0}, 2, 2, true},
        {"the third marked by a reading cut short", {1, 1, 1, 0}, 2, 0, true},
        {"a gap among the read", {1, 0, 1, 0}, 3, 0, false},
        {"a read book past the next", {1, 1, 0, 1}, 2, 0, false},
        {"a finished book back on the shelf unread", {1, 0, 0, 0}, 2, 0, false},
        {"a book in hand far from the reading order", {1, 1, 0, 0}, 2, 4, false},
    };
    for (const Case& c : cases) {
        GameState g = shelfOf(c.read);
        g.ShelfReadCount = c.counted;
        g.Book_idx = c.inHand;
        EXPECT_EQ(ShelfOutOfOrder(g).isEmpty(), c.sound) << c.what;
    }
}

// ReadMarksNotFinished takes the shelf, the number of books finished and whether one is in hand;
// {1, 0, 0, 0} with 2 finished passes only when the flag is true.
TEST(LifeChecks, ReadMarksMustMatchTheBooksFinished)
{
    struct Case {
        const char* what;
        std::vector<int> read;
        int finished;
        bool inHand;
        bool sound;
    };
    const Case cases[] = {
        {"two read, two finished", {1, 1, 0, 0}, 2, false, true},
        {"the second finished, on its way back", {1, 0, 0, 0}, 2, true, true},
        {"a book marked that he never finished", {1, 1, 1, 0}, 2, false, false},
        {"a finished book lost its mark", {1, 0, 0, 0}, 2, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadMarksNotFinished(shelfOf(c.read), c.finished, c.inHand).isEmpty(), c.sound) << c.what;
}

TEST(LifeChecks, StepsAreCheckedAgainstTheRoom)
{
    // At the same height of 410, a left step from x 440 is refused, while the same step from x 480
    // is allowed.
    EXPECT_FALSE(StepNotAllowed({440, 410}, DirLeft).isEmpty());
    EXPECT_FALSE(StepNotAllowed({60, 490}, DirRight).isEmpty());
    EXPECT_TRUE(StepNotAllowed({480, 410}, DirLeft).isEmpty());
}

// Runs the built binary at ATELIER_SIM. Help must exit with 0 and print the usage on standard
// output, and bad arguments must exit with 2 and print their message on standard error.
TEST(LifeSimulator, HelpPrintsTheUsageAndBadArgumentsAreRefused)
{
    struct Case {
        QStringList args;
        int exitCode;
        const char* said; // on standard output for 0, else on standard error
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "usage: porun-sim"},
        {{QStringLiteral("-h")}, 0, "usage: porun-sim"},
        {{QStringLiteral("--days")}, 2, "--days needs a value"},
        {{QStringLiteral("--colour"), QStringLiteral("red")}, 2, "unknown option --colour"},
    };
    for (const Case& c : cases) {
        QProcess sim;
        sim.start(QStringLiteral(ATELIER_SIM), c.args);
        // ASSERT stops the test if the process has not finished within 60 seconds, rather than
        // going on to read partial output.
        ASSERT_TRUE(sim.waitForFinished(60000));
        const QString out = QString::fromUtf8(sim.readAllStandardOutput());
        const QString err = QString::fromUtf8(sim.readAllStandardError());
        // Standard error is appended so that a wrong exit code shows the simulator's own message.
        EXPECT_EQ(sim.exitCode(), c.exitCode) << c.args.join(u' ').toStdString() << ": " << err.toStdString();
        EXPECT_TRUE((c.exitCode == 0 ? out : err).contains(QString::fromLatin1(c.said))) << out.toStdString();
    }
}

TEST(LifeSimulator, LogsADayWithARestartAsJsonLines)
{
    QTemporaryDir dir;
    SimulationSettings s;
    // A quarter of a virtual day with one restart, which means the program runs twice; virtualDays
    // must come back as 0.25 to within 1e-6.
    s.days = 0.25;
    s.seed = 5;
    s.start = AtelierHarness::defaultStart();
    s.restarts = 1;
    s.logPath = dir.filePath(QStringLiteral("life.jsonl"));
    s.pictures = QStringLiteral(ATELIER_DATA_DIR);
    const SimulationResult result = RunLife(s);
    EXPECT_TRUE(result.breach.isEmpty()) << result.breach.toStdString();
    EXPECT_EQ(result.restarts, 1);
    EXPECT_NEAR(result.virtualDays, 0.25, 1e-6);
    EXPECT_FALSE(result.activities.empty());

    QFile log(s.logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    std::map<QString, int> events;
    QString first, last;
    QString previousTime;
    while (!log.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
        const QString t = line.value(QStringLiteral("t")).toString();
        const QString ev = line.value(QStringLiteral("ev")).toString();
        // The length is 23, as in 2026-06-15T12:00:00.000. Fixed-width stamps of this form sort as
        // plain strings in time order, so comparing strings checks the order of time. previousTime
        // starts empty, and the empty string is no greater than any stamp.
        ASSERT_EQ(t.size(), 23) << "ISO 8601 with milliseconds";
        ASSERT_GE(t, previousTime) << "in the order of time";
        previousTime = t;
        ++events[ev];
        if (first.isEmpty())
            first = ev;
        last = ev;
    }
    EXPECT_EQ(first, QStringLiteral("start"));
    EXPECT_EQ(last, QStringLiteral("stop"));
    // One restart gives two runs, so there are two start and two stop events, with the first event
    // a start and the last a stop.
    EXPECT_EQ(events[QStringLiteral("start")], 2);
    EXPECT_EQ(events[QStringLiteral("stop")], 2);
    EXPECT_GE(events[QStringLiteral("save")], 2);
    EXPECT_GT(events[QStringLiteral("act")], 0);
    EXPECT_GT(events[QStringLiteral("walk")], 0);
    EXPECT_GT(events[QStringLiteral("pos")], events[QStringLiteral("walk")]);
    // The summary is JSON whose days value is printed with three decimals.
    EXPECT_TRUE(result.summary().startsWith(QStringLiteral("{\"days\":0.250,")));
}

TEST(LifeSimulator, AStockedShelfIsReadInOrderAndEveryBookIsLogged)
{
    QTemporaryDir dir;
    SimulationSettings s;
    s.days = 1;
    s.seed = 2;
    s.start = AtelierHarness::defaultStart();
    // Thirty books are stocked; each read event in the log carries the slot and genre of the
    // finished book.
    s.books = 30;
    s.folder = dir.filePath(QStringLiteral("atelier"));
    s.logPath = dir.filePath(QStringLiteral("life.jsonl"));
    s.pictures = QStringLiteral(ATELIER_DATA_DIR);
    const SimulationResult result = RunLife(s);
    ASSERT_TRUE(result.breach.isEmpty()) << result.breach.toStdString();
    ASSERT_GT(result.booksRead, 1);

    QFile log(s.logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    std::vector<int> finished;
    while (!log.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
        if (line.value(QStringLiteral("ev")).toString() != QStringLiteral("read"))
            continue;
        finished.push_back(line.value(QStringLiteral("slot")).toInt());
        const int genre = line.value(QStringLiteral("genre")).toInt();
        // Genres cycle from 1 to 6 by slot: slot 6 gives (5 % 6) + 1 = 6, and slot 7 gives (6 % 6)
        // + 1 = 1.
        EXPECT_EQ(genre, (finished.back() - 1) % 6 + 1) << "the genres of the stocked shelf take turns";
    }
    // Every book counted in booksRead must have its own read line, with none missing or extra.
    ASSERT_EQ(int(finished.size()), result.booksRead);
    for (size_t i = 0; i < finished.size(); ++i)
        EXPECT_EQ(finished[i], int(i) + 1) << "in shelf order";
    // The saved shelf is read from folder/dat/book, one line per stocked book.
    const QStringList shelf = textfile::readLines(s.folder + QStringLiteral("/dat/book"));
    ASSERT_EQ(shelf.size(), 30);
    EXPECT_TRUE(shelf[0].startsWith(QStringLiteral("11"))) << "the first book is marked read in the saved shelf";
}

TEST(LifeSimulator, FrequentRestartsMarkReadOnlyTheBooksHeFinished)
{
    // Closed two times an hour, often while he fetches or reads a book; the
    // run checks the shelf's read marks against the books finished.
    QTemporaryDir dir;
    SimulationSettings s;
    s.days = 1;
    s.seed = 11;
    s.restarts = 48;
    s.start = AtelierHarness::defaultStart();
    s.books = 60;
    s.pictures = QStringLiteral(ATELIER_DATA_DIR);
    const SimulationResult result = RunLife(s);
    EXPECT_TRUE(result.breach.isEmpty()) << result.breach.toStdString();
    EXPECT_EQ(result.restarts, 48);
    // The run must still get through more than ten books despite 48 restarts in one day.
    EXPECT_GT(result.booksRead, 10);
}

} // namespace
