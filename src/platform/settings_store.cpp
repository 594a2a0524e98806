/*
 * Keeps one section of the shared INI file in memory. The constructor reads the file once and
 * keeps only keys under "section/", with the prefix cut off; get, save, deleteSection and
 * replaceSection touch only that copy. flush takes the file lock, rebuilds the whole file from the
 * other sections as they are on disk now plus this section, and writes it. Only a write that
 * succeeds leads to markStored, so stored() matches the disk.
 */
#include "settings_store.h"

#include "ini_file.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

// Only the folder of the file that QSettings would use for a user-scope INI store is kept, and
// `name` is joined to it.
QString userSettingsFile(const QString& name)
{
    // Asked of a store of another name, so that the game's own files are
    // not opened by QSettings.
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("porun_atelier-locate"));
    return QFileInfo(probe.fileName()).absolutePath() + u'/' + name;
}

// A read that fails still makes a store: readStatus_ and readProblem_ keep why, and the section
// starts empty.
SettingsStore::SettingsStore(QString section) : section_(std::move(section)), path_(userSettingsFile(QStringLiteral("porun_atelier.ini")))
{
    const inifile::Contents file = inifile::read(path_);
    readStatus_ = file.status;
    readProblem_ = file.problem;
    const QString prefix = section_ + u'/';
    // With section "_home_me_game", the key "_home_me_game/volume" is kept as "volume"; keys of
    // other sections are dropped and read again by fileText.
    for (auto it = file.values.cbegin(); it != file.values.cend(); ++it)
        if (it.key().startsWith(prefix))
            values_.insert(it.key().mid(prefix.size()), it.value().toString());
    stored_ = values_;
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::get(const QString& key, const QString& fallback) const { return values_.value(key, fallback); }

void SettingsStore::save(const QString& key, const QString& value) { values_.insert(key, value); }

std::optional<QByteArray> SettingsStore::fileText(safefile::FileProblem* problem) const
{
    const inifile::Contents file = inifile::read(path_);
    using Status = safefile::ReadResult::Status;
    // A file that is there but unreadable gives no text, so its other sections are never
    // overwritten.
    if (file.status != Status::Read && file.status != Status::Missing) {
        *problem = file.problem;
        return std::nullopt;
    }
    inifile::Values all;
    const QString prefix = section_ + u'/';
    // Other sections come from the disk as it is now, keeping what other installations wrote
    // since; this section's old keys are all dropped, so a key removed in memory leaves the file
    // too.
    for (auto it = file.values.cbegin(); it != file.values.cend(); ++it)
        if (!it.key().startsWith(prefix))
            all.insert(it.key(), it.value());
    for (auto it = values_.cbegin(); it != values_.cend(); ++it)
        all.insert(prefix + it.key(), it.value());
    return inifile::render(all, path_, problem);
}

void SettingsStore::markStored()
{
    stored_ = values_;
    // After a write that succeeds, a problem met at construction no longer holds.
    readStatus_ = safefile::ReadResult::Status::Read;
    readProblem_ = {};
}

std::unique_ptr<QLockFile> SettingsStore::lockFile() const
{
    auto lock = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
    // A lock that cannot be had in time (or at all, on a full disk) does not
    // stop the write.
    lock->tryLock(5000);
    // The lock, had or not, goes to the caller; QLockFile releases it when the object is
    // destroyed.
    return lock;
}

safefile::Outcome SettingsStore::flush()
{
    // When had, the lock covers both the read of the other sections and the write, so no other
    // program writes between them.
    const auto lock = lockFile();
    safefile::FileProblem problem;
    const std::optional<QByteArray> text = fileText(&problem);
    if (!text)
        return problem;
    // A failed write returns its problem and leaves stored() and readStatus() as they were.
    if (safefile::Outcome written = safefile::write(path_, *text))
        return written;
    markStored();
    return std::nullopt;
}

QString SettingsStore::sectionFor(const QString& appDir)
{
    // The folder "/home/me/game" gives the section "_home_me_game".
    QString section = appDir;
    return section.replace(u'/', u'_');
}

std::optional<QByteArray> SettingsStore::sectionText(const Section& values, const QString& target,
                                                     safefile::FileProblem* problem)
{
    inifile::Values keys;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        keys.insert(it.key(), it.value());
    return inifile::render(keys, target, problem);
}

std::optional<SettingsStore::Section> SettingsStore::sectionFrom(const QByteArray& text)
{
    const std::optional<inifile::Values> keys = inifile::parse(text);
    if (!keys)
        return std::nullopt;
    Section values;
    // Keys of a group are no keys of a section.
    for (auto it = keys->cbegin(); it != keys->cend(); ++it)
        if (!it.key().contains(u'/'))
            values.insert(it.key(), it.value().toString());
    return values;
}
