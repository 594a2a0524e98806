/*
 * Exercises the game's start-up, restore and end through AtelierHarness with a controlled clock.
 * startAt moves the clock and starts the harness. Many tests first call saveClosedAtelier to leave
 * an atelier saved at a given moment, then start minutes or hours later and check the restored
 * GameState, the runner's activity and interval, the buttons and the pictures. Other cases break
 * the pictures, the data folder or the settings store and expect start to fail with a single
 * message and write nothing. The end button, a close request and a close during loading are
 * checked for whether they save.
 */
#include "app/startup.h"

#include "app/form1.h"
#include "app/main_window.h"
#include "platform/text_file.h"
#include "state/activities.h"
#include "state/persistence.h"
#include "support/atelier_fixture.h"
#include "support/file_traps.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class StartUpTest : public ::testing::Test {
protected:
    Atelier& startAt(DateTime moment)
    {
        // The clock moves before the start, so the elapsed time since the close is measured from
        // this moment.
        h.clock().jumpTo(moment);
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value; the atelier is returned even if the start fails.
        EXPECT_TRUE(h.start());
        return h.a();
    }

    AtelierHarness h;
};

TEST_F(StartUpTest, FirstRunShowsTheEmptyRoomAndWaitsForPorun)
{
    ASSERT_TRUE(h.start());
    Atelier& a = h.a();
    Form1& f = h.form();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ポルンのアトリエ"));
    EXPECT_EQ(f.size(), QSize(782, 600));
    EXPECT_FALSE(f.cmd_End->isEnabled());
    EXPECT_FALSE(f.cmd_Small->isEnabled());
    EXPECT_FALSE(f.cmd_call->isEnabled());
    EXPECT_TRUE(f.cmd_supply1->isEnabled());
    EXPECT_TRUE(f.cmd_Status->isEnabled());
    EXPECT_EQ(f.cmd_Small->geometry(), QRect(664, 168, 113, 25));
    EXPECT_EQ(a.core.g.Inroom, 0);
    EXPECT_EQ(a.core.runner.doing(), Doing::Out);
    // 100 is the runner's interval while he is out; while he is acting it is 10, as later tests
    // show.
    EXPECT_EQ(a.core.runner.interval(), 100);
    // On a first run the door picture must appear in the room at 20,186.
    EXPECT_EQ(a.stage.room.main.copy(20, 186, 45, 300), a.stage.room.door.copy(0, 0, 45, 300));
}

TEST_F(StartUpTest, AFirstFlagOutsideItsRangeReadsAsAFirstRun)
{
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 14, 0);
    // −3 and 2 lie just outside either end of the flag's 0 and 1.
    for (const char* stored : {"-3", "2"}) {
        h.saveClosedAtelier(closed, [](GameState&) {});
        {
            Atelier& a = h.create();
            // Only First_flag is overwritten after the closed save, and it is flushed before drop
            // so that the start reads it.
            a.core.settings.save(QStringLiteral("First_flag"), QString::fromLatin1(stored));
            a.core.settings.flush();
            h.drop();
        }
        Atelier& a = startAt(closed.addMinutes(2));
        EXPECT_EQ(a.core.g.First_flag, 0) << stored;
        // A rejected flag counts as a first run: he is out, at interval 100.
        EXPECT_EQ(a.core.g.Inroom, 0) << "he arrives for the first meeting: " << stored;
        EXPECT_EQ(a.core.runner.doing(), Doing::Out) << stored;
        EXPECT_EQ(a.core.runner.interval(), 100) << stored;
        h.drop();
    }
}

