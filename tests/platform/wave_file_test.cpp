#include "platform/sound_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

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

// A mono 16-bit wave of `ms` milliseconds, with an extra chunk before the data.
QByteArray wave(int rate, int ms)
{
    const quint32 dataSize = quint32(rate) * 2 * quint32(ms) / 1000;
    QByteArray fmt = le16(1) + le16(1) + le32(quint32(rate)) + le32(quint32(rate) * 2) + le16(2) + le16(16);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(fmt.size())) + fmt + QByteArray("LIST") + le32(3)
                      + QByteArray("abc\0", 4) + QByteArray("data") + le32(dataSize) + QByteArray(int(dataSize), 0);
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

} // namespace
