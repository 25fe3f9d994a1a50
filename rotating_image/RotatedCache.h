// The chart control's computations on plain bitmaps: which pictures it
// serves, the turned picture on its square of constant size, and where the
// result is painted.
#pragma once

#include "Graphics.h"
#include "RotateBitmap.h"

#include <memory>
#include <optional>

// The square holding the turned picture is at most this many pixels on a
// side (a 1 GiB cache); larger pictures are refused.
inline constexpr int kMaxSquareSide = 16384;

// Side of the square that holds the picture turned by any angle: the diagonal
// of the picture enlarged by two pixels each way, rounded to nearest. Only
// for pictures the control serves. A picture drawn at a pixel ratio above 1
// gets the square of its size at ratio 1, scaled by the ratio, so that it
// lies where it does at ratio 1.
int UniqueSquareSide(int pictureWidth, int pictureHeight, double pixelRatio = 1);

// Throws std::length_error naming the size when the control cannot serve a
// picture of this size; empty pictures are always served.
void CheckPictureServed(int pictureWidth, int pictureHeight);

// True when the angle is a whole number of turns, infinities included, so
// that the picture is shown unturned.
bool IsWholeTurn(long double angle);

struct TRotateOptions {
    long double angle = 0;
    bool center = false;
    bool uniqueSize = true;
    bool transparent = false;
    double pixelRatio = 1;
    // Whether the control paints an unturned picture straight from the
    // picture, so that the square need not be made (see Unturned).
    bool paintsUnturned = false;
};

// The chart control's cache: the picture turned by the angle (copied for
// whole turns), placed on a square of the background colour when
// `uniqueSize` is on; empty for an empty picture. The background is the
// bitmap's transparent colour, or the control's colour for other graphics.
// A rebuild on a square of the same size reuses the square's storage and
// fills only what the new picture no longer covers. A rebuild that throws
// leaves the cache as it was.
class TRotatedCache
{
public:
    // Turning converts a bitmap picture to 32 bits, which the picture reports
    // as a change; whatever that change rebuilds here is done before this
    // rebuild goes on.
    void Rebuild(TPicture &picture, TColor controlColor, const TRotateOptions &options);
    // The square, made when first asked for while the picture is shown
    // unturned straight from its source.
    const TBitmap &Bitmap() const;
    // The square's size, and whether there is one, without making it.
    int Width() const { return mUnturned ? mUnturnedSide : mBitmap->Width(); }
    int Height() const { return mUnturned ? mUnturnedSide : mBitmap->Height(); }
    bool Empty() const { return !mUnturned && mBitmap->Empty(); }
    // With `paintsUnturned`, a whole turn of a bitmap picture on an opaque
    // square makes no square: this is the picture to paint at Shown() on the
    // background colour, and null otherwise.
    const TBitmap *Unturned() const { return mUnturned; }
    const TRect &Shown() const { return mShown; }
    TColor Background() const { return mUnturnedBackground; }
    // Hands the cache over, leaving an empty one.
    std::unique_ptr<TBitmap> Take();

    // Where a point of the picture shows on the bitmap, and which point of
    // the picture shows at a point of the bitmap: exact inverses of the turn
    // as drawn.
    TPlanePoint ShownAt(TPlanePoint picture) const;
    TPlanePoint PictureAt(TPlanePoint shown) const;

private:
    mutable std::unique_ptr<TBitmap> mBitmap = std::make_unique<TBitmap>();
    // The picture shown unturned in place of a square, its square's side and
    // background; the picture's own bitmap, rebuilt on its every change.
    const TBitmap *mUnturned = nullptr;
    int mUnturnedSide = 0;
    TColor mUnturnedBackground{};
    // Where the picture lies on the bitmap; the rest is background.
    TRect mShown;
    // How it was turned; none when it is shown as it is.
    std::optional<TTurnPlan> mTurn;
};

// The cache for `picture` built afresh.
std::unique_ptr<TBitmap> BuildRotatedBitmap(TPicture &picture, TColor controlColor, const TRotateOptions &options);

// Where a cache of rotatedWidth x rotatedHeight is painted in a control of
// width x height; division truncates toward zero, offsets may be negative.
TRect PaintRect(int width, int height, int rotatedWidth, int rotatedHeight, bool stretch, bool center);
