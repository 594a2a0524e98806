#include "book_procurement.h"

#include "page_load.h"
#include "platform/text_file.h"
#include "state/day_counts.h"

namespace {

const QString kUrlFile = QStringLiteral("url");
const QString kUnusable = QStringLiteral("このURLは使用できません");

Procurement unusable()
{
    Procurement result;
    result.message = kUnusable;
    return result;
}

} // namespace

QString ProcuredKey(const QString& url)
{
    const QString upper = url.toUpper();
    const qsizetype hash = upper.indexOf(u'#');
    return hash < 0 ? upper : upper.left(hash);
}

Procurement BooksFromMarkup(GameState& g, const QString& markup, const ShelfFullTest& shelfFull)
{
    const std::optional<PageCounts> page = CountPage(markup);
    if (!page)
        return unusable();
    Procurement result;
    result.procured = true;
    result.page = *page;
    result.perGenre = BooksPerGenre(*page);
    result.books = AddBooks(g, result.perGenre, page->title, shelfFull);
    result.message = QString::number(result.books) + QStringLiteral("冊の本を調達しました");
    if (g.Full_flag == 1)
        result.message += QStringLiteral("\r\n本棚が一杯になりました");
    return result;
}

bool AlreadyProcured(const BookServices& services, const QString& url)
{
    // The key as the file holds it: a character the code page lacks is "?" there.
    const QString recorded = textfile::decode(textfile::encode(ProcuredKey(url)));
    return textfile::readLines(services.dataPath(kUrlFile)).contains(recorded);
}

Procurement ProcureBooks(const BookServices& services, GameState& g, const QString& url)
{
    const std::optional<QString> markup = LoadPage(services.os, url, g.URL_timeout);
    if (!markup)
        return unusable();
    Procurement result = BooksFromMarkup(g, *markup, services.shelfFull);
    if (!result.procured)
        return result;
    if (!textfile::append(services.dataPath(kUrlFile), ProcuredKey(url) + QStringLiteral("\r\n"))) {
        result.procured = false;
        result.message = kUnusable;
        return result;
    }
    CountForDiary(g, 2, result.books);
    return result;
}
