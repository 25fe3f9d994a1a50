// The sky window: an ellipse, or the horizon of another latitude as a
// polygon, that recolours what lies under it as a night sky. Each pixel
// inside becomes aqua AND NOT the pixel, so white paper turns black and black
// ink aqua; the outline is black AND NOT anything, black. In night colours
// it brightens the red chart under it instead, lights its black paper to the
// dim red of a night sky and outlines the horizon in the ink's red. With a
// moment set, the sky inside takes the tone of the Sun's altitude: a day
// sky, the three twilights, or the night's black (dim red by night).
#pragma once

#include "GraphicControl.h"

#include <QPainter>
#include <QPolygonF>

#include <optional>

class TShape : public TGraphicControl
{
    Q_OBJECT

public:
    TShape() = default;

    // The outline in the control's own coordinates; none gives the ellipse
    // inscribed in the control.
    void SetPolygon(const QPolygonF &polygon);
    const QPolygonF &Polygon() const { return mPolygon; }
    // How dark the sky is, as TNight::DarknessAt tells it: 0 day, 1 civil,
    // 2 nautical, 3 astronomical twilight, 4 night; none (no moment set)
    // leaves the night sky. Repaints only when the band changes.
    void SetDarkness(std::optional<int> darkness);
    std::optional<int> Darkness() const { return mDarkness; }
    // The veil laid over the sky for a darkness, by day or by night
    // colours; transparent at night and with none.
    static QColor SkyTone(std::optional<int> darkness, bool night);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawOutline(QPainter &painter) const;

    QPolygonF mPolygon;
    std::optional<int> mDarkness;
};
