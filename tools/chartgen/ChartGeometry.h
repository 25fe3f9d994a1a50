// Where things stand on the chart picture and in the window: the planisphere's
// projection, its hour and date rings, and the sky window they turn under.
// Positions in the picture are edge coordinates: pixel (222, 221), the pivot
// of the turn, has its centre at (222.5, 221.5).
#pragma once

namespace chart {

struct Point {
    double x = 0;
    double y = 0;
};

// Lambert azimuthal equal-area about the north celestial pole; this scale
// makes the fixed sky window the horizon of 47 degrees north.
inline constexpr double kScale = 205.4;
inline constexpr double kLatitude = 47.0;
inline constexpr Point kPivot{222.5, 221.5};
// Right ascension at the top of the chart at Angle 0 (mean sidereal time at
// 0h UT on 1 January), and the position angle of 0h.
inline constexpr double kTopRightAscension = 6.703;
inline constexpr double kRightAscensionOffset = -100.54;
inline constexpr double kDaysPerYear = 365.2422;

// Radii of the rings around the star field.
inline constexpr double kStarFieldRadius = 190;
inline constexpr double kHourRingOuter = 200;
inline constexpr double kDateRingOuter = 220.5;
inline constexpr double kSouthernLimit = -45; // declination at the field's edge

double RadiusOfDeclination(double declination);
// Clockwise from the top of the picture at Angle 0.
double PositionAngleOfRightAscension(double hours);
// A point of the picture at `radius` from the pivot, `degrees` clockwise from the top.
Point PolarPoint(double radius, double degrees);
Point Project(double rightAscensionHours, double declination);

// The date ring: day `dayOfYear` (1 = 1 January) lies this many degrees
// clockwise from the bottom.
double DateAngle(double dayOfYear);
// The Angle that sets a date against an hour mark (hours after midnight,
// -6 for 6PM ... +6 for 6AM), in [0, 360).
double AngleForDateAndHour(double dayOfYear, double hoursAfterMidnight);
// Local sidereal time (hours, [0, 24)) shown at the top of the window.
double SiderealTimeAt(double angle);

// Where a point of the picture shows in the window's client area with the
// chart turned by `angle` degrees counter-clockwise (to within a pixel: the
// turn keeps the pivot within one pixel of its place).
Point ClientPosition(Point picture, double angle);
// Whether the sky window shows this point of the client area: the pixels
// inside the ellipse inscribed in client (160, 80)-(473, 353), its outline
// included.
bool InsideSkyWindow(Point client);

// Altitude in degrees of a star at the latitude served, at local sidereal time `lst`.
double Altitude(double rightAscensionHours, double declination, double lst);

} // namespace chart
