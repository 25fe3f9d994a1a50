// The mark of the star selected in "what is up": a ring drawn over the chart
// round a point of the client area. It lets the pointer through, and never
// touches the chart's own picture.
#pragma once

#include <QPointF>
#include <QWidget>

class TStarRing : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kRadius = 7;

    explicit TStarRing(QWidget *parent);
    // Centres the ring on a client point, in pixel-edge coordinates (pixel
    // (x, y) has its centre at x + 0.5, y + 0.5).
    void SetCentre(QPointF centre);
    QPointF Centre() const { return mCentre; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF mCentre;
};
