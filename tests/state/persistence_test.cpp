/*
 * Exercises loading and saving the atelier's game state through AtelierHarness. Each create()
 * gives a new Atelier over the same data folder, so one atelier's save is what the next one's
 * LoadGameState reads. Tests cover data-file lookup, the defaults of a fresh atelier, a round trip
 * of every field, how damaged or out-of-range stored values are replaced, the book file's line
 * format, which fields SaveGameState stores differently from the running state while leaving that
 * state as it is, and the reset command with its dialogs.
 */
#include "state/day_counts.h"
#include "state/persistence.h"

#include "app/form1.h"
#include "platform/text_file.h"
#include "state/headless_screen.h"
#include "state/settings_fields.h"
#include "support/atelier_fixture.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Persistence : public ::testing::Test {
protected:
    // A new atelier in the same folder reads what the last one saved.
    Atelier& loaded()
    {
        Atelier& a = h.create();
        // The caller gets an atelier whose state came only from what is on disk.
        LoadGameState(a.core);
        return a;
    }
    void store(const QString& key, const QString& value)
    {
        Atelier& a = h.create();
        // Written through a throwaway atelier; flush() puts the value on disk so the next loaded()
        // sees it.
        a.core.settings.save(key, value);
        a.core.settings.flush();
    }
    // Writes the raw lines of the book file, bypassing SaveGameState, to test how loading reads
    // them.
    void writeBookFile(const QStringList& lines) { textfile::writeLines(h.dataFile(QStringLiteral("book")), lines); }

    AtelierHarness h;
};

TEST_F(Persistence, DataFilesAreFoundInAnyCaseButNeverByPattern)
{
    Atelier& a = h.create();
    const QString folder = a.core.DataDir;
    // The file is created with a capital B so lookups by other cases have something to match.
    QFile book(folder + QStringLiteral("Book"));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    struct Case {
        const char* name;
        QString path;
    };
    // "BOOK" resolves to the existing "Book", while names holding *, ? or [ ] come back as given
    // rather than matching it as a pattern.
    for (const Case& c : {Case{"Book", folder + QStringLiteral("Book")}, Case{"BOOK", folder + QStringLiteral("Book")},
                          Case{"B*", folder + QStringLiteral("B*")}, Case{"Boo?", folder + QStringLiteral("Boo?")},
                          Case{"[Bb]ook", folder + QStringLiteral("[Bb]ook")}})
        EXPECT_EQ(a.core.dataPath(QString::fromLatin1(c.name)), c.path) << c.name;
}

TEST_F(Persistence, FreshAtelierHasTheDefaultsAndItsFiles)
{
    const GameState& g = loaded().core.g;
    EXPECT_EQ(g.ShelfCount, 3);
    EXPECT_EQ(g.Shelf[1].title, QStringLiteral("ガルドリア"));
    EXPECT_EQ(g.Shelf[2].genre, 4);
    EXPECT_EQ(g.Shelf[3].title, QStringLiteral("ポルンにゾッコン"));
    EXPECT_EQ(g.Food_cnt, 10);
    EXPECT_EQ(g.Sozai_cnt[4], 10);
    EXPECT_EQ(g.Sozai_cnt[5], 0);
    EXPECT_EQ(g.Porun_temp, 10);
    EXPECT_EQ(g.Inroom, 0);
    // A fresh atelier's activity end times start at the clock's present moment.
    EXPECT_EQ(g.Act_end[8], h.clock().now());
    EXPECT_FALSE(g.Feeds[1].RDF_url.isEmpty());
    for (const char* name : {"url", "word", "treasure", "picture", "keyword"})
        EXPECT_TRUE(QFile::exists(h.dataFile(QString::fromLatin1(name)))) << name;
    EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("keyword"))).size(), 10);
    EXPECT_TRUE(g.Keywords[8].startsWith(QStringLiteral("射殺,")));
    // The book file is written only by a save, so a fresh load leaves it absent.
    EXPECT_FALSE(QFile::exists(h.dataFile(QStringLiteral("book"))));
}

