// Plain C++ graphics the chart control works on: colour values, bitmaps with
// 32-bit pixel storage, a non-bitmap graphic and the picture that holds one
// graphic and reports its changes. Nothing here needs a window system.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A colour value: 00BBGGRR, or a named system colour (flag in the top bit)
// that is resolved to the usual scheme when drawing.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clSilver = 0xC0C0C0;

inline constexpr TColor kSystemColorFlag = 0x80000000;
inline constexpr TColor clBtnFace = kSystemColorFlag | 1;
inline constexpr TColor clBtnShadow = kSystemColorFlag | 2;
inline constexpr TColor clBtnHighlight = kSystemColorFlag | 3;
inline constexpr TColor clWindowText = kSystemColorFlag | 4;
inline constexpr TColor clWindowFrame = kSystemColorFlag | 5;

constexpr TColor RGB(unsigned red, unsigned green, unsigned blue)
{
    return TColor(red | (green << 8) | (blue << 16));
}

// Resolves a system colour to its concrete 00BBGGRR value and drops the
// palette flag of the high byte; plain colours come back as they are.
TColor ColorToRGB(TColor color);

// A pixel in storage: bytes blue, green, red and a fourth byte that is kept
// at 0xff so the rows can be shown as they are.
using TPixel = std::uint32_t;

// Storage for large pixel buffers, in huge pages where the system has them:
// a fresh multi-megabyte bitmap then costs a few page faults, not thousands.
void *AllocatePixelStorage(std::size_t bytes);
void FreePixelStorage(void *storage, std::size_t bytes);

