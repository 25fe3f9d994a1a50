// The fixed marks over the chart, on the offscreen platform: the sky window
// recolours the chart beneath it as a night sky, and the hour and compass
// marks stand still while the chart turns.
#include "quorvel1.h"
#include "support/GreyGround.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>

namespace {

// The sky window is the ellipse inscribed in (160, 80)-(473, 353).
constexpr double kCentreX = 160 + 313 / 2.0, kCentreY = 80 + 273 / 2.0, kRadiusX = 313 / 2.0, kRadiusY = 273 / 2.0;

// Gives the squared distance from the ellipse's centre in units of its radii: below 1 is inside,
// above 1 outside. Adding 0.5 measures from the pixel's middle, so pixel (316, 216) gives exactly
// 0 and (160, 216), on the left edge, about 0.994.
double EllipseDistance(int x, int y)
{
    const double dx = (x + 0.5 - kCentreX) / kRadiusX, dy = (y + 0.5 - kCentreY) / kRadiusY;
    return dx * dx + dy * dy;
}

// Forces alpha to 255, as qRgb does, so that comparisons depend on red, green and blue alone.
QRgb Opaque(QRgb pixel)
{
    return pixel | 0xFF000000u;
}

// Drops red and inverts green and blue: white paper becomes black, black ink becomes aqua (0, 255,
// 255).
QRgb NightSky(QRgb paper)
{
    return qRgb(0, 255 - qGreen(paper), 255 - qBlue(paper));
}

} // namespace

// Each test makes its own window or image, so no test relies on what an earlier one left behind.
class TestOverlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void skyWindowShowsTheChartAsANightSky_data();
    void skyWindowShowsTheChartAsANightSky();
    void outlineIsBlackWhateverLiesUnderIt();
    void repaintingNeverAccumulates();
    void marksStandAsStored();
    void marksStayWhileTheChartTurns();

private:
    // A shown window with the start-up panel gone and the chart turned.
    std::unique_ptr<TForm1> Window(int angle);
};

void TestOverlay::initTestCase()
{
    // A fixed style keeps the look from varying with the platform's default.
    QApplication::setStyle("Fusion");
}

std::unique_ptr<TForm1> TestOverlay::Window(int angle)
{
    auto form = std::make_unique<TForm1>();
    // Calling the timer's handler directly spares the wait. The panel goes on the tenth call;
    // until then it would cover much of the sky window.
    for (int tick = 0; tick < 10; ++tick)
        form->Timer1Timer();
    form->TrackBar1->setValue(angle);
    // QVERIFY cannot be used in a function that returns a value, so failure is passed on as null
    // and callers must check it first.
    if (!ShowAndExpose(*form))
        return nullptr;
    return form;
}

void TestOverlay::skyWindowShowsTheChartAsANightSky_data()
{
    QTest::addColumn<int>("angle");
    QTest::newRow("unturned") << 0;
    QTest::newRow("37 degrees") << 37;
    QTest::newRow("250 degrees") << 250;
}

void TestOverlay::skyWindowShowsTheChartAsANightSky()
{
    QFETCH(int, angle);
    const auto form = Window(angle);
    QVERIFY(form);
    // Grabbing the chart alone gives the paper without the marks over it. The same x and y index
    // both images, which relies on the chart starting at the client area's origin.
    const QImage chart = form->RotateImage1->grab().toImage();
    const QImage shown = form->ClientArea->grab().toImage();
    int inside = 0, outside = 0, aqua = 0;
    // The scan reaches ten pixels beyond the ellipse's box on every side, so both regions are
    // sampled.
    for (int y = 70; y < 364; ++y) {
        for (int x = 150; x < 484; ++x) {
            const double distance = EllipseDistance(x, y);
            const QRgb paper = Opaque(chart.pixel(x, y)), seen = Opaque(shown.pixel(x, y));
            // Pixels between 0.97 and 1.03, roughly two either side of the edge, go unchecked
            // because the outline and edge rounding fall there.
            if (distance < 0.97) {
                QVERIFY2(seen == NightSky(paper), qPrintable(QString("inside at %1,%2").arg(x).arg(y)));
                ++inside;
                aqua += seen == qRgb(0, 255, 255);
            } else if (distance > 1.03) {
                QVERIFY2(seen == paper, qPrintable(QString("outside at %1,%2").arg(x).arg(y)));
                ++outside;
            }
        }
    }
    // Guards against a loop that compares too little: of 98196 scanned pixels about 65000 count as
    // inside and 29000 as outside.
    QVERIFY(inside > 60000 && outside > 20000);
    QVERIFY2(aqua > 100, "black ink shows aqua");
}