TEST_F(Persistence, EveryFieldSurvivesSaveAndLoad)
{
    Atelier& a = loaded();
    GameState& g = a.core.g;
    const DateTime moment = AtelierHarness::at(2026, 5, 4, 3, 2, 1);
    g.Porun_temp = 3; g.Porun_love = 1234; g.Porun_level = 1002; g.Porun_cook = 9;
    // The name holds @, =, a comma and a quote, characters a settings file could take as syntax,
    // to check they round-trip.
    g.User_nm = QStringLiteral("ゆう@=,\"x"); g.Full_flag = 1; g.Book_total = 77;
    g.Last_book = QStringLiteral("最後の本"); g.Favorite_book = QStringLiteral("好きな本");
    g.Food_cnt = 42;
    for (int n = 1; n <= 15; ++n) g.Sozai_cnt[size_t(n)] = n + 80;
    for (int n = 1; n <= 9; ++n) g.Item_cnt[size_t(n)] = n % 2;
    g.Resent_Item = 7; g.Resent_SItem = 6; g.Talk_SItem = 5; g.Light = 1; g.Diary_view = 1; g.Wopen = 1;
    g.First_flag = 1; g.Inroom = 1; g.Act_no = 9; g.Act_start = moment;
    for (int n = 1; n <= 18; ++n) g.Act_end[size_t(n)] = moment.addMinutes(n);
    g.Out_Interval = 290; g.Book_idx = 2; g.LightOff_cnt = 4; g.Message_speed = 3; g.Sound_use = 0;
    g.Small_mode = 1; g.URL_timeout = 999;
    g.Feeds[2].RDF_url = QStringLiteral("http://example.org/feed.rdf");
    g.Feeds[2].RDF_Title = QStringLiteral("寄り道");
    g.Feeds[2].RDF_Last_read = moment;
    g.Diary_date = moment.addMinutes(-1440);
    // A diary line ending in CR LF must come back with its line break intact.
    g.Diary_line[0] = QStringLiteral("本\r\n");
    g.Diary_line[2] = QStringLiteral("マジックハンド、");
    for (int n = 0; n <= 16; ++n) g.Diary_val[size_t(n)] = 100 + n;
    g.Shelf[2] = {5, 1, QStringLiteral("読んだ本")};
    // The second argument 0 asks for no activity to be kept beyond what
    // ShutdownDropsTransitionalActivities shows; notSaved reports a failed save.
    ASSERT_FALSE(SaveGameState(a.core, 0).notSaved);
    // The next load drops this atelier with its state.
    const GameState saved = g;

    const GameState& r = loaded().core.g;
    EXPECT_EQ(r.Porun_temp, 3); EXPECT_EQ(r.Porun_love, 1234); EXPECT_EQ(r.Porun_level, 1002); EXPECT_EQ(r.Porun_cook, 9);
    EXPECT_EQ(r.User_nm, saved.User_nm); EXPECT_EQ(r.Full_flag, 1); EXPECT_EQ(r.Book_total, 77);
    EXPECT_EQ(r.Last_book, saved.Last_book); EXPECT_EQ(r.Favorite_book, saved.Favorite_book); EXPECT_EQ(r.Food_cnt, 42);
    EXPECT_EQ(r.Sozai_cnt, saved.Sozai_cnt); EXPECT_EQ(r.Item_cnt, saved.Item_cnt);
    EXPECT_EQ(r.Resent_Item, 7); EXPECT_EQ(r.Resent_SItem, 6); EXPECT_EQ(r.Talk_SItem, 5);
    EXPECT_EQ(r.Light, 1); EXPECT_EQ(r.Diary_view, 1); EXPECT_EQ(r.Wopen, 1); EXPECT_EQ(r.Inroom, 1);
    EXPECT_EQ(r.Act_no, 9); EXPECT_EQ(r.Act_start, moment); EXPECT_EQ(r.Act_end, saved.Act_end);
    EXPECT_EQ(r.Out_Interval, 290); EXPECT_EQ(r.Book_idx, 2); EXPECT_EQ(r.LightOff_cnt, 4);
    EXPECT_EQ(r.Message_speed, 3); EXPECT_EQ(r.Sound_use, 0); EXPECT_EQ(r.Small_mode, 1); EXPECT_EQ(r.URL_timeout, 999);
    EXPECT_EQ(r.Feeds[2].RDF_url, saved.Feeds[2].RDF_url); EXPECT_EQ(r.Feeds[2].RDF_Title, saved.Feeds[2].RDF_Title);
    EXPECT_EQ(r.Feeds[2].RDF_Last_read, moment);
    EXPECT_EQ(r.Diary_date, saved.Diary_date); EXPECT_EQ(r.Diary_line, saved.Diary_line); EXPECT_EQ(r.Diary_val, saved.Diary_val);
    // ShelfReadCount 1 comes from Shelf[2] being marked read; the other two books are unread.
    EXPECT_EQ(r.ShelfCount, 3); EXPECT_EQ(r.ShelfReadCount, 1);
    EXPECT_EQ(r.Shelf[2].title, QStringLiteral("読んだ本")); EXPECT_EQ(r.Shelf[2].genre, 5);
    // Each book line is the genre digit, the read digit, then the title: Shelf[2] = {5, 1, ...}
    // becomes "51" followed by its title.
    EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("book"))),
              (QStringList{QStringLiteral("10ガルドリア"), QStringLiteral("51読んだ本"), QStringLiteral("10ポルンにゾッコン")}));
}

