// Changing the place draws a new chart: the drawing alone, and the whole
// change from the choice to the new chart painted in the window; a start
// of the program at the default place beside one at a saved other place;
// and the place search over the gazetteer, as --place and each keystroke in
// the place dialog make it, and the names offered for a near miss.
#include "ChartDrawing.h"
#include "PlaceSettings.h"
#include "Places.h"
#include "quorvel1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A new latitude's chart drawn, with the Milky Way and the deep-sky
// objects or without.
void DrawChartCase(benchmark::State &state, bool deepSky)
{
    const sky::Planisphere planisphere(-34);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            chart::DrawChart(planisphere, sky::BuiltInCatalogue(), chart::kRunTimeSupersampling, nullptr, 1, deepSky)
                .constBits());
}

// From the choice of a place to its chart turned and painted, alternating
// between two places so that every round draws anew.
void PlaceChangeCase(benchmark::State &state)
{
    TForm1 form;
    form.Timer1->stop();
    form.ProPanel1->hide();
    form.show();
    QCoreApplication::processEvents();
    const sky::Place places[] = {{"", "", -34, 151}, {"", "", 60, 25}};
    int round = 0;
    for (auto _ : state) {
        form.SkyState1->SetPlace(places[++round % 2]);
        form.ClientArea->repaint();
    }
}

// The whole program started with a screenshot to write, as a user's start
// (nothing on screen); `latitude` kept in its settings, or none; with the
// chart kept in the cache folder by the start before, or (`cold`) with the
// cache emptied before each start; with the deep sky kept shown, or not.
void StartCase(benchmark::State &state, double latitude, bool cold, bool deepSky)
{
    QTemporaryDir home;
    if (!std::isnan(latitude)) {
        QDir(home.path()).mkpath("Quorvel");
        QFile settings(home.filePath("Quorvel/Quorvel800x600.conf"));
        const QString kept = QString("[place]\nlatitude=%1\nlongitude=151\n").arg(latitude) +
                             (deepSky ? "[display]\ndeepsky=true\n" : "");
        if (!settings.open(QIODevice::WriteOnly) || settings.write(kept.toUtf8()) < 0)
            state.SkipWithError("cannot write the settings");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            QDir(home.filePath("cache")).removeRecursively();
            state.ResumeTiming();
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVEL_PROGRAM), {"--screenshot", home.filePath("shot.png")});
        if (!program.waitForFinished(30000) || program.exitCode() != 0)
            state.SkipWithError("the program did not start and end");
    }
}

void FindPlaceCase(benchmark::State &state, const char *name)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FindNamedPlace(QString::fromUtf8(name)));
}

void SuggestPlacesCase(benchmark::State &state, const char *typed)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestPlaces(QString::fromUtf8(typed)));
}

void SearchPlacesCase(benchmark::State &state, const char *typed)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchPlaces(typed, 200).size());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    benchmark::RegisterBenchmark("BM_DrawChart", DrawChartCase, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DrawChart/deep_sky", DrawChartCase, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PlaceChange", PlaceChangeCase)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Start/default", StartCase, qQNaN(), false, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Start/saved_place", StartCase, -34.0, false, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Start/saved_place_first", StartCase, -34.0, true, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Start/saved_place_deep_sky", StartCase, -34.0, false, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Start/saved_place_deep_sky_first", StartCase, -34.0, true, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FindPlace/Longyearbyen", FindPlaceCase, "Longyearbyen")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FindPlace/Sydney_CA", FindPlaceCase, "Sydney, CA")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FindPlace/Munchen", FindPlaceCase, "München")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FindPlace/Portland_Maine", FindPlaceCase, "Portland, Maine")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FindPlace/Washington_DC", FindPlaceCase, "Washington DC")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FindPlace/coordinates", FindPlaceCase, "51°30′N 0°7′W")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SuggestPlaces/Munchn", SuggestPlacesCase, "Münchn")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SearchPlaces/s", SearchPlacesCase, "s")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SearchPlaces/sydney", SearchPlacesCase, "sydney")->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