// Leaves new elements uninitialised unless a value is given, so that a
// bitmap whose every pixel is about to be written is not filled first.
template <class T> struct TNoFillAllocator : std::allocator<T> {
    template <class U> struct rebind {
        using other = TNoFillAllocator<U>;
    };
    TNoFillAllocator() = default;
    template <class U> TNoFillAllocator(const TNoFillAllocator<U> &) noexcept {}
    T *allocate(std::size_t count) { return static_cast<T *>(AllocatePixelStorage(count * sizeof(T))); }
    void deallocate(T *storage, std::size_t count) noexcept { FreePixelStorage(storage, count * sizeof(T)); }
    template <class U> void construct(U *place) noexcept { ::new (static_cast<void *>(place)) U; }
    template <class U, class... Arguments> void construct(U *place, Arguments &&...arguments)
    {
        ::new (static_cast<void *>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

TPixel PixelFromColor(TColor color);
TColor ColorFromPixel(TPixel pixel);

enum class TPixelFormat { pf24bit, pf32bit };

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const TRect &, const TRect &) = default;
};

class TBitmap;

// What every graphic a picture can hold offers: a size, a transparency flag
// and a way to draw itself onto a bitmap.
class TGraphic
{
public:
    virtual ~TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Transparent() const = 0;
    virtual void SetTransparent(bool transparent) = 0;
    // Icons and metafiles keep their own transparency; bitmaps take the flag.
    virtual bool TakesTransparencyFlag() const = 0;
    virtual void Draw(TBitmap &target, int x, int y) const = 0;
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    // Set by the owning picture: told after every change, and asked before a
    // change of size, which it may refuse by throwing.
    std::function<void()> OnChange;
    std::function<void(int width, int height)> OnResizing;

protected:
    void Changed() const
    {
        if (OnChange)
            OnChange();
    }
    void Resizing(int width, int height) const
    {
        if (OnResizing)
            OnResizing(width, height);
    }
};

// A raster image. Pixels are stored as 32-bit values whatever the format; the
// format only records what the bitmap claims to be, so converting to 32 bits
// keeps every value and only counts as a change.
class TBitmap final : public TGraphic
{
public:
    TBitmap() = default;
    TBitmap(int width, int height, TColor fillColor, TPixelFormat format = TPixelFormat::pf32bit);
    // A 32-bit bitmap whose pixels are left as they come: the caller writes
    // every one of them.
    static std::unique_ptr<TBitmap> WithoutFill(int width, int height, TColor fillColor);

    int Width() const override { return mWidth; }
    int Height() const override { return mHeight; }
    bool Empty() const { return mWidth == 0 || mHeight == 0; }

    // New area made by growing the bitmap takes the fill colour.
    TColor FillColor() const { return mFillColor; }
    void SetFillColor(TColor color) { mFillColor = color; }
    void SetSize(int width, int height);

    TPixelFormat PixelFormat() const { return mFormat; }
    void SetPixelFormat(TPixelFormat format);

    bool Transparent() const override { return mTransparent; }
    void SetTransparent(bool transparent) override;
    bool TakesTransparencyFlag() const override { return true; }
    // The colour fixed for transparency or, when none is fixed, the colour of
    // the bottom-left pixel.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color) { mTransparentColor = color; }

    void Draw(TBitmap &target, int x, int y) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    // A copy of the image alone, owned by no picture.
    std::unique_ptr<TBitmap> Copy() const;

    std::span<TPixel> Row(int y) { return {mPixels.data() + std::size_t(y) * mWidth, std::size_t(mWidth)}; }
    std::span<const TPixel> Row(int y) const { return {mPixels.data() + std::size_t(y) * mWidth, std::size_t(mWidth)}; }
    TPixel *Bits() { return mPixels.data(); }
    const TPixel *Bits() const { return mPixels.data(); }
    TPixel Pixel(int x, int y) const { return mPixels[std::size_t(y) * mWidth + x]; }
    void SetPixel(int x, int y, TPixel pixel) { mPixels[std::size_t(y) * mWidth + x] = pixel; }

private:
    static constexpr TColor kNoFixedColor = 0x1FFFFFFF;

    int mWidth = 0;
    int mHeight = 0;
    TColor mFillColor = clWhite;
    TPixelFormat mFormat = TPixelFormat::pf24bit;
    bool mTransparent = false;
    TColor mTransparentColor = kNoFixedColor;
    std::vector<TPixel, TNoFillAllocator<TPixel>> mPixels;
};

// A graphic that is not a bitmap, such as an icon: its own pixels plus a mask
// of the pixels it covers, always drawn transparently.
class TIcon final : public TGraphic
{
public:
    TIcon(int width, int height, std::vector<TPixel> pixels, std::vector<bool> covered);

    int Width() const override { return mWidth; }
    int Height() const override { return mHeight; }
    bool Transparent() const override { return true; }
    void SetTransparent(bool) override {}
    bool TakesTransparencyFlag() const override { return false; }
    void Draw(TBitmap &target, int x, int y) const override;
    std::unique_ptr<TGraphic> Clone() const override;

private:
    int mWidth;
    int mHeight;
    std::vector<TPixel> mPixels;
    std::vector<bool> mCovered;
};

enum class TProgressStage { psStarting, psRunning, psEnding };

class TPicture;
using TProgressEvent = std::function<void(TPicture &sender, TProgressStage stage, int percentDone, bool redrawNow,
                                          const TRect &rect, const std::string &message)>;

// Holds at most one graphic, tells its owner of every change of it and
// forwards the progress a loader reports.
class TPicture
{
public:
    TPicture() = default;
    TPicture(const TPicture &) = delete;
    TPicture &operator=(const TPicture &) = delete;

    TGraphic *Graphic() const { return mGraphic.get(); }
    TBitmap *Bitmap() const { return dynamic_cast<TBitmap *>(mGraphic.get()); }
    int Width() const { return mGraphic ? mGraphic->Width() : 0; }
    int Height() const { return mGraphic ? mGraphic->Height() : 0; }

    // Both run the size guard first, so a refused graphic changes nothing;
    // and if the change handling throws, the previous graphic stays.
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    void Assign(const TPicture &source);

    // Reported by whoever loads a graphic into the picture.
    void Progress(TProgressStage stage, int percentDone, bool redrawNow, const TRect &rect, const std::string &message);

    std::function<void()> OnChange;
    TProgressEvent OnProgress;
    // Asked before the picture takes a graphic of a new size; throws to refuse.
    std::function<void(int width, int height)> SizeGuard;

private:
    void Changed();

    std::unique_ptr<TGraphic> mGraphic;
};
