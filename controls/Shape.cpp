#include "Shape.h"

#include "NightColours.h"

#include <QPainter>

void TShape::paintEvent(QPaintEvent *)
{
    // The raster mix lives and dies with this painter, so it never reaches
    // the controls painted after this one.
    QPainter painter(this);
    if (!NightColours()) {
        painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
        painter.setPen(QPen(ToQColor(clBlack), 1));
        painter.setBrush(ToQColor(clAqua));
        DrawOutline(painter);
        return;
    }
    // At night the window brightens the red chart under it 2.5 times, so
    // that its stars are the brightest things, lights its black paper to the
    // dim red of a night sky (screen: what is already brighter stays), so
    // that the sky inside stands apart from the black paper outside, and
    // draws the horizon in the ink's red.
    painter.setCompositionMode(QPainter::CompositionMode_ColorDodge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(153, 0, 0));
    DrawOutline(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.setBrush(QColor(kNightSky, 0, 0));
    DrawOutline(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(kNightRed, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    DrawOutline(painter);
}

void TShape::DrawOutline(QPainter &painter) const
{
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
