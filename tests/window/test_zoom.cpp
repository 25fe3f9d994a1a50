// The window at its view sizes 1.5x and 2x: the whole window scaled, drawn
// at the pixels it covers, the ring and the pointer's names on their stars,
// the keys and the menu, and the size kept for the next start.
#include "Settings.h"
#include "quorvel1.h"
#include "support/SettingsSandbox.h"
#include "support/ShownWindow.h"
#include "support/UnevenBlocks.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

const sky::Star &Hip(int hip)
{
    for (const sky::Star &star : sky::BuiltInCatalogue().stars)
        if (star.hip == hip)
            return star;
    qFatal("no HIP %d", hip);
}

// What the person sees of the client area: the view's pixels.
QImage Shown(TForm1 &form)
{
    return form.ZoomView ? form.ZoomView->viewport()->grab().toImage() : form.ClientArea->grab().toImage();
}

// Pairs of side-by-side pixels that step by more than half the scale of
// grey: a line drawn at the pixels shown has twice the steps of one drawn
// at half of them and scaled up.
int HardSteps(const QImage &image, const QRect &area)
{
    int steps = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x)
            steps += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + 1, y))) > 128;
    return steps;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeWindowIsScaledAndSharp_data();
    void wholeWindowIsScaledAndSharp();
    void ringAndPointerFindTheStar_data();
    void ringAndPointerFindTheStar();
    void keysStepTheSizeAndKeepIt();
    void zoomStopsWhereTheWindowFits();
    void keptSizeIsReadBack_data();
    void keptSizeIsReadBack();

private:
    TSettingsSandbox mConfig;
};

void TestZoom::initTestCase()
{
    QVERIFY(mConfig.IsValid());
    QApplication::setStyle("Fusion");
    QCOMPARE(qApp->devicePixelRatio(), 1.0);
}