TEST_F(Persistence, UnreadableOrDamagedSettingsReadAsTheirDefaults)
{
    struct Case {
        const char* key;
        const char* stored;
        int GameState::*field;
        int expected;
    };
    // "7.5" reads as 8 and "6.5" as 6, so halves round to the even neighbour; "abc", "" and
    // "1e400" fall back to the default, and " 4 " is trimmed to 4.
    const Case cases[] = {
        {"Porun_temp", "abc", &GameState::Porun_temp, 10},
        {"Porun_temp", "7.5", &GameState::Porun_temp, 8},
        {"Porun_temp", "6.5", &GameState::Porun_temp, 6},
        {"Message_speed", "", &GameState::Message_speed, 2},
        {"Food_cnt", "99999", &GameState::Food_cnt, 10},
        {"Sound_use", "1e400", &GameState::Sound_use, 1},
        {"Porun_cook", " 4 ", &GameState::Porun_cook, 4},
        // Inside the 16-bit range, outside the field's own.
        {"Inroom", "3", &GameState::Inroom, 0},
        {"Light", "5", &GameState::Light, 0},
        {"Porun_love", "-5", &GameState::Porun_love, 0},
        {"Porun_temp", "21", &GameState::Porun_temp, 10},
        {"Porun_level", "1006", &GameState::Porun_level, 0},
        {"Porun_level", "1005", &GameState::Porun_level, 1005},
        {"Porun_cook", "0", &GameState::Porun_cook, 1},
        {"Act_no", "99", &GameState::Act_no, 0},
        {"Act_no", "37", &GameState::Act_no, 37},
        {"Message_speed", "-1", &GameState::Message_speed, 2},
        {"Out_Interval", "301", &GameState::Out_Interval, 0},
        {"Out_Interval", "15", &GameState::Out_Interval, 0},
        {"Out_Interval", "290", &GameState::Out_Interval, 290},
        {"URL_timeout", "0", &GameState::URL_timeout, 20},
        {"Resent_SItem", "13", &GameState::Resent_SItem, 0},
        {"Sound_use", "2", &GameState::Sound_use, 1},
        {"Food_cnt", "100", &GameState::Food_cnt, 10},
    };
    for (const Case& c : cases) {
        store(QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
        EXPECT_EQ(loaded().core.g.*c.field, c.expected) << c.key << "=" << c.stored;
    }
    // An unparseable start time reads as an empty DateTime, while an impossible end date (30
    // February) reads as the present.
    store(QStringLiteral("Act_start"), QStringLiteral("last Tuesday"));
    EXPECT_EQ(loaded().core.g.Act_start, DateTime());
    store(QStringLiteral("Act_end3"), QStringLiteral("2026-02-30 10:00:00"));
    EXPECT_EQ(loaded().core.g.Act_end[3], h.clock().now());
}

TEST_F(Persistence, OutOfRangeValuesAreBroughtBack)
{
    // Unlike the fields above, a material count over its range is clamped to 99 rather than reset.
    store(QStringLiteral("Sozai_cnt5"), QStringLiteral("150"));
    EXPECT_EQ(loaded().core.g.Sozai_cnt[5], 99);
    for (const char* book : {"3", "4", "-1", "30000"}) {
        store(QStringLiteral("Book_idx"), QString::fromLatin1(book));
        // Only 3 is kept of these; 4, -1 and 30000 read as 0.
        EXPECT_EQ(loaded().core.g.Book_idx, std::string(book) == "3" ? 3 : 0) << book;
    }
    // The window is centred when its stored place lies off the screen
    // (1280 x 1024 pixels here; the window is 782 x 600).
    for (const char* winL : {"-500", "99999999", "x"}) {
        store(QStringLiteral("WinL"), QString::fromLatin1(winL));
        Atelier& a = loaded();
        // WinL is stored at 15 units per pixel: centring gives x = (1280 - 782) / 2 = 249 pixels,
        // stored as 249 * 15 = 3735.
        EXPECT_EQ(a.core.g.WinL, (1280 - 782) * 15 / 2) << winL;
        EXPECT_EQ(h.form().x(), (1280 - 782) / 2) << winL;
    }
}

TEST_F(Persistence, ASavedPlaceIsKeptOnlyWhereTheWholeWindowIsOnOneScreen)
{
    // Two screens side by side; the window is 782 x 600.
    h.vp().desktop.areas = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    // (249, 212): the place a rejected position falls back to, on the first screen.
    const QPoint centred((1280 - 782) / 2, (1024 - 600) / 2);
    struct Case {
        const char* what;
        QPoint saved, shown;
    };
    // The lower right case fits exactly (498 + 782 = 1280, 424 + 600 = 1024); the second screen
    // case fits because 1300 + 782 <= 3200 and 300 + 600 <= 1080; across both fails since 1000 +
    // 782 > 1280.
    const Case cases[] = {
        {"on the first screen", {100, 200}, {100, 200}},
        {"in its lower right corner", {1280 - 782, 1024 - 600}, {1280 - 782, 1024 - 600}},
        {"32 pixels past its lower edge", {100, 1024 - 600 + 32}, centred},
        {"below the first screen, on none", {0, 1080}, centred},
        {"on the second screen", {1300, 300}, {1300, 300}},
        {"across both screens", {1000, 300}, centred},
        {"off the left edge", {-100, 200}, centred},
    };
    for (const Case& c : cases) {
        // Saved pixel positions are written in the stored unit, 15 per pixel.
        store(QStringLiteral("WinL"), QString::number(c.saved.x() * 15));
        store(QStringLiteral("WinT"), QString::number(c.saved.y() * 15));
        Atelier& a = loaded();
        EXPECT_EQ(h.form().pos(), c.shown) << c.what;
        EXPECT_EQ(QPoint(a.core.g.WinL, a.core.g.WinT), c.shown * 15) << c.what;
    }
}

TEST_F(Persistence, DamagedSlotsAndNamesReadAsTheirDefaults)
{
    struct Slot {
        const char* key;
        const char* stored;
        std::function<int(const GameState&)> read;
        int expected;
    };
    // The default depends on the slot: a damaged Sozai_cnt1 reads as 10 but Sozai_cnt9 as 0, and
    // RDF_cnt above 10 reads as 0.
    const Slot damaged[] = {
        {"Sozai_cnt1", "-100", [](const GameState& g) { return g.Sozai_cnt[1]; }, 10},
        {"Sozai_cnt9", "-1", [](const GameState& g) { return g.Sozai_cnt[9]; }, 0},
        {"Item_cnt3", "2", [](const GameState& g) { return g.Item_cnt[3]; }, 0},
        {"Diary_val4", "-3", [](const GameState& g) { return g.Diary_val[4]; }, 0},
        {"RDF_cnt2", "11", [](const GameState& g) { return g.Feeds[2].RDF_cnt; }, 0},
    };
    for (const char* first : {"-3", "2", "1.5"}) {
        store(QStringLiteral("First_flag"), QString::fromLatin1(first));
        // First_flag is read straight through loadNumberField: only 1 survives, and -3, 2 and 1.5
        // all read as 0.
        EXPECT_EQ(settingsfield::loadNumberField(h.create().core.settings, QStringLiteral("First_flag")), 0) << first;
    }
    store(QStringLiteral("First_flag"), QStringLiteral("1"));
    EXPECT_EQ(settingsfield::loadNumberField(h.create().core.settings, QStringLiteral("First_flag")), 1);
    for (const Slot& c : damaged) {
        store(QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
        EXPECT_EQ(c.read(loaded().core.g), c.expected) << c.key << "=" << c.stored;
    }
    // The day's lists are bounded, so the settings file cannot grow with them.
    store(QStringLiteral("Diary_line0"), QString(kLongestDayList + 1, u'本'));
    EXPECT_EQ(loaded().core.g.Diary_line[0], QString());
    // An eleven-character name is dropped to empty; the ten-character one below is kept, so ten is
    // the longest accepted.
    store(QStringLiteral("User_nm"), QStringLiteral("十一文字の長すぎる名前"));
    EXPECT_EQ(loaded().core.g.User_nm, QString());
    store(QStringLiteral("User_nm"), QStringLiteral("十文字ちょうどの名前"));
    EXPECT_EQ(loaded().core.g.User_nm, QStringLiteral("十文字ちょうどの名前"));
}

TEST_F(Persistence, MomentsLaterThanThePresentReadAsThePresent)
{
    const DateTime now = h.clock().now();
    const DateTime past = AtelierHarness::at(2026, 6, 14, 9, 30);
    const DateTime future = AtelierHarness::at(2099, 1, 1, 0, 0);
    Atelier& a = loaded();
    a.core.g.Act_start = future;
    a.core.g.Act_end[5] = future;
    a.core.g.Act_end[6] = past;
    a.core.g.Diary_date = future;
    a.core.g.Feeds[2].RDF_Last_read = future;
    // The future moments are saved as they are; what the test checks is that after the save and a
    // reload they read as the present, while the past end time is kept.
    SaveGameState(a.core, 0);
    const GameState& g = loaded().core.g;
    EXPECT_EQ(g.Act_start, now);
    EXPECT_EQ(g.Act_end[5], now);
    EXPECT_EQ(g.Act_end[6], past);
    EXPECT_EQ(g.Diary_date, now);
    EXPECT_EQ(g.Feeds[2].RDF_Last_read, now);
}

TEST_F(Persistence, BookLinesLoadByTheirFirstTwoCharacters)
{
    writeBookFile({QStringLiteral("10ガルドリア"), QString(), QStringLiteral("21"), QStringLiteral("91上の棚"),
                   QStringLiteral("01下の棚"), QStringLiteral("本のタイトル"), QStringLiteral("3")});
    const GameState& g = loaded().core.g;
    struct Expected {
        int genre, read;
        const char* title;
    };
    // The empty line is skipped, so seven lines give six books. "21" has no title and gets the
    // default one; genre 9 reads as 6 and genre 0 as 1; a line whose first character is not a
    // digit, or that is one character long, is all title with genre 1 and unread. The read books
    // are the second, third and fourth, so ShelfReadCount is 3.
    const Expected expected[] = {{1, 0, "ガルドリア"}, {2, 1, "無題"}, {6, 1, "上の棚"}, {1, 1, "下の棚"},
                                 {1, 0, "本のタイトル"}, {1, 0, "3"}};
    ASSERT_EQ(g.ShelfCount, 6);
    for (int i = 0; i < 6; ++i) {
        const BookRecord& b = g.Shelf[size_t(i + 1)];
        EXPECT_EQ(b.genre, expected[i].genre) << i;
        EXPECT_EQ(b.read, expected[i].read) << i;
        EXPECT_EQ(b.title, QString::fromUtf8(expected[i].title)) << i;
    }
    EXPECT_EQ(g.ShelfReadCount, 3);
}

TEST_F(Persistence, EmptiedShelfStaysEmpty)
{
    Atelier& a = loaded();
    a.core.g.ShelfCount = 0;
    SaveGameState(a.core, 0);
    // An emptied shelf is saved as a book file with one empty line, and reloads as zero books
    // rather than the three defaults.
    EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("book"))), QStringList{QString()});
    EXPECT_EQ(loaded().core.g.ShelfCount, 0);
}

