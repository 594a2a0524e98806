// Every sound of the game, synthesised: short, soft and a little toy-like.
#include "painters.h"
#include "synth.h"

#include <cmath>

namespace porun::assets {
namespace {

using namespace synth;

// A creak is a five-harmonic tone gliding linearly from `from` to `to` Hz with a 25 Hz wobble,
// plus noise band-passed at twice the current pitch, both under one sine arch.
Buffer creak(double seconds, double from, double to, unsigned seed)
{
    Buffer c = tone(seconds, [=](double t) { return from + (to - from) * t / seconds + 25 * std::sin(t * 70); },
                    {1.0, 0.7, 0.5, 0.35, 0.25}, swell(seconds));
    Buffer rasp = bandPass(noise(seconds, seed, swell(seconds)), [=](double t) { return 2 * (from + (to - from) * t / seconds); }, 4);
    mixIn(c, rasp, 0, 0.6);
    // The final wide band around 900 Hz keeps the creak woody.
    return bandPass(c, [](double) { return 900.0; }, 0.7);
}

Buffer latch(unsigned seed)
{
    // The click is high-passed noise plus a 1900 Hz ping, both dying away within tens of
    // milliseconds.
    Buffer click = highPass(noise(0.03, seed, decay(160)), 1500);
    mixIn(click, tone(0.05, [](double) { return 1900.0; }, {1.0}, decay(90)), 0, 0.4);
    return click;
}

Buffer doorOpening()
{
    // The creak starts 80 ms after the latch and ends at 0.63 s, inside the 0.7 s of silence;
    // mixIn would lengthen the buffer anyway.
    Buffer s = silence(0.7);
    mixIn(s, latch(1), 0.0, 0.8);
    mixIn(s, creak(0.55, 260, 420, 2), 0.08, 0.8);
    return s;
}

Buffer doorClosing()
{
    Buffer s = silence(0.5);
    // The short creak swings the door, the knock lands at 0.16 s and the latch clicks 40 ms after
    // it.
    mixIn(s, creak(0.18, 380, 300, 3), 0.0, 0.4);
    mixIn(s, knock(70, 0.35, 4), 0.16, 1.0);
    mixIn(s, latch(5), 0.2, 0.7);
    return s;
}

Buffer rustle(double seconds, unsigned seed)
{
    // A sine arch over the whole length, flickered by the product of two faster sines, so the
    // cloth seems to move in bursts.
    Buffer n = noise(seconds, seed, [seconds](double t) {
        return std::sin(3.14159 * t / seconds) * (0.55 + 0.45 * std::sin(t * 37) * std::sin(t * 11));
    });
    return bandPass(n, [](double t) { return 2600 + 900 * std::sin(t * 9); }, 0.8);
}

Buffer bubbles(double seconds, int count, unsigned seed, double low, double high)
{
    Buffer s = silence(seconds);
    unsigned r = seed;
    for (int i = 0; i < count; ++i) {
        // Linear congruential step: the same seed always places the same bubbles, and start times
        // fall in [0, seconds - 0.08) so each 0.07 s bubble ends inside the buffer.
        r = r * 1103515245u + 12345u;
        const double at = (r % 1000) / 1000.0 * (seconds - 0.08);
        r = r * 1103515245u + 12345u;
        // Pitch is picked in [low, high), and each bubble then rises to 1.28 times it over its 70
        // ms.
        const double f = low + (r % 1000) / 1000.0 * (high - low);
        mixIn(s, tone(0.07, [f](double t) { return f * (1 + 4 * t); }, {1.0}, decay(50)), at, 0.35);
    }
    return s;
}

Buffer splash()
{
    // The band sweeps from 2500 Hz down to 700 Hz in the first half second, then stays at 700 Hz.
    Buffer s = bandPass(noise(0.8, 6, attackDecay(0.01, 6)), [](double t) { return 2500 - 1800 * std::min(1.0, t * 2); }, 0.6);
    mixIn(s, bubbles(0.8, 12, 7, 400, 1100), 0.1, 1.0);
    return s;
}

Buffer slosh()
{
    Buffer s = bandPass(noise(1.0, 8, [](double t) { return 0.6 + 0.4 * std::sin(t * 12); }), [](double) { return 900.0; }, 0.9);
    // A sine window over the whole filtered buffer fades the slosh in and out.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= float(std::sin(3.14159 * i / s.size()));
    mixIn(s, bubbles(1.0, 10, 9, 300, 800), 0, 0.8);
    return s;
}

Buffer tap()
{
    Buffer s = bandPass(noise(1.1, 10, swell(1.1)), [](double t) { return 1500 + 200 * std::sin(t * 30); }, 1.2);
    mixIn(s, bubbles(1.1, 14, 11, 700, 1600), 0, 0.4);
    return s;
}

Buffer chopping(int chops, double gap)
{
    // One gap per chop plus 0.15 s lets the last knock ring; 3 chops 0.16 s apart give 0.63 s.
    Buffer s = silence(gap * chops + 0.15);
    for (int i = 0; i < chops; ++i) {
        // Seeds 20 + i and 30 + i give each chop its own noise.
        mixIn(s, knock(180, 0.12, 20 + i), i * gap, 0.8);
        mixIn(s, highPass(noise(0.02, 30 + i, decay(200)), 2500), i * gap, 0.6);
    }
    return s;
}

Buffer pouring()
{
    Buffer s = lowPass(noise(1.0, 12, swell(1.0)), 1200);
    mixIn(s, bubbles(1.0, 26, 13, 350, 900), 0, 1.0);
    return s;
}

Buffer clinks(unsigned seed)
{
    Buffer s = rustle(0.7, seed);
    // Three glassy clinks at fixed times and pitches sit over the rustle.
    const double at[3] = {0.08, 0.3, 0.47};
    const double f[3] = {1900, 2600, 2200};
    for (int i = 0; i < 3; ++i)
        mixIn(s, bell(f[i], 0.2, 0.5), at[i], 0.5);
    return s;
}

Buffer boxes(unsigned seed)
{
    Buffer s = rustle(0.6, seed);
    mixIn(s, knock(120, 0.2, seed + 1), 0.05, 0.9);
    mixIn(s, knock(95, 0.2, seed + 2), 0.32, 0.8);
    return s;
}

Buffer fire()
{
    Buffer s = lowPass(noise(0.8, 14, attackDecay(0.15, 2.5)), 700);
    unsigned r = 15;
    for (int i = 0; i < 12; ++i) {
        r = r * 1103515245u + 12345u;
        // The same generator state gives both the crackle's time and its noise seed; times fall
        // between 0.1 and 0.749 s.
        mixIn(s, highPass(noise(0.015, r, decay(300)), 2000), 0.1 + (r % 650) / 1000.0, 0.7);
    }
    return s;
}

Buffer shutter()
{
    Buffer s = silence(0.5);
    mixIn(s, creak(0.25, 420, 520, 16), 0, 0.6);
    // The knock lands at 0.24 s, just before the 0.25 s creak ends.
    mixIn(s, knock(150, 0.2, 17), 0.24, 0.9);
    return s;
}

Buffer chest()
{
    Buffer s = creak(0.35, 300, 380, 18);
    const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
    // Four rising bell notes, 80 ms apart, start as the lid's 0.35 s creak nears its end.
    for (int i = 0; i < 4; ++i)
        mixIn(s, bell(notes[i], 0.5, 0.4), 0.25 + i * 0.08, 0.45);
    return s;
}

Buffer miaow()
{
    // A glide up and down through the vowels of a small cat's call.
    const double len = 0.6;
    Buffer v = tone(len, [len](double t) {
        const double x = t / len;
        // The pitch peaks near 735 Hz at about x = 0.37; from x ≈ 0.77 the sine term stays at
        // zero, so the last stretch only sinks from about 428 to 400 Hz.
        return 520 + 260 * std::sin(3.14159 * std::min(1.0, x * 1.3)) - 120 * x;
    }, {1.0, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12}, [len](double t) { return std::sin(3.14159 * t / len) * (0.8 + 0.2 * std::sin(t * 40)); });
    // The vowel band climbs from 1100 Hz to 2000 Hz near t/len = 0.36, returns to 1100 Hz by about
    // 0.71, and holds there.
    return bandPass(v, [len](double t) { return 1100 + 900 * std::sin(3.14159 * std::min(1.0, t / len * 1.4)); }, 1.1);
}

Buffer page()
{
    // The envelope rises over 50 ms and then decays, while the band slides from 3500 Hz down to
    // 2800 Hz over the 0.35 s.
    Buffer s = bandPass(noise(0.35, 19, [](double t) { return t < 0.05 ? t / 0.05 : std::exp(-9 * (t - 0.05)); }),
                        [](double t) { return 3500 - 2000 * t; }, 0.7);
    mixIn(s, highPass(noise(0.03, 20, decay(150)), 3000), 0.2, 0.5);
    return s;
}

Buffer sparkleRise()
{
    Buffer s = silence(1.1);
    const double notes[6] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0, 3136.0};
    for (int i = 0; i < 6; ++i)
        mixIn(s, bell(notes[i], 0.55, 0.6), i * 0.09, 0.4);
    // A faint swell of hiss above 5 kHz sits under the six notes, which are spaced 90 ms apart.
    mixIn(s, highPass(noise(1.0, 21, swell(1.0)), 5000), 0.05, 0.12);
    return s;
}

Buffer poof()
{
    Buffer s = lowPass(noise(0.6, 22, attackDecay(0.02, 7)), 900);
    mixIn(s, knock(60, 0.3, 23), 0, 0.8);
    mixIn(s, bell(2637, 0.3, 0.3), 0.12, 0.15);
    return s;
}

Buffer windChime()
{
    Buffer s = bell(2300, 1.6, 0.8);
    mixIn(s, bell(2760, 1.2, 0.7), 0.35, 0.6);
    mixIn(s, highPass(noise(0.2, 24, decay(30)), 6000), 0, 0.05);
    return s;
}

Buffer boing()
{
    // A 300 Hz tone whose pitch swings by up to 250 Hz, with the swing dying away at e^(-6t).
    Buffer s = tone(0.35, [](double t) { return 300 + 250 * std::exp(-6 * t) * std::sin(t * 60); }, {1.0, 0.3}, decay(7));
    const double notes[3] = {1568.0, 1318.5, 2093.0};
    for (int i = 0; i < 3; ++i)
        mixIn(s, bell(notes[i], 0.35, 0.3), 0.25 + i * 0.11, 0.35);
    return s;
}

Buffer squeak()
{
    // Two chirps: the first rises from 1300 Hz, and 0.22 s later the second falls from 1700 Hz.
    Buffer s = tone(0.18, [](double t) { return 1300 + 900 * t; }, {1.0, 0.3}, swell(0.18));
    mixIn(s, tone(0.22, [](double t) { return 1700 - 600 * t; }, {1.0, 0.3}, swell(0.22)), 0.22, 1.0);
    return s;
}

Buffer popGun()
{
    Buffer s = highPass(noise(0.08, 25, decay(60)), 600);
    mixIn(s, knock(90, 0.3, 26), 0, 1.0);
    mixIn(s, lowPass(noise(0.35, 27, attackDecay(0.03, 9)), 500), 0.03, 0.5);
    return s;
}

Buffer whoosh()
{
    // The band climbs from 600 Hz to about 2225 Hz over the 0.65 s.
    Buffer s = bandPass(noise(0.65, 28, swell(0.65)), [](double t) { return 600 + 2500 * t; }, 1.4);
    mixIn(s, tone(0.65, [](double t) { return 170 + 60 * t + 6 * std::sin(t * 90); }, {1.0, 0.5, 0.3}, swell(0.65)), 0, 0.25);
    return s;
}

} // namespace

void addSounds(PainterTable& t)
{
    // Captureless lambdas convert to plain function pointers, so sounds built with arguments fit
    // the same array as the plain functions.
    const std::pair<const char*, Buffer (*)()> sounds[] = {
        {"door1", doorOpening}, {"door2", doorClosing}, {"shirt", [] { return rustle(0.6, 31); }},
        {"bath1", splash}, {"bath2", slosh}, {"water1", tap}, {"chop1", [] { return chopping(3, 0.16); }},
        {"chop2", [] { return chopping(5, 0.1); }}, {"coffee", pouring}, {"sozai1", [] { return clinks(41); }},
        {"sozai2", [] { return boxes(43); }}, {"fire", fire}, {"window", shutter}, {"open", chest},
        {"cat", miaow}, {"page", page}, {"alchemy1", sparkleRise}, {"alchemy2", poof}, {"fuurin", windChime},
        {"fporun", boing}, {"mim", squeak}, {"bang", popGun}, {"wind", whoosh}};
    for (const auto& [name, make] : sounds)
        t.sounds[name] = make;
}

} // namespace porun::assets
