// The window on a screen of device pixel ratio 2 (Qt scaling by 2, on the
// offscreen platform): its layout in logical pixels as at ratio 1, the chart
// and thumbnail drawn sharp at the screen's resolution, and the sky window
// still the horizon.
#include "ChartDrawing.h"
#include "Observer.h"
#include "quorvel1.h"
#include "support/ShownWindow.h"
#include "support/UnevenBlocks.h"

#include <QApplication>
#include <QTest>

#include <cmath>

namespace {

QImage Doubled(const QImage &image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

class TestPixelRatio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutStaysInLogicalPixels();
    void chartAndThumbnailAreDrawnAtTheRatio();
    void skyWindowIsStillTheHorizon();
    void ratioOneIsTheBuiltInChart();
    void everyRatioTurnsAboutTheScaledPivot();
};

void TestPixelRatio::initTestCase()
{
    QApplication::setStyle("Fusion");
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestPixelRatio::layoutStaysInLogicalPixels()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    QCOMPARE(form.PixelRatio(), 2.0);
    QCOMPARE(form.ClientArea->size(), QSize(630, 538));
    QCOMPARE(form.RotateImage1->geometry(), QRect(0, 0, 630, 538));
    QCOMPARE(form.Shape1->geometry(), QRect(160, 80, 313, 273));
    QCOMPARE(form.Button1->geometry(), QRect(8, 8, 145, 25));
    QCOMPARE(form.Image1->geometry(), QRect(264, 56, 129, 129));
    // The chart's pivot still shows where it does at ratio 1.
    const TPlanePoint pivot = form.RotateImage1->ShownAt({sky::kPivot.x * 2, sky::kPivot.y * 2});
    QVERIFY2(std::hypot(pivot.x - sky::kPivotInClient.x, pivot.y - sky::kPivotInClient.y) < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(pivot.x).arg(pivot.y)));
}

void TestPixelRatio::chartAndThumbnailAreDrawnAtTheRatio()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    QCOMPARE(form.RotateImage1->Picture().Width(), 888);
    QCOMPARE(form.RotateImage1->Picture().Height(), 887);
    const QImage thumbnail = form.Image1->grab().toImage();
    QCOMPARE(thumbnail.size(), QSize(258, 258));
    QVERIFY(UnevenBlocks(thumbnail, thumbnail.rect()) > 1000);
    // The measure itself: the same rings of the committed chart of ratio 1
    // (client less (93, 47)) with every pixel doubled have no uneven block,
    // and a doubling with ten of its blocks spoiled has exactly ten.
    const QImage committed = QImage(QStringLiteral(QUORVEL_ASSETS "/chart.bmp")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(committed.size(), QSize(444, 443));
    QImage doubled = Doubled(committed);
    const QRect ringsInChart(2 * (200 - 93), 2 * (50 - 47), 2 * 230, 2 * 40);
    QCOMPARE(UnevenBlocks(doubled, ringsInChart), 0);
    for (int k = 0; k < 10; ++k) {
        const QPoint block = ringsInChart.topLeft() + QPoint(2 * 21 * k, 2 * (k % 4));
        doubled.setPixel(block + QPoint(1, 1), ~doubled.pixel(block) | 0xFF000000u);
    }
    QCOMPARE(UnevenBlocks(doubled, ringsInChart), 10);
    form.Timer1->stop();
    form.ProPanel1->hide();
    for (const int angle : {0, 37, 90}) {
        form.TrackBar1->setValue(angle);
        const QImage shown = form.ClientArea->grab().toImage();
        QCOMPARE(shown.size(), QSize(1260, 1076));
        // The date ring with its numbers and month names, and the hour ring,
        // across the top of the chart: edges one device pixel wide all over.
        const QRect rings(2 * 200, 2 * 50, 2 * 230, 2 * 40);
        const int uneven = UnevenBlocks(shown, rings);
        QVERIFY2(uneven > 2000, qPrintable(QString::number(uneven)));
    }
}

