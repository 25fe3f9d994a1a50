// The start-up panel and its timer on the offscreen platform, and the
// pictures built into the program.
#include "Assets.h"
#include "quorvel1.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The chart as committed in assets/, read by Qt's own reader.
QImage CommittedChart()
{
    return QImage(QStringLiteral(QUORVEL_ASSETS "/chart.bmp")).convertToFormat(QImage::Format_RGB32);
}

const QRgb kWhite = qRgb(255, 255, 255), kShadow = qRgb(128, 128, 128), kFace = qRgb(192, 192, 192),
           kTeal = qRgb(0, 128, 128);

// The box around the pixels of exactly one colour: where a pass of the text
// covers the pixel fully and no later pass touches it.
QRect Extent(const QImage &image, QRgb colour)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == colour)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

} // namespace

class TestPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bevelsAndInterior_data();
    void bevelsAndInterior();
    void titleAndCreditCastTheirShadows();
    void thumbnailCoversTheInnermostRing();
    void aChosenPlaceShowsItsChartWhole();
    void tenthTickHidesThePanelForGood();
    void ticksGoOnWhileTheAboutBoxIsOpen();
    void clickOrEscapePutsThePanelAway_data();
    void clickOrEscapePutsThePanelAway();
    void turningWorksWhileThePanelIsShown();
    void builtInPictures_data();
    void builtInPictures();
};

void TestPanel::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void TestPanel::bevelsAndInterior_data()
{
    QTest::addColumn<QPoint>("point"); // in the panel's client coordinates
    QTest::addColumn<QRgb>("colour");
    for (int ring : {0, 3, 7, 10, 14, 17}) {
        const int right = 409 - ring, bottom = 206 - ring;
        const QString name = QString("ring %1 ").arg(ring);
        QTest::newRow(qPrintable(name + "left")) << QPoint(ring, 100) << kWhite;
        QTest::newRow(qPrintable(name + "top")) << QPoint(200, ring) << kWhite;
        QTest::newRow(qPrintable(name + "top-left")) << QPoint(ring, ring) << kWhite;
        QTest::newRow(qPrintable(name + "right")) << QPoint(right, 30) << kShadow;
        QTest::newRow(qPrintable(name + "bottom")) << QPoint(200, bottom) << kShadow;
        QTest::newRow(qPrintable(name + "top-right")) << QPoint(right, ring) << kShadow;
        QTest::newRow(qPrintable(name + "bottom-left")) << QPoint(ring, bottom) << kShadow;
        QTest::newRow(qPrintable(name + "bottom-right")) << QPoint(right, bottom) << kShadow;
    }
    for (int ring : {8, 9}) {
        QTest::newRow(qPrintable(QString("face ring %1 left").arg(ring))) << QPoint(ring, 100) << kFace;
        QTest::newRow(qPrintable(QString("face ring %1 bottom").arg(ring))) << QPoint(200, 206 - ring) << kFace;
        QTest::newRow(qPrintable(QString("face ring %1 top-right").arg(ring))) << QPoint(409 - ring, ring) << kFace;
    }
    QTest::newRow("interior top-left") << QPoint(18, 18) << kTeal;
    QTest::newRow("interior bottom-right") << QPoint(391, 188) << kTeal;
    QTest::newRow("interior middle") << QPoint(20, 130) << kTeal;
}

void TestPanel::bevelsAndInterior()
{
    QFETCH(QPoint, point);
    QFETCH(QRgb, colour);
    TForm1 form;
    QCOMPARE(form.ProPanel1->geometry(), QRect(112, 104, 412, 209));
    QCOMPARE(form.ProPanel1->Client()->geometry(), QRect(1, 1, 410, 207));
    const QImage panel = form.ProPanel1->grab().toImage();
    // The plain border around the client area.
    QCOMPARE(panel.pixel(0, 0) | 0xFF000000u, qRgb(0, 0, 0));
    QCOMPARE(panel.pixel(411, 208) | 0xFF000000u, qRgb(0, 0, 0));
    QCOMPARE(panel.pixel(point + QPoint(1, 1)) | 0xFF000000u, colour);
}

