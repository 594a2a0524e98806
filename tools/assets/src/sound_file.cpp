/*
 * Turns raw synthesised samples into a finished mono WAV file. finishSound centres, fades and
 * normalises a buffer, and writeWav packs the result behind a 44-byte RIFF header written with the
 * little-endian helpers. Both functions must get the same rate, because it sets the fade length as
 * well as the header's sample rate.
 */
#include "sound_file.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace porun::assets {

std::vector<float> finishSound(std::vector<float> s, int rate)
{
    if (s.empty())
        return s;
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
    // Each fade lasts 6 ms, but never more than half the sound: at 22050 Hz that is 132 samples,
    // while a 100-sample sound gets 50.
    const size_t fade = std::min(s.size() / 2, size_t(rate * 6 / 1000));
    float peak = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float env = 1.0f;
        if (i < fade)
            env = float(i) / float(fade);
        const size_t fromEnd = s.size() - 1 - i;
        if (fromEnd < fade)
            env = std::min(env, float(fromEnd) / float(fade));
        s[i] = float(s[i] - mean) * env;
        peak = std::max(peak, std::abs(s[i]));
    }
    // Brings the loudest sample to 0.89; an all-silent buffer stays at zero instead of dividing by
    // zero.
    const float gain = peak > 0 ? 0.89f / peak : 0.0f;
    for (float& v : s)
        v *= gain;
    return s;
}

namespace {

void put32(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

void put16(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}

} // namespace

bool writeWav(const QString& path, const std::vector<float>& samples, int rate)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray b;
    b.append("RIFF");
    put32(b, 36 + dataBytes);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, quint32(rate));
    put32(b, quint32(rate * 2));
    put16(b, 2);
    put16(b, 16);
    b.append("data");
    put32(b, dataBytes);
    for (float v : samples)
        put16(b, quint16(qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

} // namespace porun::assets
