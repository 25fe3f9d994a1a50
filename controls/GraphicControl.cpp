// Colour takeover, alignment and automatic size of the window's controls.
#include "GraphicControl.h"

#include "NightColours.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

// The red is in the lowest byte: an rgb of 0x804020 is red 32, green 64, blue 128. The night
// colour is worked out here, at the time of drawing.
QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    const QColor day(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
    return NightColours() ? NightColour(day) : day;
}

QImage BitmapView(const TBitmap &bitmap)
{
    // Relies on rows that follow each other without padding and on a TPixel laid out as a 32-bit
    // RGB32 pixel.
    return QImage(reinterpret_cast<const uchar *>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  qsizetype(bitmap.Width()) * qsizetype(sizeof(TPixel)), QImage::Format_RGB32);
}

std::unique_ptr<TBitmap> BitmapFromImage(const QImage &image)
{
    // Converted first so that each scan line can be read as a row of TPixel, whatever format the
    // image came in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    auto bitmap = std::make_unique<TBitmap>(rgb.width(), rgb.height(), clWhite, TPixelFormat::pf24bit);
    // Copied row by row, because each side finds the start of its own rows.
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const TPixel *>(rgb.constScanLine(y));
        std::copy(line, line + rgb.width(), bitmap->Row(y).begin());
    }
    return bitmap;
}

TWinControl::TWinControl(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    SetColor(mColor);
}

void TWinControl::SetColor(TColor color)
{
    mColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    setPalette(palette);
    // Runs after mColor is set, as the children read it back through Color(). Those with a colour
    // of their own ignore the call.
    for (auto *child : findChildren<TGraphicControl *>(Qt::FindDirectChildrenOnly))
        child->ParentColorChanged();
}

void TWinControl::paintEvent(QPaintEvent *event)
{
    // The palette keeps the day's colour, which the children's own colours
    // come from; at night the control paints its night colour over it.
    if (NightColours())
        QPainter(this).fillRect(event->rect(), ToQColor(mColor));
}

void TWinControl::AlignControls()
{
    // Placing a child can lead back here, for instance if it calls SetBounds when resized; the
    // inner call returns and the running one finishes.
    if (mAligning)
        return;
    mAligning = true;
    QRect remaining = rect();
    // Children with the same alignment are placed in this list's order, the first one outermost.
    const auto children = findChildren<TGraphicControl *>(Qt::FindDirectChildrenOnly);
    for (TAlign align : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        for (auto *child : children) {
            if (child->Align() != align)
                continue;
            QRect place = remaining;
            switch (align) {
            case TAlign::alTop:
                place.setHeight(child->Height());
                // QRect's bottom() is the last row inside: a child 20 high at the top covers rows
                // 0 to 19, and the rest starts at 20.
                remaining.setTop(place.bottom() + 1);
                break;
            case TAlign::alBottom:
                // With 99 as the last row left, a child 10 high starts at 90 and the rest ends at
                // 89.
                place.setTop(remaining.bottom() + 1 - child->Height());
                remaining.setBottom(place.top() - 1);
                break;
            case TAlign::alLeft:
                place.setWidth(child->Width());
                remaining.setLeft(place.right() + 1);
                break;
            case TAlign::alRight:
                place.setLeft(remaining.right() + 1 - child->Width());
                remaining.setRight(place.left() - 1);
                break;
            default:
                break;
            }
            // Sets the geometry directly, since SetBounds would ask for another alignment.
            child->setGeometry(place);
        }
    }
    mAligning = false;
}

void TWinControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AlignControls();
}

TGraphicControl::TGraphicControl()
{
    setFocusPolicy(Qt::NoFocus);
}

// A null parent detaches the control, which then has no Qt parent to delete it.
void TGraphicControl::SetParentControl(TWinControl *parent)
{
    mParentControl = parent;
    setParent(parent);
    if (!parent)
        return;
    // setParent hides a widget, so it has to be shown again.
    show();
    ParentColorChanged();
    if (mAlign != TAlign::alNone)
        parent->AlignControls();
}

// For an aligned control the parent has the last word: one at the top keeps the height given here
// but not the position or width.
void TGraphicControl::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    if (mAlign != TAlign::alNone && mParentControl)
        mParentControl->AlignControls();
}

void TGraphicControl::SetAlign(TAlign align)
{
    if (align == mAlign)
        return;
    mAlign = align;
    if (mParentControl)
        mParentControl->AlignControls();
}

void TGraphicControl::SetAutoSize(bool autoSize)
{
    if (autoSize == mAutoSize)
        return;
    mAutoSize = autoSize;
    AdjustSize();
}

void TGraphicControl::SetColor(TColor color)
{
    // Cleared even if the colour is the same as before, so the control stops following its parent
    // either way.
    mParentColor = false;
    StoreColor(color);
}

void TGraphicControl::SetParentColor(bool parentColor)
{
    if (parentColor == mParentColor)
        return;
    mParentColor = parentColor;
    // Switched on, this takes the parent's colour at once; switched off, it changes nothing and
    // the present colour stays.
    ParentColorChanged();
}

void TGraphicControl::EndLoading()
{
    if (!mLoading)
        return;
    // Cleared before Loaded runs, so that AdjustSize works when called from there.
    mLoading = false;
    Loaded();
}

void TGraphicControl::AutoSizeQuery(int &, int &) {}

void TGraphicControl::AdjustSize()
{
    if (!mAutoSize || mLoading)
        return;
    // The present size goes in, so an override may change one dimension and leave the other.
    int newWidth = Width(), newHeight = Height();
    AutoSizeQuery(newWidth, newHeight);
    SetBounds(Left(), Top(), newWidth, newHeight);
}

void TGraphicControl::ParentColorChanged()
{
    if (mParentColor && mParentControl)
        StoreColor(mParentControl->Color());
}

void TGraphicControl::StoreColor(TColor color)
{
    if (color == mColor)
        return;
    // Stored before ColorChanged, which may read it; an unchanged colour returns earlier and
    // causes no repaint.
    mColor = color;
    ColorChanged();
}
