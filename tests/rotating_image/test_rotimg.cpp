// The chart control on the offscreen platform: when it rebuilds its cache,
// how it sizes and aligns itself, and what it paints.
#include "RotImg.h"
#include "RotateBitmap.h"
#include "support/PixelDifference.h"
#include "support/ShownWindow.h"
#include "support/TestPictures.h"

#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Drives the chart control through its setters and checks four results: how often the cache is
// rebuilt, what the cache holds, the control's geometry, and the pixels that reach the screen.
// Tests load a control through AddImage, or ShownChart where real paint events matter, then change
// one property and compare. A 444 x 443 chart has a diagonal of about 627.2 and gets a 630 x 630
// cache, which explains recurring offsets such as 93 and 46. Several tests also build a second
// bitmap from a copy of the picture and demand that the cache equals it.
const TPixel kFace = PixelFromColor(clBtnFace);

// Counts the control's paint events.
class PaintCounter : public QObject
{
public:
    // The filter sees events sent from now on, so paints made before the counter exists are not
    // counted.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 or 0. Returning false passes the event on, so the control still
        // paints while it is counted.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// A control loaded as the window loads it: options first, then the parent,
// then the end of loading.
TRotateImage *AddImage(TWinControl &parent, std::unique_ptr<TGraphic> picture, TAlign align = TAlign::alClient,
                       bool autoSize = true)
{
    // Between BeginLoading and EndLoading the setters do not size the control, so their order
    // matters less here. The parent must already have its final size, because the bounds are
    // copied from it.
    auto *image = new TRotateImage;
    image->BeginLoading();
    image->SetBounds(0, 0, parent.width(), parent.height());
    image->SetAlign(align);
    image->SetAutoSize(autoSize);
    image->SetCenter(true);
    image->Picture().SetGraphic(std::move(picture));
    image->SetParentControl(&parent);
    image->EndLoading();
    return image;
}

// A chart-sized picture on a shown 630 x 538 parent; none if the parent
// never appears.
TRotateImage *ShownChart(TWinControl &parent)
{
    // The resize has to come before AddImage, which takes the control's bounds from the parent's
    // current size.
    parent.resize(630, 538);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true));
    return ShowAndExpose(parent) ? image : nullptr;
}

