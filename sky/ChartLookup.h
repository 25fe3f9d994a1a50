// What the chart shows at a point of its picture (the window maps the
// pointer back through the turn to it): through the projection to the sky,
// the brightest star the chart draws near it, else the constellation there.
#pragma once

#include "Boundaries.h"
#include "Catalogue.h"
#include "DeepSky.h"
#include "Observer.h"
#include "Planisphere.h"

#include <optional>
#include <string>
#include <vector>

namespace sky {

struct ChartFinding {
    const Star *star = nullptr; // null: empty sky
    const Constellation *constellation = nullptr;
    // The deep-sky object there, when the chart shows them (star null).
    const DeepSkyObject *deepSky = nullptr;
    SkyPosition position{}; // the star's or object's, else the point's
};

class ChartLookup
{
public:
    // How near, in pixels, the pointer must be to a star's centre to name it.
    static constexpr double kReach = 4;

    // Keeps references to the catalogue and boundaries, which must outlive it.
    ChartLookup(const Planisphere &planisphere, const Catalogue &catalogue, const ConstellationBoundaries &boundaries);

    // What shows at a point of the picture; nothing off the star field.
    // With `deepSky` (the chart draws them) a deep-sky object there is
    // named instead of the star when its centre is the nearer.
    std::optional<ChartFinding> At(Point picture, bool deepSky = false) const;
    // The deep-sky object drawn at a point of the picture: of those whose
    // symbol covers it, or within kReach of whose centre it lies, the
    // brightest (the nearest of equals, those with no magnitude last); null
    // where none is. `distance` gets its centre's distance.
    const DeepSkyObject *DeepSkyAt(Point picture, double *distance = nullptr) const;

private:
    struct ChartedStar {
        const Star *star;
        Point picture;
    };
    Planisphere mPlanisphere;
    const ConstellationBoundaries &mBoundaries;
    std::vector<ChartedStar> mStars; // brightest first
};

// "N", "NNE", ... "NNW": the nearest of the sixteen compass points.
const char *CompassPoint(double azimuth);

} // namespace sky
