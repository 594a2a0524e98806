#pragma once

#include <QString>
#include <memory>

class QSettings;

// The per-user store of named text values: application "porun_atelier",
// one section (an INI group) per installation folder.
class SettingsStore {
public:
    explicit SettingsStore(QString section);
    ~SettingsStore();

    const QString& section() const { return section_; }
    QString get(const QString& key, const QString& fallback) const;
    void save(const QString& key, const QString& value);
    void deleteSection();
    // Writes what is pending to disk; false when the store cannot be written.
    bool flush();
    // Where the store lives, for messages to the user.
    QString location() const;

    // The section for a program folder: every "/" becomes "_".
    static QString sectionFor(const QString& appDir);

private:
    QString section_;
    std::unique_ptr<QSettings> settings_;
};
