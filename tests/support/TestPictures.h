// Pictures the tests turn: every pixel its own value, so that a misplaced
// pixel cannot hide.
#pragma once

#include "Graphics.h"

#include <memory>

// Pixel (x, y) holds a value made from its position; none is white, so the
// white background is never mistaken for a source pixel. With `whiteCorner`
// the bottom-left pixel is white, as on the chart, to make white the
// background colour.
inline std::unique_ptr<TBitmap> NumberedBitmap(int width, int height, bool whiteCorner = false,
                                               TPixelFormat format = TPixelFormat::pf32bit)
{
    auto bitmap = std::make_unique<TBitmap>(width, height, clBlack, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->SetPixel(x, y, 0xFF000000u | TPixel((y * width + x) % 0xFFFFFE));
    if (whiteCorner)
        bitmap->SetPixel(0, height - 1, PixelFromColor(clWhite));
    return bitmap;
}
