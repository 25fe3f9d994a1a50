// The control's cache on plain bitmaps: the square, the placement of the
// turned picture, the background choice, what is served, and the bitmap
// file reader the pictures come from.
#include "BmpFile.h"
#include "RotateBitmap.h"
#include "RotatedCache.h"
#include "support/PixelDifference.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Hands the graphic over to the caller's picture and returns that same picture, so a test can fill
// one inside a call's argument list. The picture must outlive every use of the returned reference.
TPicture &PictureOf(TPicture &picture, std::unique_ptr<TGraphic> graphic)
{
    picture.SetGraphic(std::move(graphic));
    return picture;
}

// Every pixel of `cache` is `inner` at (left, top), or the background.
void ExpectPlaced(const TBitmap &cache, const TBitmap &inner, int left, int top, TColor background, const char *what)
{
    const TPixel back = PixelFromColor(background);
    for (int y = 0; y < cache.Height(); ++y) {
        for (int x = 0; x < cache.Width(); ++x) {
            // Half-open ranges: a width of 444 placed at 93 covers x from 93 to 536.
            const bool inside = x >= left && y >= top && x < left + inner.Width() && y < top + inner.Height();
            const TPixel expected = inside ? inner.Pixel(x - left, y - top) : back;
            // A fatal assertion leaves only this helper, which is why it returns void; the calling
            // test carries on with its next line.
            ASSERT_EQ(cache.Pixel(x, y), expected) << what << ": pixel " << x << "," << y;
        }
    }
}

TEST(RotatedCache, SquareSide)
{
    // The diagonal of 444 x 443 is 627.2, and the side expected is its whole part plus 3, 630.
    // Likewise 1 x 1 has 1.41 and gives 4.
    EXPECT_EQ(UniqueSquareSide(444, 443), 630);
    EXPECT_EQ(UniqueSquareSide(1, 1), 4);
    // Past 32766 pixels a side the sum of squares no longer fits 32 bits.
    EXPECT_EQ(UniqueSquareSide(40000, 40000), 56571);
}

TEST(RotatedCache, ServesPicturesUpToTheLimit)
{
    EXPECT_NO_THROW(CheckPictureServed(0, 0));
    EXPECT_NO_THROW(CheckPictureServed(11583, 11583)); // square of 16384
    EXPECT_THROW(CheckPictureServed(11584, 11584), std::length_error);
    // Very few pixels, yet refused: the limit goes by the length of the sides, not by the area.
    EXPECT_THROW(CheckPictureServed(40000, 1), std::length_error);
    // The square of this width is far beyond 32 bits, so the check has to refuse it without
    // wrapping round to a small number.
    EXPECT_THROW(CheckPictureServed(std::numeric_limits<int>::max(), 5), std::length_error);
}

TEST(RotatedCache, WholeTurns)
{
    for (long double angle : {0.0L, 360.0L, -360.0L, 720.0L, kInfinity, -kInfinity, 1e30L})
        EXPECT_TRUE(IsWholeTurn(angle)) << double(angle);
    // There is no tolerance around a whole turn. Even 1e-30 must go through the turning code,
    // where a tiny angle can change the size: 4 x 4 at 0.0001 degrees comes out as 3 x 3.
    for (long double angle : {1.0L, -1.0L, 359.0L, 360.5L, 1e-30L})
        EXPECT_FALSE(IsWholeTurn(angle)) << double(angle);
}