void TestPanel::titleAndCreditCastTheirShadows()
{
    TForm1 form;
    QCOMPARE(form.ProLabel1->geometry(), QRect(32, 72, 233, 41));
    QCOMPARE(form.ProLabel1->Caption(), QString("Quorvel 0.1b"));
    const QFontInfo titleFont(form.ProLabel1->font());
    QVERIFY(titleFont.bold() && titleFont.italic());
    QCOMPARE(titleFont.pixelSize(), 24);
    const QImage title = form.ProLabel1->grab().toImage();
    QCOMPARE(title.pixel(0, 40) | 0xFF000000u, kTeal);
    const QRect face = Extent(title, kFace), shadow = Extent(title, kShadow);
    QVERIFY(!face.isEmpty() && !shadow.isEmpty());
    // The deepest shadow lies four pixels right of and below the face.
    QCOMPARE(shadow.right() - face.right(), 4);
    QCOMPARE(shadow.bottom() - face.bottom(), 4);
    // Centred: the face's margins left and right differ by the italic slant at most.
    QVERIFY(std::abs(face.left() - (232 - face.right())) <= 6);
    QVERIFY(face.top() <= 8);

    QCOMPARE(form.RxLabel1->geometry(), QRect(48, 136, 201, 25));
    const QImage credit = form.RxLabel1->grab().toImage();
    QCOMPARE(credit.pixel(0, 24) | 0xFF000000u, kTeal);
    // The same line without its highlight: what the highlight adds is lighter
    // and reaches one pixel further up and left than the ink.
    TWinControl panel;
    panel.SetColor(clTeal);
    TLabel plain(form.RxLabel1->Caption());
    plain.SetBounds(0, 0, 201, 25);
    plain.SetParentControl(&panel);
    plain.SetAlignment(Qt::AlignHCenter);
    plain.SetHorizontalInset(1);
    plain.SetLabelFont(form.RxLabel1->font(), clWindowText);
    const QImage ink = plain.grab().toImage();
    QRect inked, lit;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 201; ++x) {
            const QRgb with = credit.pixel(x, y), without = ink.pixel(x, y);
            if ((without | 0xFF000000u) != kTeal)
                inked |= QRect(x, y, 1, 1);
            if (with != without) {
                lit |= QRect(x, y, 1, 1);
                QVERIFY(qGray(with) > qGray(without));
            }
        }
    QVERIFY(!inked.isEmpty());
    QCOMPARE(lit.left(), inked.left() - 1);
    QCOMPARE(lit.top(), inked.top() - 1);
    QVERIFY(inked.left() > 1 && inked.right() < 199);
}

// Image1 shows the thumbnail's top-left 129 x 129 pixels, over the bevels.
void TestPanel::thumbnailCoversTheInnermostRing()
{
    TForm1 form;
    QCOMPARE(form.Image1->geometry(), QRect(264, 56, 129, 129));
    const auto thumbnail = LoadAssetBitmap("thumbnail.bmp");
    const QImage panel = form.ProPanel1->grab().toImage();
    for (int y = 56; y <= 184; y += 8)
        QCOMPARE(panel.pixel(1 + 392, 1 + y) | 0xFF000000u, thumbnail->Pixel(128, y - 56));
    QCOMPARE(panel.pixel(1 + 264, 1 + 56) | 0xFF000000u, thumbnail->Pixel(0, 0));
    // Below the picture the innermost ring's right line shows again.
    QCOMPARE(panel.pixel(1 + 392, 1 + 186) | 0xFF000000u, kShadow);
}

