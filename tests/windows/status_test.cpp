/*
 * Covers the status window and the rules beneath it. The pure rules come first: the atelier title
 * chosen from game state, timeout box validation, zero padding and the version text. The
 * ShelfCleanup fixture builds lettered shelves in a temporary folder and checks that
 * CleanReadBooks and EmptyShelf keep the 1-based Shelf array, Book_idx and the book file in step.
 * The StatusWindow fixture saves and restarts a harness atelier, then builds Form5 over its state
 * with a hook that counts shelf openings. Its tests cover the timed refresh, the detour button,
 * settings stored on close, shelf cleaning and the reset of the data folder.
 */
#include "platform/text_file.h"
#include "state/game_state.h"
#include "state/persistence.h"
#include "support/atelier_fixture.h"
#include "windows/shelf_cleanup.h"
#include "windows/status_rules.h"
#include "windows/status_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Fills Shelf from index 1, leaving index 0 untouched, and sets ShelfCount to the list size; slots
// past the list keep whatever they held.
void shelfOf(GameState& g, const QList<BookRecord>& books)
{
    g.ShelfCount = int(books.size());
    for (int i = 0; i < books.size(); ++i)
        g.Shelf[size_t(i + 1)] = books[i];
}

// The first comicBooks books get kind 1 and the rest kind 3; for example, comics(g, 8, 2) gives 8
// comics out of 10.
void comics(GameState& g, int comicBooks, int otherBooks)
{
    QList<BookRecord> books;
    for (int i = 0; i < comicBooks + otherBooks; ++i)
        books << BookRecord{i < comicBooks ? 1 : 3, 0, QStringLiteral("本")};
    shelfOf(g, books);
}

TEST(StatusRules, TheFirstTitleRuleThatAppliesWins)
{
    struct Case {
        const char* why;
        std::function<void(GameState&)> set;
        const char* title; // nullptr: the title shown stays
    };
    // Sets every Item_cnt entry to 1; the eight-items case zeroes index 9 to fall one short.
    const auto allItems = [](GameState& g) { g.Item_cnt.fill(1); };
    const Case cases[] = {
        {"nine items, whatever the cooking", [&](GameState& g) { allItems(g); g.Porun_cook = 9; }, "ポルンのアトリエ"},
        {"eight items", [](GameState& g) { g.Item_cnt.fill(1); g.Item_cnt[9] = 0; }, nullptr},
        {"cooking 8", [](GameState& g) { g.Porun_cook = 8; comics(g, 10, 0); }, "料理教室"},
        {"8 comics of 10", [](GameState& g) { comics(g, 8, 2); }, "漫画部屋"},
        {"7 comics of 10", [](GameState& g) { comics(g, 7, 3); g.Food_cnt = 99; }, nullptr},
        {"empty shelf, 1001 books read", [](GameState& g) { g.Book_total = 1001; g.Food_cnt = 99; }, "図書館"},
        {"empty shelf, 1000 books read", [](GameState& g) { g.Book_total = 1000; g.Food_cnt = 91; }, "食料庫"},
        {"mood 4", [](GameState& g) { g.Porun_temp = 4; }, "仮眠室"},
        {"mood 15", [](GameState& g) { g.Porun_temp = 15; }, "スィートルーム"},
        {"mood 5 to 14", [](GameState& g) { g.Porun_temp = 14; }, nullptr},
    };
    for (const Case& c : cases) {
        GameState g;
        // Each case starts from a fresh state with an empty shelf, so only what set() adds can
        // decide the title.
        g.ShelfCount = 0;
        c.set(g);
        const QString shown = QStringLiteral("前の称号");
        // A null title means AtelierTitle must return the shown title unchanged. The boundary
        // pairs: 1001 books read gives a title and 1000 does not; moods 4 and 15 each give one
        // while 14 gives none.
        EXPECT_EQ(AtelierTitle(g, shown), c.title ? QString::fromUtf8(c.title) : shown) << c.why;
    }
}

