/*
 * Tests the rule that turns page markup into books. CountPage reads the title and counts the
 * page's line breaks, and the lines holding links, pictures, tables and scripts; an unclosed title
 * gives no result. BooksPerGenre maps these counts to a number of books for each genre. AddBooks
 * puts the books on the GameState shelf, taking the genres in turn and numbering the titles, and
 * stops when the shelf-full predicate or the last slot says so. The helpers build synthetic pages
 * of a chosen size and GenreCounts arrays indexed by genre.
 */
#include "feeds/book_rule.h"
#include "render/bookshelf.h"
#include "state/outside_text.h"

#include <gtest/gtest.h>

namespace {

// Markup of `lines` lines in all, holding the given numbers of lines with
// links, pictures, tables and scripts, and a title line.
QString page(int lines, int A, int G, int T, int S, const QString& title = QStringLiteral("T"))
{
    // The title line counts as one of the page's lines; lines are joined with CR LF.
    QStringList text{QStringLiteral("<html><head><title>%1</title></head>").arg(title)};
    for (int i = 0; i < A; ++i)
        text << QStringLiteral("<a href=x>x</a>");
    for (int i = 0; i < G; ++i)
        text << QStringLiteral("<img src=x>");
    for (int i = 0; i < T; ++i)
        text << QStringLiteral("<table>");
    for (int i = 0; i < S; ++i)
        text << QStringLiteral("<script>");
    // Plain lines pad the page to `lines`; if the tag lines alone make more than that, the page is
    // longer than asked.
    while (text.size() < lines)
        text << QStringLiteral("plain text");
    return text.join(QStringLiteral("\r\n"));
}

GenreCounts genres(std::initializer_list<std::pair<int, int>> counts)
{
    // Value-initialised, so every genre not listed has zero books.
    GenreCounts books{};
    for (const auto& [genre, n] : counts)
        books[size_t(genre)] = n;
    return books;
}

// Asks whether the place of the current last book is full.
bool realShelfFull(const GameState& g) { return ShelfFullAt(ShelfPlace(g, g.ShelfCount)); }

TEST(CountPage, CountsLinesOfEachKindOnce)
{
    const auto counts = CountPage(QStringLiteral(
        "<HTML><Title>Mixed &amp; Case </TITLE>\n<a href=1>1</a><A href=2>2</A><img src=1>\n"
        "<table><tr><td><IMG src=2></td></tr></table>\n<script>x</script><SCRIPT>y</script>\n</html>"));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->title, QStringLiteral("Mixed &amp; Case"));
    EXPECT_EQ(counts->u, 4);
    EXPECT_EQ(counts->A, 1);
    EXPECT_EQ(counts->G, 2);
    EXPECT_EQ(counts->T, 1);
    EXPECT_EQ(counts->S, 1);
}

TEST(CountPage, SplitsAtCrLfWhenThereIsOneElseAtLf)
{
    // Once any CR LF is present only CR LF splits, so "a", "b\nc", "d" gives 2 breaks; a page with
    // no CR LF splits at each LF.
    EXPECT_EQ(CountPage(QStringLiteral("a\r\nb\nc\r\nd"))->u, 2);
    EXPECT_EQ(CountPage(QStringLiteral("a\nb\nc\nd"))->u, 3);
    EXPECT_EQ(CountPage(QStringLiteral("one line"))->u, 0);
}

TEST(CountPage, TakesTheLastTitleAndReadsOneOverLineEnds)
{
    EXPECT_EQ(CountPage(QStringLiteral("<title>a</title>\n<svg><title>b</title></svg>"))->title, QStringLiteral("b"));
    // Each line break becomes a space and the result is trimmed: "   Spread out" becomes "Spread
    // out".
    EXPECT_EQ(CountPage(QStringLiteral("<title>\n  Spread\nout</title>\n<p>x"))->title, QStringLiteral("Spread out"));
    EXPECT_EQ(CountPage(QStringLiteral("<p>no title</p>"))->title, QString());
    // A title that is opened and never closed makes the whole count fail.
    EXPECT_FALSE(CountPage(QStringLiteral("<title>never closed\n<p>x")));
}