// Over a grey ground the inside turns teal and the outline shows black: in
// each row the outermost changed pixels are the outline's.
void TestOverlay::outlineIsBlackWhateverLiesUnderIt()
{
    const QImage shown = SkyWindowOverGrey({313, 273}, {0, 0, 313, 273});
    // Grey 120 keeps the three results apart: untouched ground, inverted (0, 135, 135) and black
    // outline. Over white the inverted inside would be black too.
    const QRgb grey = qRgb(120, 120, 120), black = qRgb(0, 0, 0);
    for (QPoint point : {QPoint(0, 136), QPoint(312, 136), QPoint(156, 0), QPoint(156, 272)})
        QCOMPARE(Opaque(shown.pixel(point)), black);
    QCOMPARE(Opaque(shown.pixel(0, 0)), grey);
    QCOMPARE(Opaque(shown.pixel(156, 136)), NightSky(grey));
    for (int y = 0; y < 273; ++y) {
        int left = 0, right = 312;
        // A row that is grey throughout ends with left at 313 and right at -1, so the next check
        // fails before either is used as a coordinate.
        while (left < 313 && Opaque(shown.pixel(left, y)) == grey)
            ++left;
        while (right >= 0 && Opaque(shown.pixel(right, y)) == grey)
            --right;
        QVERIFY2(left < right, qPrintable(QString("row %1 is covered").arg(y)));
        QVERIFY2(Opaque(shown.pixel(left, y)) == black && Opaque(shown.pixel(right, y)) == black,
                 qPrintable(QString("row %1").arg(y)));
    }
}

