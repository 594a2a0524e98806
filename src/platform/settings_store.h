#pragma once

#include "safe_file.h"

#include <QMap>
#include <QString>
#include <memory>

class QLockFile;

// The user's INI file `name` ("porun_atelier.ini", "porun_atelier/desktop.ini")
// where QSettings keeps it (QSettings::setPath may move it).
QString userSettingsFile(const QString& name);

// The per-user store of named text values: application "porun_atelier",
// one section (an INI group) per installation folder, in one INI file that
// all installations share. The section is read once, when the store is made;
// changes stay in memory until they are written, whole and verified, by
// flush() or by a save's batch. A file that is not a regular file (or is
// oversized) is neither read nor ever replaced.
class SettingsStore {
public:
    using Section = QMap<QString, QString>;

    explicit SettingsStore(QString section);
    ~SettingsStore();

    const QString& section() const { return section_; }
    QString get(const QString& key, const QString& fallback) const;
    void save(const QString& key, const QString& value);
    // Forgets every key of the section.
    void deleteSection() { values_.clear(); }
    // Puts a whole section in place of the present one (a restored backup).
    void replaceSection(const Section& values) { values_ = values; }
    const Section& values() const { return values_; }
    // The section as the file held it when it was last read or written.
    const Section& stored() const { return stored_; }

    // How the file was found when the store was made (or Read once the store
    // has written it), and what kept it from being read (unless it was read
    // or is missing).
    safefile::ReadResult::Status readStatus() const { return readStatus_; }
    const safefile::FileProblem& readProblem() const { return readProblem_; }

    // The text of the whole file with this section as it stands and the other
    // sections as they are on disk now; none (and the problem) when it cannot
    // be made or the file must not be replaced: a file that is there but
    // cannot be read is never replaced, as that would lose the other sections.
    std::optional<QByteArray> fileText(safefile::FileProblem* problem) const;
    // Records that the section as it stands is now on disk.
    void markStored();
    // Holds off other programs that write the same file, until released.
    std::unique_ptr<QLockFile> lockFile() const;
    // Writes the section at once.
    safefile::Outcome flush();

    // Where the store lives, for messages to the user.
    QString location() const { return path_; }

    // The section for a program folder: every "/" becomes "_".
    static QString sectionFor(const QString& appDir);

    // A section as an INI file of its own, its keys without a group (the
    // backup's copy, a save's journal); none (and the problem) as for
    // inifile::render.
    static std::optional<QByteArray> sectionText(const Section& values, const QString& target,
                                                 safefile::FileProblem* problem);
    // The section such a text holds; none when it does not parse.
    static std::optional<Section> sectionFrom(const QByteArray& text);

private:
    QString section_;
    QString path_;
    Section values_;
    Section stored_;
    safefile::ReadResult::Status readStatus_;
    safefile::FileProblem readProblem_;
};
