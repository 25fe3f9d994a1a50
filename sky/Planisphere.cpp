#include "Planisphere.h"

#include "Angles.h"
#include "Observer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace sky {

namespace {

// The built-in chart's scale and field edge, which every other latitude's
// formula gives to within a hundredth of a pixel.
constexpr double kDefaultScale = 205.4;
constexpr double kDefaultFieldLimit = -45;
// The horizon's distance from the pivot on the meridian away from the pole.
constexpr double kHorizonReach = 188.37;

double ScaleOf(double latitude)
{
    if (latitude == kDefaultLatitude)
        return kDefaultScale;
    return kHorizonReach / std::sin(Radians(180 - std::fabs(latitude)) / 2);
}

double FieldLimitOf(double latitude, double scale)
{
    if (latitude == kDefaultLatitude)
        return kDefaultFieldLimit;
    const double edge = 2 * Degrees(std::asin(std::min(1.0, kStarFieldRadius / scale)));
    return 90 - edge;
}

} // namespace

Planisphere::Planisphere(double latitude)
    : mLatitude(latitude), mScale(ScaleOf(latitude)), mFieldLimit(FieldLimitOf(latitude, mScale))
{
    assert(latitude >= -90 && latitude <= 90);
}

double Planisphere::RadiusOfDeclination(double declination) const
{
    return mScale * std::sin(Radians(90 - Folded(declination)) / 2);
}

double Planisphere::PositionAngleOfRightAscension(double hours) const
{
    const double north = 15 * hours + kRightAscensionOffset;
    return South() ? -north : north;
}

Point Planisphere::Project(double rightAscensionHours, double declination) const
{
    return PolarPoint(RadiusOfDeclination(declination), PositionAngleOfRightAscension(rightAscensionHours));
}

std::optional<SkyPosition> Planisphere::SkyAt(Point picture) const
{
    const double dx = picture.x - kPivot.x, dy = picture.y - kPivot.y;
    const double reach = std::hypot(dx, dy) / mScale;
    if (reach > 1)
        return std::nullopt;
    const double folded = 90 - 2 * Degrees(std::asin(reach));
    // Clockwise from the top; the south runs the other way round.
    const double positionAngle = Degrees(std::atan2(dx, -dy));
    const double north = South() ? -positionAngle : positionAngle;
    return SkyPosition{Wrap((north - kRightAscensionOffset) / 15, 24), Folded(folded)};
}

bool Planisphere::Charts(const Star &star) const
{
    return star.magnitude <= 4.5 && Folded(star.declination) > mFieldLimit;
}

Point Planisphere::ClientPosition(Point picture, double timeAngle) const
{
    // Counter-clockwise on the screen, where y grows downward.
    const double turn = TurnOfTimeAngle(timeAngle);
    const double dx = picture.x - kPivot.x, dy = picture.y - kPivot.y;
    const double c = std::cos(Radians(turn)), s = std::sin(Radians(turn));
    return {kPivotInClient.x + dx * c + dy * s, kPivotInClient.y - dx * s + dy * c};
}

std::vector<Point> Planisphere::HorizonInClient() const
{
    // For hour angle H (west positive) the horizon lies at the folded
    // declination atan(-cos H / tan |latitude|), at position angle -H from
    // the meridian, which points straight up; +H in the mirrored south.
    std::vector<Point> horizon;
    for (int step = -360; step < 360; ++step) {
        const double hourAngle = step / 2.0;
        const double radius = HorizonRadius(hourAngle);
        const double at = South() ? hourAngle : -hourAngle;
        horizon.push_back(
            {kPivotInClient.x + radius * std::sin(Radians(at)), kPivotInClient.y - radius * std::cos(Radians(at))});
    }
    return horizon;
}

double Planisphere::HorizonRadius(double positionAngle) const
{
    // The position angle is -H in the north and +H in the south, and the
    // horizon's declination depends on cos H alone.
    const double tanLatitude = std::tan(Radians(std::fabs(mLatitude)));
    const double folded = Degrees(std::atan2(-std::cos(Radians(positionAngle)), tanLatitude));
    return mScale * std::sin(Radians(90 - folded) / 2);
}

double Planisphere::Altitude(double rightAscensionHours, double declination, double lst) const
{
    return HorizontalPosition(rightAscensionHours, declination, lst, mLatitude).altitude;
}

Point PolarPoint(double radius, double degrees)
{
    return {kPivot.x + radius * std::sin(Radians(degrees)), kPivot.y - radius * std::cos(Radians(degrees))};
}

double DateAngle(double dayOfYear)
{
    return 360 * (dayOfYear - 1) / kDaysPerYear;
}

double AngleForDateAndHour(double dayOfYear, double hoursAfterMidnight)
{
    return Wrap(DateAngle(dayOfYear) + 15 * hoursAfterMidnight, 360);
}

double DayOfYearAtHour(double angle, double hoursAfterMidnight)
{
    return 1 + Wrap(angle - 15 * hoursAfterMidnight, 360) * kDaysPerYear / 360;
}

double SiderealTimeAt(double angle)
{
    return Wrap(kTopRightAscension + angle / 15, 24);
}

bool InsideSkyWindow(Point client)
{
    // The ellipse the window draws runs through the centres of the outermost
    // pixels of its 313 x 273 box at (160, 80).
    const double u = (client.x - 316.5) / 156, v = (client.y - 216.5) / 136;
    return u * u + v * v <= 1;
}

} // namespace sky
