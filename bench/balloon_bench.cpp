#include "render/balloon.h"
#include "render/closeup.h"
#include "support/atelier_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// A 40-character line typed into the balloon at Message_speed 1, 2 and 3 on
// the virtual clock: the waits take no time, so what is measured is the
// drawing of the characters and the mouth and the alarms between them.
void TypeFortyCharacters(benchmark::State& state)
{
    AtelierHarness h;
    Atelier& a = h.create();
    LoadCloseupPictures(a.stage);
    a.core.g.User_nm = QStringLiteral("ユキ");
    a.core.g.Message_speed = int(state.range(0));
    // 40 characters with the name filled in; the grid wraps it once.
    const QString line = QStringLiteral("おっす＠！今日は錬金術の本を読んだぜ・・・ABCの次はねミムの人形を作るんだ！");
    for (auto _ : state) {
        const Job typing(ShowMsg(a.stage, line, 1));
        h.clock().runWhile([&typing] { return typing.running(); });
    }
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(TypeFortyCharacters)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace
