// How much finer than ratio 1 a picture drawn at ratio 2 is: a picture of
// ratio 1 with every pixel doubled has no uneven 2 x 2 block.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <climits>

// Aligned 2 x 2 blocks of the image not all of one colour, at the worst of
// the four ways a doubled picture could be aligned: none for any picture
// that is a 1x one with every pixel doubled.
inline int UnevenBlocks(const QImage &image, const QRect &area)
{
    int fewest = INT_MAX;
    for (int phase = 0; phase < 4; ++phase) {
        int uneven = 0;
        for (int y = area.top() + phase / 2; y + 1 <= area.bottom(); y += 2)
            for (int x = area.left() + phase % 2; x + 1 <= area.right(); x += 2) {
                const QRgb p = image.pixel(x, y);
                uneven += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
            }
        fewest = std::min(fewest, uneven);
    }
    return fewest;
}