TEST_F(StartUpTest, BrokenInstallationStopsWithAMessageAndWritesNothing)
{
    struct Case {
        const char* what;
        std::function<void(AtelierHarness&)> breakIt;
        QString messageHas;
    };
    // Each case breaks one thing and names text the single message must contain: the missing
    // picture's path, or the data-folder error.
    const Case cases[] = {
        {"missing picture", [](AtelierHarness& x) { QFile::remove(x.dataFile(QStringLiteral("door"))); },
         QStringLiteral("/dat/door")},
        {"data folder blocked by a file",
         [](AtelierHarness& x) {
             QDir(x.appDir() + QStringLiteral("/dat")).removeRecursively();
             // A plain file with the data folder's name, so no folder can be made there.
             QFile blocker(x.appDir() + QStringLiteral("/dat"));
             blocker.open(QIODevice::WriteOnly);
         },
         QStringLiteral("データフォルダに書き込めません")},
    };
    for (const Case& c : cases) {
        AtelierHarness x;
        c.breakIt(x);
        EXPECT_FALSE(x.start()) << c.what;
        ASSERT_EQ(x.vp().desktop.messages.size(), 1u) << c.what;
        EXPECT_TRUE(x.vp().desktop.messages[0].text.contains(c.messageHas)) << c.what;
        // No url file and no Porun_temp setting after a failed start show that nothing was
        // written.
        EXPECT_FALSE(QFile::exists(x.dataFile(QStringLiteral("url")))) << c.what;
        EXPECT_EQ(
            x.a().core.settings.get(QStringLiteral("Porun_temp"), QStringLiteral("none")), QStringLiteral("none"));
    }
}

TEST_F(StartUpTest, UnwritableSettingsStoreStopsWithAMessage)
{
    QTemporaryDir blocked;
    // A plain file named config, used as the settings path so the store cannot create its folder
    // there.
    QFile blocker(blocked.filePath(QStringLiteral("config")));
    blocker.open(QIODevice::WriteOnly);
    blocker.close();
    QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("porun_atelier"));
    // The usual path is read before setPath so it can be put back; setPath affects the whole
    // process and would reach later tests.
    const QString usual = QFileInfo(probe.fileName()).absolutePath();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker.fileName());
    const bool started = h.start();
    // Restored before any check, so a failing check cannot leave the override in place.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, usual);
    EXPECT_FALSE(started);
    ASSERT_EQ(h.vp().desktop.messages.size(), 1u);
    EXPECT_TRUE(h.vp().desktop.messages[0].text.startsWith(QStringLiteral("設定を保存できません")));
    EXPECT_FALSE(QFile::exists(h.dataFile(QStringLiteral("keyword"))));
}

