#include "persistence.h"

#include "atelier_core.h"
#include "atelier_watcher.h"
#include "backup.h"
#include "book_file.h"
#include "detour_file.h"
#include "keyword_defaults.h"
#include "platform/text_file.h"
#include "activities.h"
#include "shelf_layout.h"
#include "settings_fields.h"
#include "window_place.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <algorithm>

using namespace settingsfield;

namespace {

using windowplace::kTwipsPerPixel;

// The atelier's own files, which the reset deletes.
const char* const kOwnFiles[] = {"book", "url", "word", "treasure", "picture"};

QString place(const QString& path) { return QDir::toNativeSeparators(path); }

QString notReadLine(const safefile::FileProblem& problem)
{
    return QStringLiteral("%1 は読み込みませんでした（%2）。").arg(place(problem.path), problem.reason);
}

QString notCreatedLine(const safefile::FileProblem& problem)
{
    return QStringLiteral("%1 を作れませんでした（%2）。").arg(place(problem.path), problem.reason);
}

// The main window's place is the one thing the load and the save take from
// the window itself.
void saveWindowPlace(AtelierCore& a)
{
    const QPoint at = a.screen().windowPosition();
    writeInt(a.settings, "WinL", at.x() * kTwipsPerPixel);
    writeInt(a.settings, "WinT", at.y() * kTwipsPerPixel);
}

void setDefaultShelf(GameState& g)
{
    g.Shelf[1] = {1, 0, QStringLiteral("ガルドリア")};
    g.Shelf[2] = {4, 0, QStringLiteral("らくらく錬金術")};
    g.Shelf[3] = {1, 0, QStringLiteral("ポルンにゾッコン")};
    g.ShelfCount = 3;
    g.Full_flag = 0;
}

void loadShelf(AtelierCore& a, QStringList& notes)
{
    GameState& g = a.g;
    g.ShelfCount = 0;
    g.ShelfReadCount = 0;
    const safefile::ReadResult file = safefile::read(a.dataPath(QStringLiteral("book")));
    if (file.status != safefile::ReadResult::Status::Read) {
        // No book file is a new atelier; one that cannot be read is left as
        // it is, and the shelf holds the books of a new atelier meanwhile.
        if (file.status != safefile::ReadResult::Status::Missing)
            notes << notReadLine(file.problem);
        setDefaultShelf(g);
        return;
    }
    for (const QString& line : textfile::decodeLines(file.bytes)) {
        if (line.isEmpty())
            continue;
        if (g.ShelfCount == kShelfSlots)
            break;
        const BookRecord book = bookfile::parseLine(line);
        g.Shelf[size_t(++g.ShelfCount)] = book;
        if (book.read == 1)
            ++g.ShelfReadCount;
        if (ShelfFullAt(ShelfPlace(g, g.ShelfCount))) {
            g.Full_flag = 1;
            break;
        }
    }
}

void createIfMissing(AtelierCore& a, const char* name, QStringList& notes)
{
    const QString path = a.dataPath(QString::fromLatin1(name));
    if (const safefile::Outcome unusable = safefile::check(path))
        notes << notReadLine(*unusable);
    else if (!QFileInfo::exists(path))
        if (const safefile::Outcome failed = safefile::write(path, QByteArray()))
            notes << notCreatedLine(*failed);
}

void loadDetours(AtelierCore& a, QStringList& notes)
{
    for (int n = 1; n <= 3; ++n) {
        DetourFeed& feed = a.g.Feeds[size_t(n)];
        if (feed.RDF_cnt == 0)
            continue;
        const QString path = a.dataPath(QStringLiteral("rdf%1").arg(n));
        if (const safefile::Outcome unusable = safefile::check(path))
            notes << notReadLine(*unusable);
        ReadDetourItems(path, feed);
    }
}

void loadKeywords(AtelierCore& a, QStringList& notes)
{
    const QString path = a.dataPath(QStringLiteral("keyword"));
    const safefile::ReadResult file = safefile::read(path);
    if (file.status == safefile::ReadResult::Status::Read) {
        const QStringList lines = textfile::decodeLines(file.bytes);
        for (qsizetype i = 0; i < 10; ++i)
            a.g.Keywords[size_t(i)] = i < lines.size() ? lines[i] : QString();
        return;
    }
    std::copy(kDefaultKeywords.begin(), kDefaultKeywords.end(), a.g.Keywords.begin());
    if (file.status != safefile::ReadResult::Status::Missing)
        notes << notReadLine(file.problem);
    else if (const safefile::Outcome failed =
                 safefile::write(path, textfile::encodeLines({kDefaultKeywords.begin(), kDefaultKeywords.end()})))
        notes << notCreatedLine(*failed);
}

// The state as the file keeps it. At shutdown every activity but the
// pastimes, alchemy, the meal and the bath is on the way somewhere and is
// not resumed; until the first meeting is over Porun has not moved in, so a
// save made in the middle of it (a stop signal, an autosave) has him arrive
// again.
GameState storedForm(const GameState& g, const LifeState& life, int keepActivity)
{
    GameState stored = g;
    if (keepActivity == 0 && !ActIs(stored.Act_no, KeptAtShutdown))
        stored.Act_no = NoActivity;
    if (stored.First_flag == 0)
        stored.Inroom = 0;
    // A book he has finished (counted, not yet back on the shelf) is read,
    // and the reading it ended is over; one he is still on his way to read
    // stays unread.
    if (stored.Book_idx != 0 && stored.Book_idx <= stored.ShelfReadCount) {
        stored.Shelf[size_t(stored.Book_idx)].read = 1;
        if (ActIs(stored.Act_no, Reading))
            stored.Act_no = NoActivity;
    }
    // A seasonal item crafted but not yet hung in the window is kept as set
    // up: the materials are spent, and the next start shows it in its place.
    if (life.PendingSeasonal != 0)
        stored.Resent_SItem = life.PendingSeasonal;
    return stored;
}

} // namespace

