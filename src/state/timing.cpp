/*
 * Turns step counts into awaited scheduler delays, choosing 100 ms steps in daylight or lamplight
 * and 5 ms steps in the dark, and plays sounds only while Sound_use is 1.
 */
#include "timing.h"

#include "atelier_core.h"
#include "platform/delay.h"

namespace {

Task<> delays(AtelierCore& a, int n, int ms)
{
    for (int i = 0; i < n; ++i)
        co_await Delay(a.os.scheduler, ms);
}

} // namespace

Task<> Pause(AtelierCore& a, int n)
{
    if (a.g.Daytime != 0 || a.g.Light != 0)
        return PauseTenths(a, n);
    return PauseTicks(a, n);
}

Task<> PauseTenths(AtelierCore& a, int n) { return delays(a, n, 100); }

Task<> PauseTicks(AtelierCore& a, int n) { return delays(a, n, 5); }

Task<> PlaySoundWait(AtelierCore& a, QString name)
{
    if (a.g.Sound_use != 1)
        co_return;
    const QString path = a.assetPath(name);
    const int length = waveDurationMs(path);
    if (length <= 0)
        co_return;
    a.os.sound.start(path);
    // The wait lasts the length read from the wave file, not a signal from the player.
    co_await Delay(a.os.scheduler, length);
}

void PlaySoundAsync(AtelierCore& a, const QString& name)
{
    if (a.g.Sound_use != 1)
        return;
    const QString path = a.assetPath(name);
    if (waveDurationMs(path) > 0)
        a.os.sound.start(path);
}
