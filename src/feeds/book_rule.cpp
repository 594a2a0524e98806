#include "book_rule.h"

#include "state/outside_text.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kLinesPerBook = 500;
constexpr int kMostBooksPerGenre = 10;
const QString kUntitled = QStringLiteral("無題");

// One row of the genre table: how many books the genre gets when the
// condition holds, in books per genre row (b) or a fixed number.
struct GenreRow {
    int genre;
    bool perRow; // b books, or one
    bool (*holds)(const PageCounts& p);
};

// Genres 6, 5 and 4 exclude each other, tried in that order; the heavier
// the page, the higher the genre.
const GenreRow kExclusiveRows[] = {
    {6, true, [](const PageCounts& p) { return p.A > 50 && p.G > 50 && p.T > 50 && p.S >= 6 && p.u > 500; }},
    {5, true, [](const PageCounts& p) { return p.A > 50 && p.G > 50 && p.S > 5 && p.T > 10; }},
    {4, true, [](const PageCounts& p) { return p.T > 10 && p.A > 10 && p.G > 10 && p.S >= 1; }},
};
// Tried each on its own: a page of plain text, a page full of pictures.
const GenreRow kIndependentRows[] = {
    {3, true, [](const PageCounts& p) { return p.A + p.G + p.T + p.S < p.u / 5; }},
    {2, false, [](const PageCounts& p) { return p.G > 100; }},
};
// Genre 1 when no other genre got a book, or for a small page.
constexpr int kSmallPageLines = 30;
constexpr int kSmallPageTags = 30;

// A copy of the text with a to z in upper case, position for position.
QString asciiUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return upper;
}

} // namespace

std::optional<PageCounts> CountPage(const QString& markup)
{
    const QString upper = asciiUpper(markup);
    const QString lineEnd = markup.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QString openTag = QStringLiteral("<TITLE>");
    PageCounts page;
    qsizetype lineEnds = 0;
    // Only the last line that opens a title counts: a later title replaces
    // an earlier one, and whatever closes the last one closes them all.
    qsizetype lastOpen = -1;
    for (qsizetype start = 0;;) {
        const qsizetype found = upper.indexOf(lineEnd, start);
        const qsizetype end = found < 0 ? upper.size() : found;
        const QStringView line = QStringView(upper).sliced(start, end - start);
        const qsizetype open = line.indexOf(openTag);
        if (open >= 0)
            lastOpen = start + open;
        page.A += line.contains(u"/A>");
        page.G += line.contains(u"<IMG");
        page.T += line.contains(u"<TABLE");
        page.S += line.contains(u"<SCRIPT");
        if (found < 0)
            break;
        ++lineEnds;
        start = end + lineEnd.size();
    }
    page.u = int(std::min<qsizetype>(lineEnds, std::numeric_limits<int>::max()));
    if (lastOpen >= 0) {
        const qsizetype from = lastOpen + openTag.size();
        const qsizetype close = upper.indexOf(QStringLiteral("</TITLE>"), from);
        if (close < 0)
            return std::nullopt;
        page.title = PageTitleFromOutside(markup.mid(from, close - from));
    }
    return page;
}

int BooksPerGenreRow(int u) { return std::clamp(u / kLinesPerBook, 1, kMostBooksPerGenre); }

GenreCounts BooksPerGenre(const PageCounts& page)
{
    const int b = BooksPerGenreRow(page.u);
    GenreCounts books{};
    for (const GenreRow& row : kExclusiveRows)
        if (row.holds(page)) {
            books[size_t(row.genre)] += row.perRow ? b : 1;
            break;
        }
    for (const GenreRow& row : kIndependentRows)
        if (row.holds(page))
            books[size_t(row.genre)] += row.perRow ? b : 1;
    const bool noOtherGenre = std::all_of(books.begin() + 2, books.end(), [](int n) { return n == 0; });
    if (noOtherGenre || page.u < kSmallPageLines || page.A + page.G + page.T + page.S < kSmallPageTags)
        books[1] += b;
    return books;
}

int AddBooks(GameState& g, GenreCounts books, const QString& title, const ShelfFullTest& shelfFull)
{
    const QString base = title.isEmpty() ? kUntitled : title;
    int m = 0;
    while (std::any_of(books.begin() + 1, books.end(), [](int n) { return n > 0; })) {
        for (int genre = 1; genre <= 6; ++genre) {
            if (books[size_t(genre)] == 0)
                continue;
            if (g.ShelfCount >= kShelfSlots) {
                g.Full_flag = 1;
                return m;
            }
            ++g.ShelfCount;
            ++m;
            BookRecord& book = g.Shelf[size_t(g.ShelfCount)];
            book.genre = genre;
            book.read = 0;
            book.title = m >= 2 ? base + u'#' + QString::number(m) : base;
            --books[size_t(genre)];
            if (shelfFull(g)) {
                g.Full_flag = 1;
                return m;
            }
        }
    }
    return m;
}
