#include "ChartLookup.h"

#include <algorithm>
#include <cmath>

namespace sky {

ChartLookup::ChartLookup(const Planisphere &planisphere, const Catalogue &catalogue,
                         const ConstellationBoundaries &boundaries)
    : mPlanisphere(planisphere), mBoundaries(boundaries)
{
    for (const Star &star : catalogue.stars)
        if (planisphere.Charts(star))
            mStars.push_back({&star, planisphere.Project(star.rightAscension, star.declination)});
    std::stable_sort(mStars.begin(), mStars.end(),
                     [](const ChartedStar &a, const ChartedStar &b) { return a.star->magnitude < b.star->magnitude; });
}

std::optional<ChartFinding> ChartLookup::At(Point picture) const
{
    if (std::hypot(picture.x - kPivot.x, picture.y - kPivot.y) > kStarFieldRadius)
        return std::nullopt;
    const std::optional<SkyPosition> sky = mPlanisphere.SkyAt(picture);
    if (!sky)
        return std::nullopt;
    ChartFinding finding{nullptr, nullptr, *sky};
    for (const ChartedStar &charted : mStars)
        if (std::hypot(charted.picture.x - picture.x, charted.picture.y - picture.y) <= kReach) {
            finding.star = charted.star;
            finding.position = {charted.star->rightAscension, charted.star->declination};
            break;
        }
    finding.constellation = mBoundaries.At(finding.position);
    return finding;
}

const char *CompassPoint(double azimuth)
{
    static const char *const points[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    const long step = std::lround(azimuth / 22.5) % 16;
    return points[step < 0 ? step + 16 : step];
}

} // namespace sky
