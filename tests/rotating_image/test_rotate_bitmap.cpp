// The turning kernel: the known output sizes, exact quarter and half turns,
// angle reduction, and the kernel against the plain reference.
#include "RotateBitmap.h"
#include "TurnKernel.h"
#include "support/PixelDifference.h"
#include "support/ReferenceRotate.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <stdexcept>

namespace {

struct SizeCase {
    int width, height;
    long double degrees;
    int expectedWidth, expectedHeight;
};

TEST(RotateBitmap, OutputSizes)
{
    const SizeCase cases[] = {
        {444, 443, 1, 451, 450},   {444, 443, 0.5L, 447, 446}, {444, 443, 45, 627, 627},  {444, 443, 135, 627, 627},
        {444, 443, 89, 450, 451},  {444, 443, 90, 443, 444},   {444, 443, 270, 443, 444}, {444, 443, -90, 443, 444},
        {444, 443, 181, 451, 450}, {444, 443, 359, 451, 450},  {444, 443, 0, 444, 443},   {4, 4, 45, 5, 5},
        {4, 4, 0.0001L, 3, 3},     {1, 1, 0.0001L, 0, 0},      {1, 1, 45, 1, 1},
    };
    for (const SizeCase &c : cases) {
        auto source = NumberedBitmap(c.width, c.height);
        const auto turned = RotateBitmap(*source, clWhite, c.degrees);
        EXPECT_EQ(turned->Width(), c.expectedWidth) << c.width << "x" << c.height << " at " << double(c.degrees);
        EXPECT_EQ(turned->Height(), c.expectedHeight) << c.width << "x" << c.height << " at " << double(c.degrees);
    }
}

TEST(RotateBitmap, NormalisesExactlyInConstantTime)
{
    const std::pair<long double, long double> cases[] = {
        {180, 180},  {-180, -180}, {540, 180}, {-540, -180},   {720.25L, 0.25L}, {181, -179},    {359, -1},
        {-181, 179}, {360, 0},     {-0.0L, 0}, {0x1p100L, 16}, {0x1p70L, -56},   {-0x1p70L, 56},
    };
    for (const auto &[degrees, expected] : cases)
        EXPECT_TRUE(NormaliseAngle(degrees) == expected)
            << double(degrees) << " gave " << double(NormaliseAngle(degrees)) << ", expected " << double(expected);
    // Every representable huge angle reduces into range at once.
    const long double huge = std::numeric_limits<long double>::max();
    EXPECT_LE(std::fabs(NormaliseAngle(huge)), 180.0L);
    EXPECT_LE(std::fabs(NormaliseAngle(-1e4000L)), 180.0L);
}

// Quarter and half turns move every source pixel to exactly one place.
TEST(RotateBitmap, QuarterAndHalfTurnsArePermutations)
{
    for (auto [width, height] : {std::pair{4, 2}, {5, 3}, {6, 6}, {7, 7}, {444, 443}, {1, 9}, {8, 1}, {1, 1}}) {
        for (long double degrees : {90.0L, -90.0L, 270.0L, 180.0L, -180.0L, 540.0L, 0.0L, 360.0L}) {
            auto source = NumberedBitmap(width, height);
            const auto turned = RotateBitmap(*source, clWhite, degrees);
            const bool quarter = std::fmod(std::fabs(degrees), 180.0L) == 90;
            ASSERT_EQ(turned->Width(), quarter ? height : width);
            ASSERT_EQ(turned->Height(), quarter ? width : height);
            std::map<TPixel, int> seen;
            for (int y = 0; y < turned->Height(); ++y)
                for (TPixel pixel : turned->Row(y))
                    ++seen[pixel];
            EXPECT_EQ(seen.size(), std::size_t(width) * height)
                << width << "x" << height << " at " << double(degrees) << ": lost or repeated pixels";
            EXPECT_EQ(seen.count(PixelFromColor(clWhite)), 0u) << width << "x" << height << " at " << double(degrees);
        }
    }
}

TEST(RotateBitmap, TurnsCounterClockwise)
{
    // Source 4 x 2, top row a b c d, bottom row e f g h.
    auto source = NumberedBitmap(4, 2);
    const auto p = [&](int x, int y) { return source->Pixel(x, y); };

    const auto left = RotateBitmap(*source, clWhite, 90);
    // Top row of the counter-clockwise quarter turn: the right column, top to bottom.
    EXPECT_EQ(left->Pixel(0, 0), p(3, 0));
    EXPECT_EQ(left->Pixel(1, 0), p(3, 1));
    EXPECT_EQ(left->Pixel(0, 3), p(0, 0));

    const auto right = RotateBitmap(*source, clWhite, -90);
    // Clockwise: the left column, bottom to top.
    EXPECT_EQ(right->Pixel(0, 0), p(0, 1));
    EXPECT_EQ(right->Pixel(1, 0), p(0, 0));

    const auto half = RotateBitmap(*source, clWhite, 180);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(half->Pixel(x, 0), p(3 - x, 1));

    const auto none = RotateBitmap(*source, clWhite, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(none->Pixel(x, y), p(x, y));
}

TEST(RotateBitmap, PlusAndMinusHalfTurnAgree)
{
    auto source = NumberedBitmap(9, 6);
    const auto plus = RotateBitmap(*source, clWhite, 180);
    const auto minus = RotateBitmap(*source, clWhite, -180);
    EXPECT_EQ(BitmapDifference(*plus, *minus), "");
}

TEST(RotateBitmap, FillsBackgroundAndIgnoresItsHighByte)
{
    auto source = NumberedBitmap(4, 4);
    const auto turned = RotateBitmap(*source, 0x02000000 | RGB(10, 20, 30), 45);
    EXPECT_EQ(turned->Pixel(0, 0), PixelFromColor(RGB(10, 20, 30)));
    EXPECT_EQ(turned->PixelFormat(), TPixelFormat::pf32bit);
}

TEST(RotateBitmap, ConvertsItsSourceTo32BitsOnce)
{
    auto source = NumberedBitmap(5, 4, false, TPixelFormat::pf24bit);
    const TPixel corner = source->Pixel(0, 0);
    int changes = 0;
    source->OnChange = [&] { ++changes; };
    RotateBitmap(*source, clWhite, 10);
    RotateBitmap(*source, clWhite, 20);
    EXPECT_EQ(source->PixelFormat(), TPixelFormat::pf32bit);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(source->Pixel(0, 0), corner);
}

TEST(RotateBitmap, RefusesWhatItCannotServe)
{
    TBitmap empty;
    EXPECT_THROW(RotateBitmap(empty, clWhite, 10), std::invalid_argument);
    auto source = NumberedBitmap(3, 3, false, TPixelFormat::pf24bit);
    for (long double angle :
         {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity(),
          -std::numeric_limits<long double>::infinity()})
        EXPECT_THROW(RotateBitmap(*source, clWhite, angle), std::invalid_argument);
    // 32767 pixels across is served; one more is not. The source stays as it was.
    auto wide = std::make_unique<TBitmap>(32767, 1, clWhite, TPixelFormat::pf24bit);
    EXPECT_EQ(RotateBitmap(*wide, clWhite, 180)->Width(), 32767);
    auto wider = std::make_unique<TBitmap>(32768, 1, clWhite, TPixelFormat::pf24bit);
    EXPECT_THROW(RotateBitmap(*wider, clWhite, 180), std::length_error);
    EXPECT_EQ(wider->PixelFormat(), TPixelFormat::pf24bit);
}

// Seeded random sizes and angles, pixel for pixel against the reference, on
// every kernel this processor can run. The angles cover each way of walking
// a row: runs along source rows (near 0 and 180 degrees), runs down source
// columns (near 90 and 270) and single pixels; the sizes cross the tiles.
class RotateBitmapKernels : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        for (const turn::TurnKernel *available : turn::AvailableKernels())
            if (available->name == GetParam())
                kernel = available;
        if (!kernel)
            GTEST_SKIP() << "this processor cannot run the kernel";
    }

