// An X window dump: a header of big-endian 32-bit fields (its size first),
// the window name, the colour map of 12-byte entries, then the pixels in
// rows of bytes_per_line bytes.
#include "Xwd.h"

#include <QtEndian>

#include <bit>

namespace {

// Indexes of 32-bit fields, not byte offsets: field n starts at byte 4 * n, so the 25 fields
// counted here need 100 bytes.
enum Field {
    kHeaderSize = 0,
    kPixmapFormat = 2,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColourCount = 19,
    kFieldCount = 25
};

int Channel(quint32 pixel, quint32 mask)
{
    // Shifts the mask's lowest set bit down to bit 0: pixel 0x123456 with mask 0xFF0000 moves by
    // 16 and gives 0x12. The mask must not be zero, which ReadXwd() checks beforehand.
    return int((pixel & mask) >> std::countr_zero(mask)) & 0xFF;
}

} // namespace

QImage ReadXwd(const QByteArray &bytes)
{
    if (bytes.size() < kFieldCount * 4)
        return {};
    const auto field = [&](int index) { return qFromBigEndian<quint32>(bytes.constData() + index * 4); };
    const quint32 width = field(kWidth), height = field(kHeight), bitsPerPixel = field(kBitsPerPixel);
    const quint32 redMask = field(kRedMask), greenMask = field(kGreenMask), blueMask = field(kBlueMask);
    // Summed in 64 bits, since the header's 32-bit values could overflow a narrower type before
    // the size check.
    const qint64 start = qint64(field(kHeaderSize)) + qint64(field(kColourCount)) * 12;
    const qint64 stride = field(kBytesPerLine);
    // All checks come before the first pixel is read. A row must hold its pixels (100 pixels of 24
    // bits need 300 bytes) and may be padded beyond them.
    if (field(kPixmapFormat) != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || !redMask || !greenMask ||
        !blueMask || width == 0 || width > 16384 || height > 16384 || stride < qint64(width) * bitsPerPixel / 8 ||
        start + stride * height > bytes.size())
        return {};

    const bool leastFirst = field(kByteOrder) == 0;
    const int bytesPerPixel = int(bitsPerPixel / 8);
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const uchar *>(bytes.constData() + start + stride * y);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (quint32 x = 0; x < width; ++x, in += bytesPerPixel) {
            quint32 pixel = 0;
            // Building the value byte by byte suits 3-byte pixels and any host byte order; bytes
            // 56 34 12, least significant first, give 0x123456.
            for (int b = 0; b < bytesPerPixel; ++b)
                pixel |= quint32(in[b]) << (leastFirst ? 8 * b : 8 * (bytesPerPixel - 1 - b));
            out[x] = qRgb(Channel(pixel, redMask), Channel(pixel, greenMask), Channel(pixel, blueMask));
        }
    }
    return image;
}