// Sets the alpha byte to 0xFF, so that a grabbed pixel can be compared directly with a cache pixel
// or a PixelFromColor value whatever alpha the grab carries.
TPixel GrabbedPixel(const QImage &grab, int x, int y)
{
    return grab.pixel(x, y) | 0xFF000000u;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, to fill the table that QFETCH reads. Renaming one of a pair without the other breaks the
// link.
class TestRotImg : public QObject
{
    Q_OBJECT

private slots:
    void changesRebuildOnlyWhenTheValueDiffers();
    void wholeTurnsShowTheUnturnedPicture_data();
    void wholeTurnsShowTheUnturnedPicture();
    void loadingDefersTheRebuild();
    void autoSizeFollowsAlignment_data();
    void autoSizeFollowsAlignment();
    void paintsTheCacheCentred_data();
    void paintsTheCacheCentred();
    void stretchRepeatsWholeRowsAndColumns();
    void transparentLeavesBackgroundPixelsUnpainted();
    void otherGraphicsFollowTheControlsColour();
    void turningA24BitPictureEndsInOneConsistentState();
    void refusesPicturesItCannotServe();
    void progressRepaintsAndIsForwarded();
    void opacity_data();
    void opacity();
    void hostileAnglesHaveDefinedOutcomes_data();
    void hostileAnglesHaveDefinedOutcomes();
    void thinPicturesTurn_data();
    void thinPicturesTurn();
    void pictureChangedFromItsOwnNotification();
    void angleSetWhilePainting();
};

void TestRotImg::changesRebuildOnlyWhenTheValueDiffers()
{
    TWinControl parent;
    TRotateImage *image = ShownChart(parent);
    QVERIFY(image);
    // Attached only after the window is exposed, so the first paint of showing it does not count.
    PaintCounter paints(image);

    const int before = image->RebuildCount();
    // Each of these four calls passes the value already held, except NaN, which is refused. None
    // may rebuild or schedule a paint.
    image->SetAngle(0);
    image->SetAngle(std::numeric_limits<long double>::quiet_NaN());
    image->SetCenter(true);
    image->SetUniqueSize(true);
    // Lets a wrongly scheduled paint arrive; without this the zero count below would prove
    // nothing.
    QCoreApplication::processEvents();
    QCOMPARE(image->RebuildCount(), before);
    QCOMPARE(paints.count, 0);
    QVERIFY(image->Angle() == 0);

    image->SetAngle(1);
    // The rebuild happens inside SetAngle, while the paint waits for the event loop. That is why
    // the count is compared at once and the paint is polled for.
    QCOMPARE(image->RebuildCount(), before + 1);
    QTRY_VERIFY(paints.count > 0);
    QCOMPARE(image->RotatedBitmap().Width(), 630);
    // Placement of the 451 x 450 turn: its corner pixel is background, its
    // centre the picture's centre.
    auto source = NumberedBitmap(444, 443, true);
    const auto turned = RotateBitmap(*source, clWhite, 1);
    QCOMPARE(image->RotatedBitmap().Pixel(89 + 225, 90 + 225), turned->Pixel(225, 225));
}

void TestRotImg::wholeTurnsShowTheUnturnedPicture_data()
{
    QTest::addColumn<long double>("angle");
    QTest::newRow("360") << 360.0L;
    QTest::newRow("-360") << -360.0L;
    QTest::newRow("720") << 720.0L;
    QTest::newRow("infinity") << std::numeric_limits<long double>::infinity();
    QTest::newRow("-infinity") << -std::numeric_limits<long double>::infinity();
}

void TestRotImg::wholeTurnsShowTheUnturnedPicture()
{
    QFETCH(long double, angle);
    TWinControl parent;
    parent.resize(630, 538);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true));
    // Starts from a turned cache, so that the next call must really bring back the unturned
    // picture instead of finding it there already.
    image->SetAngle(7);
    image->SetAngle(angle);
    // The angle is kept as it was given: 720 stays 720 and is not reduced to 0.
    QVERIFY(image->Angle() == angle);
    const TBitmap &cache = image->RotatedBitmap();
    const TBitmap &picture = *image->Picture().Bitmap();
    QCOMPARE(cache.Width(), 630);
    // The picture starts at (630 - 444) / 2 = 93 across and (630 - 443) / 2 = 93 down, the half
    // row dropped. The checks below take its two opposite corners and the pixels just left and
    // right of its top row.
    QCOMPARE(cache.Pixel(93, 93), picture.Pixel(0, 0));
    QCOMPARE(cache.Pixel(93 + 443, 93 + 442), picture.Pixel(443, 442));
    QCOMPARE(cache.Pixel(92, 93), PixelFromColor(clWhite));
    QCOMPARE(cache.Pixel(93 + 444, 93), PixelFromColor(clWhite));
}

void TestRotImg::loadingDefersTheRebuild()
{
    TWinControl parent;
    parent.resize(630, 538);
    auto *image = new TRotateImage;
    QCOMPARE(image->size(), QSize(105, 105));
    QVERIFY(image->RotatedBitmap().Empty());
    image->BeginLoading();
    image->SetAutoSize(true);
    image->SetCenter(true);
    image->Picture().SetGraphic(NumberedBitmap(444, 443, true));
    // A picture and an angle are both set by now, yet the cache stays empty because loading has
    // not ended.
    image->SetAngle(30);
    QVERIFY(image->RotatedBitmap().Empty());
    // Taking over the parent's colour rebuilds even while loading.
    image->SetParentControl(&parent);
    QCOMPARE(image->Color(), clBtnFace);
    QCOMPARE(image->RebuildCount(), 1);
    QCOMPARE(image->RotatedBitmap().Width(), 630);
    // The cache is already 630 wide, but auto size waits for EndLoading, so the control keeps its
    // initial 105 x 105.
    QCOMPARE(image->size(), QSize(105, 105));
    image->EndLoading();
    // The end of loading builds once more, and only then does the control take the cache's size.
    QCOMPARE(image->RebuildCount(), 2);
    QCOMPARE(image->size(), QSize(630, 630));
}

