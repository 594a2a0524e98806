/*
 * Keeps the previous save in the data folder's backup folder and brings it back at start-up. stage
 * queues into the save's batch the settings section's text and a copy of each backed-up data file.
 * restore writes a copy back over a lost live file and reports one line for each file it tried.
 * keptFiles pairs live and copy paths the same way for both.
 */
#include "backup.h"

#include "atelier_core.h"
#include "data_files.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <vector>

namespace backup {

namespace {

QString folderOf(const AtelierCore& a) { return a.DataDir + QStringLiteral("backup"); }
QString settingsCopy(const AtelierCore& a) { return folderOf(a) + QStringLiteral("/settings"); }

// Every kept file: where it lives and where its copy lies.
struct Kept {
    QString path;
    QString copy;
};
std::vector<Kept> keptFiles(const AtelierCore& a)
{
    std::vector<Kept> files;
    for (const datafile::DataFile& file : datafile::kDataFiles)
        if (file.backedUp)
            files.push_back({datafile::pathOf(a, file), folderOf(a) + u'/' + QString::fromLatin1(file.name)});
    return files;
}

// A file is lost when it is missing, unreadable, or read but empty; a readable file with content
// is never overwritten.
bool lost(safefile::ReadResult::Status status, bool empty)
{
    using Status = safefile::ReadResult::Status;
    return status == Status::Missing || status == Status::Unreadable || (status == Status::Read && empty);
}

QString why(safefile::ReadResult::Status status)
{
    using Status = safefile::ReadResult::Status;
    return status == Status::Missing ? QStringLiteral("見つかりませんでした")
           : status == Status::Unreadable ? QStringLiteral("読み込めませんでした")
                                          : QStringLiteral("空でした");
}

QString restoredLine(const QString& place, safefile::ReadResult::Status status)
{
    return QStringLiteral("%1 は%2。ひとつ前の保存から戻しました。").arg(QDir::toNativeSeparators(place), why(status));
}

QString notRestoredLine(const safefile::FileProblem& problem)
{
    return QStringLiteral("%1 をひとつ前の保存から戻せませんでした（%2）。")
        .arg(QDir::toNativeSeparators(problem.path), problem.reason);
}

void restoreSettings(AtelierCore& a, QStringList& lines)
{
    // A file that is there but cannot be read is not lost: it holds the
    // other ateliers' sections, and is never replaced.
    SettingsStore& store = a.settings;
    using Status = safefile::ReadResult::Status;
    // Only a missing file, or one that was read but holds no values for this atelier, counts as a
    // lost section.
    const bool lostSection = store.readStatus() == Status::Missing
                             || (store.readStatus() == Status::Read && store.values().isEmpty());
    if (!lostSection)
        return;
    const safefile::ReadResult kept = safefile::read(settingsCopy(a));
    // An unreadable, invalid or empty copy leaves the section as it is and adds no line.
    if (kept.status != safefile::ReadResult::Status::Read)
        return;
    const std::optional<SettingsStore::Section> section = SettingsStore::sectionFrom(kept.bytes);
    if (!section || section->isEmpty())
        return;
    store.replaceSection(*section);
    const safefile::Outcome written = store.flush();
    // A failed flush reports its problem; otherwise the restored line names the store's location.
    lines << (written ? notRestoredLine(*written) : restoredLine(store.location(), store.readStatus()));
}

void restoreFile(const Kept& file, QStringList& lines)
{
    const QString& path = file.path;
    const safefile::ReadResult now = safefile::read(path);
    if (!lost(now.status, now.bytes.isEmpty()))
        return;
    const safefile::ReadResult kept = safefile::read(file.copy);
    // The copy must itself be read and non-empty, or nothing is written and no line is added.
    if (kept.status != safefile::ReadResult::Status::Read || kept.bytes.isEmpty())
        return;
    const safefile::Outcome written = safefile::write(path, kept.bytes);
    // The reason given is the live file's status, read before the write.
    lines << (written ? notRestoredLine(*written) : restoredLine(path, now.status));
}

} // namespace

void stage(const AtelierCore& a, safefile::Batch& batch)
{
    const QString folder = folderOf(a);
    // mkpath also succeeds when the folder already exists; on failure the batch is failed and
    // nothing else is staged.
    if (!QDir().mkpath(folder)) {
        // A plain file at the folder's path is reported as ENOTDIR; any other failure is put down
        // to writing in DataDir.
        const bool inTheWay = QFileInfo::exists(folder) && !QFileInfo(folder).isDir();
        batch.fail({folder, inTheWay ? safefile::reasonFor(ENOTDIR) : safefile::reasonWritingIn(a.DataDir)});
        return;
    }
    const SettingsStore::Section& saved = a.settings.stored();
    // An empty stored section stages no settings copy; a section that cannot be turned into text
    // fails the batch with its problem.
    if (!saved.isEmpty()) {
        safefile::FileProblem problem;
        if (const std::optional<QByteArray> text = SettingsStore::sectionText(saved, settingsCopy(a), &problem))
            batch.write(settingsCopy(a), *text);
        else
            batch.fail(problem);
    }
    for (const Kept& file : keptFiles(a))
        batch.copy(file.path, file.copy);
}

QStringList restore(AtelierCore& a)
{
    QStringList lines;
    restoreSettings(a, lines);
    for (const Kept& file : keptFiles(a))
        restoreFile(file, lines);
    return lines;
}

void remove(const AtelierCore& a) { QDir(folderOf(a)).removeRecursively(); }

} // namespace backup