TEST_F(StartUpTest, PorunWaitsUntilTheNoticeOfWhatWasNotReadIsClosed)
{
    // A folder where the keywords belong cannot be read.
    ASSERT_TRUE(QDir().mkpath(h.dataFile(QStringLiteral("keyword"))));
    h.vp().desktop.boxesWait = true;
    // start reports false because the start-up is not over while the notice stays open.
    EXPECT_FALSE(h.start()) << "not over while the notice is open";
    Atelier& a = h.a();
    ASSERT_EQ(h.vp().desktop.messages.size(), 1u);
    EXPECT_TRUE(h.vp().desktop.messages[0].text.contains(QStringLiteral("keyword")));
    EXPECT_FALSE(a.core.startUpOver);
    EXPECT_EQ(a.core.runner.doing(), Doing::Idle);
    EXPECT_FALSE(a.core.timers.autosave_timer->isEnabled());
    // A minute of clock time with the notice open must not apply any scene.
    h.clock().runFor(60'000);
    EXPECT_EQ(a.core.life.AppliedScene, -1) << "no scene is applied behind the notice";

    // Closing the notice finishes the start-up: he goes out, autosave starts, and a scene is
    // applied.
    ASSERT_TRUE(h.vp().desktop.closeBox());
    EXPECT_TRUE(a.core.startUpOver);
    EXPECT_EQ(a.core.runner.doing(), Doing::Out);
    EXPECT_TRUE(a.core.timers.autosave_timer->isEnabled());
    EXPECT_NE(a.core.life.AppliedScene, -1);
}

TEST_F(StartUpTest, MissingDataFolderIsCreated)
{
    // Pictures included, so the start-up then stops at the first picture.
    QDir(h.appDir() + QStringLiteral("/dat")).removeRecursively();
    // The start still fails, but only after it has made dat again.
    EXPECT_FALSE(h.start());
    EXPECT_TRUE(QFileInfo(h.appDir() + QStringLiteral("/dat")).isDir());
    // The first message names back, the first picture looked for.
    EXPECT_TRUE(h.vp().desktop.messages.at(0).text.contains(QStringLiteral("/dat/back")));
}

TEST_F(StartUpTest, ActivityResumesAfterAShortClose)
{
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 14, 0);
    h.saveClosedAtelier(closed, [](GameState& g) {
        g.Act_no = ReadBookA;
        g.Book_idx = 2;
    });
    // Five minutes after the close is short enough for the reading to carry on.
    Atelier& a = startAt(closed.addMinutes(5));
    EXPECT_EQ(a.core.g.Act_no, ReadBookA);
    EXPECT_EQ(a.core.g.Book_idx, 2);
    // The position 480,410 and the interval 10 come with the resumed reading.
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410));
    EXPECT_EQ(a.core.runner.doing(), Doing::Acting);
    EXPECT_EQ(a.core.runner.interval(), 10);
    EXPECT_TRUE(h.form().cmd_call->isEnabled());
    EXPECT_TRUE(h.form().cmd_End->isEnabled());
    // The book is away from the shelf: its place shows the empty board.
    EXPECT_EQ(a.stage.room.main.copy(111, 228, 6, 34), a.stage.room.back.copy(111, 228, 6, 34));
}

TEST_F(StartUpTest, LongCloseEndsTheActivityOrSendsPorunOut)
{
    int out = 0, in = 0;
    // Twenty-four seeds sample the random choice both ways; staying in must come up more often
    // than going out, and going out at least once.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        AtelierHarness x(AtelierHarness::defaultStart(), seed);
        const DateTime closed = AtelierHarness::at(2026, 6, 15, 14, 0);
        x.clock().jumpTo(closed);
        {
            Atelier& a = x.create();
            LoadGameState(a.core);
            // First_flag is set both in the stored settings and in the state before SaveGameState,
            // so the saved atelier is not a first run.
            a.core.settings.save(QStringLiteral("First_flag"), QStringLiteral("1"));
            a.core.g.First_flag = 1;
            a.core.g.Inroom = 1;
            a.core.g.Act_no = ReadBookB;
            a.core.g.Book_idx = 2;
            a.core.g.Act_start = closed;
            SaveGameState(a.core, 1);
        }
        // Two hours after the close is too long for the reading to carry on.
        x.clock().jumpTo(closed.addMinutes(120));
        ASSERT_TRUE(x.start());
        const GameState& g = x.a().core.g;
        EXPECT_EQ(g.Shelf[2].read, 0) << "not finished: back unread, to be read again";
        EXPECT_EQ(g.ShelfReadCount, 0) << "counted only when the book is finished";
        EXPECT_NE(g.Book_idx, 2);
        if (g.Inroom == 1) {
            ++in;
            EXPECT_EQ(x.a().core.runner.doing(), Doing::Walking) << "a new activity was chosen";
            EXPECT_NE(g.Act_no, ReadBookB);
        } else {
            ++out;
            EXPECT_EQ(x.a().core.runner.doing(), Doing::Out);
            EXPECT_GE(g.Out_Interval, 10);
            EXPECT_LE(g.Out_Interval, 300);
            // Out_Interval must lie from 10 to 300 and be a multiple of 10.
            EXPECT_EQ(g.Out_Interval % 10, 0);
        }
    }
    EXPECT_GT(in, out);
    EXPECT_GT(out, 0);
}