void TestRotImg::autoSizeFollowsAlignment_data()
{
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<bool>("emptyPicture");
    QTest::addColumn<QRect>("expected");
    // The parent is 700 x 650; the chart's cache is 630 x 630.
    QTest::newRow("none takes the cache's size") << TAlign::alNone << false << QRect(0, 0, 630, 630);
    QTest::newRow("left takes its width") << TAlign::alLeft << false << QRect(0, 0, 630, 650);
    // An aligned control keeps its edge: with 630 of 700 columns taken, its left side moves to 700
    // - 630 = 70.
    QTest::newRow("right takes its width") << TAlign::alRight << false << QRect(70, 0, 630, 650);
    QTest::newRow("top takes its height") << TAlign::alTop << false << QRect(0, 0, 700, 630);
    // Likewise from below: 650 - 630 = 20.
    QTest::newRow("bottom takes its height") << TAlign::alBottom << false << QRect(0, 20, 700, 630);
    QTest::newRow("client keeps the parent's size") << TAlign::alClient << false << QRect(0, 0, 700, 650);
    QTest::newRow("empty, none shrinks to nothing") << TAlign::alNone << true << QRect(0, 0, 0, 0);
    QTest::newRow("empty, left loses its width") << TAlign::alLeft << true << QRect(0, 0, 0, 650);
    QTest::newRow("empty, top loses its height") << TAlign::alTop << true << QRect(0, 0, 700, 0);
    QTest::newRow("empty, client keeps its size") << TAlign::alClient << true << QRect(0, 0, 700, 650);
}

void TestRotImg::autoSizeFollowsAlignment()
{
    QFETCH(TAlign, align);
    QFETCH(bool, emptyPicture);
    QFETCH(QRect, expected);
    TWinControl parent;
    parent.resize(700, 650);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true), align);
    // All three angles share one square, so the geometry must not move from one turn to the next.
    for (long double angle : {1.0L, 45.0L, 90.0L}) {
        image->SetAngle(angle);
        if (!emptyPicture)
            QCOMPARE(image->geometry(), expected);
    }
    if (emptyPicture) {
        // Removing the picture empties the cache. Auto size then brings to zero only the
        // dimensions that the alignment leaves free.
        image->Picture().SetGraphic(nullptr);
        QVERIFY(image->RotatedBitmap().Empty());
        QCOMPARE(image->geometry(), expected);
    }
}

void TestRotImg::paintsTheCacheCentred_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("538 high: 46 rows cut at top and bottom") << 538;
    QTest::newRow("537 high: 46 at the top, 47 at the bottom") << 537;
}

void TestRotImg::paintsTheCacheCentred()
{
    QFETCH(int, height);
    TWinControl parent;
    parent.resize(630, height);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true));
    image->SetAngle(33);
    // The same rectangle holds for both heights. For 538 the top is (538 - 630) / 2 = -46; for 537
    // it is -93 / 2, which rounds toward zero to -46 and leaves the odd row to be cut at the
    // bottom.
    QCOMPARE(image->PaintRect(), (TRect{0, -46, 630, 584}));
    // grab() renders the parent and its children into a pixmap, so the window need not be shown.
    const QImage grab = parent.grab().toImage();
    const TBitmap &cache = image->RotatedBitmap();
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < 630; x += 5)
            QCOMPARE(GrabbedPixel(grab, x, y), cache.Pixel(x, y + 46));
    // The loop steps by 7 and ends at row 532, so the last row is checked on its own.
    QCOMPARE(GrabbedPixel(grab, 315, height - 1), cache.Pixel(315, height - 1 + 46));
}

void TestRotImg::stretchRepeatsWholeRowsAndColumns()
{
    TWinControl parent;
    parent.resize(4, 6);
    auto picture = NumberedBitmap(2, 2);
    // Read before the move below, after which this pointer is empty.
    const TPixel topLeft = picture->Pixel(0, 0), bottomRight = picture->Pixel(1, 1);
    TRotateImage *image = AddImage(parent, std::move(picture), TAlign::alClient, false);
    // Keeps the cache at the picture's own 2 x 2. On a larger square, background would be
    // stretched along with the picture.
    image->SetUniqueSize(false);
    image->SetStretch(true);
    const QImage grab = parent.grab().toImage();
    // Stretched from 2 x 2 to 4 x 6, each source pixel covers a block 2 wide and 3 high. The
    // top-left block is columns 0-1, rows 0-2, and the bottom-right one columns 2-3, rows 3-5.
    // Exact equality rules out blending at the edges.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) {
            QCOMPARE(GrabbedPixel(grab, x, y), topLeft);
            QCOMPARE(GrabbedPixel(grab, x + 2, y + 3), bottomRight);
        }
}

