// The cost of a turn, beside what a user would pick instead: our kernel,
// Qt's QImage::transformed, pixman and OpenCV (one thread) producing the same
// output, a memcpy of the output as the memory limit, the control's whole
// turn against Qt's transform drawn into the square, the kernel alone into
// reused storage on the large picture, and a repaint of the
// window after a turn. Cases: the 444 x 443 chart ("chart_<angle>") and a
// 4096 x 4096 picture ("big_<angle>").
#include "Assets.h"
#include "RotateBitmap.h"
#include "RotatedCache.h"
#include "quorvel1.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#ifdef HAVE_PIXMAN
#include <pixman.h>
#endif
#ifdef HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

struct Case {
    const char *name;
    bool big;
    int degrees;
};

const Case kCases[] = {{"chart_1", false, 1},   {"chart_45", false, 45},   {"chart_89", false, 89},
                       {"chart_90", false, 90}, {"chart_180", false, 180}, {"chart_359", false, 359},
                       {"big_1", true, 1},      {"big_30", true, 30}};

TBitmap &Picture(bool big)
{
    static std::map<bool, std::unique_ptr<TBitmap>> pictures;
    auto &picture = pictures[big];
    if (!picture) {
        if (big) {
            picture = std::make_unique<TBitmap>(4096, 4096, clWhite);
            for (int y = 0; y < 4096; ++y)
                for (int x = 0; x < 4096; ++x)
                    picture->SetPixel(x, y, 0xFF000000u | TPixel(x * 2654435761u ^ y * 40503u));
        } else {
            picture = LoadAssetBitmap("chart.bmp");
        }
        picture->SetPixelFormat(TPixelFormat::pf32bit);
    }
    return *picture;
}

QImage ImageOf(TBitmap &bitmap)
{
    return QImage(reinterpret_cast<uchar *>(bitmap.Bits()), bitmap.Width(), bitmap.Height(), bitmap.Width() * 4,
                  QImage::Format_RGB32);
}

// Counter-clockwise on the screen, where y grows downward.
QTransform Turn(int degrees)
{
    return QTransform().rotate(-degrees);
}

void RotateBitmapCase(benchmark::State &state, Case c)
{
    TBitmap &picture = Picture(c.big);
    for (auto _ : state)
        benchmark::DoNotOptimize(RotateBitmap(picture, clWhite, c.degrees));
}

// The kernel alone, into storage reused from turn to turn: what the turn
// costs without a fresh output's pages, which the system must clear first.
void RenderTurnCase(benchmark::State &state, Case c)
{
    TBitmap &picture = Picture(c.big);
    const TTurnPlan plan = PlanTurn(picture.Width(), picture.Height(), c.degrees);
    std::vector<TPixel> out(std::size_t(plan.width) * plan.height);
    for (auto _ : state) {
        RenderTurn(plan, picture, 0xFFFFFFFFu, out.data(), plan.width);
        benchmark::DoNotOptimize(out.data());
    }
}

void QtTransformedCase(benchmark::State &state, Case c)
{
    const QImage image = ImageOf(Picture(c.big));
    for (auto _ : state)
        benchmark::DoNotOptimize(image.transformed(Turn(c.degrees), Qt::FastTransformation));
}

#ifdef HAVE_PIXMAN
void PixmanCase(benchmark::State &state, Case c)
{
    TBitmap &picture = Picture(c.big);
    const TTurnPlan plan = PlanTurn(picture.Width(), picture.Height(), c.degrees);
    std::vector<TPixel> out(std::size_t(plan.width) * plan.height);
    pixman_image_t *source =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, picture.Width(), picture.Height(),
                                 reinterpret_cast<uint32_t *>(picture.Bits()), picture.Width() * 4);
    pixman_image_t *target = pixman_image_create_bits(PIXMAN_x8r8g8b8, plan.width, plan.height,
                                                      reinterpret_cast<uint32_t *>(out.data()), plan.width * 4);
    // Maps output to source: about the output's centre, back by the angle.
    const double radians = c.degrees * M_PI / 180;
    pixman_transform_t transform;
    pixman_transform_init_translate(&transform, pixman_double_to_fixed(-plan.width / 2.0),
                                    pixman_double_to_fixed(-plan.height / 2.0));
    pixman_transform_rotate(&transform, nullptr, pixman_double_to_fixed(std::cos(radians)),
                            pixman_double_to_fixed(-std::sin(radians)));
    pixman_transform_translate(&transform, nullptr, pixman_double_to_fixed(picture.Width() / 2.0),
                               pixman_double_to_fixed(picture.Height() / 2.0));
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, 0, 0, 0, 0, 0, 0, plan.width, plan.height);
        benchmark::DoNotOptimize(out.data());
    }
    pixman_image_unref(source);
    pixman_image_unref(target);
}
#endif

#ifdef HAVE_OPENCV
void OpenCvCase(benchmark::State &state, Case c)
{
    cv::setNumThreads(1);
    TBitmap &picture = Picture(c.big);
    const TTurnPlan plan = PlanTurn(picture.Width(), picture.Height(), c.degrees);
    const cv::Mat source(picture.Height(), picture.Width(), CV_8UC4, picture.Bits());
    cv::Mat turn =
        cv::getRotationMatrix2D(cv::Point2f(picture.Width() / 2.0f, picture.Height() / 2.0f), c.degrees, 1.0);
    turn.at<double>(0, 2) += (plan.width - picture.Width()) / 2.0;
    turn.at<double>(1, 2) += (plan.height - picture.Height()) / 2.0;
    cv::Mat out;
    for (auto _ : state) {
        cv::warpAffine(source, out, turn, cv::Size(plan.width, plan.height), cv::INTER_NEAREST, cv::BORDER_CONSTANT,
                       cv::Scalar(255, 255, 255, 255));
        benchmark::DoNotOptimize(out.data);
    }
}
#endif

