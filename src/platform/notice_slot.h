#pragma once

#include <QString>

// A message kept on disk for the next start, for moments when no window may
// be shown (a stop signal, the end of the session). Its room is taken in
// advance and filled with zeros, so that the message can be written in place
// even when the disk has filled up meanwhile.
class NoticeSlot {
public:
    static constexpr int kSize = 4096;

    explicit NoticeSlot(QString path) : path_(std::move(path)) {}

    // The message an earlier run left, which is then cleared; empty when none.
    QString take();
    // Takes the room when it is not there yet.
    void reserve();
    // Writes the message into the room; false when there is no room.
    bool leave(const QString& text);

private:
    bool overwrite(const QByteArray& bytes);

    QString path_;
};
