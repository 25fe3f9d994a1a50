// Naming what the chart shows must not slow turning: a turn by the button,
// repainted, with "what is up" open and a star ringed beside the same turn
// with neither; the list's refill, which runs after the turn; and what the
// tooltip says at a pointer position.
#include "quorvel1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const sky::Place kZurich{"Zurich", "Europe/Zurich", 47, 8.5};
const QDateTime kEvening(QDate(2026, 1, 15), QTime(20, 0), Qt::UTC);

void ShowForm(TForm1 &form, bool listOpen)
{
    form.Timer1->stop();
    form.ProPanel1->hide();
    form.SkyState1->SetPlace(kZurich);
    form.SkyState1->SetInstant(kEvening);
    form.show();
    if (listOpen) {
        form.whatisup1->trigger();
        // The brightest star up, ringed (the planets and the Moon may list
        // before it).
        for (int row = 0; row < form.SkyList1->Sorted->rowCount(); ++row)
            if (form.SkyList1->Model->At(form.SkyList1->Sorted->mapToSource(form.SkyList1->Sorted->index(row, 0)).row())
                    .star) {
                form.SkyList1->Table->selectRow(row);
                break;
            }
    }
    QCoreApplication::processEvents();
}

// The button's turn and the window repainted, as a click shows it. The
// list's refill waits for the event loop, which the turn does not run.
void ButtonTurnCase(benchmark::State &state, bool listOpen)
{
    TForm1 form;
    ShowForm(form, listOpen);
    for (auto _ : state) {
        form.Button1Click();
        form.ClientArea->repaint();
    }
    if (listOpen && !form.MarkedStar())
        state.SkipWithError("no star was ringed");
}

void ListRefillCase(benchmark::State &state)
{
    TForm1 form;
    ShowForm(form, true);
    for (auto _ : state) {
        form.Button1Click();
        form.ListTimer->stop();
        form.SkyList1->Fill(sky::BuiltInCatalogue(), form.SkyState1->Place().latitude,
                            sky::SiderealTimeAt(double(form.TimeAngle())));
    }
}

// One tooltip text per position, over a grid of pointer positions across
// the sky window and the star field around it; with the deep sky shown,
// its objects looked for too.
void PointerTextCase(benchmark::State &state, bool deepSky)
{
    TForm1 form;
    form.SetDeepSky(deepSky);
    ShowForm(form, false);
    std::vector<QPoint> positions;
    for (int y = 60; y < 480; y += 21)
        for (int x = 120; x < 520; x += 19)
            positions.push_back({x, y});
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(form.PointerText(positions[next]));
        next = (next + 1) % positions.size();
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    benchmark::RegisterBenchmark("BM_ButtonTurn/plain", ButtonTurnCase, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ButtonTurn/list_open", ButtonTurnCase, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ListRefill", ListRefillCase)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PointerText", PointerTextCase, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PointerText/deep_sky", PointerTextCase, true)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
