#include "feeds/book_procurement.h"
#include "feeds/page_load.h"
#include "render/bookshelf.h"
#include "commands.h"
#include "tool_io.h"

#include <QJsonArray>

namespace {

const QString kDefaultShelf = QStringLiteral("141");

// A shelf of unread books of the given genres, one digit 1 to 6 per book.
bool fillShelf(GameState& g, const QString& digits)
{
    if (digits.size() > kShelfSlots)
        return false;
    for (const QChar digit : digits) {
        const int genre = digit.digitValue();
        if (genre < 1 || genre > 6)
            return false;
        g.Shelf[size_t(++g.ShelfCount)] = BookRecord{genre, 0, QStringLiteral("無題")};
    }
    return true;
}

} // namespace

// porun-tool books SOURCE [--charset NAME] [--shelf DIGITS]: the books the
// page of SOURCE (a file, or an address fetched) brings to a shelf holding
// books of those genres; a page the game refuses brings none, with the
// window's message.
int BooksCommand(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption charset(QStringLiteral("charset"), QStringLiteral("the header's charset"),
                                     QStringLiteral("NAME"));
    const QCommandLineOption shelf(QStringLiteral("shelf"), QStringLiteral("genres of the books on the shelf"),
                                   QStringLiteral("DIGITS"), kDefaultShelf);
    parser.addOptions({charset, shelf});
    const std::optional<QString> source = parseArguments(parser, args);
    if (!source)
        return kUsageStatus;
    GameState g;
    if (!fillShelf(g, parser.value(shelf))) {
        printError(QStringLiteral("--shelf takes the digits 1 to 6, one per book"));
        return kUsageStatus;
    }
    const std::optional<HttpResponse> answer = answerOf(*source, parser.value(charset));
    if (!answer)
        return 1;

    const int before = g.ShelfCount;
    const std::optional<QString> markup = MarkupOfAnswer(*answer);
    Procurement refused;
    refused.message = kAddressUnusable;
    const Procurement result =
        markup ? BooksFromMarkup(g, *markup, [](const GameState& s) { return ShelfFullAt(ShelfPlace(s, s.ShelfCount)); })
               : refused;
    QJsonArray books;
    for (int i = before + 1; i <= g.ShelfCount; ++i)
        books.append(QJsonObject{{QStringLiteral("genre"), g.Shelf[size_t(i)].genre},
                                 {QStringLiteral("title"), g.Shelf[size_t(i)].title}});
    const PageCounts& page = result.page;
    printJson({{QStringLiteral("ok"), result.procured},
               {QStringLiteral("title"), page.title},
               {QStringLiteral("u"), page.u},
               {QStringLiteral("A"), page.A},
               {QStringLiteral("G"), page.G},
               {QStringLiteral("T"), page.T},
               {QStringLiteral("S"), page.S},
               {QStringLiteral("b"), BooksPerGenreRow(page.u)},
               {QStringLiteral("books"), books},
               {QStringLiteral("full"), g.Full_flag == 1},
               {QStringLiteral("message"), result.message}});
    return 0;
}