// A title holds no control character: each line break and each other
// control becomes one space, and what that leaves at its ends goes.
TEST(CountPage, TurnsEveryLineBreakAndControlInTheTitleIntoOneSpaceAndTrimsIt)
{
    const struct {
        const char* what;
        QString markup;
        QString title;
    } cases[] = {
        {"bare LF in a CR LF page", QStringLiteral("<html>\r\n<title>a\nb</title>\r\n"), QStringLiteral("a b")},
        {"bare CR", QStringLiteral("<title>a\rb</title>\n"), QStringLiteral("a b")},
        {"CR LF inside", QStringLiteral("<title>a\r\nb\r\n</title>\r\n"), QStringLiteral("a b")},
        {"two LF", QStringLiteral("<title>a\n\nb</title>"), QStringLiteral("a  b")},
        {"NEL, line and paragraph separators", QStringLiteral("<title>a\u0085b\u2028c\u2029d</title>"),
         QStringLiteral("a b c d")},
        {"vertical tab and form feed", QStringLiteral("<title>a\vb\fc</title>"), QStringLiteral("a b c")},
        {"NUL, tab, escape, DEL, a C1 control",
         QStringLiteral("<title>a%1b\tc\u001bd\u007fe\u0080f</title>").arg(QChar(0)), QStringLiteral("a b c d e f")},
        {"binary garbage round a title", QStringLiteral("<title>%1%1 T \u0001\u0002</title>").arg(QChar(0)),
         QStringLiteral("T")},
        {"nothing but controls", QStringLiteral("<title>%1\r\n\t</title>").arg(QChar(0)), QString()},
    };
    for (const auto& c : cases) {
        const auto counts = CountPage(c.markup);
        ASSERT_TRUE(counts) << c.what;
        EXPECT_EQ(counts->title, c.title) << c.what;
    }
}

TEST(CountPage, HoldsTheTitleToItsBoundAtACharacterBoundary)
{
    // U+1F600 takes two UTF-16 units, so it can fall across the bound.
    const QString face = QStringLiteral("\U0001F600"); // two UTF-16 units
    const struct {
        const char* what;
        QString title;
        QString kept;
    } cases[] = {
        {"huge title", QString(1'500'000, u'x'), QString(kTitleChars, u'x')},
        {"pair across the bound", QString(kTitleChars - 1, u'x') + face, QString(kTitleChars - 1, u'x')},
        {"pair within the bound", QString(kTitleChars - 2, u'x') + face + u'y', QString(kTitleChars - 2, u'x') + face},
        {"at the bound", QString(kTitleChars, u'x'), QString(kTitleChars, u'x')},
    };
    for (const auto& c : cases) {
        const auto counts = CountPage(QStringLiteral("<html><title>") + c.title + QStringLiteral("</title></html>"));
        ASSERT_TRUE(counts) << c.what;
        EXPECT_EQ(counts->title, c.kept) << c.what;
    }
}

// Every line opens a title and only the last line closes it; each line is
// read once (this page takes an hour when each title is sought from its own
// line to the end).
TEST(CountPage, ReadsAPageOfHalfAMillionOpenTitles)
{
    // Each "<title>\r\n" is 9 units, hence the reserve of kLines * 9.
    constexpr int kLines = 500'000;
    QString markup;
    markup.reserve(kLines * 9);
    for (int i = 0; i < kLines - 1; ++i)
        markup += QStringLiteral("<title>\r\n");
    markup += QStringLiteral("<title>x</title>");
    const auto counts = CountPage(markup);
    ASSERT_TRUE(counts);
    // The breaks between 500,000 lines make kLines - 1.
    EXPECT_EQ(counts->u, kLines - 1);
    EXPECT_EQ(counts->title, QStringLiteral("x"));
    // Closed only on a later line: the last opening line's title runs there.
    const auto spread = CountPage(QString(markup).replace(QStringLiteral("<title>x</title>"), QStringLiteral("x\r\n</title>")));
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->title, QStringLiteral("x"));
    // And a title of nothing but its line break is none: the page's books are untitled.
    const auto blank = CountPage(markup.replace(QStringLiteral("<title>x</title>"), QStringLiteral("</title>")));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->title, QString());
}

