// The deep sky on the chart: the Milky Way as grey bands under everything,
// lighter where it is fainter, and the clusters, nebulae and galaxies by the
// symbols atlases use, at their size where they are large. Drawn on any
// painter in the chart picture's units.
#pragma once

#include "DeepSky.h"
#include "Planisphere.h"

#include <QPainter>
#include <QRectF>

#include <vector>

namespace chart {

// The grey of the paper inside the Milky Way's level 1 ... 5 on white: the
// window shows it as a glow, the paper as a shade.
QColor MilkyWayGrey(int level);

void DrawMilkyWay(QPainter &p, const sky::Planisphere &planisphere);

// An object drawn on the chart: where, and the box its symbol takes.
struct DeepSkyMark {
    const sky::DeepSkyObject *object;
    QRectF box;
};

// Draws the symbols of the objects inside the star field; the marks drawn.
std::vector<DeepSkyMark> DrawDeepSkySymbols(QPainter &p, const sky::Planisphere &planisphere);

// Whether the chart labels this object, where it finds room: the named ones
// of magnitude 6 or brighter and the bright objects beyond Messier's.
bool LabelsDeepSkyObject(const sky::DeepSkyObject &object);

} // namespace chart