void MemcpyCase(benchmark::State &state, Case c)
{
    TBitmap &picture = Picture(c.big);
    const TTurnPlan plan = PlanTurn(picture.Width(), picture.Height(), c.degrees);
    const std::size_t bytes = std::size_t(plan.width) * plan.height * sizeof(TPixel);
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
    }
}

// The control's whole turn: a new angle in, its 630 x 630 cache ready out,
// reusing the previous cache's storage as the control does. Each turn comes
// from one degree before, as a step of the slider does (that step untimed).
void TurnCase(benchmark::State &state, Case c)
{
    TPicture picture;
    picture.SetGraphic(Picture(c.big).Copy());
    TRotatedCache cache;
    const auto turn = [&](int degrees) {
        cache.Rebuild(picture, clWhite, {static_cast<long double>(degrees), true, true, false});
    };
    for (auto _ : state) {
        state.PauseTiming();
        turn(c.degrees - 1);
        state.ResumeTiming();
        turn(c.degrees);
        benchmark::DoNotOptimize(cache.Bitmap().Bits());
    }
}

// The same with Qt: transform, then draw centred on a white square.
void QtTurnCase(benchmark::State &state, Case c)
{
    const QImage image = ImageOf(Picture(c.big));
    const int side = UniqueSquareSide(image.width(), image.height());
    QImage square(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage turned = image.transformed(Turn(c.degrees), Qt::FastTransformation);
        square.fill(Qt::white);
        QPainter painter(&square);
        painter.drawImage((side - turned.width()) / 2, (side - turned.height()) / 2, turned);
        painter.end();
        benchmark::DoNotOptimize(square.bits());
    }
}

// Painting the whole client area (chart, sky window, labels) after a turn.
void RepaintCase(benchmark::State &state)
{
    TForm1 form;
    for (int tick = 0; tick < 10; ++tick)
        form.Timer1Timer();
    form.show();
    QCoreApplication::processEvents();
    int angle = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.RotateImage1->SetAngle(++angle % 360);
        state.ResumeTiming();
        form.ClientArea->repaint();
    }
}

// A click of the button with the Sun, Moon and planets shown (Berlin, 15
// February 2026, 21:00): the turn, the bodies and the night placed anew and
// the window repainted. The sky of the moved moment is worked out after the
// paint (the body timer), outside the timing, and measured on its own below.
// With the deep sky shown, the Milky Way and the objects are in the chart's
// picture and turn with it.
void TurnWithBodiesCase(benchmark::State &state, bool moment, bool deepSky)
{
    TForm1 form;
    form.SetDeepSky(deepSky);
    for (int tick = 0; tick < 10; ++tick)
        form.Timer1Timer();
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.40});
    if (moment)
        form.SkyState1->SetInstant(QDateTime(QDate(2026, 2, 15), QTime(20, 0), QTimeZone::utc()));
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.Button1Click();
        form.ClientArea->repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Only where there are bodies: a counter that is 0 in every repetition
    // has a coefficient of variation of 0/0, written as NaN, which is no JSON.
    if (moment)
        state.counters["bodies"] = double(form.BodyLayer1->Bodies().size());
}

// The sky of a moment worked out again, as the body timer does after a turn
// or a tick of the clock: every body's place.
void MomentSkyCase(benchmark::State &state)
{
    TForm1 form;
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.40});
    form.SkyState1->SetInstant(QDateTime(QDate(2026, 2, 15), QTime(20, 0), QTimeZone::utc()));
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        form.Button1Click(); // four minutes on: the sky is due once the turn is painted
        state.ResumeTiming();
        while (form.SkyState1->MomentSkyPending())
            QCoreApplication::processEvents();
    }
}

// The "tonight" view's table for a night: the Sun's crossings, the dark
// hours and each body's rising, culmination and setting with when it is up
// in the dark. Each day anew, as a user stepping through the nights.
void TonightCase(benchmark::State &state)
{
    const QTimeZone zone("Europe/Berlin");
    QDateTime evening(QDate(2026, 2, 15), QTime(20, 0), QTimeZone::utc());
    for (auto _ : state) {
        benchmark::DoNotOptimize(TonightOf(evening, zone, {52.52, 13.40, 0}));
        evening = evening.addDays(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    for (const Case &c : kCases) {
        const std::string suffix = std::string("/") + c.name;
        const auto add = [&](const char *name, void (*run)(benchmark::State &, Case)) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), run, c)->Unit(benchmark::kMicrosecond);
        };
        add("BM_RotateBitmap", RotateBitmapCase);
        add("BM_QtTransformed", QtTransformedCase);
#ifdef HAVE_PIXMAN
        add("BM_Pixman", PixmanCase);
#endif
#ifdef HAVE_OPENCV
        add("BM_OpenCV", OpenCvCase);
#endif
        add("BM_Memcpy", MemcpyCase);
        if (c.big)
            add("BM_RenderTurn", RenderTurnCase);
        if (!c.big) {
            add("BM_Turn", TurnCase);
            add("BM_QtTurn", QtTurnCase);
        }
    }
    benchmark::RegisterBenchmark("BM_Repaint", RepaintCase)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TurnWithBodies", TurnWithBodiesCase, true, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TurnWithDeepSky", TurnWithBodiesCase, true, true)->Unit(benchmark::kMicrosecond);
    // The same place with no moment: no bodies, the turn as it was.
    benchmark::RegisterBenchmark("BM_TurnWithoutMoment", TurnWithBodiesCase, false, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_MomentSky", MomentSkyCase)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TonightView", TonightCase)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
