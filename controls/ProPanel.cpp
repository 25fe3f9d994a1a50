/*
 * Draws a framed panel with a twice-bevelled client area, and a picture control. The panel paints
 * just its outline, and its client child paints the bevels, so SetBounds has to place both
 * together. The picture control works out its image and corner when a picture is set, and painting
 * merely draws them.
 */
#include "ProPanel.h"

#include <QPainter>

namespace {

class BevelledClient : public TWinControl
{
public:
    using TWinControl::TWinControl;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        TWinControl::paintEvent(event);
        QPainter painter(this);
        const int right = width() - 1, bottom = height() - 1;
        const QColor highlight = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
        // Works from the outer edge inwards, one pixel a ring: 0 to 7 are the outer bevel, 8 and 9
        // button face, 10 to 17 the inner bevel.
        for (int ring = 0; ring < TProPanel::kInteriorInset; ++ring) {
            const int far = right - ring, low = bottom - ring;
            if (ring >= TProPanel::kBevelWidth && ring < TProPanel::kBevelWidth + TProPanel::kBorderBetweenBevels) {
                painter.setPen(ToQColor(clBtnFace));
                // The outline drawn is a pixel wider and higher than its rectangle, so ending at
                // far - 1 puts the edge on far.
                painter.drawRect(QRect(QPoint(ring, ring), QPoint(far - 1, low - 1)));
                continue;
            }
            // Highlight on the left and top; shadow on the right and bottom,
            // which also takes the top-right and bottom-left corners.
            painter.setPen(highlight);
            painter.drawLine(ring, ring, far - 1, ring);
            painter.drawLine(ring, ring, ring, low - 1);
            painter.setPen(shadow);
            painter.drawLine(far, ring, far, low);
            painter.drawLine(ring, low, far, low);
        }
    }
};

} // namespace

TProPanel::TProPanel(QWidget *parent) : QWidget(parent), mClient(new BevelledClient(this))
{
    mClient->SetColor(clTeal);
}

void TProPanel::SetBounds(const QRect &bounds)
{
    setGeometry(bounds);
    mClient->setGeometry(1, 1, bounds.width() - 2, bounds.height() - 2);
}

void TProPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(ToQColor(clWindowFrame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TImage::SetPicture(const TBitmap &picture, double ratio, bool whole)
{
    mPicture = BitmapView(picture).copy();
    mCorner = {};
    // The fit uses the control's size at this call, so the size must be set first; a later resize
    // does not refit. At ratio 2, a control 104 wide allows 200 device pixels, drawn 100 wide from
    // x = 2.
    if (whole) {
        // A margin of two pixels, so that the rim shows inside the box.
        mPicture = mPicture.scaled(QSizeF((size() - QSize(4, 4)) * ratio).toSize(), Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation);
        mCorner = QPointF(width() - mPicture.width() / ratio, height() - mPicture.height() / ratio) / 2;
    }
    mPicture.setDevicePixelRatio(ratio);
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(mCorner, mPicture);
}