void TestRotImg::transparentLeavesBackgroundPixelsUnpainted()
{
    TWinControl parent;
    parent.resize(630, 538);
    auto picture = NumberedBitmap(444, 443, true);
    picture->SetPixel(222, 221, PixelFromColor(clWhite)); // white paper inside the chart
    TRotateImage *image = AddImage(parent, std::move(picture));
    // The setting reaches both the picture and the cache. Pixels are left out by colour and not by
    // position, so white inside the chart disappears like the white around it.
    image->SetTransparent(true);
    QVERIFY(image->Picture().Graphic()->Transparent());
    QVERIFY(image->RotatedBitmap().Transparent());
    const QImage grab = parent.grab().toImage();
    QCOMPARE(GrabbedPixel(grab, 10, 10), kFace);                  // the square's corner
    QCOMPARE(GrabbedPixel(grab, 93 + 222, 93 + 221 - 46), kFace); // the chart's own white
    const TPixel ink = image->Picture().Bitmap()->Pixel(100, 100);
    QCOMPARE(GrabbedPixel(grab, 93 + 100, 93 + 100 - 46), ink);
}

void TestRotImg::otherGraphicsFollowTheControlsColour()
{
    TWinControl parent;
    parent.resize(50, 50);
    std::vector<bool> covered(16, true);
    // Leaves the icon's first pixel uncovered, so the icon has a hole as well as a surround where
    // the control's colour can show.
    covered[0] = false;
    auto icon = std::make_unique<TIcon>(4, 4, std::vector<TPixel>(16, PixelFromColor(clGreen)), covered);
    TRotateImage *image = AddImage(parent, std::move(icon), TAlign::alNone);
    image->SetAngle(90);
    const int before = image->RebuildCount();
    // For an icon the background is the control's colour, not a colour read from the picture.
    QCOMPARE(image->RotatedBitmap().TransparentColor(), clBtnFace);
    QCOMPARE(image->size(), QSize(8, 8));
    image->SetColor(clAqua);
    // The background is painted into the cache, so a new colour needs a rebuild; repainting alone
    // would show the old one.
    QCOMPARE(image->RebuildCount(), before + 1);
    const TBitmap &cache = image->RotatedBitmap();
    // The 4 x 4 icon sits inside an 8 x 8 cache, so the corner is pure background.
    QCOMPARE(cache.Pixel(0, 0), PixelFromColor(clAqua));
    QCOMPARE(cache.TransparentColor(), clAqua);
    QCOMPARE(image->size(), QSize(8, 8));
    // The parent's colour no longer reaches it.
    parent.SetColor(clTeal);
    QCOMPARE(image->Color(), clAqua);
}

void TestRotImg::turningA24BitPictureEndsInOneConsistentState()
{
    TWinControl parent;
    parent.resize(630, 538);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true, TPixelFormat::pf24bit));
    // The first turn converts the picture to 32 bits, which reports a change
    // and rebuilds from inside the rebuild.
    image->SetAngle(1);
    QCOMPARE(image->Picture().Bitmap()->PixelFormat(), TPixelFormat::pf32bit);
    // The expected turn is made from a separate picture with the same numbers, so the conversion
    // inside the control cannot influence it.
    auto source = NumberedBitmap(444, 443, true);
    const auto turned = RotateBitmap(*source, clWhite, 1);
    const TBitmap &cache = image->RotatedBitmap();
    QCOMPARE(cache.Width(), 630);
    for (int y = 0; y < turned->Height(); y += 3)
        for (int x = 0; x < turned->Width(); x += 3)
            QCOMPARE(cache.Pixel(89 + x, 90 + y), turned->Pixel(x, y));
    // The nested rebuild must not leave the control at the cache's height of 630; client alignment
    // keeps the parent's 538.
    QCOMPARE(image->geometry(), QRect(0, 0, 630, 538));
}

