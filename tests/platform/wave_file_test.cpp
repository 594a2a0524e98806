/*
 * Tests waveDurationMs, which gives a sound file's length in milliseconds. wave() builds each file
 * in memory, and the test writes it to a temporary directory and measures it. Cut headers, a zero
 * byte rate, text, a missing path, a pipe, a device and a directory all give 0. Overstated or long
 * sounds stop at kLongestSoundMs.
 */
#include "platform/sound_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// A mono 16-bit wave of `ms` milliseconds, with an extra chunk before the
// data. The header may claim another byte rate or data size than the data
// really has.
QByteArray wave(int rate, int ms, std::optional<quint32> claimedRate = {}, std::optional<quint32> claimedSize = {})
{
    // Bytes of 16-bit mono samples are rate × 2 × ms / 1000; for 22050 Hz and 1500 ms that is
    // 66150.
    const quint32 dataSize = quint32(rate) * 2 * quint32(ms) / 1000;
    // The format chunk holds PCM tag 1, one channel, the sample rate, the byte rate (rate × 2
    // unless claimed), block align 2 and 16 bits per sample, 16 bytes in all.
    QByteArray fmt = le16(1) + le16(1) + le32(quint32(rate)) + le32(claimedRate.value_or(quint32(rate) * 2)) + le16(2)
                     + le16(16);
    // A three-byte LIST chunk, padded to four bytes, sits between fmt and data, so data is found
    // only by stepping past it.
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(fmt.size())) + fmt + QByteArray("LIST") + le32(3)
                      + QByteArray("abc\0", 4) + QByteArray("data") + le32(claimedSize.value_or(dataSize))
                      + QByteArray(int(dataSize), 0);
    // The RIFF size counts every byte after the size field.
    return "RIFF" + le32(quint32(body.size())) + body;
}

TEST(WaveFile, LengthComesFromTheHeader)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("door1"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wave(22050, 1500));
    f.close();
    EXPECT_EQ(waveDurationMs(path), 1500);
}

TEST(WaveFile, AnythingElseHasNoLength)
{
    QTemporaryDir dir;
    const QString notWave = dir.filePath(QStringLiteral("text"));
    QFile f(notWave);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF....WAVEjunk");
    f.close();
    EXPECT_EQ(waveDurationMs(notWave), 0);
    EXPECT_EQ(waveDurationMs(dir.filePath(QStringLiteral("missing"))), 0);
}

TEST(WaveFile, LengthComesFromTheDataPresentAndStopsAtTenSeconds)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int ms;
    };
    // The chunks end at byte 36 (fmt), 48 (LIST) and 56 (data header), so the cuts at 30, 48 and
    // 56 fall inside fmt, before data and before any sample. With a byte rate of 1, the 1600 data
    // bytes would last 1600 s, so the length stops at the cap.
    const Case cases[] = {
        {"data size claims 4 GiB", wave(8000, 1200, {}, 0xFFFFFFFFu), 1200},
        {"byte rate 1", wave(8000, 100, 1u), kLongestSoundMs},
        {"a real 12 seconds", wave(8000, 12000), kLongestSoundMs},
        {"byte rate 0", wave(8000, 500, 0u), 0},
        {"cut inside the format chunk", wave(8000, 500).left(30), 0},
        {"no data chunk", wave(8000, 500).left(48), 0},
        {"a data chunk without samples", wave(8000, 500).left(56), 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("door1"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(waveDurationMs(path), c.ms) << c.what;
    }
}

TEST(WaveFile, SpecialFilesAreSilence)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    const QString zero = dir.filePath(QStringLiteral("zero"));
    // The named pipe has no writer, so a blocking read could wait forever; the expected length is
    // 0.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // /dev/zero, reached here through a symbolic link, is an endless stream of zero bytes.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    EXPECT_EQ(waveDurationMs(pipe), 0);
    EXPECT_EQ(waveDurationMs(zero), 0);
    // The temporary directory itself is passed as the path.
    EXPECT_EQ(waveDurationMs(dir.path()), 0);
}

} // namespace
