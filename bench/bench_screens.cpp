// The chart at the pixel ratios of finer screens: the chart drawn at the
// ratio turned into its square by the control's turn, the control repainted
// at that ratio, and Qt's own smooth transformation of the same picture,
// side by side at ratios 1, 1.5 and 2 (each at 37 degrees, a turn that is
// no quarter turn).
#include "ChartDrawing.h"
#include "GraphicControl.h"
#include "Planisphere.h"
#include "RotImg.h"
#include "RotatedCache.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDegrees = 37;

std::unique_ptr<TBitmap> ChartAt(double ratio)
{
    return BitmapFromImage(chart::DrawChart(sky::Planisphere(), sky::BuiltInCatalogue(), 2, nullptr, ratio));
}

void TurnCase(benchmark::State &state, double ratio)
{
    TPicture picture;
    picture.SetGraphic(ChartAt(ratio));
    TRotatedCache cache;
    const auto turn = [&](int degrees) {
        cache.Rebuild(picture, clWhite, {static_cast<long double>(degrees), true, true, false, ratio});
    };
    for (auto _ : state) {
        state.PauseTiming();
        turn(kDegrees - 1);
        state.ResumeTiming();
        turn(kDegrees);
        benchmark::DoNotOptimize(cache.Bitmap().Bits());
    }
}

// The chart control of the window's size painted onto a surface of the
// ratio, as the screen's backing store has it.
void RepaintCase(benchmark::State &state, double ratio)
{
    TRotateImage control;
    control.SetCenter(true);
    control.SetPixelRatio(ratio);
    control.Picture().SetGraphic(ChartAt(ratio));
    control.SetBounds(0, 0, 630, 538);
    control.SetAngle(kDegrees);
    QImage surface(QSize(630, 538) * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        control.render(&surface);
        benchmark::DoNotOptimize(surface.bits());
    }
}

// Qt's smooth transformation of the same picture, drawn centred on a white
// square of the same side.
void QtSmoothCase(benchmark::State &state, double ratio)
{
    const QImage image = BitmapView(*ChartAt(ratio)).copy();
    const int side = UniqueSquareSide(image.width(), image.height(), ratio);
    QImage square(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage turned = image.transformed(QTransform().rotate(-kDegrees), Qt::SmoothTransformation);
        square.fill(Qt::white);
        QPainter painter(&square);
        painter.drawImage((side - turned.width()) / 2, (side - turned.height()) / 2, turned);
        painter.end();
        benchmark::DoNotOptimize(square.bits());
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const auto &[name, ratio] : {std::pair{"1", 1.0}, {"1.5", 1.5}, {"2", 2.0}}) {
        const std::string suffix = std::string("/") + name;
        benchmark::RegisterBenchmark(("BM_RatioTurn" + suffix).c_str(), TurnCase, ratio)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_RatioRepaint" + suffix).c_str(), RepaintCase, ratio)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_QtSmooth" + suffix).c_str(), QtSmoothCase, ratio)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