void TestRotImg::refusesPicturesItCannotServe()
{
    TWinControl parent;
    parent.resize(630, 538);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true));
    image->SetAngle(30);
    const int builds = image->RebuildCount();

    // The limit is tried by three routes: assigning a whole picture, replacing the graphic inside
    // the control's picture, and resizing its bitmap in place.
    TPicture huge;
    huge.SetGraphic(std::make_unique<TBitmap>(20000, 1, clWhite));
    QVERIFY_THROWS_EXCEPTION(std::length_error, image->SetPicture(huge));
    QVERIFY_THROWS_EXCEPTION(std::length_error,
                             image->Picture().SetGraphic(std::make_unique<TBitmap>(1, 20000, clWhite)));
    // Each side is well below the 16382 accepted later, but the diagonal is about 16382.25. The
    // limit therefore concerns both sides together, not each alone.
    QVERIFY_THROWS_EXCEPTION(std::length_error, image->Picture().Bitmap()->SetSize(11584, 11584));
    // A refusal must leave no trace: the old picture is still there and nothing was rebuilt.
    QCOMPARE(image->Picture().Width(), 444);
    QCOMPARE(image->Picture().Height(), 443);
    QCOMPARE(image->RebuildCount(), builds);

    // The largest picture served is taken; kept one pixel high and unturned
    // so that the test stays small.
    image->SetUniqueSize(false);
    image->SetAngle(360);
    TPicture largest;
    largest.SetGraphic(std::make_unique<TBitmap>(16382, 1, clWhite));
    image->SetPicture(largest);
    QCOMPARE(image->RotatedBitmap().Width(), 16382);
    // This picture belongs to no control, so it may grow past the limit; only handing it over
    // throws.
    largest.Bitmap()->SetSize(16383, 1);
    QVERIFY_THROWS_EXCEPTION(std::length_error, image->SetPicture(largest));
    // The control still holds 16382 columns although the picture it was given has since grown to
    // 16383.
    QCOMPARE(image->Picture().Width(), 16382);
}

void TestRotImg::progressRepaintsAndIsForwarded()
{
    TWinControl parent;
    TRotateImage *image = ShownChart(parent);
    QVERIFY(image);
    PaintCounter paints(image);
    int forwarded = 0;
    // QCOMPARE and QVERIFY return from the lambda only, not from the test. The counter is raised
    // first, so the later count stays right even when a check in here fails.
    image->OnProgress = [&](TPicture &sender, TProgressStage stage, int percent, bool redrawNow, const TRect &rect,
                            const std::string &message) {
        ++forwarded;
        QCOMPARE(&sender, &image->Picture());
        QCOMPARE(stage, TProgressStage::psRunning);
        QCOMPARE(percent, 40);
        QVERIFY(redrawNow);
        QCOMPARE(rect, (TRect{1, 2, 3, 4}));
        QCOMPARE(message, std::string("loading"));
    };
    image->Picture().Progress(TProgressStage::psRunning, 40, true, {1, 2, 3, 4}, "loading");
    QCOMPARE(forwarded, 1);
    // With incremental display off, progress is forwarded but asks for no paint.
    QCOMPARE(paints.count, 0);
    image->SetIncrementalDisplay(true);
    image->Picture().Progress(TProgressStage::psRunning, 40, true, {1, 2, 3, 4}, "loading");
    QCOMPARE(forwarded, 2);
    QCOMPARE(paints.count, 1); // painted at once, not later
}

void TestRotImg::opacity_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("cache covers the control") << QSize(630, 538) << false << false << true;
    QTest::newRow("transparent") << QSize(630, 538) << true << false << false;
    // The cache is 630 wide, so a 700 wide control has 70 columns it does not cover and must let
    // the parent show through.
    QTest::newRow("control larger than the cache") << QSize(700, 538) << false << false << false;
    QTest::newRow("stretched") << QSize(700, 538) << false << true << true;
}

void TestRotImg::opacity()
{
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    QFETCH(bool, stretch);
    QFETCH(bool, opaque);
    TWinControl parent;
    parent.resize(size);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true));
    image->SetTransparent(transparent);
    image->SetStretch(stretch);
    QCOMPARE(image->Opaque(), opaque);
}

