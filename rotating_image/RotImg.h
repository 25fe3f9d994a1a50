// TRotateImage: a non-windowed control that holds a picture and shows it
// turned by Angle. The turned picture is cached and rebuilt on every change
// of picture, angle or option; painting only copies the cache.
#pragma once

#include "GraphicControl.h"
#include "Graphics.h"
#include "RotatedCache.h"

#include <QImage>

#include <functional>

class TRotateImage : public TGraphicControl
{
    Q_OBJECT

public:
    TRotateImage();

    // Degrees, counter-clockwise. A NaN is never stored; an infinite angle
    // shows the picture unturned.
    long double Angle() const { return mAngle; }
    void SetAngle(long double angle);
    bool Center() const { return mCenter; }
    void SetCenter(bool center);
    bool Stretch() const { return mStretch; }
    void SetStretch(bool stretch);
    bool Transparent() const { return mTransparent; }
    void SetTransparent(bool transparent);
    bool UniqueSize() const { return mUniqueSize; }
    void SetUniqueSize(bool uniqueSize);
    bool IncrementalDisplay() const { return mIncrementalDisplay; }
    void SetIncrementalDisplay(bool incrementalDisplay) { mIncrementalDisplay = incrementalDisplay; }
    // Device pixels per pixel of the control: the picture is taken to be drawn
    // at this ratio and is painted one to one on the screen's pixels, its
    // square and placement counted in device pixels. 1 unless set.
    double PixelRatio() const { return mPixelRatio; }
    void SetPixelRatio(double ratio);

    // The control's own picture; changing it rebuilds the cache. A graphic too
    // large to serve (see kMaxSquareSide) is refused with std::length_error
    // and leaves the control as it was.
    TPicture &Picture() { return mPicture; }
    void SetPicture(const TPicture &picture) { mPicture.Assign(picture); }

    TProgressEvent OnProgress;

    const TBitmap &RotatedBitmap() const { return mCache.Bitmap(); }
    // How many times the cache has been built, which it is on every change
    // and never while painting.
    int RebuildCount() const { return mRebuildCount; }
    // Whether the control covers its whole rectangle, so its parent need not
    // paint behind it.
    bool Opaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
    // Where the cache is painted, in device pixels.
    TRect PaintRect() const;
    // Where a point of the picture shows in the control, and which point of
    // the picture shows at a point of the control: the exact inverses of the
    // turn as painted, in edge coordinates with y down, the picture's in its
    // own pixels and the control's in its logical ones.
    TPlanePoint ShownAt(TPlanePoint picture) const;
    TPlanePoint PictureAt(TPlanePoint control) const;

    // Called before every rebuild of the cache; what it throws stands for a
    // rebuild that failed, so that tests can check what a failure leaves.
    std::function<void()> BeforeRebuild;

protected:
    void Loaded() override;
    void ColorChanged() override;
    void AutoSizeQuery(int &newWidth, int &newHeight) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Stores a property and runs the change handling; if that throws, the
    // property gets its old value back (the cache is still the old one).
    template <typename T> void StoreAndRebuild(T &property, T value);
    void SetOption(bool &option, bool value);
    void HandlePictureChange();
    void RebuildRotated();
    void HandleProgress(TPicture &sender, TProgressStage stage, int percentDone, bool redrawNow, const TRect &rect,
                        const std::string &message);
    void UpdateOpacity();
    int LogicalSize(int devicePixels) const;

    long double mAngle = 0;
    double mPixelRatio = 1;
    bool mCenter = false;
    bool mStretch = false;
    bool mTransparent = false;
    bool mUniqueSize = true;
    bool mIncrementalDisplay = false;
    bool mInPaint = false;
    int mRebuildCount = 0;
    TPicture mPicture;
    TRotatedCache mCache;
    // What paint draws: a view of the cache's rows, or for a transparent cache
    // a copy whose pixels of the transparent colour are see-through.
    QImage mPaintImage;
};
