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
        if (const QColor tone = SkyTone(mDarkness, false); tone.alpha() > 0) {
            // Over the recoloured sky: the stars fade under it, or go by
            // day; the outline drawn again on top.
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tone);
            DrawOutline(painter);
            painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
            painter.setPen(QPen(ToQColor(clBlack), 1));
            painter.setBrush(Qt::NoBrush);
            DrawOutline(painter);
        }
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
    if (const QColor tone = SkyTone(mDarkness, true); tone.alpha() > 0) {
        painter.setBrush(tone);
        DrawOutline(painter);
    }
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

QColor TShape::SkyTone(std::optional<int> darkness, bool night)
{
    // Deepening from a day sky through the twilights; the veil's opacity
    // says how much of a star's light the sky drowns: by day all of it (the
    // few stars bright enough are drawn over the veil), in civil twilight
    // most, in astronomical twilight hardly any.
    struct Tone {
        int red, green, blue, alpha;
    };
    static constexpr Tone kDay[] = {{118, 168, 226, 255}, {64, 96, 168, 175}, {28, 44, 100, 115}, {12, 18, 52, 60}};
    static constexpr Tone kNight[] = {{150, 0, 0, 255}, {110, 0, 0, 175}, {75, 0, 0, 115}, {55, 0, 0, 60}};
    if (!darkness || *darkness < 0 || *darkness > 3)
        return Qt::transparent;
    const Tone &tone = (night ? kNight : kDay)[*darkness];
    return {tone.red, tone.green, tone.blue, tone.alpha};
}

void TShape::SetDarkness(std::optional<int> darkness)
{
    if (darkness == mDarkness)
        return;
    mDarkness = darkness;
    update();
}

void TShape::SetPolygon(const QPolygonF &polygon)
{
    mPolygon = polygon;
    update();
}
