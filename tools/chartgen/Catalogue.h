// The star catalogue the chart is drawn from: stars with their magnitudes,
// constellation figures and constellation names with their label places.
#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace chart {

struct Star {
    int hip;
    double rightAscension; // hours, [0, 24)
    double declination;    // degrees
    double magnitude;
};

struct SkyPosition {
    double rightAscension;
    double declination;
};

struct Constellation {
    QString id;
    QString name;
    int rank; // 1 most prominent ... 3
    SkyPosition label;
};

struct Catalogue {
    std::vector<Star> stars;
    // Each figure is a polyline of vertices joined by great-circle arcs.
    std::vector<std::vector<SkyPosition>> figures;
    std::vector<Constellation> constellations;
};

// Reads stars.6.json, constellations.lines.json and constellations.json from
// `folder`. Throws std::runtime_error naming the file that cannot be read.
Catalogue ReadCatalogue(const QString &folder);

} // namespace chart
