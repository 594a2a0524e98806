#include "app/form1.h"
#include "app/startup.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "render/transparent_draw.h"
#include "support/atelier_fixture.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// 23:00 in winter: night, so the whole room is darkened.
DateTime night() { return AtelierHarness::at(2026, 1, 10, 23, 0); }

// Darkening and lightening back a rectangle of the room at night, so that
// every round works on the same pixels.
void DarkenRectangle(benchmark::State& state)
{
    AtelierHarness h(night());
    Atelier& a = h.create();
    a.core.g.Daytime = 0;
    a.core.g.Light = 0;
    a.stage.room.work = QImage(780, 600, QImage::Format_RGB32);
    a.stage.room.work.fill(qRgb(120, 90, 60));
    const int w = int(state.range(0)), ht = int(state.range(1));
    for (auto _ : state) {
        DarkenRect(a.stage, 0, 0, w, ht);
        LightenRect(a.stage, 0, 0, w, ht);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(DarkenRectangle)->Args({780, 600})->Args({60, 100});

void TransparentDrawCloseup(benchmark::State& state)
{
    QImage target(780, 600, QImage::Format_RGB32);
    target.fill(qRgb(200, 200, 200));
    QImage body(360, 600, QImage::Format_RGB32);
    body.fill(0xFFFF0080);
    for (int y = 50; y < 600; ++y)
        for (int x = 60; x < 300; ++x)
            body.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 90));
    for (auto _ : state)
        TransparentDraw(target, 420, 0, 360, 600, body);
}
BENCHMARK(TransparentDrawCloseup);

void RedrawRoomByNight(benchmark::State& state)
{
    AtelierHarness h(night());
    if (!h.start()) {
        state.SkipWithError("the atelier did not start");
        return;
    }
    Atelier& a = h.a();
    for (auto _ : state)
        RedrawRoom(a.stage);
}
BENCHMARK(RedrawRoomByNight);

// From the creation of the program's main window to its first frame on
// screen: the start-up with the state loaded and the room composed.
void StartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        AtelierHarness h;
        state.ResumeTiming();
        if (!h.start()) {
            state.SkipWithError("the atelier did not start");
            return;
        }
        h.form().show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        h.drop();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
