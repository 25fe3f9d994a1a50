// A bitmap file is a 14-byte file header, an info header of at least 40
// bytes, then rows padded to four bytes, stored bottom row first unless the
// height is negative.
#include "BmpFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include <endian.h>

namespace {

// Least significant byte first: 36 00 00 00 (hex) gives 54. Nothing is checked here, so the caller
// must make sure that `at` + 3 lies within `bytes`.
std::uint32_t Read32(std::span<const unsigned char> bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const unsigned char> bytes, std::size_t at)
{
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

[[noreturn]] void Fail(const std::string &why)
{
    throw std::runtime_error("Not a usable bitmap file: " + why);
}

} // namespace

std::unique_ptr<TBitmap> ReadBmp(std::span<const unsigned char> bytes)
{
    constexpr std::size_t kHeaders = 14 + 40;
    if (bytes.size() < kHeaders || bytes[0] != 'B' || bytes[1] != 'M')
        Fail("no bitmap header");
    const std::uint32_t dataOffset = Read32(bytes, 10);
    const std::int32_t width = std::int32_t(Read32(bytes, 18));
    const std::int32_t storedHeight = std::int32_t(Read32(bytes, 22));
    const std::uint16_t bitsPerPixel = Read16(bytes, 28);
    const std::uint32_t compression = Read32(bytes, 30);
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        Fail(std::to_string(bitsPerPixel) + " bits per pixel (24 or 32 expected)");
    // 3 is bit fields, which 32-bit files use for the plain layout too.
    if (compression != 0 && !(compression == 3 && bitsPerPixel == 32))
        Fail("compressed pixels");
    if (width < 1 || storedHeight == 0 || storedHeight == std::numeric_limits<std::int32_t>::min() || width > 65535 ||
        std::abs(storedHeight) > 65535)
        Fail("size " + std::to_string(width) + " x " + std::to_string(storedHeight));

    const int height = std::abs(storedHeight);
    const std::size_t bytesPerPixel = bitsPerPixel / 8;
    const std::size_t stride = (std::size_t(width) * bytesPerPixel + 3) & ~std::size_t(3);
    if (dataOffset < kHeaders || dataOffset > bytes.size() ||
        (bytes.size() - dataOffset) / stride < std::size_t(height))
        Fail("the pixels are cut short");

    auto bitmap = std::make_unique<TBitmap>(width, height, clWhite,
                                            bitsPerPixel == 24 ? TPixelFormat::pf24bit : TPixelFormat::pf32bit);
    for (int y = 0; y < height; ++y) {
        const int storedRow = storedHeight > 0 ? height - 1 - y : y;
        const unsigned char *in = bytes.data() + dataOffset + std::size_t(storedRow) * stride;
        TPixel *out = bitmap->Row(y).data();
        // Blue, green, red as the low three bytes of a little-endian word:
        // each pixel but a row's last is read as one, which a start's
        // pictures take a third of the time for; the last would read past a
        // row of no padding.
        int x = 0;
        if (bytesPerPixel == 3)
            for (; x + 1 < width; ++x, in += 3) {
                std::uint32_t word;
                std::memcpy(&word, in, sizeof word);
                out[x] = 0xFF000000u | (le32toh(word) & 0xFFFFFFu);
            }
        for (; x < width; ++x, in += bytesPerPixel)
            out[x] = 0xFF000000u | TPixel(in[2]) << 16 | TPixel(in[1]) << 8 | in[0];
    }
    return bitmap;
}
