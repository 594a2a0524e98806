#include "timing.h"

#include "atelier_core.h"

namespace {

void sleepAndRun(AtelierCore& a, int n, int ms)
{
    for (int i = 0; i < n; ++i) {
        a.os.scheduler.sleep(ms);
        a.os.scheduler.runPendingEvents();
    }
}

} // namespace

void Pause(AtelierCore& a, int n)
{
    if (a.g.Daytime != 0 || a.g.Light != 0)
        PauseTenths(a, n);
    else
        PauseTicks(a, n);
}

void PauseTenths(AtelierCore& a, int n) { sleepAndRun(a, n, 100); }

void PauseTicks(AtelierCore& a, int n) { sleepAndRun(a, n, 5); }

void PlaySoundWait(AtelierCore& a, const QString& name)
{
    if (a.g.Sound_use != 1)
        return;
    const QString path = a.assetPath(name);
    const int length = waveDurationMs(path);
    if (length <= 0)
        return;
    a.os.sound.start(path);
    a.os.scheduler.sleep(length);
}

void PlaySoundAsync(AtelierCore& a, const QString& name)
{
    if (a.g.Sound_use != 1)
        return;
    const QString path = a.assetPath(name);
    if (waveDurationMs(path) > 0)
        a.os.sound.start(path);
}
