#pragma once

#include "platform/date_time.h"
#include "platform/safe_file.h"

#include <QString>
#include <QStringList>

// The conversation log "会話ログ": every line Porun said, oldest first, each
// as "yyyy/MM/dd HH:mm " and the line as shown (the user's name filled in,
// "\" still marking the balloon's line breaks). It is kept across runs in the
// data file `backlog` (CP932, CR LF), of which only the newest kKeptLines
// lines stay.
class Backlog {
public:
    static constexpr int kKeptLines = 1000;
    // A line longer than this (a retold news title, a taught phrase) is cut.
    static constexpr int kMaxLineChars = 400;
    // Well above the largest file the bounds above allow; a larger file is
    // not the game's and reads as an empty log.
    static constexpr qint64 kReadCap = 2 * 1024 * 1024;

    explicit Backlog(QString path) : path_(std::move(path)) {}

    // Reads the file. A missing, oversized or unreadable file is an empty
    // log; lines that do not begin with a time stamp are passed over.
    void load();
    // Adds what Porun said at `when`.
    void add(DateTime when, const QString& said);
    // Writes the log when lines were added since it was last read or written.
    safefile::Outcome write();

    const QStringList& lines() const { return lines_; }

private:
    QString path_;
    QStringList lines_;
    bool unwritten_ = false;
};
