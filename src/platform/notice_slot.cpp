/*
 * Keeps one message in a file of exactly kSize bytes. reserve fills the file with zeros in
 * advance, leave writes UTF-8 text in place padded with zeros, and take reads the text up to the
 * first zero and then clears the file. Writes go only into a regular file that already has kSize
 * bytes.
 */
#include "notice_slot.h"

#include "safe_file.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString NoticeSlot::take()
{
    const safefile::ReadResult room = safefile::read(path_, kSize);
    if (room.status != safefile::ReadResult::Status::Read)
        return {};
    const QString text = QString::fromUtf8(room.bytes.left(room.bytes.indexOf('\0')));
    // An empty room is not written again.
    if (!text.isEmpty())
        overwrite(QByteArray());
    return text;
}

void NoticeSlot::reserve()
{
    const safefile::ReadResult room = safefile::read(path_, kSize);
    // Only a missing room or one of the wrong size is written afresh; a file that cannot be read
    // is left alone.
    if (room.status == safefile::ReadResult::Status::Missing
        || (room.status == safefile::ReadResult::Status::Read && room.bytes.size() != kSize))
        safefile::write(path_, QByteArray(kSize, '\0'));
}

bool NoticeSlot::leave(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // Cut at a character boundary, leaving at least one zero at the end.
    while (bytes.size() >= kSize)
        bytes = text.left(text.size() * (kSize - 1) / bytes.size()).toUtf8();
    return overwrite(bytes);
}

bool NoticeSlot::overwrite(const QByteArray& bytes)
{
    // Without O_CREAT a missing file is not made, and O_NONBLOCK keeps a FIFO at the path from
    // blocking the open.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    QByteArray room = bytes;
    room.append(QByteArray(kSize - bytes.size(), '\0'));
    // The file is written only when it is a regular file that is already kSize bytes long, so it
    // never grows.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == kSize
                    && ::pwrite(fd, room.constData(), size_t(kSize), 0) == kSize && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