void TestZoom::wholeWindowIsScaledAndSharp_data()
{
    QTest::addColumn<double>("size");
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

void TestZoom::wholeWindowIsScaledAndSharp()
{
    QFETCH(double, size);
    TForm1 atOne, form;
    atOne.ProPanel1->hide();
    atOne.show();
    form.SetViewSize(size);
    form.ProPanel1->hide();
    QVERIFY(ShowAndExpose(form));
    QVERIFY(QTest::qWaitForWindowExposed(&atOne));
    // Everything in it scaled: the client area and the menu bar's letters;
    // the layout inside stays in the designed pixels.
    QCOMPARE(form.ZoomView->size(), (QSizeF(630, 538) * size).toSize());
    QCOMPARE(form.ClientArea->size(), QSize(630, 538));
    QCOMPARE(form.Button1->geometry(), QRect(8, 8, 145, 25));
    QCOMPARE(form.menuBar()->font().pointSizeF(), atOne.menuBar()->font().pointSizeF() * size);
    QCOMPARE(form.Sky1->font(), form.menuBar()->font());
    QCOMPARE(form.size(), QSize(form.ZoomView->width(), form.ZoomView->height() + form.menuBar()->height()));
    // The chart drawn for the pixels it covers.
    QCOMPARE(form.PixelRatio(), size);
    QCOMPARE(form.RotateImage1->Picture().Width(), int(std::ceil(444 * size)));
    // The date and hour rings across the top: as many hard steps per
    // designed pixel as at 1x, not the steps of 1x scaled up (fewer by the
    // size, the rest blurred), and at 2x one device pixel fine all over.
    const QRect rings(200, 50, 230, 40);
    const QImage shown = form.grab().toImage();
    const QRect ringsShown(QPointF(QPointF(rings.topLeft()) * size + QPointF(0, form.menuBar()->height())).toPoint(),
                           (QSizeF(rings.size()) * size).toSize());
    const int atOneSteps = HardSteps(Shown(atOne), rings);
    const QImage scaledUp =
        Shown(atOne).scaled(QSizeF(QSizeF(630, 538) * size).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int zoomedSteps = HardSteps(shown, ringsShown),
              scaledSteps = HardSteps(
                  scaledUp, QRect(ringsShown.topLeft() - QPoint(0, form.menuBar()->height()), ringsShown.size()));
    qInfo("hard steps across the rings: %d at 1x, %d at %gx, %d for 1x scaled up", atOneSteps, zoomedSteps, size,
          scaledSteps);
    QVERIFY2(zoomedSteps > 0.8 * atOneSteps * size && zoomedSteps > 1.3 * scaledSteps,
             qPrintable(QString::number(zoomedSteps)));
    if (size == 2) {
        const int uneven = UnevenBlocks(shown, ringsShown);
        QVERIFY2(uneven > 2000, qPrintable(QString::number(uneven)));
    }
    // The window goes back to 1x pixel for pixel.
    form.SetViewSize(1);
    QVERIFY(!form.ZoomView);
    QTRY_COMPARE(form.size(), atOne.size());
    QCOMPARE(form.grab().toImage(), atOne.grab().toImage());
}

void TestZoom::ringAndPointerFindTheStar_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("hip");
    QTest::addColumn<QString>("named");
    for (const double size : {1.5, 2.0}) {
        const QByteArray at = QByteArray::number(size) + "x ";
        QTest::newRow(at + "Betelgeuse") << size << 27989 << "Betelgeuse, \u03b1 Orionis";
        QTest::newRow(at + "Sirius") << size << 32349 << "Sirius, \u03b1 Canis Majoris";
        QTest::newRow(at + "Capella") << size << 24608 << "Capella, \u03b1 Aurigae";
    }
}

// As on a screen of that pixel ratio: the star is drawn where the chart's
// projection puts it, the ring goes round it, and the pointer resting on it
// in the view's own pixels names it.
void TestZoom::ringAndPointerFindTheStar()
{
    QFETCH(double, size);
    QFETCH(int, hip);
    QFETCH(QString, named);
    TForm1 form;
    form.SetViewSize(size);
    form.ProPanel1->hide();
    QVERIFY(ShowAndExpose(form));
    const sky::Star &star = Hip(hip);
    const sky::Planisphere &planisphere = form.SkyState1->Planisphere();
    const sky::Point ideal = planisphere.ClientPosition(planisphere.Project(star.rightAscension, star.declination),
                                                        double(form.TimeAngle()));
    const QImage shown = Shown(form);
    double sumX = 0, sumY = 0;
    int inked = 0;
    for (int y = int((ideal.y - 5) * size); y < int((ideal.y + 5) * size); ++y)
        for (int x = int((ideal.x - 5) * size); x < int((ideal.x + 5) * size); ++x)
            if (const QRgb pixel = shown.pixel(x, y); qRed(pixel) < 80 && qGreen(pixel) > 150) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++inked;
            }
    QVERIFY2(inked >= 9 * size * size, "the star is drawn near where the projection puts it");
    const QPointF drawn(sumX / inked, sumY / inked); // in the view's pixels

    form.MarkStar(&star);
    QTRY_VERIFY(form.StarRing1->isVisible());
    const QPointF ring = form.StarRing1->Centre() * size;
    QVERIFY2(std::hypot(ring.x() - drawn.x(), ring.y() - drawn.y()) < 1.5 * size,
             qPrintable(QStringLiteral("ring at %1, %2; the star drawn at %3, %4")
                            .arg(ring.x())
                            .arg(ring.y())
                            .arg(drawn.x())
                            .arg(drawn.y())));
    // The ring itself shows there, red round the star.
    const QImage ringed = Shown(form);
    int red = 0;
    for (int a = 0; a < 360; a += 10) {
        const double t = a * M_PI / 180, r = TStarRing::kRadius * size;
        const QRgb pixel = ringed.pixel(int(ring.x() + r * std::cos(t)), int(ring.y() + r * std::sin(t)));
        red += qRed(pixel) > 180 && qGreen(pixel) < 80;
    }
    QVERIFY2(red > 25, qPrintable(QString::number(red)));
    form.MarkStar(nullptr);

    // The pointer moves onto the star in the view and rests there.
    QWidget *viewport = form.ZoomView->viewport();
    const QPoint pointer = drawn.toPoint();
    QTest::mouseMove(viewport, pointer);
    QHelpEvent help(QEvent::ToolTip, pointer, viewport->mapToGlobal(pointer));
    QApplication::sendEvent(viewport, &help);
    QTRY_COMPARE(QToolTip::text().section('\n', 0, 0), named);
    QToolTip::hideText();
}