TEST(StatusRules, TimeoutBoxValidation)
{
    struct Case {
        const char* typed;
        const char* shown;
        int seconds;
    };
    // Rejected entries (empty, letters, 0, -5, .5, inf, nan) show "20" and give 20 seconds.
    // Accepted text is shown as typed, leading space included. Halves round to the even number, so
    // 1.5 gives 2 and so does 2.5, while 1e2 gives 100.
    const Case cases[] = {
        {"", "20", 20},     {"abc", "20", 20}, {"0", "20", 20},   {"-5", "20", 20},  {".5", "20", 20},
        {"inf", "20", 20},  {"nan", "20", 20}, {"999", "999", 999}, {"1", "1", 1},   {"1.5", "1.5", 2},
        {"2.5", "2.5", 2},  {"1e2", "1e2", 100}, {" 30", " 30", 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidTimeoutText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(TimeoutSeconds(QString::fromUtf8(c.typed)), c.seconds) << c.typed;
    }
}

TEST(StatusRules, CountsAndVersion)
{
    // Pads with zeros up to the width and never cuts: 123 at width 2 keeps three digits, and -3
    // keeps its sign ahead of the zeros.
    EXPECT_EQ(ZeroPadded(7, 2), QStringLiteral("07"));
    EXPECT_EQ(ZeroPadded(123, 2), QStringLiteral("123"));
    EXPECT_EQ(ZeroPadded(5, 4), QStringLiteral("0005"));
    EXPECT_EQ(ZeroPadded(-3, 2), QStringLiteral("-03"));
    // Only the shape is checked: the name, "Ver.", then two numbers joined by a dot.
    EXPECT_TRUE(VersionText().contains(QRegularExpression(QStringLiteral("^ポルンのアトリエ Ver\\.\\d+\\.\\d+$"))));
}

class ShelfCleanup : public ::testing::Test {
protected:
    // The book file lives in the fixture's temporary folder, so each test starts without one.
    QString bookFile() const { return dir.path() + QStringLiteral("/book"); }
    QStringList titles() const
    {
        QStringList t;
        for (int i = 1; i <= g.ShelfCount; ++i)
            t << g.Shelf[size_t(i)].title;
        return t;
    }
    // Builds one kind 2 book per flag, titled A, B, C and so on, read where the flag is '1'. It
    // sets ShelfReadCount to the number of '1's and Full_flag to 1, so a cleanup's reset of both
    // can be seen.
    void shelf(const QString& readFlags)
    {
        QList<BookRecord> books;
        for (int i = 0; i < readFlags.size(); ++i)
            books << BookRecord{2, readFlags[i] == u'1' ? 1 : 0, QString(QChar(u'A' + i))};
        shelfOf(g, books);
        g.ShelfReadCount = int(readFlags.count(u'1'));
        g.Full_flag = 1;
    }
    QTemporaryDir dir;
    GameState g;
};

TEST_F(ShelfCleanup, ReadBooksLeaveAndTheRestMoveToTheFront)
{
    struct Case {
        const char* flags;
        int bookIdx;
        const char* left;
        int bookIdxAfter;
        bool changed;
    };
    // Worked case: "11100" with Book_idx 4 drops A, B and C and moves D and E into slots 1 and 2,
    // so Book_idx follows D to 1. A Book_idx of 0 stays 0, and the last case is an empty shelf.
    const Case cases[] = {
        {"11100", 4, "DE", 1, true},
        {"11100", 0, "DE", 0, true},
        {"111", 0, "", 0, true},
        {"0110", 1, "ABCD", 1, false}, // the first book is unread: nothing moves
        {"", 0, "", 0, false},
    };
    for (const Case& c : cases) {
        shelf(QString::fromLatin1(c.flags));
        g.Book_idx = c.bookIdx;
        EXPECT_EQ(CleanReadBooks(g, bookFile()), c.changed) << c.flags;
        EXPECT_EQ(titles().join(QString()), QString::fromLatin1(c.left)) << c.flags;
        EXPECT_EQ(g.Book_idx, c.bookIdxAfter) << c.flags;
        // The counters are checked only when something was removed.
        if (c.changed) {
            EXPECT_EQ(g.ShelfReadCount, 0);
            EXPECT_EQ(g.Full_flag, 0);
        }
        // The book file holds the shelf as it now is, at once.
        QStringList expected;
        for (int i = 1; i <= g.ShelfCount; ++i)
            expected << QStringLiteral("2%1").arg(g.Shelf[size_t(i)].read) + g.Shelf[size_t(i)].title;
        // An empty shelf leaves a file holding one empty line.
        EXPECT_EQ(textfile::readLines(bookFile()), g.ShelfCount ? expected : QStringList{QString()}) << c.flags;
    }
}

TEST_F(ShelfCleanup, EmptyingKeepsOnlyTheBookBeingRead)
{
    shelf(QStringLiteral("11000"));
    // The book being read is C, third and unread; emptying keeps it alone at slot 1.
    g.Book_idx = 3;
    EXPECT_TRUE(EmptyShelf(g, bookFile()));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(g.Book_idx, 1);
    EXPECT_EQ(g.Full_flag, 0);
    EXPECT_EQ(textfile::readLines(bookFile()), QStringList{QStringLiteral("20C")});

    shelf(QStringLiteral("10"));
    // With no book being read, everything goes and Book_idx stays 0.
    g.Book_idx = 0;
    EmptyShelf(g, bookFile());
    EXPECT_EQ(g.ShelfCount, 0);
    EXPECT_EQ(g.Book_idx, 0);
    EXPECT_EQ(textfile::readLines(bookFile()), QStringList{QString()});
}

class StatusWindow : public ::testing::Test {
protected:
    // opened counts the calls of the hook passed to StatusHooksFor; the label values checked below
    // come from the state this start produces.
    StatusWindow()
    {
        // A running atelier whose first meeting is long past.
        h.saveClosedAtelier(AtelierHarness::defaultStart(), [](GameState&) {});
        EXPECT_TRUE(h.start());
        form = std::make_unique<Form5>(h.a().core.g, h.vp().desktop, h.clock(),
                                       StatusHooksFor(h.a(), [this] { ++opened; }), nullptr);
    }
    AtelierHarness h;
    int opened = 0;
    std::unique_ptr<Form5> form;
};

TEST_F(StatusWindow, ShowsTheStateAndRefreshesEveryFiveSeconds)
{
    GameState& g = h.a().core.g;
    // Label widths differ: two digits in general, three for lbl_Cnt[16] and four for lbl_Cnt[18].
    EXPECT_EQ(form->lbl_Cnt[0]->text(), QStringLiteral("10"));
    EXPECT_EQ(form->lbl_Cnt[5]->text(), QStringLiteral("00"));
    EXPECT_EQ(form->lbl_Cnt[16]->text(), QStringLiteral("003"));
    EXPECT_EQ(form->lbl_Cnt[18]->text(), QStringLiteral("0000"));
    EXPECT_TRUE(form->opt_Sound[1]->isChecked());
    EXPECT_TRUE(form->opt_Message[1]->isChecked());
    EXPECT_EQ(form->txt_URL_timeout->text(), QStringLiteral("20"));
    EXPECT_TRUE(form->Command1->isEnabled());

    g.Food_cnt = 42;
    g.Porun_cook = 8;
    // At 4 s the change isn't shown yet; by 5.5 s the refresh has run.
    h.clock().runFor(4000);
    EXPECT_EQ(form->lbl_Cnt[0]->text(), QStringLiteral("10"));
    h.clock().runFor(1500);
    EXPECT_EQ(form->lbl_Cnt[0]->text(), QStringLiteral("42"));
    // The cooking 8 title from the rules test, shown after the refresh.
    EXPECT_EQ(form->lbl_Atelier->text(), QStringLiteral("料理教室"));
}

TEST_F(StatusWindow, TheDetourButtonOpensTheDetourEditor)
{
    form->Command1->click();
    // shownWindows logs the caption of each window the desktop has shown.
    EXPECT_EQ(h.vp().desktop.shownWindows, QStringList{QStringLiteral("寄り道")});
}

TEST_F(StatusWindow, CloseStoresTheSettings)
{
    GameState& g = h.a().core.g;
    // Option index 0 stores Sound_use 0, option index 2 stores Message_speed 3, and "1.5" goes
    // through timeout rounding to 2.
    form->opt_Sound[0]->setChecked(true);
    form->opt_Message[2]->setChecked(true);
    form->txt_URL_timeout->setText(QStringLiteral("1.5"));
    form->reject(); // Escape closes as CLOSE does
    EXPECT_EQ(g.Sound_use, 0);
    EXPECT_EQ(g.Message_speed, 3);
    EXPECT_EQ(g.URL_timeout, 2);
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(StatusWindow, CleaningReadBooksRedrawsAndOpensTheShelf)
{
    GameState& g = h.a().core.g;
    // The default shelf holds three books (lbl_Cnt[16] showed 003); marking the first one read
    // lets cleaning take it, which leaves 2.
    g.Shelf[1].read = 1;
    g.ShelfReadCount = 1;
    g.Full_flag = 1;
    form->cmd_Clean->click();
    // The hook runs once, because cleaning removed something.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g.ShelfCount, 2);
    EXPECT_EQ(form->lbl_Cnt[16]->text(), QStringLiteral("002"));
    EXPECT_EQ(form->lbl_Cnt[17]->text(), QStringLiteral("002"));
    form->cmd_Clean->click(); // nothing read any more
    // With no read book left, cleaning doesn't call the hook again.
    EXPECT_EQ(opened, 1);
    // Emptying leaves nothing on this shelf, and lbl_Cnt[17] redraws as 000.
    form->cmd_Clean2->click();
    EXPECT_EQ(g.ShelfCount, 0);
    EXPECT_EQ(form->lbl_Cnt[17]->text(), QStringLiteral("000"));
}

TEST_F(StatusWindow, ResetLeavesOnlyTheDiaryKeywordsAndFeeds)
{
    Atelier& a = h.a();
    a.core.g.Shelf[1].title = QStringLiteral("消える本");
    // Saving writes the state files and settings, so the reset has them to remove.
    ASSERT_FALSE(SaveGameState(a.core, 0).notSaved);
    // Adds files to the data folder before the reset; two of them must survive it.
    for (const char* name : {"diary", "rdf1", "treasure", "picture"})
        textfile::writeLines(h.dataFile(QString::fromLatin1(name)), {QStringLiteral("行")});
    // An image next to the data folder, which the reset also deletes.
    QImage(70, 70, QImage::Format_RGB32).save(h.appDir() + QStringLiteral("/pic.bmp"), "BMP");
    const QStringList before = QDir(h.appDir() + QStringLiteral("/dat")).entryList(QDir::Files);

    form->cmd_Init->click();
    EXPECT_TRUE(h.ended());
    const QStringList after = QDir(h.appDir() + QStringLiteral("/dat")).entryList(QDir::Files);
    QStringList gone;
    for (const QString& name : before)
        if (!after.contains(name))
            gone << name;
    gone.sort();
    // The exact set deleted is book, picture, treasure, url and word; diary, keyword and rdf1
    // remain.
    EXPECT_EQ(gone, (QStringList{QStringLiteral("book"), QStringLiteral("picture"), QStringLiteral("treasure"),
                                 QStringLiteral("url"), QStringLiteral("word")}));
    for (const char* kept : {"diary", "keyword", "rdf1"})
        EXPECT_TRUE(after.contains(QString::fromLatin1(kept))) << kept;
    EXPECT_FALSE(QFile::exists(h.appDir() + QStringLiteral("/pic.bmp")));
    // The fallback "none" comes back, so the saved Food_cnt setting was removed.
    EXPECT_EQ(SettingsStore(a.core.settings.section()).get(QStringLiteral("Food_cnt"), QStringLiteral("none")),
              QStringLiteral("none"));
}

} // namespace
