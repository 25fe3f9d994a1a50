// The turning kernel. Coordinates are 32-bit two's-complement values that
// wrap around; they are kept in uint32_t, where wrap-around is defined.
#include "RotateBitmap.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Bits 16 to 31 of a 16.16 value as a signed number: floor(v / 65536).
inline std::int32_t Hi16(std::uint32_t value)
{
    return std::int32_t(value) >> 16;
}

// sin and cos of the turn in 16.16 fixed point, truncated toward zero.
struct FixedTurn {
    std::int32_t S;
    std::int32_t C;
};

FixedTurn FixedTurnFor(long double normalised)
{
    const long double radians = (-normalised * kPi) / 180.0L;
    return {std::int32_t(std::trunc(std::sin(radians) * 65536.0L)),
            std::int32_t(std::trunc(std::cos(radians) * 65536.0L))};
}

} // namespace

long double NormaliseAngle(long double degrees)
{
    // fmod is exact, and so is the one correction (both operands lie within a
    // factor of two of each other), so this equals the stepwise reduction.
    long double reduced = std::fmod(degrees, 360.0L);
    if (reduced > 180.0L)
        reduced -= 360.0L;
    else if (reduced < -180.0L)
        reduced += 360.0L;
    return reduced;
}

std::unique_ptr<TBitmap> RotateBitmap(TBitmap &source, TColor background, long double degrees)
{
    const int W = source.Width(), H = source.Height();
    if (W < 1 || H < 1)
        throw std::invalid_argument("RotateBitmap: the source bitmap is empty");
    if (!std::isfinite(degrees))
        throw std::invalid_argument("RotateBitmap: the angle is not a finite number");

    const long double normalised = NormaliseAngle(degrees);
    const auto [S, C] = FixedTurnFor(normalised);
    const std::uint64_t absS = std::uint64_t(std::abs(std::int64_t(S)));
    const std::uint64_t absC = std::uint64_t(std::abs(std::int64_t(C)));
    const std::uint64_t widthSum = std::uint64_t(W) * absC + std::uint64_t(H) * absS;
    const std::uint64_t heightSum = std::uint64_t(W) * absS + std::uint64_t(H) * absC;
    if ((widthSum >> 16) > std::uint64_t(kMaxTurnedExtent) || (heightSum >> 16) > std::uint64_t(kMaxTurnedExtent))
        throw std::length_error("RotateBitmap: a " + std::to_string(W) + " x " + std::to_string(H) +
                                " picture turned this way is 32768 pixels or more across");
    const int DW = int(widthSum >> 16), DH = int(heightSum >> 16);

    source.SetPixelFormat(TPixelFormat::pf32bit);

    const int cx = W >> 1, cy = H >> 1;
    int x0 = DW >> 1, y0 = DH >> 1;
    // Exact quarter and half turns would otherwise lose one row or column of
    // the source and show one of background.
    if ((normalised == 0 || normalised == -90) && DW % 2 == 0)
        --x0;
    if ((normalised == 0 || normalised == 90) && DH % 2 == 0)
        --y0;

    auto output = std::make_unique<TBitmap>(DW, DH, background);
    const std::uint32_t Cu = std::uint32_t(C), Su = std::uint32_t(S);
    // Source rows count from the bottom row upward.
    const TPixel *bottomRow = source.Row(H - 1).data();
    for (int row = 0; row < DH; ++row) {
        const std::uint32_t y = std::uint32_t(y0 - row);
        const std::uint32_t leftX = std::uint32_t(x0 - (DW - 1));
        std::uint32_t u = leftX * Cu - y * Su; // x * C - y * S
        std::uint32_t v = leftX * Su + y * Cu; // x * S + y * C
        TPixel *out = output->Row(row).data();
        for (int column = 0; column < DW; ++column, u += Cu, v += Su) {
            const std::uint32_t sx = std::uint32_t(Hi16(u) + cx);
            const std::uint32_t sy = std::uint32_t(Hi16(v) + cy);
            if (sy < std::uint32_t(H) && sx < std::uint32_t(W))
                out[column] = bottomRow[-std::ptrdiff_t(sy) * W + sx];
        }
    }
    return output;
}
