/*
 * Builds and replays the journal a save leaves behind. record puts the settings section first,
 * under a name no data file has, followed by the data files. At start-up, complete reads that
 * journal. It drops a damaged journal, or one naming anything unknown, without writing. Otherwise
 * it writes every entry in order and removes the journal. A special file standing in the journal's
 * place is renamed aside, and a failed entry leaves the journal for the next start.
 */
#include "save_journal.h"

#include "atelier_core.h"
#include "data_files.h"
#include "outside_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace savejournal {

namespace {

using safefile::journal::Entry;

// The entry of the settings section; no data file has this name.
const QString kSettingsEntry = QStringLiteral("settings");

QString place(const QString& path) { return QDir::toNativeSeparators(path); }

// A name read from a journal, as the user is shown it.
QString shown(const QString& name) { return OnOneLine(CutToLength(name, 100)); }

bool known(const Entry& entry) { return entry.name == kSettingsEntry || datafile::named(entry.name); }

void removeJournal(const QString& path)
{
    QFile::remove(path);
    safefile::syncFolder(QFileInfo(path).absolutePath());
}

// Moves what stands in the journal's place aside, under a name of its own.
QString setAside(const QString& path, const safefile::FileProblem& problem)
{
    const QString head = QStringLiteral("%1 は%2。").arg(place(path), problem.reason);
    // Tries .aside1 up to .aside100, skipping names already taken, even by a dangling link; when
    // all are taken or the rename fails, the journal's place stays blocked.
    for (int n = 1; n <= 100; ++n) {
        const QString aside = path + QStringLiteral(".aside%1").arg(n);
        if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink())
            continue;
        if (!QFile::rename(path, aside))
            break;
        safefile::syncFolder(QFileInfo(path).absolutePath());
        return head + QStringLiteral("%1 に移しました。").arg(place(aside));
    }
    return head + QStringLiteral("取り除くまで保存できません。");
}

QString notCompleted(const safefile::FileProblem& problem)
{
    return QStringLiteral("前回の保存を最後まで書けませんでした。\r\n%1\r\n%2。").arg(place(problem.path), problem.reason);
}

// Writes what one entry records; the problem when it could not be.
safefile::Outcome completeEntry(const AtelierCore& a, const Entry& entry)
{
    if (const datafile::DataFile* file = datafile::named(entry.name))
        return safefile::write(datafile::pathOf(a, *file), entry.bytes);
    const std::optional<SettingsStore::Section> section = SettingsStore::sectionFrom(entry.bytes);
    // An entry not in the data-file table can only be the settings entry here, because complete
    // has checked every entry with known first.
    if (!section)
        return safefile::FileProblem{a.saveJournal(), QStringLiteral("設定を読み取れません")};
    // A store for this atelier's section alone: replacing and flushing it merges the section into
    // the settings file as it now stands.
    SettingsStore store(SettingsStore::sectionFor(a.AppDir));
    store.replaceSection(*section);
    return store.flush();
}

} // namespace

QByteArray record(const QByteArray& sectionText, const std::vector<Entry>& files)
{
    std::vector<Entry> entries{{kSettingsEntry, sectionText}};
    entries.insert(entries.end(), files.begin(), files.end());
    return safefile::journal::encode(entries);
}

QString complete(const AtelierCore& a)
{
    const QString path = a.saveJournal();
    const safefile::ReadResult file = safefile::read(path, safefile::journal::kCap);
    using Status = safefile::ReadResult::Status;
    switch (file.status) {
    case Status::Missing: return {};
    case Status::NotRegular: return setAside(path, file.problem);
    case Status::Unreadable:
        return QStringLiteral("前回の保存の記録 %1 を読み込めませんでした（%2）。").arg(place(path), file.problem.reason);
    case Status::TooLarge:
    // A journal over the cap is not decoded; it falls through as damaged and is removed below.
    case Status::Read: break;
    }
    const std::optional<std::vector<Entry>> entries =
        file.status == Status::Read ? safefile::journal::decode(file.bytes) : std::nullopt;
    if (!entries) {
        removeJournal(path);
        return QStringLiteral("前回の保存の記録 %1 は壊れていたため、使わずに消しました。\r\n"
                              "前回の保存は途中までしか書かれていないかもしれません。")
            .arg(place(path));
    }
    // Every entry is checked before any is written, so one unknown name leaves all files
    // untouched.
    for (const Entry& entry : *entries) {
        if (!known(entry)) {
            removeJournal(path);
            return QStringLiteral("前回の保存の記録 %1 に、このアトリエのものではない「%2」が書かれていたため、"
                                  "何も書かずに消しました。")
                .arg(place(path), shown(entry.name));
        }
    }
    // Entries are written in record order, settings first. The first failure stops the rest and
    // keeps the journal, so the next start retries them all.
    for (const Entry& entry : *entries)
        if (const safefile::Outcome failed = completeEntry(a, entry))
            return notCompleted(*failed);
    removeJournal(path);
    return {};
}

} // namespace savejournal
