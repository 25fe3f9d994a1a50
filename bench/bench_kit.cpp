// The printed kit written whole: both pages painted into a PDF or an SVG
// file, from the place to the renamed file (goal: at most a second).
#include "Kit.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_Kit(benchmark::State &state, double latitude, double longitude, const char *zone, const char *suffix)
{
    QTemporaryDir folder;
    print::TKit kit;
    kit.place = {"", zone, latitude, longitude};
    kit.zone = QTimeZone(zone);
    kit.year = 2026;
    const QString path = folder.filePath(QStringLiteral("kit.") + suffix);
    for (auto _ : state)
        if (!print::WriteKit(path, kit, print::TPaper::A4).isEmpty())
            state.SkipWithError("the kit could not be written");
}

BENCHMARK_CAPTURE(BM_Kit, pdf, 60.17, 24.97, "Europe/Helsinki", "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kit, svg, 60.17, 24.97, "Europe/Helsinki", "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kit, pdf_equator, 1.28, 103.85, "Asia/Singapore", "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kit, pdf_south, -33.87, 151.22, "Australia/Sydney", "pdf")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