// The chart's own figures: a 444 x 443 picture on its 630 square.
TEST(RotatedCache, PlacesTheTurnedPictureOnTheSquare)
{
    struct Case {
        long double angle;
        bool center;
        int left, top, width, height;
    };
    // Centred offsets are half the free space, rounded down: (630 - 444) / 2 = 93, (630 - 443) / 2
    // = 93.5 gives 93, and at 45 degrees (630 - 627) / 2 = 1.5 gives 1. Without centring the
    // picture lies at 0, 0.
    const Case cases[] = {
        {0, true, 93, 93, 444, 443},   {360, true, 93, 93, 444, 443},       {-360, true, 93, 93, 444, 443},
        {720, true, 93, 93, 444, 443}, {kInfinity, true, 93, 93, 444, 443}, {1, true, 89, 90, 451, 450},
        {45, true, 1, 1, 627, 627},    {1, false, 0, 0, 451, 450},          {0, false, 0, 0, 444, 443},
    };
    for (const Case &c : cases) {
        TPicture picture;
        PictureOf(picture, NumberedBitmap(444, 443, true));
        // clAqua is the control's colour and must not show up, because a bitmap brings its own
        // background, white here. The options are angle, centring, unique size and transparency,
        // in that order.
        const auto cache = BuildRotatedBitmap(picture, clAqua, {c.angle, c.center, true, false});
        ASSERT_EQ(cache->Width(), 630);
        ASSERT_EQ(cache->Height(), 630);
        auto source = NumberedBitmap(444, 443, true);
        // Whole turns are compared with a plain copy, since RotateBitmap throws for the infinite
        // angle in the table.
        const auto turned = IsWholeTurn(c.angle) ? source->Copy() : RotateBitmap(*source, clWhite, c.angle);
        ASSERT_EQ(turned->Width(), c.width);
        ASSERT_EQ(turned->Height(), c.height);
        ExpectPlaced(*cache, *turned, c.left, c.top, clWhite, "square");
        EXPECT_FALSE(cache->Transparent());
        EXPECT_EQ(cache->TransparentColor(), clWhite);
    }
}

// A square lent back with where its picture lay gets only the difference
// filled: through turns, moves to the corner and back, a new background and
// a cache without a square in between, each cache must equal a fresh one.
TEST(RotatedCache, RecycledSquaresEqualFreshOnes)
{
    struct Step {
        long double angle;
        bool center;
        bool uniqueSize;
        TColor background;
    };
    // The 64 x 40 picture has a diagonal of 75.5 and so a square of 78, where it lies at (7, 19)
    // when unturned. Going from 45 degrees to 1 uncovers pixels that must become background again,
    // clTeal changes the whole margin, and the repeated 200 leaves the placement unchanged.
    const Step steps[] = {
        {0, true, true, clWhite},   {45, true, true, clWhite},  {1, true, true, clWhite},   {1, false, true, clWhite},
        {90, true, true, clWhite},  {91, true, true, clTeal},   {30, true, false, clWhite}, {200, true, true, clWhite},
        {200, true, true, clWhite}, {-1, false, true, clWhite}, {0, true, true, clWhite},
    };
    // Lives across all the steps, so each rebuild starts from what the step before left behind.
    TRotatedCache cache;
    for (const Step &step : steps) {
        const auto picture = [&] {
            auto bitmap = NumberedBitmap(64, 40);
            bitmap->SetPixel(0, 39, PixelFromColor(step.background)); // the background: bottom-left
            return bitmap;
        };
        const TRotateOptions options{step.angle, step.center, step.uniqueSize, false};
        TPicture held, fresh;
        cache.Rebuild(PictureOf(held, picture()), clAqua, options);
        // Built from nothing out of a second, equal picture, so neither result depends on what the
        // other build did to its source.
        const auto expected = BuildRotatedBitmap(PictureOf(fresh, picture()), clAqua, options);
        ASSERT_EQ(BitmapDifference(*expected, cache.Bitmap()), "")
            << double(step.angle) << " degrees, centred " << step.center;
    }
}

// A rebuild that fails (here a turn too wide to serve) keeps the cache it had,
// the square's storage included.
TEST(RotatedCache, FailedRebuildKeepsTheCache)
{
    TPicture small, wide;
    PictureOf(small, NumberedBitmap(64, 40));
    PictureOf(wide, NumberedBitmap(50000, 1));
    TRotatedCache cache;
    cache.Rebuild(small, clAqua, {10, true, true, false});
    // A copy, because the cache's own bitmap is what a failed rebuild might alter.
    const auto before = cache.Bitmap().Copy();
    const TPixel *storage = cache.Bitmap().Bits();
    // Once with the square and once without: 50000 pixels is too wide either way, and neither
    // refusal may touch the cache.
    EXPECT_THROW(cache.Rebuild(wide, clAqua, {45, true, true, false}), std::length_error);
    EXPECT_THROW(cache.Rebuild(wide, clAqua, {45, true, false, false}), std::length_error);
    // Equal pixels alone would not show that the storage survived; the same address does.
    EXPECT_EQ(cache.Bitmap().Bits(), storage);
    EXPECT_EQ(BitmapDifference(*before, cache.Bitmap()), "");
}

