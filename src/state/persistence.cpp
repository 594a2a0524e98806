#include "persistence.h"

#include "atelier_core.h"
#include "atelier_watcher.h"
#include "backup.h"
#include "book_file.h"
#include "data_files.h"
#include "detour_file.h"
#include "keyword_defaults.h"
#include "save_journal.h"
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

using datafile::DataFile;
using datafile::Holds;
using datafile::kDataFiles;
using windowplace::kTwipsPerPixel;

QString place(const QString& path) { return QDir::toNativeSeparators(path); }

QString notReadLine(const safefile::FileProblem& problem)
{
    return QStringLiteral("%1 は読み込みませんでした（%2）。").arg(place(problem.path), problem.reason);
}

QString notCreatedLine(const safefile::FileProblem& problem)
{
    return QStringLiteral("%1 を作れませんでした（%2）。").arg(place(problem.path), problem.reason);
}

// A save refused because the one before it could not be kept: the place in
// the backup folder, and why.
safefile::FileProblem backupProblem(const safefile::FileProblem& problem)
{
    return {problem.path, QStringLiteral("ひとつ前の保存を控えとして残せません（%1）").arg(problem.reason)};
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

// Why a file read was not used; none when it was read or is missing.
safefile::Outcome unusable(const safefile::ReadResult& file)
{
    using Status = safefile::ReadResult::Status;
    if (file.status == Status::Read || file.status == Status::Missing)
        return std::nullopt;
    return file.problem;
}

// No book file is a new atelier; one that cannot be read is left as it is,
// and the shelf holds the books of a new atelier meanwhile.
safefile::Outcome loadShelf(GameState& g, const QString& path)
{
    g.ShelfCount = 0;
    g.ShelfReadCount = 0;
    const safefile::ReadResult file = safefile::read(path);
    if (file.status != safefile::ReadResult::Status::Read) {
        setDefaultShelf(g);
        return unusable(file);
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
    return std::nullopt;
}

safefile::Outcome loadKeywords(GameState& g, const QString& path)
{
    const safefile::ReadResult file = safefile::read(path);
    if (file.status == safefile::ReadResult::Status::Read) {
        const QStringList lines = textfile::decodeLines(file.bytes);
        for (qsizetype i = 0; i < 10; ++i)
            g.Keywords[size_t(i)] = i < lines.size() ? lines[i] : QString();
        return std::nullopt;
    }
    std::copy(kDefaultKeywords.begin(), kDefaultKeywords.end(), g.Keywords.begin());
    return unusable(file);
}

// A detour without items has no file to read.
safefile::Outcome loadDetour(DetourFeed& feed, const QString& path)
{
    if (feed.RDF_cnt == 0)
        return std::nullopt;
    const safefile::Outcome problem = safefile::check(path);
    ReadDetourItems(path, feed);
    return problem;
}

// Reads what the file holds into the state; the problem when the file is
// there but cannot be used.
safefile::Outcome loadFile(GameState& g, const DataFile& file, const QString& path)
{
    switch (file.holds) {
    case Holds::Shelf: {
        const safefile::Outcome problem = loadShelf(g, path);
        // A book being read must stand on the shelf; a damaged value would
        // point past the books.
        if (g.Book_idx > g.ShelfCount)
            g.Book_idx = 0;
        return problem;
    }
    case Holds::Keywords:
        return loadKeywords(g, path);
    case Holds::DetourItems:
        return loadDetour(g.Feeds[size_t(file.detour)], path);
    case Holds::Nothing:
        // Looked at only to be made when it is missing.
        if (file.whenMissing == datafile::WhenMissing::Created)
            return safefile::check(path);
        return std::nullopt;
    }
    return std::nullopt;
}

// What a new atelier's file starts with.
QByteArray newContent(const DataFile& file)
{
    if (file.holds == Holds::Keywords)
        return textfile::encodeLines({kDefaultKeywords.begin(), kDefaultKeywords.end()});
    return {};
}

// Loads the file; names it when it cannot be used, and makes it when it is
// missing and made then.
void loadOrCreate(AtelierCore& a, const DataFile& file, QStringList& notes)
{
    const QString path = datafile::pathOf(a, file);
    if (const safefile::Outcome problem = loadFile(a.g, file, path))
        notes << notReadLine(*problem);
    else if (file.whenMissing == datafile::WhenMissing::Created && !QFileInfo::exists(path))
        if (const safefile::Outcome failed = safefile::write(path, newContent(file)))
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
    for (const DataFile& file : kDataFiles)
        loadOrCreate(a, file, notes);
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
    // The save about to be replaced becomes the backup first, so that a save
    // is never kept without the one before it.
    safefile::Batch previous;
    backup::stage(a, previous);
    safefile::Batch save;
    safefile::FileProblem problem;
    if (const std::optional<QByteArray> settingsText = s.fileText(&problem))
        save.write(s.location(), *settingsText);
    else
        save.fail(problem);
    std::vector<safefile::journal::Entry> files;
    for (const DataFile& file : kDataFiles)
        if (file.holds == Holds::Shelf)
            files.push_back({QString::fromLatin1(file.name), textfile::encodeLines(bookfile::formatShelf(stored))});
    for (const SavedWith& file : alsoWritten)
        files.push_back({file.name, file.bytes});
    for (const safefile::journal::Entry& file : files) {
        const DataFile* named = datafile::named(file.name);
        Q_ASSERT(named);
        save.write(datafile::pathOf(a, *named), file.bytes);
    }
    if (const std::optional<QByteArray> section = SettingsStore::sectionText(s.values(), a.saveJournal(), &problem))
        save.journalTo(a.saveJournal(), savejournal::record(*section, files));
    else
        save.fail(problem);

    if (save.problem())
        outcome.notSaved = save.problem();
    else if (const safefile::Outcome notBackedUp = previous.commit())
        outcome.notSaved = backupProblem(*notBackedUp);
    else
        outcome.notSaved = save.commit();
    if (!outcome.notSaved)
        s.markStored();
    if (a.watcher)
        a.watcher->saved(keepActivity);
    return outcome;
}

safefile::Outcome ResetGameState(AtelierCore& a)
{
    a.settings.deleteSection();
    if (safefile::Outcome failed = a.settings.flush())
        return failed;
    for (const DataFile& file : kDataFiles) {
        const QString path = datafile::pathOf(a, file);
        if (file.reset && QFile::exists(path))
            QFile::remove(path);
    }
    backup::remove(a);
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
