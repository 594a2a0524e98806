#include "render/bookshelf.h"
#include "support/atelier_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// The whole shelf drawn anew with every board full, by day (0) and by night
// with the lantern out (1), where the region is darkened as well.
void DrawFullShelf(benchmark::State& state)
{
    AtelierHarness h;
    if (!h.start()) {
        state.SkipWithError("the atelier did not start");
        return;
    }
    Atelier& a = h.a();
    GameState& g = a.core.g;
    g.ShelfCount = 0;
    do {
        ++g.ShelfCount;
        g.Shelf[size_t(g.ShelfCount)] = {g.ShelfCount % 6 + 1, 0, QStringLiteral("本")};
    } while (!ShelfFullAt(ShelfPlace(g, g.ShelfCount)));
    g.Daytime = state.range(0) == 0 ? 1 : 0;
    g.Light = 0;
    for (auto _ : state)
        Draw_book(a.stage, 0, false);
    state.counters["books"] = g.ShelfCount;
}
BENCHMARK(DrawFullShelf)->Arg(0)->Arg(1);

} // namespace
