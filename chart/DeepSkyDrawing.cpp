/*
 * Draws the Milky Way and the deep-sky symbols in chart units on a painter the caller has set up,
 * and decides which objects deserve a label. The bands are meant to go down first, under the grid
 * and figures, and the symbols later. Drawing the symbols also yields a mark for each, which the
 * caller uses to keep names off them and to place their labels. Both drawing functions restore the
 * painter's state when they finish.
 */
#include "DeepSkyDrawing.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace chart {

namespace {

// The smallest symbol, a radius in chart pixels: a dot-sized object still
// shows its kind.
constexpr double kSmallest = 2.0;
const QColor kSymbols(60, 60, 60);

QPointF Projected(const sky::Planisphere &planisphere, double rightAscension, double declination)
{
    const sky::Point point = planisphere.Project(rightAscension, declination);
    return {point.x, point.y};
}

} // namespace

// Level 1 gives 239 and level 5 gives 195.
QColor MilkyWayGrey(int level)
{
    // Even steps from the paper's white; the brightest level stays lighter
    // than the grid's lines (185), so that they show across it.
    const int grey = 250 - 11 * level;
    return {grey, grey, grey};
}

void DrawMilkyWay(QPainter &p, const sky::Planisphere &planisphere)
{
    std::array<QPainterPath, sky::kMilkyWayLevels> levels;
    // With the odd-even rule an outline lying inside another of the same level cuts a hole in it,
    // which works only because all outlines of a level share one path.
    for (QPainterPath &path : levels)
        path.setFillRule(Qt::OddEvenFill);
    for (const sky::MilkyWayOutline &outline : sky::MilkyWay()) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(outline.vertices.size()));
        for (const sky::SkyPosition &vertex : outline.vertices)
            polygon << Projected(planisphere, vertex.rightAscension, vertex.declination);
        levels[std::size_t(outline.level - 1)].addPolygon(polygon);
    }
    p.save();
    p.setPen(Qt::NoPen);
    // Levels are filled from faint to bright, so that a darker inner band covers the lighter one
    // around it.
    for (int level = 1; level <= sky::kMilkyWayLevels; ++level)
        p.fillPath(levels[std::size_t(level - 1)], MilkyWayGrey(level));
    p.restore();
}

std::vector<DeepSkyMark> DrawDeepSkySymbols(QPainter &p, const sky::Planisphere &planisphere)
{
    std::vector<DeepSkyMark> marks;
    p.save();
    p.setBrush(Qt::NoBrush);
    for (const sky::DeepSkyObject &object : sky::DeepSkyObjects()) {
        if (planisphere.Folded(object.declination) <= planisphere.FieldLimit())
            continue;
        const QPointF at = Projected(planisphere, object.rightAscension, object.declination);
        // Chart pixels per degree here, along the hour circle and the
        // parallel, and the parallel's direction for a galaxy's long axis.
        const QPointF north =
            Projected(planisphere, object.rightAscension, object.declination + (object.declination > 89 ? -0.5 : 0.5)) -
            at;
        // Half a degree along the parallel, turned into hours and widened by 1 / cos of the
        // declination: at 60 degrees that is 0.067 hours. Only the direction of this step is used.
        const QPointF east =
            Projected(planisphere, object.rightAscension + 0.5 / 15 / std::cos(object.declination * M_PI / 180),
                      object.declination) -
            at;
        // The step north was half a degree, hence the doubling. Only its length counts, so
        // stepping backwards near the pole makes no difference.
        const double perDegree = 2 * std::hypot(north.x(), north.y());
        // Dividing by 120 turns a full width in arcminutes into a half width in degrees: 60
        // becomes half a degree.
        const double major = std::max(kSmallest, object.major / 120 * perDegree);
        // The ratio is applied to the radius after its lower limit, so a tiny galaxy keeps its
        // shape until the minor radius reaches 1. An object without a size counts as round, which
        // also avoids dividing by zero.
        const double minor = std::max(kSmallest / 2, major * (object.major > 0 ? object.minor / object.major : 1));
        p.setPen(QPen(kSymbols, 0.6));
        switch (object.type) {
        case sky::DeepSkyType::OpenCluster:
        case sky::DeepSkyType::Other: {
            QPen dotted(kSymbols, 0.6, Qt::CustomDashLine, Qt::FlatCap);
            // Dash lengths are in pen widths, so each dash and gap is 0.96 chart units.
            dotted.setDashPattern({1.6, 1.6});
            p.setPen(dotted);
            p.drawEllipse(at, major, major);
            break;
        }
        case sky::DeepSkyType::GlobularCluster:
            p.drawEllipse(at, major, major);
            p.drawLine(at - QPointF(major, 0), at + QPointF(major, 0));
            p.drawLine(at - QPointF(0, major), at + QPointF(0, major));
            break;
        case sky::DeepSkyType::Nebula:
            p.drawRect(QRectF(at - QPointF(major, major), QSizeF(2 * major, 2 * major)));
            break;
        case sky::DeepSkyType::PlanetaryNebula:
            p.drawEllipse(at, major * 0.6, major * 0.6);
            for (const QPointF &ray : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
                p.drawLine(at + ray * major * 0.6, at + ray * major * 1.2);
            break;
        case sky::DeepSkyType::Galaxy:
            p.save();
            p.translate(at);
            p.rotate(std::atan2(east.y(), east.x()) * 180 / M_PI);
            p.drawEllipse(QPointF(0, 0), major, minor);
            p.restore();
            break;
        }
        // The mark points at the object instead of copying it, so the list of objects must outlive
        // the marks.
        marks.push_back({&object, QRectF(at - QPointF(major, major), QSizeF(2 * major, 2 * major))});
    }
    p.restore();
    return marks;
}

bool LabelsDeepSkyObject(const sky::DeepSkyObject &object)
{
    const bool messier = object.label[0] == 'M' && std::isdigit(static_cast<unsigned char>(object.label[1]));
    // A label that starts with M but has no digit next is not taken for a Messier number and is
    // always allowed.
    return !messier || (*object.name && object.magnitude <= 6);
}

} // namespace chart
