#include "life_simulator.h"

#include "support/atelier_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// Runs whole days until the state is done; the rate is virtual days per
// second of wall-clock time.
void liveDays(benchmark::State& state, SimulationSettings s)
{
    double days = 0;
    for (auto _ : state) {
        s.seed = std::uint64_t(state.iterations()) + 1;
        const SimulationResult result = RunLife(s);
        if (!result.breach.isEmpty()) {
            state.SkipWithError(result.breach.toStdString().c_str());
            return;
        }
        days += result.virtualDays;
    }
    state.counters["virtual_days_per_s"] = benchmark::Counter(days, benchmark::Counter::kIsRate);
}

SimulationSettings aDayWithARestart()
{
    SimulationSettings s;
    s.days = 1;
    s.start = AtelierHarness::defaultStart();
    s.restarts = 1;
    s.pictures = QStringLiteral(ATELIER_DATA_DIR);
    return s;
}

// Virtual days of Porun's life per second of wall-clock time: a whole day
// from a new atelier, first meeting included, with one restart, run by the
// life simulator without a log.
void VirtualDaysOfLife(benchmark::State& state) { liveDays(state, aDayWithARestart()); }
BENCHMARK(VirtualDaysOfLife)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// The same from a stocked atelier (fifty of the food and of each raw
// material, thirty unread books), as the soak runs it: the kitchen, the
// table and the shelf take their share of the day.
void VirtualDaysOfLifeStocked(benchmark::State& state)
{
    SimulationSettings s = aDayWithARestart();
    s.food = 50;
    s.materials = 50;
    s.books = 30;
    liveDays(state, s);
}
BENCHMARK(VirtualDaysOfLifeStocked)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