TEST_F(StartUpTest, SleepEndsAfterTwoHourBoundaries)
{
    // Falls asleep at 23:50, so the first hour boundary is ten minutes later, at 0:00, and the
    // second is at 1:00.
    const DateTime fellAsleep = AtelierHarness::at(2026, 6, 15, 23, 50);
    struct Case {
        DateTime restart;
        bool stillAsleep;
    };
    // Asleep 66 minutes past one boundary; awake as the second is crossed.
    for (const Case& c : {Case{AtelierHarness::at(2026, 6, 16, 0, 40), true},
                          Case{AtelierHarness::at(2026, 6, 16, 0, 56), true},
                          Case{AtelierHarness::at(2026, 6, 16, 1, 0), false}}) {
        h.saveClosedAtelier(fellAsleep, [&](GameState& g) {
            g.Act_no = SleepInBed;
            g.Act_start = fellAsleep;
        });
        Atelier& a = startAt(c.restart);
        // One time in eight he went out meanwhile; the chance drawn at these
        // moments keeps him in, so that his sleep is what is checked.
        ASSERT_EQ(a.core.g.Inroom, 1) << c.restart.isoText().toStdString();
        // He still counts as asleep only if the activity is still sleeping and the runner is
        // acting; a restart at 1:00 has crossed both boundaries.
        EXPECT_EQ(a.core.g.Act_no == SleepInBed && a.core.runner.doing() == Doing::Acting, c.stillAsleep)
            << c.restart.isoText().toStdString();
    }
}

TEST_F(StartUpTest, SeasonalItemOfAPastMonthIsGone)
{
    struct Case {
        int item;
        DateTime restart;
        int kept;
        bool chime;
    };
    // Item 7, saved in July, is gone on 1 August; item 8 is kept on 20 August, and only then does
    // fu_timer run.
    for (const Case& c : {Case{7, AtelierHarness::at(2026, 8, 1, 10, 0), 0, false},
                          Case{8, AtelierHarness::at(2026, 8, 20, 10, 0), 8, true}}) {
        // Closed on 31 July, so both restarts fall in the following month.
        h.saveClosedAtelier(AtelierHarness::at(2026, 7, 31, 20, 0), [&](GameState& g) { g.Resent_SItem = c.item; });
        Atelier& a = startAt(c.restart);
        EXPECT_EQ(a.core.g.Resent_SItem, c.kept);
        EXPECT_EQ(a.core.timers.fu_timer->isEnabled(), c.chime);
    }
}

TEST_F(StartUpTest, SmallModeAndTheLanternComeBack)
{
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 21, 0);
    h.saveClosedAtelier(closed, [](GameState& g) {
        g.Small_mode = 1;
        g.Item_cnt[7] = 1;
        g.Light = 1;
    });
    // Two minutes after the close, small mode, its size and button text come back, along with
    // small_timer and Light_timer.
    Atelier& a = startAt(closed.addMinutes(2));
    EXPECT_EQ(a.core.g.Small_mode, 1);
    EXPECT_EQ(h.form().size(), Form1::kSmallSize);
    EXPECT_EQ(h.form().cmd_Small->text(), QStringLiteral("元に戻す"));
    EXPECT_FALSE(h.form().cmd_call->isVisible());
    EXPECT_TRUE(a.core.timers.small_timer->isEnabled());
    EXPECT_TRUE(a.core.timers.Light_timer->isEnabled());
    // Leaving small mode brings back the normal size, puts the room view at 0,0 and stops
    // small_timer.
    cmd_Small_Click(a.core);
    EXPECT_EQ(h.form().size(), Form1::kNormalSize);
    EXPECT_EQ(h.form().main->pos(), QPoint(0, 0));
    EXPECT_FALSE(a.core.timers.small_timer->isEnabled());
}

