#include "KitGeometry.h"

#include "Angles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

// The inner edge of the window along a ray from the pivot: the pivot's disc,
// and below the pivot the bridge's sides.
double InnerEdge(double degrees)
{
    const double s = std::sin(sky::Radians(degrees)), c = std::cos(sky::Radians(degrees));
    if (c >= 0)
        return kPivotTabRadius;
    if (std::fabs(s) * kPivotTabRadius <= kBridgeWidth / 2)
        return std::fabs(s) < 1e-12 ? std::numeric_limits<double>::infinity()
                                    : std::max(kPivotTabRadius, kBridgeWidth / 2 / std::fabs(s));
    return kPivotTabRadius;
}

// The last angle from `open` toward `closed` where the window is open along
// the ray, by bisection.
double WindowEdge(const sky::Planisphere &planisphere, double open, double closed)
{
    for (int i = 0; i < 60; ++i) {
        const double middle = (open + closed) / 2;
        (planisphere.HorizonRadius(middle) > InnerEdge(middle) ? open : closed) = middle;
    }
    return open;
}

} // namespace

std::vector<sky::Point> WindowOutline(const sky::Planisphere &planisphere)
{
    const auto open = [&](double degrees) { return planisphere.HorizonRadius(degrees) > InnerEdge(degrees); };
    // The window is open straight up (away from the pole, where the horizon
    // lies at the star field's edge) and closed straight down, on the bridge.
    constexpr double step = 0.25;
    double right = 0, left = 0;
    while (right + step < 180 && open(right + step))
        right += step;
    right = WindowEdge(planisphere, right, right + step);
    while (left - step > -180 && open(left - step))
        left -= step;
    left = WindowEdge(planisphere, left, left - step);

    // The corners where the bridge's sides meet the pivot's disc.
    const double corner = 180 - sky::Degrees(std::asin(kBridgeWidth / 2 / kPivotTabRadius));
    std::vector<double> angles{left};
    for (double degrees = std::ceil(left / step) * step; degrees < right; degrees += step)
        if (degrees > left)
            angles.push_back(degrees);
    for (double c : {corner, -corner})
        if (c > left && c < right)
            angles.push_back(c);
    angles.push_back(right);
    std::sort(angles.begin(), angles.end());

    std::vector<sky::Point> outline;
    for (double degrees : angles)
        outline.push_back(sky::PolarPoint(planisphere.HorizonRadius(degrees), degrees));
    for (auto it = angles.rbegin(); it != angles.rend(); ++it)
        outline.push_back(sky::PolarPoint(std::min(InnerEdge(*it), planisphere.HorizonRadius(*it)), *it));
    return outline;
}

bool InsideWindow(const std::vector<sky::Point> &outline, sky::Point picture)
{
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const sky::Point &a = outline[i], &b = outline[j];
        if ((a.y > picture.y) != (b.y > picture.y) && picture.x < (b.x - a.x) * (picture.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double LocalMeanHourDegrees(const sky::Planisphere &planisphere, double hours)
{
    return sky::Wrap(180 + (planisphere.South() ? 15 : -15) * hours, 360);
}

double ClockHourDegrees(const sky::Planisphere &planisphere, double clockHours, double offsetHours, double longitude)
{
    return LocalMeanHourDegrees(planisphere, clockHours + longitude / 15 - offsetHours);
}

} // namespace chart
