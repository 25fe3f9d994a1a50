// Where two pictures first differ, said so that a failing test names the
// pixel: "[x, y] expected #... actual #...". Empty when they are the same.
#pragma once

#include "Graphics.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

// `expected(x, y)` and `actual(x, y)` give the pixels as 32-bit values.
template <typename ExpectedAt, typename ActualAt>
std::string FirstPixelDifference(int expectedWidth, int expectedHeight, int actualWidth, int actualHeight,
                                 ExpectedAt expected, ActualAt actual)
{
    char said[96];
    if (expectedWidth != actualWidth || expectedHeight != actualHeight) {
        std::snprintf(said, sizeof said, "size: expected %d x %d, actual %d x %d", expectedWidth, expectedHeight,
                      actualWidth, actualHeight);
        return said;
    }
    for (int y = 0; y < expectedHeight; ++y)
        for (int x = 0; x < expectedWidth; ++x)
            if (const std::uint32_t e = expected(x, y), a = actual(x, y); e != a) {
                std::snprintf(said, sizeof said, "[%d, %d] expected #%08x actual #%08x", x, y, unsigned(e),
                              unsigned(a));
                return said;
            }
    return {};
}

// Rows are compared whole first, so that equal bitmaps cost one pass.
inline std::string BitmapDifference(const TBitmap &expected, const TBitmap &actual)
{
    if (expected.Width() == actual.Width() && expected.Height() == actual.Height()) {
        bool same = true;
        for (int y = 0; y < expected.Height() && same; ++y)
            same = std::ranges::equal(expected.Row(y), actual.Row(y));
        if (same)
            return {};
    }
    return FirstPixelDifference(
        expected.Width(), expected.Height(), actual.Width(), actual.Height(),
        [&](int x, int y) { return expected.Pixel(x, y); }, [&](int x, int y) { return actual.Pixel(x, y); });
}