TEST_F(Persistence, OverfullBookFileIsCutWhereTheShelfFills)
{
    // 4 x 30 spines stand 80 to a row; the 80th of the top row, book 320,
    // ends within 10 pixels of the shelf's end.
    writeBookFile(QStringList(400, QStringLiteral("10本")));
    Atelier& a = loaded();
    // Cutting the shelf also sets Full_flag.
    EXPECT_EQ(a.core.g.Full_flag, 1);
    EXPECT_EQ(a.core.g.ShelfCount, 320);
    SaveGameState(a.core, 0);
    EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("book"))).size(), 320);
}

TEST_F(Persistence, ShutdownDropsTransitionalActivities)
{
    struct Case {
        int act, keep, stored;
    };
    // Each case is {activity, keep argument, stored activity}: 12 is stored as 0 unless keep is 1,
    // 18 and 9 are stored as they are, and 37 is stored as 0.
    for (const Case& c : {Case{12, 0, 0}, Case{12, 1, 12}, Case{18, 0, 18}, Case{9, 0, 9}, Case{37, 0, 0}}) {
        Atelier& a = loaded();
        a.core.g.Act_no = c.act;
        SaveGameState(a.core, c.keep);
        // Only the stored copy changes; the running state keeps its activity.
        EXPECT_EQ(a.core.g.Act_no, c.act) << "the running state keeps its activity: " << c.act << "/" << c.keep;
        EXPECT_EQ(loaded().core.g.Act_no, c.stored) << c.act << "/" << c.keep;
    }
}

