// The two kinds of control the window is built from: windowed parents that
// hold a colour and lay out their aligned children, and non-windowed controls
// painted on their parent's surface, which load from the window description
// and size themselves.
#pragma once

#include "Graphics.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

// The colour as the controls draw it: in night colours while those are on.
QColor ToQColor(TColor color);

// The bitmap's rows seen as an image, without a copy; valid while the bitmap
// lives unchanged.
QImage BitmapView(const TBitmap &bitmap);
// A 24-bit bitmap with the image's pixels, as the bitmap file reader makes
// them.
std::unique_ptr<TBitmap> BitmapFromImage(const QImage &image);

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TGraphicControl;

class TWinControl : public QWidget
{
    Q_OBJECT

public:
    explicit TWinControl(QWidget *parent = nullptr);

    TColor Color() const { return mColor; }
    void SetColor(TColor color);

    // Places the aligned children in the order top, bottom, left, right,
    // client: each takes the full width or height that remains at its edge,
    // and a client control all that remains.
    void AlignControls();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TColor mColor = clBtnFace;
    bool mAligning = false;
};

class TGraphicControl : public QWidget
{
    Q_OBJECT

public:
    TGraphicControl();

    TWinControl *ParentControl() const { return mParentControl; }
    // Shows the control on `parent`; it takes the parent's colour when
    // ParentColor is on, and is placed if it is aligned.
    void SetParentControl(TWinControl *parent);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetBounds(int left, int top, int width, int height);

    TAlign Align() const { return mAlign; }
    void SetAlign(TAlign align);
    bool AutoSize() const { return mAutoSize; }
    void SetAutoSize(bool autoSize);

    TColor Color() const { return mColor; }
    // Setting a colour of its own stops the control following its parent's.
    void SetColor(TColor color);
    bool ParentColor() const { return mParentColor; }
    void SetParentColor(bool parentColor);

    // While loaded from the window description the control defers its work;
    // EndLoading tells it that loading has ended.
    bool Loading() const { return mLoading; }
    void BeginLoading() { mLoading = true; }
    void EndLoading();

protected:
    virtual void Loaded() {}
    // Runs whenever the colour changes, also while loading.
    virtual void ColorChanged() { update(); }
    // Asked for the size an auto-sized control takes; may change either.
    virtual void AutoSizeQuery(int &newWidth, int &newHeight);
    // Re-evaluates the automatic size (not while loading).
    void AdjustSize();

private:
    friend class TWinControl;
    void ParentColorChanged();
    void StoreColor(TColor color);

    TWinControl *mParentControl = nullptr;
    TAlign mAlign = TAlign::alNone;
    bool mAutoSize = false;
    TColor mColor = clWhite;
    bool mParentColor = true;
    bool mLoading = false;
};
