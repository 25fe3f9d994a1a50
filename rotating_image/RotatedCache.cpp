// Building the chart control's cache and placing it.
#include "RotatedCache.h"

#include "RotateBitmap.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// In 64 bits: the sum of squares passes 2^31 from 32766 pixels a side, and
// the side itself passes int for the largest sizes.
std::int64_t SquareSide(int pictureWidth, int pictureHeight)
{
    const std::int64_t w = std::int64_t(pictureWidth) + 2, h = std::int64_t(pictureHeight) + 2;
    return std::llround(std::sqrt(static_cast<long double>(w * w + h * h)));
}

// How many pixels at ratio 1 `pixels` at a pixel ratio stand for: whole ones,
// as a picture drawn at a ratio is its size at ratio 1 scaled and rounded up.
int LogicalPixels(int pixels, double pixelRatio)
{
    return std::max(1, int(std::floor(pixels / pixelRatio + 1e-9)));
}

} // namespace

int UniqueSquareSide(int pictureWidth, int pictureHeight, double pixelRatio)
{
    const int side = int(SquareSide(pictureWidth, pictureHeight));
    if (pixelRatio == 1)
        return side;
    return std::max(side, int(std::lround(SquareSide(LogicalPixels(pictureWidth, pixelRatio),
                                                     LogicalPixels(pictureHeight, pixelRatio)) *
                                          pixelRatio)));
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

namespace {

TRect Intersection(const TRect &a, const TRect &b)
{
    const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    return {left, top, std::max(left, std::min(a.right, b.right)), std::max(top, std::min(a.bottom, b.bottom))};
}

// Fills what lies inside `outer` (within the bitmap) but outside `inner`: the
// rows of `outer` above and below `inner` and, on its rows, the pixels left
// and right of it.
void FillBetween(TBitmap &target, const TRect &outer, const TRect &inner, TPixel pixel)
{
    for (int y = outer.top; y < outer.bottom; ++y) {
        const auto row = target.Row(y);
        if (y < inner.top || y >= inner.bottom) {
            std::fill(row.begin() + outer.left, row.begin() + outer.right, pixel);
        } else {
            std::fill(row.begin() + outer.left, row.begin() + std::clamp(inner.left, outer.left, outer.right), pixel);
            std::fill(row.begin() + std::clamp(inner.right, outer.left, outer.right), row.begin() + outer.right, pixel);
        }
    }
}

} // namespace

namespace {

// Where, in what a turn shows, the point it turns about lies: the centre of
// its centre pixel. That point is the same point of the chart at every pixel
// ratio.
TPlanePoint TurnCentre(const TTurnPlan &plan)
{
    return {plan.width - 1 - plan.x0 + 0.5, plan.y0 + 0.5};
}

// Where the shown picture lies on a square of `side`, centred: at ratio 1
// the classic centring of its extent; at a pixel ratio above 1, where the
// picture at ratio 1 lies, scaled: unturned, by its corner; turned, by the
// point the turn turns about (within the square).
TRect Centred(int side, int pictureWidth, int pictureHeight, const TTurnPlan *plan, long double angle,
              double pixelRatio)
{
    const int width = plan ? plan->width : pictureWidth, height = plan ? plan->height : pictureHeight;
    if (pixelRatio == 1) {
        const int left = (side - width) / 2, top = (side - height) / 2;
        return {left, top, left + width, top + height};
    }
    const int logicalWidth = LogicalPixels(pictureWidth, pixelRatio);
    const int logicalHeight = LogicalPixels(pictureHeight, pixelRatio);
    const int logicalSide = UniqueSquareSide(logicalWidth, logicalHeight);
    const TTurnPlan logicalPlan = plan ? PlanTurn(logicalWidth, logicalHeight, angle) : TTurnPlan{};
    const TRect atOne = Centred(logicalSide, logicalWidth, logicalHeight, plan ? &logicalPlan : nullptr, angle, 1);
    // Unturned, the picture at ratio 1's place, scaled; turned, its centre.
    const TPlanePoint centreAtOne = plan ? TurnCentre(logicalPlan) : TPlanePoint{};
    const TPlanePoint centre = plan ? TurnCentre(*plan) : TPlanePoint{};
    const auto offset = [&](int placed, double atOneCentre, double here) {
        return int(std::lround((placed + atOneCentre) * pixelRatio - here));
    };
    // Never past the square's edges, which the rounding could otherwise reach.
    const int left = std::clamp(offset(atOne.left, centreAtOne.x, centre.x), 0, side - width);
    const int top = std::clamp(offset(atOne.top, centreAtOne.y, centre.y), 0, side - height);
    return {left, top, left + width, top + height};
}

} // namespace

void TRotatedCache::Rebuild(TPicture &picture, TColor controlColor, const TRotateOptions &options)
{
    const int pictureWidth = picture.Width(), pictureHeight = picture.Height();
    if (pictureWidth < 1 || pictureHeight < 1) {
        mUnturned = nullptr;
        mBitmap = std::make_unique<TBitmap>();
        mShown = {};
        mTurn.reset();
        return;
    }

    // Everything that may throw comes before the cache is touched.
    TBitmap *source = picture.Bitmap();
    assert(source || picture.Graphic());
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
    const bool turned = !IsWholeTurn(options.angle);

    if (!options.uniqueSize) {
        std::unique_ptr<TBitmap> result;
        std::optional<TTurnPlan> turn;
        if (turned) {
            turn = PlanTurn(pictureWidth, pictureHeight, options.angle);
            result = RotateBitmap(*source, background, options.angle);
        } else {
            result = drawnGraphic ? std::move(drawnGraphic) : source->Copy();
        }
        result->SetTransparent(options.transparent);
        result->SetTransparentColor(background);
        mShown = {0, 0, result->Width(), result->Height()};
        mTurn = turn;
        mUnturned = nullptr;
        mBitmap = std::move(result);
        return;
    }

    const int side = UniqueSquareSide(pictureWidth, pictureHeight, options.pixelRatio);
    if (!turned && options.paintsUnturned && !drawnGraphic && !options.transparent) {
        const TRect placed =
            options.center ? Centred(side, pictureWidth, pictureHeight, nullptr, options.angle, options.pixelRatio)
                           : TRect{0, 0, pictureWidth, pictureHeight};
        mBitmap = std::make_unique<TBitmap>();
        mUnturned = source;
        mUnturnedSide = side;
        mUnturnedBackground = background;
        mShown = placed;
        mTurn.reset();
        return;
    }

    // The turn is drawn in place on the square; the unturned picture is
    // copied there, which is what drawing a copy of it would give.
    TTurnPlan plan;
    if (turned) {
        plan = PlanTurn(pictureWidth, pictureHeight, options.angle);
        source->SetPixelFormat(TPixelFormat::pf32bit);
    }
    const TRect square{0, 0, side, side};
    const bool reused = !mUnturned && mBitmap->Width() == side && mBitmap->Height() == side;
    std::unique_ptr<TBitmap> fresh = reused ? nullptr : TBitmap::WithoutFill(side, side, background);

    TBitmap &result = reused ? *mBitmap : *fresh;
    // What may hold something other than the background.
    const TRect stale = reused && result.TransparentColor() == background ? Intersection(square, mShown) : square;
    result.SetFillColor(background);
    const TTurnPlan *turn = turned ? &plan : nullptr;
    const TRect placed = options.center
                             ? Centred(side, pictureWidth, pictureHeight, turn, options.angle, options.pixelRatio)
                             : TRect{0, 0, turned ? plan.width : pictureWidth, turned ? plan.height : pictureHeight};
    const int left = placed.left, top = placed.top, shownHeight = placed.height();
    const TPixel backgroundPixel = PixelFromColor(background);
    FillBetween(result, stale, placed, backgroundPixel);
    TPixel *origin = result.Bits() + std::ptrdiff_t(top) * side + left;
    if (turned)
        RenderTurn(plan, *source, backgroundPixel, origin, side);
    else
        for (int y = 0; y < shownHeight; ++y)
            std::copy(source->Row(y).begin(), source->Row(y).end(), origin + std::ptrdiff_t(y) * side);
    result.SetTransparent(options.transparent);
    result.SetTransparentColor(background);
    if (fresh)
        mBitmap = std::move(fresh);
    mUnturned = nullptr;
    mShown = placed;
    mTurn = turned ? std::optional(plan) : std::nullopt;
}

const TBitmap &TRotatedCache::Bitmap() const
{
    if (mUnturned && mBitmap->Empty()) {
        // What the square would have held: the picture on the background.
        auto square = TBitmap::WithoutFill(mUnturnedSide, mUnturnedSide, mUnturnedBackground);
        const TRect all{0, 0, mUnturnedSide, mUnturnedSide};
        FillBetween(*square, all, mShown, PixelFromColor(mUnturnedBackground));
        TPixel *origin = square->Bits() + std::ptrdiff_t(mShown.top) * mUnturnedSide + mShown.left;
        for (int y = 0; y < mShown.height(); ++y)
            std::copy(mUnturned->Row(y).begin(), mUnturned->Row(y).end(), origin + std::ptrdiff_t(y) * mUnturnedSide);
        square->SetTransparent(false);
        square->SetTransparentColor(mUnturnedBackground);
        mBitmap = std::move(square);
    }
    return *mBitmap;
}

std::unique_ptr<TBitmap> TRotatedCache::Take()
{
    Bitmap();
    mUnturned = nullptr;
    mShown = {};
    mTurn.reset();
    return std::exchange(mBitmap, std::make_unique<TBitmap>());
}

TPlanePoint TRotatedCache::ShownAt(TPlanePoint picture) const
{
    const TPlanePoint turned = mTurn ? TurnedPoint(*mTurn, picture) : picture;
    return {turned.x + mShown.left, turned.y + mShown.top};
}

TPlanePoint TRotatedCache::PictureAt(TPlanePoint shown) const
{
    const TPlanePoint placed{shown.x - mShown.left, shown.y - mShown.top};
    return mTurn ? SourcePoint(*mTurn, placed) : placed;
}

std::unique_ptr<TBitmap> BuildRotatedBitmap(TPicture &picture, TColor controlColor, const TRotateOptions &options)
{
    TRotatedCache cache;
    cache.Rebuild(picture, controlColor, options);
    return cache.Take();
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