TEST(RotatedCache, WithoutUniqueSizeTheCacheIsTheTurnedPicture)
{
    for (long double angle : {0.0L, 1.0L, 45.0L, 90.0L}) {
        TPicture picture;
        PictureOf(picture, NumberedBitmap(44, 43, true));
        // Centring is asked for but has no effect: without a square there is no free space to
        // centre in, so the picture is expected at 0, 0.
        const auto cache = BuildRotatedBitmap(picture, clAqua, {angle, true, false, true});
        auto source = NumberedBitmap(44, 43, true);
        const auto turned = angle == 0 ? source->Copy() : RotateBitmap(*source, clWhite, angle);
        ExpectPlaced(*cache, *turned, 0, 0, clWhite, "unique size off");
        EXPECT_TRUE(cache->Transparent());
    }
}

TEST(RotatedCache, BackgroundIsTheBitmapsTransparentColour)
{
    TPicture picture;
    auto bitmap = NumberedBitmap(10, 8);
    // Read before the move below, which leaves the pointer null. Row 7 is the last of 8, so this
    // is the bottom-left pixel.
    const TColor corner = ColorFromPixel(bitmap->Pixel(0, 7));
    PictureOf(picture, std::move(bitmap));
    EXPECT_EQ(BuildRotatedBitmap(picture, clAqua, {30, true, true, false})->TransparentColor(), corner);
    // A colour set explicitly takes precedence over the corner pixel.
    picture.Bitmap()->SetTransparentColor(RGB(1, 2, 3));
    const auto cache = BuildRotatedBitmap(picture, clAqua, {30, true, true, false});
    EXPECT_EQ(cache->TransparentColor(), RGB(1, 2, 3));
    EXPECT_EQ(cache->Pixel(0, 0), PixelFromColor(RGB(1, 2, 3)));
}

// A graphic that is not a bitmap is drawn on the control's colour first.
TEST(RotatedCache, OtherGraphicsTakeTheControlsColour)
{
    std::vector<bool> covered(16, false);
    covered[5] = true; // pixel (1, 1) of a 4 x 4 icon
    TPicture picture;
    PictureOf(picture, std::make_unique<TIcon>(4, 4, std::vector<TPixel>(16, PixelFromColor(clGreen)), covered));
    // Exact turns only, as they neither lose nor repeat pixels: the one green pixel and the 15
    // others must all be found again.
    for (long double angle : {0.0L, 90.0L}) {
        const auto cache = BuildRotatedBitmap(picture, clBtnFace, {angle, false, false, false});
        ASSERT_EQ(cache->Width(), 4);
        int green = 0, face = 0;
        for (int y = 0; y < 4; ++y)
            for (TPixel pixel : cache->Row(y)) {
                green += pixel == PixelFromColor(clGreen);
                // The pixels hold the actual colour that clBtnFace stands for, while the
                // transparent colour checked below stays clBtnFace itself.
                face += pixel == PixelFromColor(RGB(192, 192, 192));
            }
        EXPECT_EQ(green, 1);
        EXPECT_EQ(face, 15);
        EXPECT_EQ(cache->TransparentColor(), clBtnFace);
    }
}

TEST(RotatedCache, EmptyPictureGivesAnEmptyCache)
{
    TPicture picture;
    // RotateBitmap throws for an empty bitmap, so the cache has to settle this case without it.
    // Below, a single zero side is enough to count as empty.
    EXPECT_TRUE(BuildRotatedBitmap(picture, clWhite, {10, true, true, false})->Empty());
    PictureOf(picture, std::make_unique<TBitmap>(0, 5, clWhite));
    EXPECT_TRUE(BuildRotatedBitmap(picture, clWhite, {10, true, true, false})->Empty());
}