    // RotateBitmap with this test's kernel.
    std::unique_ptr<TBitmap> Turn(TBitmap &source, long double degrees) const
    {
        const TTurnPlan plan = PlanTurn(source.Width(), source.Height(), degrees);
        source.SetPixelFormat(TPixelFormat::pf32bit);
        auto output = TBitmap::WithoutFill(plan.width, plan.height, clWhite);
        turn::RenderTurnWith(*kernel, plan, source, PixelFromColor(clWhite), output->Bits(), plan.width);
        return output;
    }

    const turn::TurnKernel *kernel = nullptr;
};

TEST_P(RotateBitmapKernels, MatchesTheReference)
{
    const long double special[] = {0, 30, 60, 90, 120, 150, 180, -30, -90, -150, 270, 360, -360, 1e-9L, -1e-9L, 0.0001L,
                                   1e6L + 0.5L, -1e6L, 179.99999L, -179.99999L, 45, 720.25L, 0.5L, 179.5L, 89.5L, 90.5L,
                                   -89, 271, 3, 7, 7.2L, 7.3L, 82.7L, 97.2L, 186.9L, 353, -0.001L, 89.999L, 1.0L / 3,
                                   -7.1L, 84.5L, 95.5L, 265, 275.3L, -84, -96.5L,
                                   // A hair from a quarter turn: the 16.16 sine and cosine of one, without its
                                   // centring correction.
                                   -89.99999999997L, 89.99999999997L, 90.00000000003L, 270.00000000003L};
    for (int n = 0; n < 500; ++n) {
        std::mt19937 rng(n);
        const bool large = n % 10 == 9; // beyond one band and one block
        const int width = 1 + int(rng() % (large ? 300 : 80)), height = 1 + int(rng() % (large ? 200 : 80));
        const long double degrees = n < int(std::size(special))
                                        ? special[n]
                                        : (long double)(int(rng() % 2000000) - 1000000) / (1 + rng() % 1000);
        auto source = NumberedBitmap(width, height);
        const auto expected = ReferenceRotate(*source, clWhite, degrees);
        const auto actual = Turn(*source, degrees);
        ASSERT_EQ(BitmapDifference(*expected, *actual), "")
            << "case " << n << ": " << width << "x" << height << " at " << double(degrees) << " degrees";
    }
}

