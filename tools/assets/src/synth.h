#pragma once

#include <functional>
#include <vector>

// A tiny sound kit: every sound of the game is a short mix of tones, noise
// and envelopes built from these pieces (mono, at the studio's sample rate).
namespace porun::assets::synth {

using Buffer = std::vector<float>;

Buffer silence(double seconds);

// Adds `part` into `mix` starting at `at` seconds, scaled by `gain`.
void mixIn(Buffer& mix, const Buffer& part, double at, double gain = 1.0);

// A tone whose frequency follows `hz(t)`, with harmonics of the given
// strengths (1 = the fundamental) and an amplitude envelope `amp(t)`.
Buffer tone(double seconds, const std::function<double(double)>& hz, const std::vector<double>& harmonics,
            const std::function<double(double)>& amp);

// White noise shaped by an envelope.
Buffer noise(double seconds, unsigned seed, const std::function<double(double)>& amp);

// Second-order band-pass around `hz(t)` with quality q.
Buffer bandPass(const Buffer& in, const std::function<double(double)>& hz, double q);
Buffer lowPass(const Buffer& in, double hz);
Buffer highPass(const Buffer& in, double hz);

// Envelopes.
std::function<double(double)> decay(double rate);                   // e^(-rate t)
std::function<double(double)> attackDecay(double attack, double rate); // rises, then decays
std::function<double(double)> swell(double seconds);                // up and down, a sine arch
std::function<double(double)> constant(double value);

// A struck glassy or metal bell: inharmonic partials with a long ring.
Buffer bell(double hz, double seconds, double brightness);

// A short knock: a low thump with a touch of noise.
Buffer knock(double hz, double seconds, unsigned seed);

} // namespace porun::assets::synth
