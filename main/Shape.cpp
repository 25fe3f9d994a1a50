#include "Shape.h"

#include <QPainter>

void TShape::paintEvent(QPaintEvent *)
{
    // The raster mix lives and dies with this painter, so it never reaches
    // the controls painted after this one.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter.setPen(QPen(ToQColor(clBlack), 1));
    painter.setBrush(ToQColor(clAqua));
    if (!mPolygon.isEmpty()) {
        painter.drawPolygon(mPolygon);
        return;
    }
    // A one-pixel outline on this rectangle covers width x height pixels.
    painter.drawEllipse(QRect(0, 0, Width() - 1, Height() - 1));
}

void TShape::SetPolygon(const QPolygonF &polygon)
{
    mPolygon = polygon;
    update();
}