TEST_F(StartUpTest, SmallViewFollowsPorunOrTheActivity)
{
    ASSERT_TRUE(h.start());
    Atelier& a = h.a();
    struct Case {
        bool acting;
        int act;
        QPoint position, view;
    };
    // In the first four cases the view is offset by the negated distance of the position from
    // 120,320 (480,490 gives −360,−170), limited to −500,−255; the later cases expect their own
    // places.
    const Case cases[] = {
        {false, 0, {120, 320}, {0, 0}},       {false, 0, {480, 490}, {-360, -170}},
        {false, 0, {700, 890}, {-500, -255}}, {false, 0, {480, 930}, {-360, -255}},
        {true, 5, {480, 410}, {-490, -150}},  {true, 15, {80, 490}, {0, -300}},
        {false, 10, {320, 490}, {-170, -210}},
    };
    for (const Case& c : cases) {
        a.core.g.Act_no = c.act;
        a.core.g.RoomPosition = c.position;
        // act(1000) leaves the runner acting and stop() leaves it not acting, which each case sets
        // before the view is placed.
        if (c.acting)
            a.core.runner.act(1000);
        else
            a.core.runner.stop();
        UpdateSmallView(a.core);
        EXPECT_EQ(h.form().main->pos(), c.view) << c.act << " at " << c.position.x() << "," << c.position.y();
    }
}

TEST_F(StartUpTest, EndSavesAndAutosaveKeepsTheRunningState)
{
    // Porun is out on a long outing, so ten minutes pass quietly.
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 14, 0);
    h.saveClosedAtelier(closed, [&](GameState& g) {
        g.Inroom = 0;
        g.Act_no = LeaveRoom;
        g.Out_Interval = 300;
        g.Act_end[LeaveRoom] = closed;
    }, 1);
    Atelier& a = startAt(closed.addMinutes(1));
    // Changed after the start: after ten minutes the settings hold Food_cnt 33 but Act_no 0, while
    // the running state still says ReturnBook.
    a.core.g.Act_no = ReturnBook;
    a.core.g.Food_cnt = 33;
    h.clock().runFor(10 * 60 * 1000);
    EXPECT_EQ(a.core.g.Act_no, ReturnBook);
    EXPECT_EQ(a.core.settings.get(QStringLiteral("Act_no"), {}), QStringLiteral("0"));
    EXPECT_EQ(a.core.settings.get(QStringLiteral("Food_cnt"), {}), QStringLiteral("33"));
    EXPECT_FALSE(h.ended());
    a.core.g.Food_cnt = 44;
    // The end saves again, so 44 replaces 33, and the runner goes idle.
    cmd_End_Click(a);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(a.core.runner.doing(), Doing::Idle);
    EXPECT_EQ(a.core.settings.get(QStringLiteral("Food_cnt"), {}), QStringLiteral("44"));
}

TEST_F(StartUpTest, CloseRequestSavesAndEndsLikeTheEndButton)
{
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 14, 0);
    h.saveClosedAtelier(closed, [&](GameState& g) {
        g.Inroom = 0;
        g.Act_no = 15;
        g.Out_Interval = 300;
        g.Act_end[15] = closed;
    }, 1);
    Atelier& a = startAt(closed.addMinutes(1));
    a.core.g.Food_cnt = 55;
    // close() returns false, yet the game ends and saves Food_cnt 55, as the end button does.
    EXPECT_FALSE(h.form().close());
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(a.core.runner.doing(), Doing::Idle);
    EXPECT_EQ(a.core.settings.get(QStringLiteral("Food_cnt"), {}), QStringLiteral("55"));
}

TEST_F(StartUpTest, CloseRequestWhileTheAtelierLoadsEndsWithoutASave)
{
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 14, 0);
    h.saveClosedAtelier(closed, [](GameState& g) { g.Food_cnt = 12; });
    Atelier& a = h.create();
    // LoadGameState alone leaves the start-up unfinished, so the close must not save the 55 and
    // the stored 12 stays.
    LoadGameState(a.core); // loaded, but the start-up is not over
    a.core.g.Food_cnt = 55;
    EXPECT_FALSE(h.form().close());
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(a.core.settings.get(QStringLiteral("Food_cnt"), {}), QStringLiteral("12"));
}