TEST_F(Persistence, SavingLeavesTheRunningStateAsItIs)
{
    Atelier& a = loaded();
    a.core.g.Act_no = 12;
    a.core.g.First_flag = 0;
    a.core.g.Inroom = 1;
    a.core.g.WinL = 123;
    const GameState before = a.core.g;
    SaveGameState(a.core, 0);
    EXPECT_EQ(a.core.g.Act_no, before.Act_no);
    EXPECT_EQ(a.core.g.Inroom, before.Inroom);
    EXPECT_EQ(a.core.g.WinL, before.WinL);
    // Each save also records kSaveFormat under Save_format.
    EXPECT_EQ(a.core.settings.get(QStringLiteral("Save_format"), {}), QString::number(kSaveFormat));
}

TEST_F(Persistence, ASeasonalItemStillToBeHungIsSavedAsSetUp)
{
    struct Case {
        int pending, shown, stored;
    };
    // Each case is {pending, shown, stored}: a pending seasonal item is stored in place of the one
    // shown, and with nothing pending the shown one is stored.
    for (const Case& c : {Case{8, 0, 8}, Case{6, 3, 6}, Case{0, 3, 3}}) {
        Atelier& a = loaded();
        a.core.life.PendingSeasonal = c.pending;
        a.core.g.Resent_SItem = c.shown;
        SaveGameState(a.core, 0);
        EXPECT_EQ(a.core.life.PendingSeasonal, c.pending) << "the running chain still hangs it";
        EXPECT_EQ(a.core.g.Resent_SItem, c.shown);
        EXPECT_EQ(loaded().core.g.Resent_SItem, c.stored) << c.pending << "/" << c.shown;
    }
}

