/*
 * Finds a wave file's length by walking its chunks: the byte rate from "fmt " divided into the
 * bytes of "data".
 */
#include "sound_player.h"

#include "safe_file.h"

#include <QtEndian>
#include <algorithm>

int waveDurationMs(const QString& path)
{
    const safefile::ReadResult file = safefile::read(path);
    if (file.status != safefile::ReadResult::Status::Read)
        return 0;
    const QByteArray& wave = file.bytes;
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return 0;
    quint32 byteRate = 0;
    // Each chunk has a 4-byte id and a 4-byte little-endian size; an odd size is followed by one
    // pad byte.
    for (qsizetype at = 12; at + 8 <= wave.size();) {
        const QByteArray id = wave.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wave.constData() + at + 4);
        const qsizetype body = at + 8;
        // A chunk is only as long as the bytes the file really holds.
        const qint64 present = std::min<qint64>(size, wave.size() - body);
        if (id == "fmt ") {
            if (present < 16)
                return 0;
            // The byte rate lies 8 bytes into the fmt body.
            byteRate = qFromLittleEndian<quint32>(wave.constData() + body + 8);
        } else if (id == "data") {
            if (byteRate == 0)
                return 0;
            // 88200 bytes at 44100 bytes a second give 2000 ms.
            return int(std::min<qint64>(present * 1000 / byteRate, kLongestSoundMs));
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return 0;
}
