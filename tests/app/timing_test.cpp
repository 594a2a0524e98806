/*
 * Checks, on the harness's virtual clock, how long pauses and waited sounds hold a sequence, and
 * that a 1 ms probe timer keeps ticking meanwhile. The fixture builds one atelier per test.
 * measure wraps a step with the probe and two clock readings. writeWave puts a silent sound file
 * of a chosen length into the data folder for the sound calls to find.
 */
#include "state/timing.h"

#include "support/atelier_fixture.h"
#include "support/run_to_end.h"

#include <QFile>
#include <algorithm>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

class Timing : public ::testing::Test {
protected:
    // h is declared before a, so it is built first and create() runs on a live harness; swapping
    // the two member declarations would bind a through a harness not yet constructed.
    Timing() : a(h.create()) {}

    // Runs `step` and tells how much virtual time it took and how often a
    // 1 ms timer got to tick meanwhile.
    template <typename Step>
    std::pair<std::int64_t, int> measure(Step step)
    {
        int ticks = 0;
        auto probe = h.clock().createTimer([&] { ++ticks; });
        probe->setInterval(1);
        probe->start();
        const DateTime before = h.clock().preciseNow();
        step();
        return {h.clock().preciseNow().milliseconds() - before.milliseconds(), ticks};
    }

    void writeWave(const QString& name, int ms)
    {
        // Mono 16-bit samples at 8000 Hz take 16000 bytes a second, so 2000 ms gives a data chunk
        // of 32000 bytes and 1000 ms gives 16000.
        const quint32 rate = 8000, size = rate * 2 * quint32(ms) / 1000;
        QByteArray fmt(16, 0);
        // The format fields in order: PCM format code 1, one channel, sample rate, byte rate, a
        // block of two bytes, and 16 bits a sample.
        qToLittleEndian<quint16>(1, fmt.data());
        qToLittleEndian<quint16>(1, fmt.data() + 2);
        qToLittleEndian<quint32>(rate, fmt.data() + 4);
        qToLittleEndian<quint32>(rate * 2, fmt.data() + 8);
        qToLittleEndian<quint16>(2, fmt.data() + 12);
        qToLittleEndian<quint16>(16, fmt.data() + 14);
        QByteArray le(4, 0);
        QByteArray body = QByteArray("WAVEfmt ") + QByteArray("\x10\0\0\0", 4) + fmt + "data";
        qToLittleEndian<quint32>(size, le.data());
        body += le + QByteArray(int(size), 0);
        // The RIFF size counts everything after its own field, which is exactly body; le is reused
        // here after it held the data chunk size.
        qToLittleEndian<quint32>(quint32(body.size()), le.data());
        QFile f(h.dataFile(name));
        QFile::remove(h.dataFile(name));
        f.open(QIODevice::WriteOnly);
        f.write("RIFF" + le + body);
    }

    AtelierHarness h;
    Atelier& a;
};

TEST_F(Timing, PauseIsTwentyTimesShorterInTheDark)
{
    struct Case {
        int daytime, light, steps;
        std::int64_t ms;
    };
    // Daylight or the light alone keeps five steps at 500 ms, with both off the same five steps
    // take 25 ms, and zero steps take no time at all.
    for (const Case& c : {Case{1, 0, 5, 500}, Case{0, 1, 5, 500}, Case{0, 0, 5, 25}, Case{1, 1, 0, 0}}) {
        a.core.g.Daytime = c.daytime;
        a.core.g.Light = c.light;
        const auto [ms, ticks] = measure([&] { RunToEnd(h.clock(), Pause(a.core, c.steps)); });
        EXPECT_EQ(ms, c.ms) << c.daytime << c.light;
        // The sequence ends at the alarm armed first: the tick due at that
        // same moment comes after it.
        EXPECT_EQ(ticks, std::max<std::int64_t>(c.ms - 1, 0)) << "the timers keep their pace while the sequence pauses";
    }
}

TEST_F(Timing, WaitingSoundHoldsTheSequenceWhileTheTimersRun)
{
    writeWave(QStringLiteral("door1"), 2000);
    const auto [ms, ticks] = measure([&] { RunToEnd(h.clock(), PlaySoundWait(a.core, QStringLiteral("door1"))); });
    EXPECT_EQ(ms, 2000);
    EXPECT_EQ(ticks, 1999) << "every millisecond before the sound's end";
    ASSERT_EQ(h.vp().sound.started.size(), 1);
    EXPECT_TRUE(h.vp().sound.started[0].endsWith(QStringLiteral("/door1")));
}

TEST_F(Timing, SoundOffOrMissingPlaysNothingAndWaitsNot)
{
    writeWave(QStringLiteral("door2"), 1000);
    a.core.g.Sound_use = 0;
    const auto [ms, ticks] = measure([&] {
        RunToEnd(h.clock(), PlaySoundWait(a.core, QStringLiteral("door2")));
        PlaySoundAsync(a.core, QStringLiteral("door2"));
    });
    EXPECT_EQ(ms, 0);
    a.core.g.Sound_use = 1;
    // A name with no file behind it neither waits nor records a start.
    RunToEnd(h.clock(), PlaySoundWait(a.core, QStringLiteral("no-such-sound")));
    PlaySoundAsync(a.core, QStringLiteral("no-such-sound"));
    EXPECT_TRUE(h.vp().sound.started.isEmpty());
    PlaySoundAsync(a.core, QStringLiteral("DOOR2")); // names match without regard to case
    // Only the upper-case call counts here: with sound off and with the missing name nothing was
    // started.
    EXPECT_EQ(h.vp().sound.started.size(), 1);
}

} // namespace
