#include "ChartLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    if (!OnStarField(picture))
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

namespace {

// The value with `decimals` places, with a true minus sign.
std::string Number(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value));
    // No sign on what rounds to zero.
    return (value < 0 && std::strtod(text, nullptr) != 0 ? "\u2212" : "") + std::string(text);
}

std::string Degrees(double value)
{
    return Number(value, 0) + "\u00b0";
}

} // namespace

std::string DescribeFinding(const Catalogue &catalogue, const ChartFinding &finding, const Horizontal &at)
{
    const std::string constellation = finding.constellation ? finding.constellation->name : "";
    std::string text;
    if (finding.star) {
        const Star &star = *finding.star;
        const std::string designation = StarDesignation(catalogue, star);
        text = star.name.empty() ? designation : designation.empty() ? star.name : star.name + ", " + designation;
        if (text.empty())
            text = "HIP " + std::to_string(star.hip);
        if (designation.empty() && !constellation.empty())
            text += " in " + constellation;
        text += "\nmagnitude " + Number(star.magnitude, 2);
    } else {
        text = constellation + " (constellation)";
    }
    const std::string where = "alt " + Degrees(at.altitude) + ", az " +
                              Degrees(std::fmod(std::round(at.azimuth), 360)) + " " + CompassPoint(at.azimuth);
    text += "\n" + (at.altitude < 0 ? "below the horizon (" + where + ")" : where);
    return text;
}

} // namespace sky