// Sources of a million pixels and more are walked asking for the lines of
// the next tile early; the result must not change.
TEST_P(RotateBitmapKernels, LargeSourcesMatchTheReference)
{
    auto source = NumberedBitmap(1100, 1000);
    for (long double degrees : {30.0L, -137.25L}) {
        const auto expected = ReferenceRotate(*source, clWhite, degrees);
        ASSERT_EQ(BitmapDifference(*expected, *Turn(*source, degrees)), "") << double(degrees) << " degrees";
    }
}

// Near a quarter turn the blocks of eight rows end in one that overlaps the
// block before it, the last rows are made from a band that begins over rows
// already made, and the staircase at the source's corners is left to column
// runs: chart-sized and small pictures with odd sides, turned each way near a
// quarter turn, pixel for pixel against the reference.
TEST_P(RotateBitmapKernels, NearQuarterTurnsOfOddSizedPictures)
{
    const struct {
        int width, height;
    } sizes[] = {{445, 443}, {443, 446}, {37, 9}, {9, 23}};
    for (const auto size : sizes) {
        auto source = NumberedBitmap(size.width, size.height);
        for (long double degrees : {89.0L, 91.0L, 269.0L, 271.0L, -89.0L, 84.0L, 96.5L, 83.1L, 89.99L}) {
            const auto expected = ReferenceRotate(*source, clWhite, degrees);
            ASSERT_EQ(BitmapDifference(*expected, *Turn(*source, degrees)), "")
                << size.width << "x" << size.height << " at " << double(degrees) << " degrees";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKernel, RotateBitmapKernels, testing::Values("portable", "avx2"),
                         [](const testing::TestParamInfo<std::string> &info) { return info.param; });

// Which way each angle is walked, and why: exact turns move rows or blocks,
// angles a hair from them are walked like their neighbours.
TEST(RotateBitmap, ChoosesItsPathFromThePlan)
{
    const struct {
        long double degrees;
        turn::TurnPath path;
    } cases[] = {
        {0, turn::TurnPath::CopyRows},
        {180, turn::TurnPath::CopyRows},
        {-180, turn::TurnPath::CopyRows},
        {90, turn::TurnPath::QuarterBlocks},
        {-90, turn::TurnPath::QuarterBlocks},
        {89.99999999997L, turn::TurnPath::NearQuarterBlocks},
        {1e-9L, turn::TurnPath::RowRuns},
        {85, turn::TurnPath::NearQuarterBlocks},
        {263, turn::TurnPath::NearQuarterBlocks},
        {7, turn::TurnPath::RowRuns},
        {186, turn::TurnPath::RowRuns},
        {8, turn::TurnPath::PixelWalks},
        {45, turn::TurnPath::PixelWalks},
    };
    for (const auto &c : cases)
        EXPECT_EQ(turn::ChooseTurnPath(PlanTurn(64, 40, c.degrees)), c.path) << double(c.degrees) << " degrees";
    // Too few rows for a block: the near-quarter path, whose bands then hold
    // column runs only.
    EXPECT_EQ(turn::ChooseTurnPath(PlanTurn(7, 40, 90)), turn::TurnPath::NearQuarterBlocks);
}

} // namespace
