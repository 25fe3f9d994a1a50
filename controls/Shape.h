// The sky window: an ellipse, or the horizon of another latitude as a
// polygon, that recolours what lies under it as a night sky. Each pixel
// inside becomes aqua AND NOT the pixel, so white paper turns black and black
// ink aqua; the outline is black AND NOT anything, black. In night colours
// it brightens the red chart under it instead, lights its black paper to the
// dim red of a night sky and outlines the horizon in the ink's red.
#pragma once

#include "GraphicControl.h"

#include <QPainter>
#include <QPolygonF>

class TShape : public TGraphicControl
{
    Q_OBJECT

public:
    TShape() = default;

    // The outline in the control's own coordinates; none gives the ellipse
    // inscribed in the control.
    void SetPolygon(const QPolygonF &polygon);
    const QPolygonF &Polygon() const { return mPolygon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawOutline(QPainter &painter) const;

    QPolygonF mPolygon;
};
