#include "platform/qt_scheduler.h"
#include "platform/random_source.h"
#include "platform/text_file.h"
#include "state/game_state.h"
#include "state/treasure_search.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A whole walk of a home folder of `folders` x 50 files, a tenth of them
// treasures already in the box, so every search walks it to the end: the
// entries a search can look at within its two seconds. Arg 1 asks the
// desktop's icon theme about each treasure file.
void WalkHomeFolder(benchmark::State& state)
{
    const int folders = 200;
    const bool realIcons = state.range(0) == 1;
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QStringList known;
    for (int f = 0; f < folders; ++f) {
        const QString folder = home + QStringLiteral("/f%1/sub").arg(f);
        QDir().mkpath(folder);
        for (int i = 0; i < 50; ++i) {
            const QString path = folder + (i % 10 == 0 ? QStringLiteral("/p%1.exe") : QStringLiteral("/d%1.txt")).arg(i);
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            if (i % 10 == 0)
                known << path;
        }
    }
    const TreasurePlaces places{home, dir.filePath(QStringLiteral("treasure")), dir.filePath(QStringLiteral("picture"))};
    textfile::writeLines(places.treasureFile, known);
    TreasureSenses senses = DesktopSenses();
    if (!realIcons)
        senses.hasIcon = [](const QString&) { return true; };
    QtScheduler clock;
    RandomSource random(1);
    GameState g;
    g.Item_cnt[4] = 1;
    bool complete = true;
    for (auto _ : state)
        complete = TreasureSearch(g, places, clock, random, senses).complete && complete;
    state.counters["entries"] = benchmark::Counter(double(folders) * 52, benchmark::Counter::kIsIterationInvariantRate);
    if (!complete)
        state.SkipWithError("a walk ran out of its two seconds");
}
BENCHMARK(WalkHomeFolder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
