// The chart control's change handling and painting.
#include "RotImg.h"

#include <QPainter>
#include <QRegion>

#include <cmath>
#include <utility>

// Paints a turned picture in a control and keeps what is painted in step with the picture, the
// options and the pixel ratio. Setters and picture changes both end in HandlePictureChange, which
// rebuilds the cache, sizes the control, settles its opacity and asks for a repaint, in that order
// since each step reads the results of the ones before. Painting only draws the image left by the
// last rebuild. The cache and PaintRect count in device pixels, while the control's own size and
// the points passed in and out are logical, so the pixel ratio is applied wherever the two meet.
TRotateImage::TRotateImage()
{
    resize(105, 105);
    mPicture.OnChange = [this] { HandlePictureChange(); };
    mPicture.OnProgress = [this](TPicture &sender, TProgressStage stage, int percentDone, bool redrawNow,
                                 const TRect &rect, const std::string &message) {
        HandleProgress(sender, stage, percentDone, redrawNow, rect, message);
    };
    mPicture.SizeGuard = CheckPictureServed;
}

void TRotateImage::SetAngle(long double angle)
{
    // std::isnan also holds for x87 bit patterns that are no valid number.
    if (std::isnan(angle) || angle == mAngle)
        return;
    StoreAndRebuild(mAngle, angle);
}

// Stores the value first because the rebuild reads the members. If the rebuild throws, the old
// value returns before the exception goes on, so setting the same new value again is not taken for
// no change.
template <typename T> void TRotateImage::StoreAndRebuild(T &property, T value)
{
    const T previous = std::exchange(property, value);
    try {
        HandlePictureChange();
    } catch (...) {
        property = previous;
        throw;
    }
}

void TRotateImage::SetOption(bool &option, bool value)
{
    if (option != value)
        StoreAndRebuild(option, value);
}

void TRotateImage::SetCenter(bool center)
{
    SetOption(mCenter, center);
}

void TRotateImage::SetStretch(bool stretch)
{
    SetOption(mStretch, stretch);
}

void TRotateImage::SetTransparent(bool transparent)
{
    SetOption(mTransparent, transparent);
}

void TRotateImage::SetUniqueSize(bool uniqueSize)
{
    SetOption(mUniqueSize, uniqueSize);
}

void TRotateImage::SetPixelRatio(double ratio)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative ratios;
    // the other methods divide by the ratio.
    if (!(ratio > 0) || ratio == mPixelRatio)
        return;
    StoreAndRebuild(mPixelRatio, ratio);
}

TRect TRotateImage::PaintRect() const
{
    // The control's size is rounded to whole device pixels: 105 logical at a ratio of 1.5 is
    // 157.5, hence 158.
    return ::PaintRect(int(std::lround(Width() * mPixelRatio)), int(std::lround(Height() * mPixelRatio)),
                       mCache.Width(), mCache.Height(), mStretch, mCenter);
}

TPlanePoint TRotateImage::ShownAt(TPlanePoint picture) const
{
    const TPlanePoint shown = mCache.ShownAt(picture);
    const TRect paint = PaintRect();
    if (mCache.Empty())
        return shown;
    // With a cache 200 wide painted 100 wide from left 10 at a ratio of 2, a cache x of 50 gives
    // (10 + 50 * 100 / 200) / 2 = 17.5.
    return {(paint.left + shown.x * paint.width() / mCache.Width()) / mPixelRatio,
            (paint.top + shown.y * paint.height() / mCache.Height()) / mPixelRatio};
}

TPlanePoint TRotateImage::PictureAt(TPlanePoint control) const
{
    // Undoes ShownAt's steps in reverse: 17.5 there becomes (17.5 * 2 - 10) * 200 / 100 = 50
    // again. An empty cache or paint rectangle would mean dividing by zero, so the point then
    // comes back unchanged.
    const TRect paint = PaintRect();
    if (mCache.Empty() || paint.width() < 1 || paint.height() < 1)
        return control;
    return mCache.PictureAt({(control.x * mPixelRatio - paint.left) * mCache.Width() / paint.width(),
                             (control.y * mPixelRatio - paint.top) * mCache.Height() / paint.height()});
}

int TRotateImage::LogicalSize(int devicePixels) const
{
    return int(std::lround(devicePixels / mPixelRatio));
}

void TRotateImage::Loaded()
{
    TGraphicControl::Loaded();
    HandlePictureChange();
}

void TRotateImage::ColorChanged()
{
    TGraphicControl::ColorChanged();
    RebuildRotated();
}

void TRotateImage::AutoSizeQuery(int &newWidth, int &newHeight)
{
    // Only the sides that the alignment leaves free follow the cache: aligned left or right the
    // width does, aligned top or bottom the height, unaligned both.
    const TAlign align = Align();
    if (align == TAlign::alNone || align == TAlign::alLeft || align == TAlign::alRight)
        newWidth = LogicalSize(mCache.Width());
    if (align == TAlign::alNone || align == TAlign::alTop || align == TAlign::alBottom)
        newHeight = LogicalSize(mCache.Height());
}