// Where the stars are drawn, the sky window is the horizon as it is at
// ratio 1: a drawn star farther from the horizon than the worst at ratio 1
// is inside the window exactly when it is up, and the window shows it there
// (aqua on the night sky) at the screen's resolution.
void TestPixelRatio::skyWindowIsStillTheHorizon()
{
    TForm1 form, atOne;
    QVERIFY(ShowAndExpose(form));
    form.Timer1->stop();
    form.ProPanel1->hide();
    atOne.UsePixelRatio(1);
    const sky::Planisphere &planisphere = form.SkyState1->Planisphere();
    // The star farthest from the horizon on the wrong side of the window's
    // outline, at a ratio.
    const auto worstMisplaced = [&](const TForm1 &shown, double ratio, double lst) {
        double worst = 0;
        for (const sky::Star &star : sky::BuiltInCatalogue().stars) {
            if (!planisphere.Charts(star))
                continue;
            const double altitude = planisphere.Altitude(star.rightAscension, star.declination, lst);
            const sky::Point picture = planisphere.Project(star.rightAscension, star.declination);
            const TPlanePoint at = shown.RotateImage1->ShownAt({picture.x * ratio, picture.y * ratio});
            if (sky::InsideSkyWindow({at.x, at.y}) != (altitude > 0))
                worst = std::max(worst, std::fabs(altitude));
        }
        return worst;
    };
    double worstAtOne = 0, worstAtTwo = 0;
    int shownUp = 0;
    for (int angle = 0; angle < 360; angle += 10) {
        form.TrackBar1->setValue(angle);
        atOne.TrackBar1->setValue(angle);
        const double lst = sky::SiderealTimeAt(angle);
        worstAtOne = std::max(worstAtOne, worstMisplaced(atOne, 1, lst));
        worstAtTwo = std::max(worstAtTwo, worstMisplaced(form, 2, lst));
        if (angle % 30)
            continue;
        const QImage shown = form.ClientArea->grab().toImage();
        for (const sky::Star &star : sky::BuiltInCatalogue().stars) {
            if (star.magnitude > 2 || planisphere.Altitude(star.rightAscension, star.declination, lst) < 5)
                continue;
            const sky::Point picture = planisphere.Project(star.rightAscension, star.declination);
            const TPlanePoint at = form.RotateImage1->ShownAt({picture.x * 2, picture.y * 2});
            int aqua = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb pixel = shown.pixel(int(at.x * 2) + dx, int(at.y * 2) + dy);
                    aqua += qRed(pixel) == 0 && std::min(qGreen(pixel), qBlue(pixel)) > 200;
                }
            QVERIFY2(aqua > 0, qPrintable(QStringLiteral("HIP %1 at %2").arg(star.hip).arg(angle)));
            ++shownUp;
        }
    }
    qInfo("stars on the wrong side of the window: up to %.2f degrees from the horizon at ratio 1, %.2f at ratio 2",
          worstAtOne, worstAtTwo);
    QVERIFY(worstAtTwo <= worstAtOne + 0.25);
    QVERIFY(shownUp > 50);
}

// Back on a screen of ratio 1 the window shows the built-in chart again,
// pixel for pixel as it ships.
void TestPixelRatio::ratioOneIsTheBuiltInChart()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    form.UsePixelRatio(1);
    QCOMPARE(form.RotateImage1->Picture().Width(), 444);
    TForm1 reference;
    reference.UsePixelRatio(1);
    QCOMPARE(BitmapView(*form.RotateImage1->Picture().Bitmap()),
             BitmapView(*reference.RotateImage1->Picture().Bitmap()));
    QCOMPARE(form.RotateImage1->PaintRect().left, 0);
    QCOMPARE(form.RotateImage1->PaintRect().top, -46);
}

// At the ratios screens have, the chart picture's size stands for 444 x 443
// pixels at ratio 1, and the control shows the chart's pivot where ratio 1
// shows it, to within two device pixels (the centre pixel of the turn can
// only lie on whole device pixels), however it is turned.
void TestPixelRatio::everyRatioTurnsAboutTheScaledPivot()
{
    const auto pivotShown = [](double ratio, int angle) {
        const QSize size = chart::PictureSize(ratio);
        TRotateImage control;
        control.SetCenter(true);
        control.SetBounds(0, 0, 630, 538);
        control.SetPixelRatio(ratio);
        control.Picture().SetGraphic(std::make_unique<TBitmap>(size.width(), size.height(), clWhite));
        control.SetAngle(angle);
        return control.ShownAt({sky::kPivot.x * ratio, sky::kPivot.y * ratio});
    };
    double worst = 0;
    for (const double ratio : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const QSize size = chart::PictureSize(ratio);
        QCOMPARE(int(std::floor(size.width() / ratio + 1e-9)), 444);
        QCOMPARE(int(std::floor(size.height() / ratio + 1e-9)), 443);
        for (int angle = 0; angle < 360; angle += 15) {
            const TPlanePoint atOne = pivotShown(1, angle), there = pivotShown(ratio, angle);
            const double apart = std::hypot(there.x - atOne.x, there.y - atOne.y) * ratio;
            worst = std::max(worst, apart);
            QVERIFY2(
                apart <= 2,
                qPrintable(
                    QStringLiteral("ratio %1, %2 degrees: %3 device pixels apart").arg(ratio).arg(angle).arg(apart)));
        }
    }
    qInfo("the pivot at ratios 1.25 to 3 shows within %.2f device pixels of where ratio 1 shows it", worst);
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPixelRatio test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pixel_ratio.moc"