void TestZoom::keysStepTheSizeAndKeepIt()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The items are in the Sky menu, the only menu that gained any.
    QCOMPARE(form.zoomin1->parent(), form.Sky1);
    QCOMPARE(form.menuBar()->actions().size(), 3);
    const auto key = [&form](int key, double expected) {
        QTest::keyClick(form.windowHandle(), Qt::Key(key), Qt::ControlModifier);
        QTRY_COMPARE(form.ViewSize(), expected);
        QCOMPARE(ReadSettings().viewSize, expected);
    };
    key(Qt::Key_Plus, 1.5);
    // The client area at the view's corner, not where it stood under the
    // menu bar.
    QCOMPARE(form.ClientArea->graphicsProxyWidget()->pos(), QPointF(0, 0));
    QCOMPARE(form.ZoomView->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
    key(Qt::Key_Equal, 2);
    QVERIFY(!form.zoomin1->isEnabled());
    key(Qt::Key_Plus, 2);
    key(Qt::Key_Minus, 1.5);
    key(Qt::Key_0, 1);
    QVERIFY(!form.zoomout1->isEnabled());
    key(Qt::Key_Minus, 1);
    form.zoomin1->trigger();
    QCOMPARE(form.ViewSize(), 1.5);
    form.actualsize1->trigger();
    QCOMPARE(form.ViewSize(), 1.0);
}

// Zooming in stops at the largest size whose whole window fits the
// screen's free area: on a small screen at 1 (the platform's own, 800 by
// 600), on a large one at 2.
void TestZoom::zoomStopsWhereTheWindowFits()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    const QRect room = form.screen()->availableGeometry();
    for (int press = 0; press < 4; ++press) {
        form.zoomin1->trigger();
        QCoreApplication::processEvents();
        QVERIFY2(form.frameGeometry().width() <= room.width() && form.frameGeometry().height() <= room.height(),
                 qPrintable(QStringLiteral("%1 by %2 at %3 on %4 by %5")
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(form.ViewSize())
                                .arg(room.width())
                                .arg(room.height())));
    }
    QCOMPARE(form.ViewSize(), room.height() >= 1200 ? 2.0 : 1.0);
    QVERIFY(!form.zoomin1->isEnabled());
}

void TestZoom::keptSizeIsReadBack_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<double>("read");
    QTest::newRow("1.5") << QByteArray("1.5") << 1.5;
    QTest::newRow("2") << QByteArray("2") << 2.0;
    QTest::newRow("none of the sizes") << QByteArray("3") << 1.0;
    QTest::newRow("between") << QByteArray("1.25") << 1.0;
    QTest::newRow("a word") << QByteArray("large") << 1.0;
    QTest::newRow("empty") << QByteArray() << 1.0;
}

void TestZoom::keptSizeIsReadBack()
{
    QFETCH(QByteArray, kept);
    QFETCH(double, read);
    // Through the program's own settings object, whose copy of the file
    // would otherwise miss a rewrite of the same size within one tick of
    // the file's clock.
    QSettings().setValue("display/zoom", QString::fromLatin1(kept));
    QCOMPARE(ReadSettings().viewSize, read);
    // A refused size changes nothing.
    TForm1 form;
    form.SetViewSize(1.25);
    QCOMPARE(form.ViewSize(), 1.0);
    QVERIFY(!form.ZoomView);
}

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
