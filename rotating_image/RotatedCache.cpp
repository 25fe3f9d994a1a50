// Building the chart control's cache and placing it.
#include "RotatedCache.h"

#include "RotateBitmap.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// In 64 bits: the sum of squares passes 2^31 from 32766 pixels a side, and
// the side itself passes int for the largest sizes.
std::int64_t SquareSide(int pictureWidth, int pictureHeight)
{
    const std::int64_t w = std::int64_t(pictureWidth) + 2, h = std::int64_t(pictureHeight) + 2;
    return std::llround(std::sqrt(static_cast<long double>(w * w + h * h)));
}

} // namespace

int UniqueSquareSide(int pictureWidth, int pictureHeight)
{
    return int(SquareSide(pictureWidth, pictureHeight));
}

void CheckPictureServed(int pictureWidth, int pictureHeight)
{
    if (pictureWidth < 1 || pictureHeight < 1)
        return;
    if (SquareSide(pictureWidth, pictureHeight) > kMaxSquareSide)
        throw std::length_error("The chart control cannot turn a " + std::to_string(pictureWidth) + " x " +
                                std::to_string(pictureHeight) + " picture: its square would be more than " +
                                std::to_string(kMaxSquareSide) + " pixels on a side");
}

bool IsWholeTurn(long double angle)
{
    const long double turns = angle / 360.0L;
    return turns == std::trunc(turns);
}

std::unique_ptr<TBitmap> BuildRotatedBitmap(TPicture &picture, TColor controlColor, const TRotateOptions &options)
{
    const int pictureWidth = picture.Width(), pictureHeight = picture.Height();
    if (pictureWidth < 1 || pictureHeight < 1)
        return std::make_unique<TBitmap>();

    TBitmap *source = picture.Bitmap();
    TColor background;
    std::unique_ptr<TBitmap> drawnGraphic;
    if (source) {
        background = source->TransparentColor();
    } else {
        background = controlColor;
        drawnGraphic = std::make_unique<TBitmap>(pictureWidth, pictureHeight, background);
        picture.Graphic()->Draw(*drawnGraphic, 0, 0);
        source = drawnGraphic.get();
    }

    // The unturned picture is drawn straight from its source: the result is
    // the same as drawing a copy of it.
    std::unique_ptr<TBitmap> turned;
    if (!IsWholeTurn(options.angle))
        turned = RotateBitmap(*source, background, options.angle);
    else if (drawnGraphic)
        turned = std::move(drawnGraphic);
    const TBitmap &shown = turned ? *turned : *source;

    std::unique_ptr<TBitmap> result;
    if (options.uniqueSize) {
        const int side = UniqueSquareSide(pictureWidth, pictureHeight);
        result = std::make_unique<TBitmap>(side, side, background);
        if (options.center)
            shown.Draw(*result, (side - shown.Width()) / 2, (side - shown.Height()) / 2);
        else
            shown.Draw(*result, 0, 0);
    } else if (turned) {
        result = std::move(turned);
    } else {
        result = shown.Copy();
    }
    result->SetTransparent(options.transparent);
    result->SetTransparentColor(background);
    return result;
}

TRect PaintRect(int width, int height, int rotatedWidth, int rotatedHeight, bool stretch, bool center)
{
    if (stretch)
        return {0, 0, width, height};
    if (center) {
        const int left = (width - rotatedWidth) / 2, top = (height - rotatedHeight) / 2;
        return {left, top, left + rotatedWidth, top + rotatedHeight};
    }
    return {0, 0, rotatedWidth, rotatedHeight};
}
