/*
 * Sound primitives on mono float buffers at kSampleRate. Generators make new buffers, the filters
 * return a buffer of the input's length, and the envelope factories return functions of time in
 * seconds. The bell and knock presets are built from these, and every sound is put together by
 * making parts and summing them with mixIn at a time offset.
 */
#include "synth.h"

#include "studio.h"

#include <cmath>

namespace porun::assets::synth {
namespace {

constexpr double kRate = kSampleRate;
constexpr double kTau = 6.283185307179586;

size_t samplesFor(double seconds)
{
    // Truncates, and a negative duration gives no samples; 0.5 s is 11025 samples.
    return size_t(std::max(0.0, seconds) * kRate);
}

} // namespace

Buffer silence(double seconds)
{
    return Buffer(samplesFor(seconds), 0.0f);
}

void mixIn(Buffer& mix, const Buffer& part, double at, double gain)
{
    const size_t start = samplesFor(at);
    // The mix grows with zeros when a part runs past its end, so no buffer has to be sized for its
    // parts in advance.
    if (mix.size() < start + part.size())
        mix.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i)
        mix[start + i] += float(part[i] * gain);
}

Buffer tone(double seconds, const std::function<double(double)>& hz, const std::vector<double>& harmonics,
            const std::function<double(double)>& amp)
{
    Buffer out(samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        // Accumulating phase, rather than computing hz(t)·t, keeps the wave continuous while the
        // frequency glides.
        phase += kTau * hz(t) / kRate;
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(phase * double(h + 1));
        out[i] = float(v * amp(t));
    }
    return out;
}

Buffer noise(double seconds, unsigned seed, const std::function<double(double)>& amp)
{
    Buffer out(samplesFor(seconds));
    // The seed is spread by a multiplicative hash, then stepped by a 32-bit xorshift; equal seeds
    // always give equal noise.
    unsigned s = seed * 2654435761u + 1u;
    for (size_t i = 0; i < out.size(); ++i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The low 24 bits map onto [-1, 1).
        const double white = (s & 0xFFFFFF) / double(0x800000) - 1.0;
        out[i] = float(white * amp(i / kRate));
    }
    return out;
}

Buffer bandPass(const Buffer& in, const std::function<double(double)>& hz, double q)
{
    Buffer out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        // The coefficients are recomputed at every sample so the centre can follow hz(t); it is
        // capped at 0.45 × rate, about 9922 Hz, below Nyquist.
        const double w = kTau * std::min(hz(i / kRate), kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
        const double x = in[i];
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[i] = float(y);
    }
    return out;
}

Buffer lowPass(const Buffer& in, double hz)
{
    Buffer out(in.size());
    // One-pole smoothing; at 1200 Hz, a is about 0.29.
    const double a = 1 - std::exp(-kTau * hz / kRate);
    double y = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        y += a * (in[i] - y);
        out[i] = float(y);
    }
    return out;
}

Buffer highPass(const Buffer& in, double hz)
{
    const Buffer low = lowPass(in, hz);
    Buffer out(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = in[i] - low[i];
    return out;
}

std::function<double(double)> decay(double rate)
{
    return [rate](double t) { return std::exp(-rate * t); };
}

std::function<double(double)> attackDecay(double attack, double rate)
{
    return [attack, rate](double t) { return t < attack ? t / attack : std::exp(-rate * (t - attack)); };
}

std::function<double(double)> swell(double seconds)
{
    // Returns zero after the end, instead of a negative sine lobe.
    return [seconds](double t) { return t >= seconds ? 0.0 : std::sin(kTau / 2 * t / seconds); };
}

std::function<double(double)> constant(double value)
{
    return [value](double) { return value; };
}

Buffer bell(double hz, double seconds, double brightness)
{
    // Partials at 1, 2.76 and 5.4 times hz. Decay rates scale with 1/seconds, so in a 0.5 s bell
    // the fundamental decays at 6 per second and the upper partials faster.
    Buffer out = tone(seconds, [hz](double) { return hz; }, {1.0}, attackDecay(0.002, 3.0 / seconds));
    mixIn(out, tone(seconds, [hz](double) { return hz * 2.76; }, {1.0}, attackDecay(0.002, 6.0 / seconds)), 0, 0.5 * brightness);
    mixIn(out, tone(seconds * 0.6, [hz](double) { return hz * 5.4; }, {1.0}, attackDecay(0.001, 10.0 / seconds)), 0, 0.25 * brightness);
    return out;
}

Buffer knock(double hz, double seconds, unsigned seed)
{
    // The pitch starts at 1.6 times hz and settles within tens of milliseconds; a 70 Hz knock
    // begins at 112 Hz.
    Buffer out = tone(seconds, [hz](double t) { return hz * (1.0 + 0.6 * std::exp(-40 * t)); }, {1.0, 0.3}, decay(18));
    mixIn(out, lowPass(noise(seconds * 0.4, seed, decay(60)), 1800), 0, 0.6);
    return out;
}

} // namespace porun::assets::synth