TEST_F(StartUpTest, TheWindowComesUpInItsSavedPlaceAndSizeBeforeTheRoomIsDrawn)
{
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 21, 0);
    h.saveClosedAtelier(closed, [](GameState& g) { g.Small_mode = 1; });
    SettingsStore& stored = h.create().core.settings;
    stored.save(QStringLiteral("WinL"), QStringLiteral("1500"));
    stored.save(QStringLiteral("WinT"), QStringLiteral("3000"));
    // The stored place is 1500,3000, yet the window must come up at 100,200, so a stored place is
    // not used as it is.
    ASSERT_FALSE(stored.flush());
    h.clock().jumpTo(closed.addMinutes(2));
    Atelier& a = h.create();
    Form1& f = h.form();
    ShowMainWindow(a, f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.size(), Form1::kSmallSize);
    EXPECT_EQ(f.pos(), QPoint(100, 200));
    // The room picture is still null, so the window was shown before any picture was loaded.
    EXPECT_TRUE(a.stage.room.main.isNull()) << "shown before anything is loaded";
    // Finishing the start-up afterwards must keep the size and place already shown.
    ASSERT_TRUE(AtelierHarness::startUp(a));
    EXPECT_EQ(f.size(), Form1::kSmallSize);
    EXPECT_EQ(f.pos(), QPoint(100, 200));
    EXPECT_EQ(a.core.g.Small_mode, 1);
}

// Settings that are there but cannot be read are no new atelier: the start
// says which file and why, and ends without the first meeting and without
// writing anything.
TEST_F(StartUpTest, SettingsThatCannotBeReadEndTheStartAndAreLeftAsTheyAre)
{
    h.saveClosedAtelier(AtelierHarness::at(2026, 6, 15, 9, 0), [](GameState& g) { g.Food_cnt = 44; });
    const QString file = h.create().core.settings.location();
    const QByteArray saved = bytesOf(file);
    h.drop();
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a named pipe", [&] { ::mkfifo(QFile::encodeName(file).constData(), 0644); }},
        {"a folder", [&] { QDir().mkpath(file); }},
        {"larger than any settings file",
         [&] {
             putBytes(file, saved);
             QFile big(file);
             ASSERT_TRUE(big.open(QIODevice::ReadWrite));
             big.resize(20 * 1024 * 1024);
         }},
        {"damaged", [&] { putBytes(file, "[General\n\x01\x02\n"); }},
    };
    for (const auto& c : cases) {
        // Both removes together clear what the last case left, whether a file, a pipe or a folder.
        QFile::remove(file);
        QDir(file).removeRecursively();
        c.make();
        const QFileInfo before(file);
        // Only a small regular file has its bytes kept; the pipe, the folder and the 20 MiB file
        // are compared by type, size and time.
        const QByteArray content = before.isFile() && before.size() < 1024 ? bytesOf(file) : QByteArray();
        h.vp().desktop.messages.clear();
        EXPECT_FALSE(h.start()) << c.what;
        const auto& messages = h.vp().desktop.messages;
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("アトリエを開けませんでした"))) << c.what;
        EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(file))) << c.what;
        h.drop();
        const QFileInfo after(file);
        EXPECT_EQ(after.isDir(), before.isDir()) << c.what;
        EXPECT_EQ(after.size(), before.size()) << c.what;
        // An unchanged modification time shows that the failed start wrote nothing to the file.
        EXPECT_EQ(after.lastModified(), before.lastModified()) << c.what;
        if (!content.isEmpty()) {
            EXPECT_EQ(bytesOf(file), content) << c.what;
        }
    }
    QDir(file).removeRecursively();
    // The saved bytes are put back, so the start succeeds and must load the saved Food_cnt of 44.
    putBytes(file, saved);
    ASSERT_TRUE(h.start());
    EXPECT_EQ(h.a().core.g.Food_cnt, 44) << "the atelier as it was saved";
}

} // namespace