TEST_F(Persistence, PorunMovesInOnlyWithTheFirstMeeting)
{
    for (int met : {0, 1}) {
        Atelier& a = loaded();
        a.core.g.First_flag = met;
        a.core.g.Inroom = 1;
        SaveGameState(a.core, 0);
        EXPECT_EQ(a.core.g.Inroom, 1) << "the running state keeps him in the room";
        // Whatever Inroom is while running, the stored value equals First_flag.
        EXPECT_EQ(loaded().core.g.Inroom, met);
    }
}

TEST_F(Persistence, DetourItemsComeFromTheirFile)
{
    store(QStringLiteral("RDF_cnt1"), QStringLiteral("4"));
    store(QStringLiteral("RDF_New_flag12"), QStringLiteral("1"));
    // Without an rdf1 file the counts and flags stored in the settings give no items.
    EXPECT_EQ(loaded().core.g.Feeds[1].RDF_cnt, 0);

    QStringList lines;
    for (int k = 0; k < 12; ++k)
        lines << QStringLiteral("記事%1").arg(k) << QStringLiteral("http://example.org/%1").arg(k);
    // Twelve title and link pairs are written; only ten are loaded. The flag stored under
    // RDF_New_flag12 above reads back as Feeds[1].RDF_New_flag[2].
    textfile::writeLines(h.dataFile(QStringLiteral("rdf1")), lines << QString());
    const DetourFeed& feed = loaded().core.g.Feeds[1];
    EXPECT_EQ(feed.RDF_cnt, 10);
    EXPECT_EQ(feed.Item_title[9], QStringLiteral("記事9"));
    EXPECT_EQ(feed.Item_link[3], QStringLiteral("http://example.org/3"));
    EXPECT_EQ(feed.RDF_New_flag[2], 1);
}

