// Colour resolution, bitmaps, the icon-like graphic and the picture holder.
#include "Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// From 4 MiB up, storage comes in whole 2 MiB pages; smaller blocks use the ordinary heap.
constexpr std::size_t kHugeStorage = 2 * kHugePage;

// Rounds up to whole huge pages, 5 MiB to 6 MiB, since aligned_alloc wants a size that is a
// multiple of the alignment.
std::size_t HugeRounded(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void *AllocatePixelStorage(std::size_t bytes)
{
    if (bytes < kHugeStorage)
        return ::operator new(bytes);
    void *storage = std::aligned_alloc(kHugePage, HugeRounded(bytes));
    if (!storage)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice to the kernel: the storage is usable whether or not it is taken, so the result
    // is not looked at.
    madvise(storage, HugeRounded(bytes), MADV_HUGEPAGE);
#endif
    return storage;
}

// `bytes` must be the size that was asked for at allocation: it alone decides which of the two
// heaps the block goes back to.
void FreePixelStorage(void *storage, std::size_t bytes)
{
    if (bytes < kHugeStorage)
        ::operator delete(storage);
    else
        std::free(storage);
}

TColor ColorToRGB(TColor color)
{
    if (!(color & kSystemColorFlag))
        return color & 0x00FFFFFF;
    switch (color) {
    case clBtnFace:
        return RGB(192, 192, 192);
    case clBtnShadow:
        return RGB(128, 128, 128);
    case clBtnHighlight:
        return clWhite;
    default: // window text, window frame
        return clBlack;
    }
}

// A TColor has red in its lowest byte, a pixel has blue there: 0x0080FF becomes 0xFFFF8000, with
// alpha always full.
TPixel PixelFromColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    const TPixel red = rgb & 0xFF, green = (rgb >> 8) & 0xFF, blue = (rgb >> 16) & 0xFF;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

TColor ColorFromPixel(TPixel pixel)
{
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

TBitmap::TBitmap(int width, int height, TColor fillColor, TPixelFormat format)
    : mWidth(width), mHeight(height), mFillColor(fillColor), mFormat(format),
      mPixels(std::size_t(width) * std::size_t(height), PixelFromColor(fillColor))
{
}

std::unique_ptr<TBitmap> TBitmap::WithoutFill(int width, int height, TColor fillColor)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->mWidth = width;
    bitmap->mHeight = height;
    bitmap->mFillColor = fillColor;
    bitmap->mFormat = TPixelFormat::pf32bit;
    // No value is given for the new pixels, unlike in the constructor, so write each one before
    // reading it.
    bitmap->mPixels.resize(std::size_t(width) * std::size_t(height));
    return bitmap;
}

void TBitmap::SetSize(int width, int height)
{
    if (width == mWidth && height == mHeight)
        return;
    // Called before anything is touched: if it throws, the bitmap keeps its size and pixels.
    Resizing(width, height);
    std::vector<TPixel, TNoFillAllocator<TPixel>> pixels(std::size_t(width) * std::size_t(height),
                                                         PixelFromColor(mFillColor));
    const int keptWidth = std::min(width, mWidth);
    // The part common to both sizes stays at the top left and the rest shows the fill colour. The
    // members change only after this loop, because Row() must still find the old rows.
    for (int y = 0; y < std::min(height, mHeight); ++y)
        std::copy_n(Row(y).begin(), keptWidth, pixels.begin() + std::ptrdiff_t(y) * width);
    mPixels = std::move(pixels);
    mWidth = width;
    mHeight = height;
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == mFormat)
        return;
    mFormat = format;
    Changed();
}

void TBitmap::SetTransparent(bool transparent)
{
    if (transparent == mTransparent)
        return;
    mTransparent = transparent;
    Changed();
}

TColor TBitmap::TransparentColor() const
{
    if (mTransparentColor != kNoFixedColor)
        return mTransparentColor;
    // With no fixed colour set, the bottom-left pixel decides, so drawing over that corner changes
    // the answer.
    return Empty() ? clWhite : ColorFromPixel(Pixel(0, mHeight - 1));
}

void TBitmap::Draw(TBitmap &target, int x, int y) const
{
    // Clips in source columns: a 10-wide bitmap at x = -3 on a 5-wide target copies columns 3 to 7
    // to 0 to 4. Pixels are copied as they are, without regard to the transparent colour.
    const int left = std::max(0, -x), right = std::min(mWidth, target.Width() - x);
    if (left >= right)
        return;
    for (int row = std::max(0, -y); row < std::min(mHeight, target.Height() - y); ++row)
        std::copy(Row(row).begin() + left, Row(row).begin() + right, target.Row(row + y).begin() + x + left);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    return Copy();
}

std::unique_ptr<TBitmap> TBitmap::Copy() const
{
    auto copy = std::make_unique<TBitmap>(*this);
    // The hooks serve whoever holds the original; left in place, changes to the copy would be
    // reported there.
    copy->OnChange = nullptr;
    copy->OnResizing = nullptr;
    return copy;
}

TIcon::TIcon(int width, int height, std::vector<TPixel> pixels, std::vector<bool> covered)
    : mWidth(width), mHeight(height), mPixels(std::move(pixels)), mCovered(std::move(covered))
{
}

void TIcon::Draw(TBitmap &target, int x, int y) const
{
    for (int row = 0; row < mHeight; ++row) {
        for (int column = 0; column < mWidth; ++column) {
            const std::size_t index = std::size_t(row) * mWidth + column;
            const int tx = x + column, ty = y + row;
            // Pixels not covered leave the target as it was; those falling outside it are skipped
            // one by one.
            if (mCovered[index] && tx >= 0 && ty >= 0 && tx < target.Width() && ty < target.Height())
                target.SetPixel(tx, ty, mPixels[index]);
        }
    }
}

std::unique_ptr<TGraphic> TIcon::Clone() const
{
    return std::make_unique<TIcon>(mWidth, mHeight, mPixels, mCovered);
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    // The guard comes before the swap, so a size it refuses by throwing leaves the current graphic
    // in place.
    if (graphic && SizeGuard)
        SizeGuard(graphic->Width(), graphic->Height());
    // From here `graphic` holds the old one, alive until the function ends so that it can be put
    // back.
    std::swap(mGraphic, graphic);
    if (mGraphic) {
        // Both hooks hold `this`, so the picture must not move or die while its graphic can still
        // call them.
        mGraphic->OnChange = [this] { Changed(); };
        mGraphic->OnResizing = [this](int width, int height) {
            if (SizeGuard)
                SizeGuard(width, height);
        };
    }
    try {
        Changed();
    } catch (...) {
        // Whoever shows the picture could not take the new graphic and
        // still shows the old one: keep that.
        std::swap(mGraphic, graphic);
        // The old graphic still has its hooks, so swapping it back is enough; the refused one is
        // destroyed as the exception leaves.
        throw;
    }
}

void TPicture::Assign(const TPicture &source)
{
    // Cloning keeps the two pictures independent; an empty source empties this one.
    SetGraphic(source.mGraphic ? source.mGraphic->Clone() : nullptr);
}

void TPicture::Progress(TProgressStage stage, int percentDone, bool redrawNow, const TRect &rect,
                        const std::string &message)
{
    if (OnProgress)
        OnProgress(*this, stage, percentDone, redrawNow, rect, message);
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange();
}