// With a place chosen the panel shows that place's chart, whole: the chart's
// dark rim comes near every side of the box and touches none, where the
// plain start's picture runs off its right and bottom.
void TestPanel::aChosenPlaceShowsItsChartWhole()
{
    // The chart's ink, not the panel's teal round the picture.
    const auto darkAt = [](const QImage &image, int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 160 && std::abs(qRed(pixel) - qGreen(pixel)) < 40;
    };
    // Dark pixels on the box's outermost ring of pixels, and within eight
    // pixels of each side.
    const auto edges = [&](const QImage &image, bool &onTheBorder, bool &nearEachSide) {
        const int w = image.width(), h = image.height();
        onTheBorder = false;
        int sides[4] = {};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!darkAt(image, x, y))
                    continue;
                onTheBorder |= x == 0 || y == 0 || x == w - 1 || y == h - 1;
                sides[0] += x < 8, sides[1] += y < 8, sides[2] += x >= w - 8, sides[3] += y >= h - 8;
            }
        nearEachSide = std::all_of(std::begin(sides), std::end(sides), [](int n) { return n > 0; });
    };
    TForm1 plain, sydney;
    bool border = false, near = false;
    edges(plain.Image1->grab().toImage(), border, near);
    QVERIFY(border); // the described picture, cut off at the box
    sydney.SkyState1->SetPlace({"Sydney", "Australia/Sydney", -33.87, 151.21});
    QCOMPARE(sydney.Image1->geometry(), QRect(264, 56, 129, 129));
    const QImage shown = sydney.Image1->grab().toImage();
    QVERIFY(shown != plain.Image1->grab().toImage());
    edges(shown, border, near);
    QVERIFY2(!border, "the chart touches the box's edge");
    QVERIFY2(near, "the chart whole in the box");
}

void TestPanel::tenthTickHidesThePanelForGood()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    QCOMPARE(form.Timer1->interval(), 1000);
    QVERIFY(form.Timer1->isActive());
    for (int tick = 1; tick <= 9; ++tick)
        form.Timer1Timer();
    QVERIFY(form.ProPanel1->isVisible());
    QVERIFY(form.Timer1->isActive());
    form.Timer1Timer();
    QVERIFY(!form.ProPanel1->isVisible());
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(form.SplashTicks, 0);
    // Where the panel stood, the sky window shows the chart as a night sky.
    // The committed chart lies unturned with its pivot, picture pixel
    // (222, 221), at client pixel (315, 268).
    const QImage chart = CommittedChart();
    QVERIFY(!chart.isNull());
    const QImage shown = form.ClientArea->grab().toImage();
    const QRgb paper = chart.pixel(316 - 93, 200 - 47) | 0xFF000000u;
    QCOMPARE(paper, kWhite);
    QCOMPARE(shown.pixel(316, 200) | 0xFF000000u, qRgb(0, 255 - qGreen(paper), 255 - qBlue(paper)));
}

void TestPanel::ticksGoOnWhileTheAboutBoxIsOpen()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    form.Timer1->setInterval(10); // the same countdown, quicker
    bool hiddenWhileOpen = false;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        QTRY_VERIFY(!form.ProPanel1->isVisible());
        hiddenWhileOpen = QApplication::activeModalWidget() == box;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    form.about1->trigger();
    QVERIFY(hiddenWhileOpen);
    QVERIFY(!form.Timer1->isActive());
}

void TestPanel::clickOrEscapePutsThePanelAway_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a click on the title") << "title";
    QTest::newRow("a click on the thumbnail") << "thumbnail";
    QTest::newRow("a click on the bevel") << "bevel";
    QTest::newRow("Escape") << "escape";
}