void TestRotImg::hostileAnglesHaveDefinedOutcomes_data()
{
    QTest::addColumn<long double>("angle");
    // Stored tells whether the control takes the angle and so rebuilds once; unturned tells
    // whether the cache then shows the picture as it is at 0 degrees.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("unturned");
    using limits = std::numeric_limits<long double>;
    // An x87 "unnormal": exponent set, integer bit clear; no valid number.
    long double unnormal = 0;
    const unsigned char pattern[10] = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xff, 0x3f};
    // Only the ten bytes of the x87 value are copied; the rest of the long double is padding.
    std::memcpy(&unnormal, pattern, sizeof pattern);
    QTest::newRow("NaN is ignored") << limits::quiet_NaN() << false << true;
    QTest::newRow("an invalid bit pattern is ignored") << unnormal << false << true;
    QTest::newRow("infinity: unturned") << limits::infinity() << true << true;
    QTest::newRow("-infinity: unturned") << -limits::infinity() << true << true;
    QTest::newRow("1e4000: a whole number of turns") << 1e4000L << true << true;
    QTest::newRow("-1e4000") << -1e4000L << true << true;
    QTest::newRow("smallest denormal") << limits::denorm_min() << true << true;
    // The comparison with the current angle is by value, and -0.0 == 0, so there is neither a new
    // angle nor a rebuild.
    QTest::newRow("-0 equals 0: nothing happens") << -0.0L << false << true;
    QTest::newRow("just below 180") << 179.999999L << true << false;
    QTest::newRow("180") << 180.0L << true << false;
    QTest::newRow("just above 180") << 180.000001L << true << false;
    QTest::newRow("-180") << -180.0L << true << false;
    QTest::newRow("30") << 30.0L << true << false;
    QTest::newRow("-150") << -150.0L << true << false;
    // 810 = 2 x 360 + 90, a quarter turn after two whole ones.
    QTest::newRow("810") << 810.0L << true << false;
}

// Every angle leaves the control with the cache built afresh for it, on the same
// square; an angle that is no number is never stored.
void TestRotImg::hostileAnglesHaveDefinedOutcomes()
{
    QFETCH(long double, angle);
    QFETCH(bool, stored);
    QFETCH(bool, unturned);
    TWinControl parent;
    parent.resize(630, 538);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true));
    const int builds = image->RebuildCount();
    image->SetAngle(angle);
    QCOMPARE(image->RebuildCount(), builds + (stored ? 1 : 0));
    // The local gives memcmp an address. Comparing ten bytes checks the exact bits, so any
    // rounding or reduction of the angle would show, and padding is left out.
    const long double now = image->Angle();
    if (stored)
        QVERIFY(std::memcmp(&now, &angle, 10) == 0);
    else
        QVERIFY(image->Angle() == 0);
    const TBitmap &cache = image->RotatedBitmap();
    QCOMPARE(cache.Width(), 630);
    QCOMPARE(cache.Height(), 630);
    const TPixel corner = image->Picture().Bitmap()->Pixel(0, 0);
    // Compared both ways: an unturned cache has the picture's corner at (93, 93), and a turned one
    // must not.
    QCOMPARE(cache.Pixel(93, 93) == corner, unturned);
    // The fresh build works on a copy, so nothing it does to its picture can make the control
    // rebuild the cache being compared.
    TPicture copy;
    copy.Assign(image->Picture());
    const auto expected = BuildRotatedBitmap(copy, image->Color(), {image->Angle(), true, true, false});
    const std::string difference = BitmapDifference(*expected, cache);
    QVERIFY2(difference.empty(), difference.c_str());
}

void TestRotImg::thinPicturesTurn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1 x 1") << QSize(1, 1);
    QTest::newRow("1 x 300") << QSize(1, 300);
    QTest::newRow("300 x 1") << QSize(300, 1);
    QTest::newRow("2 x 2") << QSize(2, 2);
}

// Thin pictures turn onto their square at every sort of angle, and every
// pixel of the cache is the picture's or the background.
void TestRotImg::thinPicturesTurn()
{
    QFETCH(QSize, size);
    TWinControl parent;
    // Smaller than some of the squares: without alignment the control takes the cache's size and
    // may outgrow its parent.
    parent.resize(50, 50);
    TRotateImage *image = AddImage(parent, NumberedBitmap(size.width(), size.height()), TAlign::alNone);
    const int side = UniqueSquareSide(size.width(), size.height());
    for (long double angle : {0.0001L, 1.0L, 45.0L, 89.0L, 90.0L, 180.0L, 270.0L, 359.5L, 1e30L}) {
        image->SetAngle(angle);
        const TBitmap &cache = image->RotatedBitmap();
        QCOMPARE(cache.Width(), side);
        QCOMPARE(image->size(), QSize(side, side));
        // The background is the bottom-left pixel's colour, itself a value of
        // the picture; every value stays below the picture's pixel count.
        const TPixel background = PixelFromColor(cache.TransparentColor());
        int shown = 0;
        for (int y = 0; y < side; ++y)
            for (TPixel pixel : cache.Row(y)) {
                // The mask drops alpha. A 2 x 2 picture allows only the values 0 to 3, so a
                // blended or stray colour fails here.
                QVERIFY((pixel & 0xFFFFFF) < TPixel(size.width() * size.height()));
                shown += pixel != background;
            }
        // A 1 x 1 picture is left out because its only pixel is also the bottom-left one and thus
        // equals the background.
        if (size.width() * size.height() > 1 && angle != 0.0001L)
            QVERIFY2(shown > 0, qPrintable(QString("at %1 degrees").arg(double(angle))));
    }
}

