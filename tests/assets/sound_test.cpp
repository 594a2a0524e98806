// Every sound is a short 16-bit mono PCM WAV, normalised, without clicks.
#include "catalog.h"
#include "dat_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace {

// Filled in as the chunks are read: the four format fields come only from a "fmt " chunk, so a
// file without one keeps the zeros and fails the format checks below instead of passing.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<qint16> samples;
};

bool readWav(const QString& path, Wav& w)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.readAll();
    // A file shorter than the 44-byte canonical header, or one without "RIFF" at offset 0 and
    // "WAVE" at offset 8, is rejected; chunks are then walked from offset 12.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return false;
    int pos = 12;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const int len = int(qFromLittleEndian<quint32>(b.constData() + pos + 4));
        const char* d = b.constData() + pos + 8;
        if (id == "fmt ") {
            w.format = qFromLittleEndian<quint16>(d);
            w.channels = qFromLittleEndian<quint16>(d + 2);
            w.rate = int(qFromLittleEndian<quint32>(d + 4));
            w.bits = qFromLittleEndian<quint16>(d + 14);
        } else if (id == "data") {
            // Two bytes per 16-bit sample; the second bound keeps both bytes of each sample inside
            // the file even when the chunk's length claims more, and an odd last byte is dropped.
            for (int i = 0; i + 1 < len && pos + 8 + i + 1 < b.size(); i += 2)
                w.samples.push_back(qFromLittleEndian<qint16>(d + i));
        }
        // Chunk bodies are padded to an even size, so an odd length skips one pad byte: a chunk of
        // length 5 moves pos on by 14.
        pos += 8 + len + (len & 1);
    }
    return true;
}

} // namespace

TEST(Sounds, EverySoundIsShortCleanPcm)
{
    int count = 0;
    for (const auto& entry : porun::assets::catalog()) {
        if (entry.kind != porun::assets::Kind::Sound)
            continue;
        ++count;
        SCOPED_TRACE(entry.name);
        Wav w;
        ASSERT_TRUE(readWav(dat::path(entry.name.c_str()), w));
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        ASSERT_GT(w.rate, 0);
        // With one channel the sample count is the frame count: for example, 8000 samples at 22050
        // Hz is about 0.36 s, inside the 0.15 to 2.0 s range.
        const double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, 0.15);
        EXPECT_LE(seconds, 2.0) << "a waiting sound holds the whole room up";
        int peak = 0;
        for (qint16 s : w.samples)
            peak = std::max(peak, std::abs(int(s)));
        // 32767 * 0.8 is about 26213.6, so the loudest sample must reach 26214 in magnitude.
        EXPECT_GT(peak, 32767 * 0.8) << "not normalised";
        // Faded in and out: the first and last samples are near silence.
        for (size_t i = 0; i < 3 && i < w.samples.size(); ++i) {
            // 700 is about 2% of full scale; the first and last three samples are checked.
            EXPECT_LT(std::abs(int(w.samples[i])), 700);
            EXPECT_LT(std::abs(int(w.samples[w.samples.size() - 1 - i])), 700);
        }
    }
    // Pins how many Sound entries the catalog holds, so adding or removing a sound means changing
    // this number.
    EXPECT_EQ(count, 23);
}
