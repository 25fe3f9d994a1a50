// The start-up panel: a plain one-pixel border around a client area drawn
// as two raised bevels of eight rings each, with two rings of button face
// between them, around a teal interior; and the picture control it holds.
#pragma once

#include "GraphicControl.h"

#include <QImage>

class TProPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TProPanel(QWidget *parent = nullptr);

    // Places the panel and its client area inside the border.
    void SetBounds(const QRect &bounds);

    // The area inside the border, where the bevels are drawn and the panel's
    // controls stand (over the bevels, not clipped to the interior).
    TWinControl *Client() const { return mClient; }

    static constexpr int kBevelWidth = 8;
    static constexpr int kBorderBetweenBevels = 2;
    static constexpr int kInteriorInset = 2 * kBevelWidth + kBorderBetweenBevels;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TWinControl *mClient;
};

// A picture drawn at its natural size from the top-left corner, cut off at
// the control's edges.
class TImage : public TGraphicControl
{
    Q_OBJECT

public:
    // A picture drawn with `ratio` device pixels to each of the control's:
    // at its natural size from the top-left corner, or `whole`, reduced to
    // fit the control and centred in it.
    void SetPicture(const TBitmap &picture, double ratio = 1, bool whole = false);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage mPicture;
    QPointF mCorner;
};
