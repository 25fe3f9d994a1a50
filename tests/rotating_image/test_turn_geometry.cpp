// The helpers that decide which pixels each walk of a turn touches, each
// against a brute-force loop on seeded inputs: a wrong span shows here as a
// failing case, not as a stray pixel in a turned picture.
#include "TurnGeometry.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace turn;

// A value in [-range, range], by rng() % k as the other seeded tests draw.
std::int64_t Draw(std::mt19937 &rng, std::int64_t range)
{
    const std::uint64_t wide = (std::uint64_t(rng()) << 32) | rng();
    return std::int64_t(wide % std::uint64_t(2 * range + 1)) - range;
}

TEST(TurnGeometry, FloorAndCeilingDivision)
{
    const std::int64_t extremes[] = {0, 1, -1, 65535, 65536, -65536, INT32_MAX, INT32_MIN, std::int64_t(1) << 40};
    std::vector<std::int64_t> values(std::begin(extremes), std::end(extremes));
    std::mt19937 rng(1);
    for (int n = 0; n < 200; ++n)
        values.push_back(Draw(rng, std::int64_t(1) << 40));
    for (std::int64_t a : values)
        for (std::int64_t b : {std::int64_t(1), std::int64_t(-1), std::int64_t(7), std::int64_t(-7),
                               std::int64_t(65536), std::int64_t(-65535), Draw(rng, 1 << 20) | 1}) {
            const long double exact = (long double)a / b;
            EXPECT_EQ(FloorDiv(a, b), std::int64_t(std::floor(exact))) << a << " / " << b;
            EXPECT_EQ(CeilDiv(a, b), std::int64_t(std::ceil(exact))) << a << " / " << b;
        }
}

TEST(TurnGeometry, StepsWithinIsTheSetOfStepsInside)
{
    for (int n = 0; n < 2000; ++n) {
        std::mt19937 rng(n);
        const int count = int(rng() % 300);
        const std::int64_t step = n % 7 == 0 ? 0 : Draw(rng, 70000);
        const std::int64_t start = Draw(rng, std::int64_t(1) << 24);
        const std::int64_t low = Draw(rng, std::int64_t(1) << 24), high = low + Draw(rng, std::int64_t(1) << 23);
        Span expected;
        for (int i = 0; i < count; ++i)
            if (const std::int64_t at = start + i * step; at >= low && at < high) {
                if (expected.last == 0)
                    expected.first = i;
                expected.last = i + 1;
            }
        const Span actual = StepsWithin(start, step, low, high, count);
        EXPECT_EQ(actual.first, expected.first) << "case " << n;
        EXPECT_EQ(actual.last, expected.last) << "case " << n;
    }
}

TEST(TurnGeometry, StepsInBlockCountsToTheNextBlock)
{
    for (int n = 0; n < 400; ++n) {
        std::mt19937 rng(n);
        const std::int64_t value = Draw(rng, INT32_MAX);
        // Small steps walk far before they leave a block; a few cases suffice.
        const std::int64_t step = n % 5 == 0 ? Draw(rng, 64) : Draw(rng, 65535);
        if (step == 0) {
            EXPECT_EQ(StepsInBlock(value, step), INT32_MAX);
            continue;
        }
        std::int64_t t = 1;
        while (FloorDiv(value + t * step, kOne) == FloorDiv(value, kOne))
            ++t;
        EXPECT_EQ(StepsInBlock(value, step), t) << "case " << n << ": " << value << " by " << step;
    }
}

// Near a quarter turn every pixel of an 8 x 8 block is the transposed source
// block's pixel moved by at most the one step BlockAt names, in u and in v.
TEST(TurnGeometry, BlockAtNamesTheStepsOfABlock)
{
    constexpr int side = 1200;
    std::vector<TPixel> pixels(std::size_t(side) * side);
    int steppedBlocks = 0;
    for (int n = 0; n < 3000; ++n) {
        std::mt19937 rng(n);
        const long double degrees = (rng() % 2 ? 90 : 270) + Draw(rng, 7000) / 1000.0L;
        const TTurnPlan plan = PlanTurn(100, 100, degrees);
        const Fetch fetch{pixels.data() + std::size_t(side / 2) * side + side / 2,
                          side,
                          plan.C,
                          plan.S,
                          -side / 2,
                          side / 2,
                          -side / 2,
                          side / 2,
                          0};
        const auto u = std::int32_t(Draw(rng, 500 * kOne)), v = std::int32_t(Draw(rng, 500 * kOne));
        const NearQuarterBlock block = BlockAt(fetch, u, v);
        const std::int32_t s = plan.S > 0 ? 1 : -1;
        const std::ptrdiff_t across = -std::ptrdiff_t(s) * side, down = s;
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 8; ++i) {
                // A step right adds (C, S) to (u, v); a step down (S, -C).
                const TPixel *actual = SourcePixel(fetch, u + i * plan.C + j * plan.S, v + i * plan.S - j * plan.C);
                const std::ptrdiff_t moved = actual - (block.origin + i * across + j * down);
                const bool allowed = moved == 0 || moved == block.uStep ||
                                     moved == -std::ptrdiff_t(block.vStep) * side ||
                                     moved == block.uStep - std::ptrdiff_t(block.vStep) * side;
                ASSERT_TRUE(allowed) << "case " << n << ": pixel (" << i << ", " << j << ") moved by " << moved;
            }
        steppedBlocks += (block.uStep | block.vStep) != 0;
    }
    EXPECT_GT(steppedBlocks, 100); // the cases reach the blocks that step
}

// Every output pixel of real turns shows the source pixel under SourcePoint
// of its centre, and TurnedPoint brings that point back.
TEST(TurnGeometry, SourcePointAndTurnedPointAreTheTurnsOwnMaps)
{
    const struct {
        int width, height;
    } sizes[] = {{444, 443}, {7, 5}, {64, 64}};
    for (const auto size : sizes)
        for (const long double degrees : {0.0L, 90.0L, -90.0L, 180.0L, 1.0L, 37.5L, 89.9L, -123.4L, 200.7L}) {
            auto source = NumberedBitmap(size.width, size.height);
            const TTurnPlan plan = PlanTurn(size.width, size.height, degrees);
            const auto turned = RotateBitmap(*source, clWhite, degrees);
            int inside = 0;
            for (int j = 0; j < plan.height; j += 3)
                for (int i = 0; i < plan.width; i += 3) {
                    const TPlanePoint at = SourcePoint(plan, {i + 0.5, j + 0.5});
                    const int column = int(std::floor(at.x)), row = int(std::ceil(at.y)) - 1;
                    const TPixel shown = turned->Pixel(i, j);
                    if (column < 0 || column >= size.width || row < 0 || row >= size.height) {
                        ASSERT_EQ(shown & 0xFFFFFF, 0xFFFFFFu) << degrees << ": (" << i << ", " << j << ")";
                        continue;
                    }
                    ++inside;
                    ASSERT_EQ(shown, source->Pixel(column, row)) << degrees << ": (" << i << ", " << j << ")";
                    const TPlanePoint back = TurnedPoint(plan, at);
                    ASSERT_NEAR(back.x, i + 0.5, 1e-9);
                    ASSERT_NEAR(back.y, j + 0.5, 1e-9);
                }
            EXPECT_GT(inside, 0);
        }
}

} // namespace
