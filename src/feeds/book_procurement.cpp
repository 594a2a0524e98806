#include "book_procurement.h"

#include "page_load.h"
#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "state/day_counts.h"

#include <QDir>

namespace {

const QString kUrlFile = QStringLiteral("url");

Procurement unusable()
{
    Procurement result;
    result.message = kAddressUnusable;
    return result;
}

// The content of `url`, empty when it is missing; none (and the problem, if
// asked for) when it cannot be read.
std::optional<QByteArray> usedAddresses(const BookServices& services, safefile::FileProblem* unreadable)
{
    const safefile::ReadResult file = safefile::read(services.dataPath(kUrlFile));
    using Status = safefile::ReadResult::Status;
    if (file.status != Status::Read && file.status != Status::Missing) {
        if (unreadable)
            *unreadable = file.problem;
        return std::nullopt;
    }
    return file.bytes;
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

QString AddressesUnreadable(const safefile::FileProblem& problem)
{
    return QStringLiteral("調達済みURLの記録を読み込めません（%1）\r\n%2")
        .arg(problem.reason, QDir::toNativeSeparators(problem.path));
}

AddressRecord LookUpAddress(const BookServices& services, const QString& url, safefile::FileProblem* unreadable)
{
    const std::optional<QByteArray> used = usedAddresses(services, unreadable);
    if (!used)
        return AddressRecord::Unreadable;
    // The key as the file holds it: a character the code page lacks is "?" there.
    const QString recorded = textfile::decode(textfile::encode(ProcuredKey(url)));
    return textfile::decodeLines(*used).contains(recorded) ? AddressRecord::Used : AddressRecord::New;
}

Task<Procurement> ProcureBooks(BookServices services, GameState& g, QString url)
{
    const std::optional<QString> markup = co_await LoadPage(services.os, url, g.URL_timeout);
    if (!markup)
        co_return unusable();
    // The addresses used so far, to which this one is added; the procurement
    // stops here, before any book is added, when they cannot be read.
    safefile::FileProblem unreadable;
    const std::optional<QByteArray> used = usedAddresses(services, &unreadable);
    if (!used) {
        Procurement refused;
        refused.message = AddressesUnreadable(unreadable);
        co_return refused;
    }
    const int shelfBefore = g.ShelfCount;
    const int fullBefore = g.Full_flag;
    const int countBefore = g.Diary_val[2];
    Procurement result = BooksFromMarkup(g, *markup, services.shelfFull);
    if (!result.procured)
        co_return result;
    CountForDiary(g, 2, result.books);
    const QByteArray recorded = *used + textfile::encode(ProcuredKey(url) + QStringLiteral("\r\n"));
    if (const safefile::Outcome failed = services.saveWith(kUrlFile, recorded)) {
        // Nothing of it was kept, so nothing of it stays.
        g.Diary_val[2] = countBefore;
        for (int i = shelfBefore + 1; i <= g.ShelfCount; ++i)
            g.Shelf[size_t(i)] = {};
        g.ShelfCount = shelfBefore;
        g.Full_flag = fullBefore;
        result = unusable();
        result.message += QStringLiteral("\r\n") + failed->reason;
    }
    co_return result;
}