// A handler of the picture's progress that replaces the picture: the
// control ends showing the new picture, turned as before.
void TestRotImg::pictureChangedFromItsOwnNotification()
{
    TWinControl parent;
    parent.resize(630, 538);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true));
    image->SetAngle(20);
    image->SetIncrementalDisplay(true);
    TPicture replacement;
    replacement.SetGraphic(NumberedBitmap(100, 80, true));
    int calls = 0;
    // Runs while the control's picture is still reporting progress, so the picture is replaced in
    // the middle of its own call. The counter limits this to the first call.
    image->OnProgress = [&](TPicture &, TProgressStage, int, bool, const TRect &, const std::string &) {
        if (calls++ == 0)
            image->SetPicture(replacement);
    };
    image->Picture().Progress(TProgressStage::psRunning, 50, true, {0, 0, 10, 10}, "");
    // Replacing the picture must not come back through this handler.
    QCOMPARE(calls, 1);
    QCOMPARE(image->Picture().Width(), 100);
    QCOMPARE(image->RotatedBitmap().Width(), UniqueSquareSide(100, 80));
    TPicture copy;
    copy.Assign(replacement);
    const auto expected = BuildRotatedBitmap(copy, image->Color(), {20, true, true, false});
    const std::string difference = BitmapDifference(*expected, image->RotatedBitmap());
    QVERIFY2(difference.empty(), difference.c_str());
}

// A control painted after the chart that turns it from its own paint
// handler, a few times: each change is drawn on a later paint, nothing
// recurses, and the chart ends showing its last angle.
void TestRotImg::angleSetWhilePainting()
{
    class Turner : public QWidget
    {
    public:
        Turner(TRotateImage *image, QWidget *parent) : QWidget(parent), mImage(image) {}
        int remaining = 5;

    protected:
        void paintEvent(QPaintEvent *) override
        {
            // The limit ends the chain: each turn makes the chart repaint, and this widget lies
            // over it, so it is painted again and would turn the chart for ever.
            if (remaining > 0) {
                --remaining;
                mImage->SetAngle(mImage->Angle() + 7);
            }
        }

    private:
        TRotateImage *mImage;
    };
    TWinControl parent;
    parent.resize(630, 538);
    TRotateImage *image = AddImage(parent, NumberedBitmap(444, 443, true));
    // Created after the chart, so it is stacked above it and painted later. The parent owns it;
    // its pointer to the chart owns nothing.
    auto *turner = new Turner(image, &parent);
    turner->setGeometry(0, 0, 50, 50);
    QVERIFY(ShowAndExpose(parent));
    QTRY_COMPARE(turner->remaining, 0);
    // The count reaches zero inside a paint handler, so the paint for the last angle may still be
    // waiting.
    QCoreApplication::processEvents();
    // Five turns of 7 degrees, each applied exactly once.
    QVERIFY(image->Angle() == 35);
    TPicture copy;
    copy.Assign(image->Picture());
    const auto expected = BuildRotatedBitmap(copy, image->Color(), {35, true, true, false});
    const std::string difference = BitmapDifference(*expected, image->RotatedBitmap());
    QVERIFY2(difference.empty(), difference.c_str());
    // Grabbing paints the turner again, but it has no turns left. The pixel compared lies outside
    // its 50 x 50 corner, and row 300 shows cache row 346 because 46 rows are cut at the top.
    const QImage grab = parent.grab().toImage();
    QCOMPARE(grab.pixel(300, 300) | 0xFF000000u, expected->Pixel(300, 346));
}

// Supplies main with the application object that widgets need. The test class is declared in a
// source file, so the moc output has to be included after it.
QTEST_MAIN(TestRotImg)
#include "test_rotimg.moc"
