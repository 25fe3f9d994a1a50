/*
 * Answers what the chart shows under a picture point. The constructor projects the charted stars
 * once and sorts them by brightness; a lookup then maps the point back to the sky, scans those
 * stars, optionally weighs a deep-sky object against the star found, and finally asks the
 * boundaries for the constellation. Deep-sky objects are projected afresh on each lookup. The
 * stars are held by pointer, so the catalogue's star vector must not change while a lookup exists.
 */
#include "ChartLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace sky {

ChartLookup::ChartLookup(const Planisphere &planisphere, const Catalogue &catalogue,
                         const ConstellationBoundaries &boundaries)
    : mPlanisphere(planisphere), mBoundaries(boundaries)
{
    for (const Star &star : catalogue.stars)
        if (planisphere.Charts(star))
            mStars.push_back({&star, planisphere.Project(star.rightAscension, star.declination)});
    // At takes the first star within reach, so this order makes that the brightest; stars of equal
    // magnitude keep their catalogue order.
    std::stable_sort(mStars.begin(), mStars.end(),
                     [](const ChartedStar &a, const ChartedStar &b) { return a.star->magnitude < b.star->magnitude; });
}

std::optional<ChartFinding> ChartLookup::At(Point picture, bool deepSky) const
{
    if (!OnStarField(picture))
        return std::nullopt;
    const std::optional<SkyPosition> sky = mPlanisphere.SkyAt(picture);
    if (!sky)
        return std::nullopt;
    ChartFinding finding{nullptr, nullptr, nullptr, *sky};
    for (const ChartedStar &charted : mStars)
        if (std::hypot(charted.picture.x - picture.x, charted.picture.y - picture.y) <= kReach) {
            finding.star = charted.star;
            finding.position = {charted.star->rightAscension, charted.star->declination};
            break;
        }
    double objectDistance = 0;
    if (const DeepSkyObject *object = deepSky ? DeepSkyAt(picture, &objectDistance) : nullptr) {
        const Point star = finding.star
                               ? mPlanisphere.Project(finding.position.rightAscension, finding.position.declination)
                               : Point{};
        // Only a strictly nearer object displaces the star; a tie keeps the star.
        if (!finding.star || objectDistance < std::hypot(star.x - picture.x, star.y - picture.y)) {
            finding.star = nullptr;
            finding.deepSky = object;
            finding.position = {object->rightAscension, object->declination};
        }
    }
    // Asked at the star's or object's own position, so one close to a border gets its own
    // constellation even if the pointer is across it.
    finding.constellation = mBoundaries.At(finding.position);
    return finding;
}

const DeepSkyObject *ChartLookup::DeepSkyAt(Point picture, double *distance) const
{
    const DeepSkyObject *chosen = nullptr;
    double chosenDistance = 0;
    // Brightest first, as for the stars: the pointer on the Andromeda Galaxy
    // names it, not the small galaxies a pixel from its centre.
    const auto brightness = [](const DeepSkyObject &object) {
        // NaN compares false with everything; as infinity, objects without a magnitude rank last
        // and tie among themselves, leaving distance to decide.
        return std::isnan(object.magnitude) ? std::numeric_limits<double>::infinity() : object.magnitude;
    };
    for (const DeepSkyObject &object : DeepSkyObjects()) {
        if (mPlanisphere.Folded(object.declination) <= mPlanisphere.FieldLimit())
            continue;
        const Point at = mPlanisphere.Project(object.rightAscension, object.declination);
        const double away = std::hypot(at.x - picture.x, at.y - picture.y);
        // The symbol's radius as the chart draws it: half the long axis.
        const Point north =
            mPlanisphere.Project(object.rightAscension, object.declination + (object.declination > 89 ? -0.5 : 0.5));
        // The probe lies half a degree away, hence the doubling; above 89 degrees it steps south
        // so as not to pass the pole.
        const double perDegree = 2 * std::hypot(north.x - at.x, north.y - at.y);
        // Arcminutes / 120 is half the axis in degrees: 60 arcminutes at 10 pixels a degree gives
        // 5 pixels, more than kReach. Size 0 falls back to kReach.
        if (away > std::max(kReach, object.major / 120 * perDegree))
            continue;
        if (!chosen || brightness(object) < brightness(*chosen) ||
            (brightness(object) == brightness(*chosen) && away < chosenDistance)) {
            chosen = &object;
            chosenDistance = away;
        }
    }
    // Stays 0 when no object is found, so test the returned pointer first.
    if (distance)
        *distance = chosenDistance;
    return chosen;
}

const char *CompassPoint(double azimuth)
{
    static const char *const points[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // 350 degrees rounds to step 16, which wraps to 0, "N"; -45 gives -2, then 14, "NW".
    const long step = std::lround(azimuth / 22.5) % 16;
    return points[step < 0 ? step + 16 : step];
}

} // namespace sky
