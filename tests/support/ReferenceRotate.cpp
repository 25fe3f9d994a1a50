/*
 * Works backwards from the output: each of its pixels is carried through the inverse turn to a
 * source position and copied from there, or keeps the background when that falls outside.
 * Coordinates count from the centres with y upwards, so a positive angle turns counterclockwise.
 */
#include "ReferenceRotate.h"

#include <cmath>
#include <cstdint>

long double ReferenceNormalise(long double degrees)
{
    // Both ends of the range stay as they are: 540 becomes 180, but -540 becomes -180.
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    return degrees;
}

std::unique_ptr<TBitmap> ReferenceRotate(const TBitmap &source, TColor background, long double degrees)
{
    const long double a = ReferenceNormalise(degrees);
    const long double r = -a * 3.141592653589793238462643383279502884L / 180;
    const std::int32_t S = std::int32_t(std::trunc(std::sin(r) * 65536));
    const std::int32_t C = std::int32_t(std::trunc(std::cos(r) * 65536));
    const std::int32_t W = source.Width(), H = source.Height();
    const std::int32_t cx = W >> 1, cy = H >> 1;
    const std::uint32_t absS = std::uint32_t(std::abs(S)), absC = std::uint32_t(std::abs(C));
    const std::int32_t DW = std::int16_t(std::uint16_t((std::uint32_t(W) * absC + std::uint32_t(H) * absS) >> 16));
    const std::int32_t DH = std::int16_t(std::uint16_t((std::uint32_t(W) * absS + std::uint32_t(H) * absC) >> 16));
    std::int32_t x0 = DW >> 1, y0 = DH >> 1;
    // With W = 4 at 0 degrees, cx is 2, so x must run from 1 to -2 to give sx 3 to 0; starting at
    // 2 would miss source column 0.
    if ((a == 0 || a == -90) && DW % 2 == 0)
        x0 -= 1;
    if ((a == 0 || a == 90) && DH % 2 == 0)
        y0 -= 1;

    auto output = std::make_unique<TBitmap>(DW, DH, background);
    // Wrapped 32-bit products, then bits 16-31 as a signed number.
    const auto hi16 = [](std::int64_t v) { return std::int32_t(std::int16_t(std::uint16_t(std::uint32_t(v) >> 16))); };
    std::int32_t y = y0;
    for (int row = 0; row < DH; ++row, --y) {
        std::int32_t x = x0;
        for (int column = DW - 1; column >= 0; --column, --x) {
            const std::int32_t sx = hi16(std::int64_t(x) * C - std::int64_t(y) * S) + cx;
            const std::int32_t sy = hi16(std::int64_t(x) * S + std::int64_t(y) * C) + cy;
            // A negative position turns into a huge unsigned number, so one comparison checks both
            // bounds.
            if (std::uint32_t(sy) < std::uint32_t(H) && std::uint32_t(sx) < std::uint32_t(W))
                output->SetPixel(column, row, source.Pixel(sx, H - 1 - sy));
        }
    }
    return output;
}
