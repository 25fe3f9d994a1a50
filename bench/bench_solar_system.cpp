// The sky of date's costs: all nine bodies for a moment (with the ERFA set-up
// of the instant and the site), the catalogue's stars of magnitude 4.5 up at
// a moment (--list), and the "tonight" table of a day: every body's rise,
// transit and set and the three twilights. Berlin, 15 February 2026.
#include "Catalogue.h"
#include "SolarSystem.h"

#include <benchmark/benchmark.h>

namespace {

const sky::Site kBerlin{52.52, 13.405, 34};
// 2026-02-15 20:00 UTC, and that civil day in Berlin (UTC+1).
constexpr double kMoment = 2461087.3333333;
constexpr double kDayStart = 2461086.5 - 1.0 / 24;

void BM_AllBodies(benchmark::State &state)
{
    double moment = kMoment;
    for (auto _ : state) {
        // A new instant each time (9 s later, as a turn of the chart moves
        // it), so that only the day's planetary series carry over.
        moment += 1e-4;
        const sky::SkyOfDate sky(moment, kBerlin);
        for (const sky::Body body : sky::kBodies)
            benchmark::DoNotOptimize(sky.Of(body));
    }
}
BENCHMARK(BM_AllBodies)->Unit(benchmark::kMicrosecond);

// The first moment of a day: the series of Mars, Jupiter and Saturn are
// worked out for the day, then interpolated for its other moments.
void BM_AllBodiesNewDay(benchmark::State &state)
{
    double moment = kMoment;
    for (auto _ : state) {
        moment += 1;
        const sky::SkyOfDate sky(moment, kBerlin);
        for (const sky::Body body : sky::kBodies)
            benchmark::DoNotOptimize(sky.Of(body));
    }
}
BENCHMARK(BM_AllBodiesNewDay)->Unit(benchmark::kMicrosecond);

void BM_StarsOfDate(benchmark::State &state)
{
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    double moment = kMoment;
    for (auto _ : state) {
        moment += 1e-4;
        benchmark::DoNotOptimize(sky::StarsAboveHorizon(catalogue, sky::SkyOfDate(moment, kBerlin), 4.5));
    }
}
BENCHMARK(BM_StarsOfDate)->Unit(benchmark::kMicrosecond);

// A day's table, each time for another day, so that the day's frame is
// worked out every time.
void BM_TonightTable(benchmark::State &state)
{
    double start = kDayStart;
    for (auto _ : state) {
        start += 1;
        for (const sky::Body body : sky::kBodies)
            benchmark::DoNotOptimize(sky::BodyEvents(body, kBerlin, start, start + 1));
        for (const double altitude : {-6.0, -12.0, -18.0})
            benchmark::DoNotOptimize(sky::SunCrossing(altitude, kBerlin, start, start + 1));
    }
}
BENCHMARK(BM_TonightTable)->Unit(benchmark::kMillisecond);

// One star's day (a tooltip's "rises ..., sets ...").
void BM_StarDay(benchmark::State &state)
{
    double start = kDayStart;
    for (auto _ : state) {
        start += 1;
        benchmark::DoNotOptimize(sky::StarEvents(6.7525, -16.716, kBerlin, start, start + 1));
    }
}
BENCHMARK(BM_StarDay)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