void PlaceMainWindow(AtelierCore& a)
{
    const QList<QRect> areas = a.screen().desktopAreas();
    const QSize window = a.screen().windowSize();
    const QPoint centred = windowplace::Centred(window, areas);
    const QPoint saved(readInt32(a.settings, QStringLiteral("WinL"), centred.x()),
                       readInt32(a.settings, QStringLiteral("WinT"), centred.y()));
    const QPoint place = windowplace::KeptOnScreen(saved, window, areas);
    a.g.WinL = place.x();
    a.g.WinT = place.y();
    a.screen().moveWindow({a.g.WinL / kTwipsPerPixel, a.g.WinT / kTwipsPerPixel});
}

QStringList LoadGameState(AtelierCore& a)
{
    GameState& g = a.g;
    QStringList notes;
    const safefile::ReadResult::Status settings = a.settings.readStatus();
    if (settings != safefile::ReadResult::Status::Read && settings != safefile::ReadResult::Status::Missing)
        notes << notReadLine(a.settings.readProblem());
    PlaceMainWindow(a);
    loadFields(a.settings, g, a.Now());
    loadShelf(a, notes);
    // A book being read must stand on the shelf; a damaged value would point
    // past the books.
    if (g.Book_idx > g.ShelfCount)
        g.Book_idx = 0;
    for (const char* name : {"url", "word", "treasure", "picture"})
        createIfMissing(a, name, notes);
    loadDetours(a, notes);
    loadKeywords(a, notes);
    return notes;
}

SaveOutcome SaveGameState(AtelierCore& a, int keepActivity, const std::vector<SavedWith>& alsoWritten)
{
    SettingsStore& s = a.settings;
    saveWindowPlace(a);
    const GameState stored = storedForm(a.g, a.life, keepActivity);
    saveFields(s, stored);
    writeInt(s, "Save_format", kSaveFormat);

    SaveOutcome outcome;
    const auto lock = s.lockFile();
    safefile::Batch save(a.saveJournal());
    safefile::FileProblem problem;
    if (const std::optional<QByteArray> settingsText = s.fileText(&problem))
        save.write(s.location(), *settingsText);
    else
        save.fail(problem);
    save.write(a.dataPath(QStringLiteral("book")), textfile::encodeLines(bookfile::formatShelf(stored)));
    for (const SavedWith& file : alsoWritten)
        save.write(file.path, file.bytes);
    // The save about to be replaced becomes the backup once the new one is
    // in place.
    safefile::Batch previous;
    if (!save.problem())
        backup::stage(a, previous);
    outcome.notSaved = save.commit();
    if (!outcome.notSaved) {
        s.markStored();
        outcome.notBackedUp = previous.commit();
    }
    if (a.watcher)
        a.watcher->saved(keepActivity);
    return outcome;
}

safefile::Outcome ResetGameState(AtelierCore& a)
{
    a.settings.deleteSection();
    if (safefile::Outcome failed = a.settings.flush())
        return failed;
    for (const char* name : kOwnFiles) {
        const QString path = a.dataPath(QString::fromLatin1(name));
        if (QFile::exists(path))
            QFile::remove(path);
    }
    backup::remove(a);
    const QString framed = a.AppDir + QStringLiteral("/pic.bmp");
    if (QFile::exists(framed))
        QFile::remove(framed);
    return std::nullopt;
}

void cmd_Init_Click(AtelierCore& a)
{
    const QString title = QStringLiteral("ポルンのアトリエ");
    a.screen().ask(QStringLiteral("アトリエを初期化します\r\nよろしいですか？"), title, [&a, title](bool yes) {
        if (!yes)
            return;
        if (const safefile::Outcome failed = ResetGameState(a)) {
            a.screen().tell(QStringLiteral("初期化できませんでした。\r\n%1\r\n%2").arg(place(failed->path), failed->reason),
                            title, Notice::Warning);
            return;
        }
        a.screen().tell(QStringLiteral("初期化しました\r\n再起動してください"), title, Notice::Plain,
                        [&a] { a.endProgram(); });
    });
}