TEST_F(Persistence, ResetWipesTheAtelierButKeepsTheDiaryAndFeeds)
{
    Atelier& a = loaded();
    a.core.g.Food_cnt = 1;
    a.core.g.Item_cnt[3] = 1;
    SaveGameState(a.core, 0);
    for (const char* kept : {"diary", "rdf1"})
        textfile::writeLines(h.dataFile(QString::fromLatin1(kept)), {QStringLiteral("x")});
    textfile::writeLines(h.appDir() + QStringLiteral("/pic.bmp"), {QStringLiteral("x")});

    // The first call is answered No and changes nothing on disk; the second call goes through to
    // the reset.
    h.vp().desktop.answers = {Desktop::Answer::No};
    cmd_Init_Click(a.core);
    EXPECT_FALSE(h.ended());
    EXPECT_TRUE(QFile::exists(h.dataFile(QStringLiteral("book"))));

    cmd_Init_Click(a.core);
    EXPECT_TRUE(h.ended());
    // Three messages: the two questions and the notice that follows the reset.
    ASSERT_EQ(h.vp().desktop.messages.size(), 3u);
    EXPECT_EQ(h.vp().desktop.messages[2].text, QStringLiteral("初期化しました\r\n再起動してください"));
    // The reset deletes these data files and pic.bmp in the application folder, but leaves diary,
    // rdf1 and keyword.
    for (const char* gone : {"book", "url", "word", "treasure", "picture"})
        EXPECT_FALSE(QFile::exists(h.dataFile(QString::fromLatin1(gone)))) << gone;
    EXPECT_FALSE(QFile::exists(h.appDir() + QStringLiteral("/pic.bmp")));
    for (const char* kept : {"diary", "rdf1", "keyword"})
        EXPECT_TRUE(QFile::exists(h.dataFile(QString::fromLatin1(kept)))) << kept;

    // A new load after the reset gets the defaults back, including the three default books.
    const GameState& g = loaded().core.g;
    EXPECT_EQ(g.Food_cnt, 10);
    EXPECT_EQ(g.Item_cnt[3], 0);
    EXPECT_EQ(g.ShelfCount, 3);
}

TEST_F(Persistence, TheResetWaitsForEachAnswerAndEndsOnlyOnceItsNoticeIsClosed)
{
    Atelier& a = loaded();
    SaveGameState(a.core, 0);
    const QString book = h.dataFile(QStringLiteral("book"));
    HeadlessScreen screen; // the boxes stay open until closed here
    a.core.setScreen(&screen);

    cmd_Init_Click(a.core);
    ASSERT_EQ(screen.boxes.size(), 1u);
    EXPECT_TRUE(screen.boxes[0].question);
    EXPECT_EQ(screen.boxes[0].text, QStringLiteral("アトリエを初期化します\r\nよろしいですか？"));
    EXPECT_TRUE(QFile::exists(book)) << "nothing is deleted while the question is open";
    // closeBox(false) answers No; it returns false when no box is open, as the last call shows.
    ASSERT_TRUE(screen.closeBox(false));
    EXPECT_TRUE(QFile::exists(book));
    EXPECT_EQ(screen.boxes.size(), 1u) << "No: nothing more is said";

    cmd_Init_Click(a.core);
    ASSERT_TRUE(screen.closeBox(true));
    EXPECT_FALSE(QFile::exists(book));
    // The two questions plus the plain notice; the program has not ended while that notice is
    // open.
    ASSERT_EQ(screen.boxes.size(), 3u);
    EXPECT_EQ(screen.boxes[2].text, QStringLiteral("初期化しました\r\n再起動してください"));
    EXPECT_EQ(screen.boxes[2].notice, Notice::Plain);
    EXPECT_FALSE(h.ended()) << "the program ends only once the user has read that";
    ASSERT_TRUE(screen.closeBox());
    EXPECT_TRUE(h.ended());
    EXPECT_FALSE(screen.closeBox());
    // The form is restored as the screen because the local HeadlessScreen ends with this test.
    a.core.setScreen(&h.form());
}

} // namespace