TEST(RotatedCache, PaintRect)
{
    struct Case {
        int width, height, cacheWidth, cacheHeight;
        bool stretch, center;
        TRect expected;
    };
    // Centred edges are half the difference, rounded towards zero: (537 - 630) / 2 = -46.5 gives
    // -46, and -46 + 630 = 584 is the bottom. Stretching overrides centring and fills the control,
    // and an empty cache gives an empty rectangle at the middle.
    const Case cases[] = {
        {630, 538, 630, 630, false, true, {0, -46, 630, 584}}, // 46 rows cut at top and bottom
        {630, 537, 630, 630, false, true, {0, -46, 630, 584}}, // 46 at the top, 47 at the bottom
        {630, 538, 630, 630, false, false, {0, 0, 630, 630}},    {630, 538, 630, 630, true, true, {0, 0, 630, 538}},
        {700, 700, 451, 450, false, true, {124, 125, 575, 575}}, {10, 10, 0, 0, false, true, {5, 5, 5, 5}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PaintRect(c.width, c.height, c.cacheWidth, c.cacheHeight, c.stretch, c.center), c.expected)
            << c.width << "x" << c.height;
}

// Puts 54 bytes of headers before `rows`, which must already be padded and in file order. Fields
// not set stay zero, which for the compression field means uncompressed.
std::vector<unsigned char> BmpFile(int width, int height, int bits, const std::vector<unsigned char> &rows)
{
    std::vector<unsigned char> file(54 + rows.size(), 0);
    std::copy(rows.begin(), rows.end(), file.begin() + 54);
    // Writes the value low byte first, as the format requires, whatever the byte order of the
    // machine.
    const auto put32 = [&](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = (value >> (8 * i)) & 0xFF;
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, std::uint32_t(54 + rows.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(width));
    // A negative height marks top-down rows; the cast keeps its two's complement bits, so -2 is
    // stored as 0xFFFFFFFE.
    put32(22, std::uint32_t(height));
    file[26] = 1;
    file[28] = std::uint8_t(bits);
    return file;
}

TEST(BmpFile, ReadsBottomUpAndTopDownRows)
{
    // 2 x 2, 24 bits: rows of 6 bytes padded to 8, bottom row first.
    const auto bottomUp = BmpFile(2, 2, 24, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0});
    const auto bitmap = ReadBmp(bottomUp);
    EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf24bit);
    // The file stores blue, green, red, so bytes 1, 2, 3 become 0xFF030201. They come first in the
    // file and therefore belong to the bottom row, y = 1.
    EXPECT_EQ(bitmap->Pixel(0, 1), 0xFF030201u);
    EXPECT_EQ(bitmap->Pixel(1, 0), 0xFF0C0B0Au);
    EXPECT_EQ(bitmap->TransparentColor(), RGB(3, 2, 1));

    // 4 x 1, 24 bits: a row of 12 bytes needs no padding and ends the file,
    // so nothing past its last pixel may be read.
    const auto unpadded = BmpFile(4, 1, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const auto row = ReadBmp(unpadded);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(row->Pixel(x, 0), 0xFF000000u | TPixel(3 * x + 3) << 16 | TPixel(3 * x + 2) << 8 | TPixel(3 * x + 1))
            << x;

    const auto topDown = BmpFile(1, -2, 32, {1, 2, 3, 0, 4, 5, 6, 0});
    const auto bitmap32 = ReadBmp(topDown);
    EXPECT_EQ(bitmap32->PixelFormat(), TPixelFormat::pf32bit);
    // The fourth byte of each pixel is 0 in the file, yet the pixel is expected to be opaque.
    EXPECT_EQ(bitmap32->Pixel(0, 0), 0xFF030201u);
    EXPECT_EQ(bitmap32->Pixel(0, 1), 0xFF060504u);
}

TEST(BmpFile, RefusesWhatItCannotRead)
{
    // Two rows of 8 bytes are declared but only one is there.
    auto cut = BmpFile(2, 2, 24, {1, 2, 3, 4, 5, 6, 0, 0});
    EXPECT_THROW(ReadBmp(cut), std::runtime_error);
    EXPECT_THROW(ReadBmp(BmpFile(2, 1, 8, {0, 0, 0, 0})), std::runtime_error);
    EXPECT_THROW(ReadBmp(BmpFile(0, 1, 24, {})), std::runtime_error);
    // With 60 bytes it is longer than the 54 of headers, so its length alone does not give it
    // away.
    std::vector<unsigned char> notBmp(60, 'x');
    EXPECT_THROW(ReadBmp(notBmp), std::runtime_error);
    // The signature is right but the file ends there, before any field that a reader would look
    // up.
    EXPECT_THROW(ReadBmp(std::vector<unsigned char>{'B', 'M'}), std::runtime_error);
}

} // namespace
