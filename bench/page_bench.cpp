#include "feeds/book_rule.h"
#include "feeds/text_decoding.h"

#include <benchmark/benchmark.h>

namespace {

// A page of n lines that each open a title, closed once on the last line:
// the counts should take time in proportion to n.
void CountPageOfOpenTitles(benchmark::State& state)
{
    const auto lines = int(state.range(0));
    QString markup;
    for (int i = 0; i < lines - 1; ++i)
        markup += QStringLiteral("<title>\r\n");
    markup += QStringLiteral("<title>x</title>");
    for (auto _ : state)
        benchmark::DoNotOptimize(CountPage(markup));
    state.SetComplexityN(lines);
}
BENCHMARK(CountPageOfOpenTitles)->RangeMultiplier(4)->Range(8'000, 512'000)->Complexity()->Unit(benchmark::kMillisecond);

// A Shift_JIS body of n bytes, nearly all of them control bytes that the
// code page's converter is not given (0x1A, 0x1C, 0x7F) between characters.
void DecodeControlBytes(benchmark::State& state)
{
    const auto bytes = qsizetype(state.range(0));
    QByteArray body;
    body.reserve(bytes);
    while (body.size() < bytes)
        body += QByteArray("\x1a\x1c\x7f\x1a\x83\x6a", 6);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeBody(body, "Shift_JIS"));
    state.SetComplexityN(bytes);
}
BENCHMARK(DecodeControlBytes)->RangeMultiplier(4)->Range(64 * 1024, 4 * 1024 * 1024)->Complexity()->Unit(
    benchmark::kMillisecond);

} // namespace