void TestPanel::clickOrEscapePutsThePanelAway()
{
    QFETCH(QString, how);
    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Timer1Timer();
    QVERIFY(form.ProPanel1->isVisible());
    if (how == "escape")
        QTest::keyClick(form.Button1, Qt::Key_Escape);
    else if (how == "title")
        QTest::mouseClick(form.ProLabel1, Qt::LeftButton, {}, QPoint(100, 20));
    else if (how == "thumbnail")
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(60, 60));
    else
        QTest::mouseClick(form.ProPanel1->Client(), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(!form.ProPanel1->isVisible());
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(form.SplashTicks, 0);
    // Gone, the panel leaves Escape and clicks alone: the chart stays.
    QTest::keyClick(form.Button1, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QVERIFY(form.RotateImage1->Angle() == 0);
}

void TestPanel::turningWorksWhileThePanelIsShown()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    form.Button1->click();
    form.Button1->click();
    QVERIFY(form.RotateImage1->Angle() == 2);
    QVERIFY(form.ProPanel1->isVisible());
    // Around the panel the committed chart shows, turned two degrees
    // counter-clockwise about its pivot: wherever the chart is of one colour
    // for two pixels around the point that turns there, the window shows
    // that colour (the turn to the nearest pixel moves a point by a pixel at
    // most). Inside the sky window and under the marks something else shows.
    const QImage chart = CommittedChart();
    QVERIFY(!chart.isNull());
    const QImage shown = form.ClientArea->grab().toImage();
    const double c = std::cos(2 * std::numbers::pi / 180), s = std::sin(2 * std::numbers::pi / 180);
    int compared = 0;
    QStringList wrong;
    for (int y = 0; y < 538; ++y)
        for (int x = 0; x < 630; ++x) {
            const double u = (x + 0.5 - 316.5) / 156, v = (y + 0.5 - 216.5) / 136;
            if (u * u + v * v < 1.1 || form.ClientArea->childAt(x, y) != form.RotateImage1)
                continue;
            const double dx = x + 0.5 - 315.5, dy = y + 0.5 - 268.5;
            const int px = int(std::floor(222.5 + dx * c - dy * s)), py = int(std::floor(221.5 + dx * s + dy * c));
            if (px < 2 || py < 2 || px >= chart.width() - 2 || py >= chart.height() - 2)
                continue;
            const QRgb colour = chart.pixel(px, py);
            bool even = true;
            for (int j = -2; j <= 2 && even; ++j)
                for (int i = -2; i <= 2 && even; ++i)
                    even = chart.pixel(px + i, py + j) == colour;
            if (!even)
                continue;
            ++compared;
            if ((shown.pixel(x, y) | 0xFF000000u) != (colour | 0xFF000000u) && wrong.size() < 5)
                wrong << QString("%1,%2").arg(x).arg(y);
        }
    QVERIFY2(wrong.isEmpty(), qPrintable("the turned chart differs at " + wrong.join(' ')));
    // Mostly paper between the rings' lines, which a wrong turn would move
    // by several pixels onto it.
    QVERIFY2(compared > 20000, qPrintable(QString::number(compared)));
    QCOMPARE(shown.copy(form.ProPanel1->geometry()), form.ProPanel1->grab().toImage().convertToFormat(shown.format()));
}

void TestPanel::builtInPictures_data()
{
    QTest::addColumn<bool>("readAhead");
    QTest::newRow("read when loaded") << false;
    // As a start reads them, while the toolkit connects to the display; each
    // is taken once, and loading it again reads it again.
    QTest::newRow("read ahead") << true;
    QTest::newRow("again after reading ahead") << false;
}

void TestPanel::builtInPictures()
{
    QFETCH(bool, readAhead);
    if (readAhead)
        StartReadingWindowPictures();
    const auto chart = LoadAssetBitmap("chart.bmp");
    QCOMPARE(chart->Width(), 444);
    QCOMPARE(chart->Height(), 443);
    QCOMPARE(chart->PixelFormat(), TPixelFormat::pf24bit);
    for (QPoint corner : {QPoint(0, 0), QPoint(443, 0), QPoint(0, 442), QPoint(443, 442)})
        QCOMPARE(chart->Pixel(corner.x(), corner.y()), PixelFromColor(clWhite));
    // The chart's circle is centred on picture pixel (222, 221): its dashed
    // rim has ink on all four sides at the same distance.
    const auto inkNear = [&](int x, int y) {
        for (int d = -2; d <= 2; ++d)
            if ((chart->Pixel(x + d, y) & 0xFF) < 128 || (chart->Pixel(x, y + d) & 0xFF) < 128)
                return true;
        return false;
    };
    QVERIFY(inkNear(222 - 200, 221) && inkNear(222 + 200, 221) && inkNear(222, 221 - 200) && inkNear(222, 221 + 200));

    const auto thumbnail = LoadAssetBitmap("thumbnail.bmp");
    QCOMPARE(thumbnail->Width(), 200);
    QCOMPARE(thumbnail->Height(), 206);
    QCOMPARE(thumbnail->PixelFormat(), TPixelFormat::pf24bit);
    const QImage reduced = BitmapView(*chart)
                               .scaled(200, 206, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 0; y < 206; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb a = reduced.pixel(x, y), b = thumbnail->Pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    QVERIFY2(worst <= 2, qPrintable(QString("the thumbnail differs from a reduction of the chart by %1").arg(worst)));

    const QImage icon(":/assets/icon.png");
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 16);
}

QTEST_MAIN(TestPanel)
#include "test_panel.moc"