TEST(CountPage, ReadsPagesOfMoreThanSixteenBitLineCounts)
{
    // 40,000 breaks is more than a signed 16-bit count's 32,767.
    const auto counts = CountPage(page(40'000, 0, 0, 0, 0, QStringLiteral("Long")) + QStringLiteral("\r\n<img>"));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->u, 40'000);
    EXPECT_EQ(counts->G, 1);
}

TEST(BooksPerGenre, FollowsTheGenreTable)
{
    const struct {
        const char* what;
        QString markup;
        GenreCounts books;
    } cases[] = {
        {"tiny page: one comic", page(10, 0, 0, 0, 0), genres({{1, 1}, {3, 1}})},
        {"plain text of 2600 lines: b = 5", page(2600, 0, 0, 0, 0), genres({{1, 5}, {3, 5}})},
        {"b stops at 10", page(9000, 0, 0, 0, 0), genres({{1, 10}, {3, 10}})},
        {"a heavy portal", page(1100, 100, 60, 60, 6), genres({{6, 2}})},
        {"heavy but not long enough for 6", page(400, 60, 60, 60, 6), genres({{5, 1}})},
        {"genre 4", page(200, 20, 20, 20, 1), genres({{4, 1}})},
        {"pictures only", page(600, 0, 150, 0, 0), genres({{2, 1}})},
        {"few tags over many lines", page(1001, 40, 0, 0, 0), genres({{3, 2}})},
        {"many small tags, short page", page(100, 10, 10, 10, 0), genres({{1, 1}})},
    };
    // Each case's description names the page shape behind its expected books per genre.
    for (const auto& c : cases) {
        const auto counts = CountPage(c.markup);
        ASSERT_TRUE(counts) << c.what;
        EXPECT_EQ(BooksPerGenre(*counts), c.books) << c.what;
    }
}

TEST(AddBooks, InterleavesGenresAndNumbersTheTitles)
{
    GameState g;
    g.ShelfCount = 3;
    // Genres 1:2, 3:3 and 2:1 are taken in ascending genre order, one book each per round,
    // skipping a genre once it runs out: 1,2,3 then 1,3 then 3.
    const int m = AddBooks(g, genres({{1, 2}, {3, 3}, {2, 1}}), QStringLiteral("Page"), realShelfFull);
    EXPECT_EQ(m, 6);
    ASSERT_EQ(g.ShelfCount, 9);
    const int expectedGenres[] = {1, 2, 3, 1, 3, 3};
    for (int i = 0; i < 6; ++i) {
        // The shelf is indexed from 1, and the new books start after the three already there.
        const BookRecord& book = g.Shelf[size_t(4 + i)];
        EXPECT_EQ(book.genre, expectedGenres[i]);
        EXPECT_EQ(book.read, 0);
        EXPECT_EQ(book.title, i == 0 ? QStringLiteral("Page") : QStringLiteral("Page#%1").arg(i + 1));
    }
    EXPECT_EQ(g.Full_flag, 0);
}

TEST(AddBooks, NamesUntitledBooks)
{
    GameState g;
    AddBooks(g, genres({{1, 3}}), QString(), realShelfFull);
    // From an empty shelf the books take slots 1 to 3, and an empty title becomes the fixed
    // untitled name with the same numbering.
    EXPECT_EQ(g.Shelf[1].title, QStringLiteral("無題"));
    EXPECT_EQ(g.Shelf[2].title, QStringLiteral("無題#2"));
    EXPECT_EQ(g.Shelf[3].title, QStringLiteral("無題#3"));
}

TEST(AddBooks, StopsAtTheFullShelf)
{
    // Fill the shelf with genre-1 books until two more books of genre 1
    // make it full.
    GameState g;
    while (true) {
        // Trying two more books on a copy finds the count at which two would fill the shelf, so
        // four asked for gives two added.
        GameState probe = g;
        probe.Shelf[size_t(probe.ShelfCount + 1)].genre = 1;
        probe.Shelf[size_t(probe.ShelfCount + 2)].genre = 1;
        probe.ShelfCount += 2;
        if (realShelfFull(probe))
            break;
        g.Shelf[size_t(++g.ShelfCount)].genre = 1;
    }
    const int before = g.ShelfCount;
    const int m = AddBooks(g, genres({{1, 4}}), QStringLiteral("P"), realShelfFull);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(g.ShelfCount, before + 2);
    EXPECT_EQ(g.Full_flag, 1);
}

TEST(AddBooks, NeverPassesTheLastSlot)
{
    GameState g;
    g.ShelfCount = kShelfSlots - 1;
    // The predicate never reports full, yet only the last slot is left, so one book is added and
    // Full_flag is still set.
    const int m = AddBooks(g, genres({{1, 5}}), QStringLiteral("P"), [](const GameState&) { return false; });
    EXPECT_EQ(m, 1);
    EXPECT_EQ(g.ShelfCount, kShelfSlots);
    EXPECT_EQ(g.Full_flag, 1);
}

} // namespace
