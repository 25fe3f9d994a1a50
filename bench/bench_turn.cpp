// The cost of a turn on a chart-sized picture: the kernel alone, and the
// whole cache the control builds (the turn placed on its 630 x 630 square).
#include "RotateBitmap.h"
#include "RotatedCache.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<TBitmap> ChartSizedPicture()
{
    auto bitmap = std::make_unique<TBitmap>(444, 443, clWhite);
    for (int y = 0; y < 443; ++y)
        for (int x = 0; x < 444; ++x)
            bitmap->SetPixel(x, y, 0xFF000000u | TPixel(x * 443 + y));
    return bitmap;
}

void BM_RotateBitmap(benchmark::State &state)
{
    auto picture = ChartSizedPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(RotateBitmap(*picture, clWhite, state.range(0)));
}

void BM_Turn(benchmark::State &state)
{
    TPicture picture;
    picture.SetGraphic(ChartSizedPicture());
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildRotatedBitmap(picture, clWhite, {static_cast<long double>(state.range(0)), true, true, false}));
}

} // namespace

BENCHMARK(BM_RotateBitmap)->Name("BM_RotateBitmap/chart")->Arg(1)->Arg(45)->Arg(89)->Arg(90)->Arg(180)->Arg(359)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Turn)->Name("BM_Turn/chart")->Arg(1)->Arg(45)->Arg(90)->Unit(benchmark::kMicrosecond);
