/*
 * Maps sky positions onto the chart picture, and the picture onto the window's client area.
 * Project() turns right ascension and declination into a position angle and a radius, from which
 * PolarPoint() makes a picture point; ClientPosition() turns such a point about the pivot, and
 * InsideSkyWindow() takes client points like its result. Nothing here keeps state.
 */
#include "ChartGeometry.h"

#include <cmath>
#include <numbers>

namespace chart {

namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double Wrap(double value, double period)
{
    // fmod keeps the sign of its dividend, so a negative remainder needs one more period: 6PM on 1
    // January gives -90, which becomes 270.
    const double wrapped = std::fmod(value, period);
    return wrapped < 0 ? wrapped + period : wrapped;
}

// Picture pixel (222, 221) shows at client pixel (315, 268) at Angle 0.
constexpr Point kPivotInClient{315.5, 268.5};

} // namespace

double RadiusOfDeclination(double declination)
{
    // Zero at the pole; declination -45 gives 205.4 * sin(67.5 degrees), about 189.8, which just
    // fits kStarFieldRadius.
    return kScale * std::sin(Radians(90 - declination) / 2);
}

double PositionAngleOfRightAscension(double hours)
{
    return 15 * hours + kRightAscensionOffset;
}

Point PolarPoint(double radius, double degrees)
{
    return {kPivot.x + radius * std::sin(Radians(degrees)), kPivot.y - radius * std::cos(Radians(degrees))};
}

Point Project(double rightAscensionHours, double declination)
{
    return PolarPoint(RadiusOfDeclination(declination), PositionAngleOfRightAscension(rightAscensionHours));
}

double DateAngle(double dayOfYear)
{
    return 360 * (dayOfYear - 1) / kDaysPerYear;
}

double AngleForDateAndHour(double dayOfYear, double hoursAfterMidnight)
{
    return Wrap(DateAngle(dayOfYear) + 15 * hoursAfterMidnight, 360);
}

double SiderealTimeAt(double angle)
{
    return Wrap(kTopRightAscension + angle / 15, 24);
}

Point ClientPosition(Point picture, double angle)
{
    // Counter-clockwise on the screen, where y grows downward.
    const double dx = picture.x - kPivot.x, dy = picture.y - kPivot.y;
    const double c = std::cos(Radians(angle)), s = std::sin(Radians(angle));
    // At angle 90 a point 10 above the pivot (dx 0, dy -10) lands 10 to its left.
    return {kPivotInClient.x + dx * c + dy * s, kPivotInClient.y - dx * s + dy * c};
}

bool InsideSkyWindow(Point client)
{
    // The ellipse the window draws runs through the centres of the outermost
    // pixels of its 313 x 273 box at (160, 80).
    const double u = (client.x - 316.5) / 156, v = (client.y - 216.5) / 136;
    // The half-axes 156 and 136 are (313 - 1) / 2 and (273 - 1) / 2.
    return u * u + v * v <= 1;
}

double Altitude(double rightAscensionHours, double declination, double lst)
{
    const double hourAngle = Radians(15 * (lst - rightAscensionHours));
    const double sinAltitude = std::sin(Radians(kLatitude)) * std::sin(Radians(declination)) +
                               std::cos(Radians(kLatitude)) * std::cos(Radians(declination)) * std::cos(hourAngle);
    return std::asin(sinAltitude) * 180 / std::numbers::pi;
}

} // namespace chart