void TRotateImage::HandlePictureChange()
{
    // While loading, setters only store their values; Loaded then does one rebuild for them all.
    if (Loading())
        return;
    // A real change of the graphic's flag comes back here once more first.
    if (TGraphic *graphic = mPicture.Graphic(); graphic && graphic->TakesTransparencyFlag())
        graphic->SetTransparent(mTransparent);
    RebuildRotated();
    if (AutoSize() && mPicture.Width() > 0 && mPicture.Height() > 0)
        SetBounds(Left(), Top(), LogicalSize(mCache.Width()), LogicalSize(mCache.Height()));
    UpdateOpacity();
    // No repaint is requested for a change that arrives during painting, as it would schedule
    // another paint each time.
    if (!mInPaint)
        update();
}

void TRotateImage::RebuildRotated()
{
    if (BeforeRebuild)
        BeforeRebuild();
    // Turning may convert the picture to 32 bits, which re-enters through the
    // change notification; the pass that finishes last leaves its cache.
    // Unturned, the picture is painted as it is on the background, one to one.
    mCache.Rebuild(mPicture, Color(),
                   {mAngle, mCenter, mUniqueSize, mTransparent, mPixelRatio, !mStretch && mPixelRatio == 1});
    ++mRebuildCount;

    if (const TBitmap *unturned = mCache.Unturned()) {
        mPaintImage = BitmapView(*unturned);
        AdjustSize();
        return;
    }
    const TBitmap &cache = mCache.Bitmap();
    const QImage view = BitmapView(cache);
    if (!cache.Transparent()) {
        mPaintImage = view;
        mPaintImage.setDevicePixelRatio(mPixelRatio);
    } else {
        // The key colour becomes alpha 0, which needs a format with an alpha channel.
        mPaintImage = view.convertToFormat(QImage::Format_ARGB32);
        // The top byte is masked off on both sides, so pixels match by colour alone.
        const TPixel key = PixelFromColor(cache.TransparentColor()) & 0x00FFFFFF;
        for (int y = 0; y < mPaintImage.height(); ++y) {
            auto *line = reinterpret_cast<TPixel *>(mPaintImage.scanLine(y));
            for (int x = 0; x < mPaintImage.width(); ++x)
                if ((line[x] & 0x00FFFFFF) == key)
                    line[x] = 0;
        }
        mPaintImage.setDevicePixelRatio(mPixelRatio);
    }
    AdjustSize();
}

// Decided on the cache just built, so that an opaque control always paints
// every pixel of its rectangle.
void TRotateImage::UpdateOpacity()
{
    // Qt does not clear the background under an opaque widget, so the flag needs a non-transparent
    // graphic and a paint rectangle reaching all four edges. An unstretched cache 80 wide in a
    // control 105 wide at ratio 1 falls short and leaves the flag off.
    const TGraphic *graphic = mPicture.Graphic();
    const TRect paintRect = PaintRect();
    const bool covers = mStretch || (paintRect.left <= 0 && paintRect.top <= 0 &&
                                     paintRect.right >= std::lround(Width() * mPixelRatio) &&
                                     paintRect.bottom >= std::lround(Height() * mPixelRatio));
    setAttribute(Qt::WA_OpaquePaintEvent, graphic && !graphic->Transparent() && !mCache.Empty() && covers);
}

void TRotateImage::HandleProgress(TPicture &sender, TProgressStage stage, int percentDone, bool redrawNow,
                                  const TRect &rect, const std::string &message)
{
    // Unlike update(), repaint() paints at once, so the partial picture is on screen before
    // OnProgress runs.
    if (redrawNow && mIncrementalDisplay)
        repaint();
    if (OnProgress)
        OnProgress(sender, stage, percentDone, redrawNow, rect, message);
}

void TRotateImage::paintEvent(QPaintEvent *)
{
    if (mCache.Empty())
        return;
    // Restores the earlier value rather than false, on every way out, so a nested paint does not
    // clear the flag for the outer one.
    struct InPaintGuard {
        bool &flag;
        bool saved;
        ~InPaintGuard() { flag = saved; }
    } guard{mInPaint, mInPaint};
    mInPaint = true;
    const TRect target = PaintRect();
    QPainter painter(this);
    // The cache is allowed to stay unturned only without stretching and at ratio 1, so these
    // coordinates need no scaling.
    if (mCache.Unturned()) {
        // The square's background around the picture, then the picture.
        const TRect &shown = mCache.Shown();
        const QRect square(target.left, target.top, target.width(), target.height());
        const QRect picture(target.left + shown.left, target.top + shown.top, shown.width(), shown.height());
        const QColor background = QColor::fromRgb(PixelFromColor(mCache.Background()));
        // Only the frame around the picture is filled, so no pixel is painted first as background
        // and then as picture.
        const QRegion around = QRegion(square).subtracted(picture);
        for (const QRect &band : around)
            painter.fillRect(band, background);
        painter.drawImage(picture, mPaintImage);
        return;
    }
    Q_ASSERT(mPaintImage.width() == mCache.Width() && mPaintImage.height() == mCache.Height());
    if (mPixelRatio == 1) {
        painter.drawImage(QRect(target.left, target.top, target.width(), target.height()), mPaintImage);
        return;
    }
    // One image pixel to one device pixel.
    const double r = mPixelRatio;
    // The rectangle stays fractional, since 158 device pixels at a ratio of 1.5 are 105.33 logical
    // ones and rounding would rescale the image.
    painter.drawImage(QRectF(target.left / r, target.top / r, target.width() / r, target.height() / r), mPaintImage);
}