// What the screen holds after any number of partial repaints is what one
// full repaint gives.
void TestOverlay::repaintingNeverAccumulates()
{
    const auto form = Window(123);
    QVERIFY(form);
    QScreen *screen = form->screen();
    // Below the button and the slider, whose look depends on focus and hover.
    const QRect marks(0, 60, 630, 478);
    const QPoint origin = form->ClientArea->mapToGlobal(marks.topLeft());
    const auto onScreen = [&] {
        return screen->grabWindow(0, origin.x(), origin.y(), marks.width(), marks.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage first = onScreen();
    // Both sides are converted to one format, since images of different formats compare unequal.
    QCOMPARE(first, form->ClientArea->grab(marks).toImage().convertToFormat(QImage::Format_RGB32));
    // An inversion laid over its own earlier result would show here: white turns black once, then
    // aqua the second time.
    for (int round = 0; round < 3; ++round) {
        form->Shape1->repaint();
        // This rectangle straddles the ellipse's edge, so paper, outline and inverted chart are
        // all repainted through one clip.
        form->ClientArea->repaint(QRect(200, 100, 60, 40));
        form->HourLabels.front()->repaint();
    }
    QCOMPARE(onScreen(), first);
}

void TestOverlay::marksStandAsStored()
{
    const auto form = Window(0);
    QVERIFY(form);
    const QStringList hours = {"midnight", "11PM", "10PM", "9PM", "8PM", "7PM", "6PM",
                               "1AM",      "2AM",  "3AM",  "4AM", "5AM", "6AM"};
    // Matched to the hours by index, as are the labels themselves.
    const QList<QPoint> hourPlaces = {{296, 496}, {240, 488}, {184, 464}, {128, 424}, {88, 368},  {64, 312}, {64, 256},
                                      {368, 488}, {424, 464}, {472, 424}, {512, 376}, {528, 320}, {536, 264}};
    const QStringList clear = {"Label2", "Label3", "Label9", "Label16", "Label19"};
    QCOMPARE(int(form->HourLabels.size()), 13);
    const QImage chart = form->RotateImage1->grab().toImage();
    const QImage shown = form->ClientArea->grab().toImage();
    for (int i = 0; i < 13; ++i) {
        TLabel *label = form->HourLabels[i];
        QCOMPARE(label->Caption(), hours[i]);
        QCOMPARE(label->pos(), hourPlaces[i]);
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(hours[i]), metrics.height()));
        QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
    }
    // In the order N, E, W, S: north stands at the bottom and south at the top.
    const QList<QRect> compassBoxes = {{296, 512, 41, 25}, {560, 296, 41, 25}, {24, 296, 41, 25}, {288, 24, 38, 29}};
    const QStringList letters = {"N", "E", "W", "S"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(form->CompassLabels[i]->geometry(), compassBoxes[i]);
        QCOMPARE(form->CompassLabels[i]->Caption(), letters[i]);
        QCOMPARE(QFontInfo(form->CompassLabels[i]->font()).pixelSize(), 15);
    }
    std::vector<TLabel *> labels = form->HourLabels;
    labels.insert(labels.end(), form->CompassLabels.begin(), form->CompassLabels.end());
    for (TLabel *label : labels) {
        const QRect box = label->geometry();
        const QFontInfo font(label->font());
        QCOMPARE(font.family(), QString("Liberation Sans"));
        QVERIFY(font.bold());
        int green = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                green += Opaque(shown.pixel(x, y)) == qRgb(0, 128, 0);
        QVERIFY2(green > 5, qPrintable(label->objectName() + " shows green text"));
        // The box's bottom-right corner lies clear of the text.
        const QPoint corner = box.bottomRight();
        // Labels named in the clear list let the chart through; the others fill their box with
        // white.
        const QRgb expected = clear.contains(label->objectName()) ? Opaque(chart.pixel(corner)) : qRgb(255, 255, 255);
        QVERIFY2(Opaque(shown.pixel(corner)) == expected, qPrintable(label->objectName()));
    }
    // Text is centred in the compass boxes: green on both sides of the middle.
    const QRect east = form->CompassLabels[1]->geometry();
    int left = 0, right = 0;
    for (int y = east.top(); y <= east.bottom(); ++y)
        for (int x = east.left(); x <= east.right(); ++x)
            if (Opaque(shown.pixel(x, y)) == qRgb(0, 128, 0))
                (x < east.center().x() ? left : right) += 1;
    // The halves may differ by less than half the larger: 40 and 25 pass, 40 and 20 fail.
    QVERIFY(left > 0 && right > 0 && std::abs(left - right) < std::max(left, right) / 2);
}

void TestOverlay::marksStayWhileTheChartTurns()
{
    const auto form = Window(0);
    QVERIFY(form);
    const auto greenPixels = [&] {
        const QImage shown = form->ClientArea->grab().toImage();
        QList<QPoint> green;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (Opaque(shown.pixel(x, y)) == qRgb(0, 128, 0))
                    green << QPoint(x, y);
        return green;
    };
    // Points are gathered row by row, so equal lists mean the same pixels in the same places.
    const QList<QPoint> before = greenPixels();
    QVERIFY(before.size() > 200);
    form->TrackBar1->setValue(90);
    // Without this check, a chart that never turned would pass the comparison below.
    QVERIFY(form->RotateImage1->Angle() == 90);
    QCOMPARE(greenPixels(), before);
}

QTEST_MAIN(TestOverlay)
#include "test_overlay.moc"
