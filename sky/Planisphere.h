// Where things stand on the chart picture and in the window, for a
// planisphere of any latitude: the projection, the rings, the sky window
// (the horizon) and the turn. Positions in the picture are edge
// coordinates: pixel (222, 221), the pivot of the turn, has its centre at
// (222.5, 221.5).
//
// The chart is Lambert's azimuthal equal-area projection about the visible
// celestial pole, scaled so that the horizon's point on the meridian away
// from the pole lies where it lies at 47 degrees north. A planisphere for a
// southern latitude is the mirror image, left to right, of the northern one
// drawn for the sky with every declination negated: the south pole at the
// pivot, north at the top, right ascension running the other way round, and
// the chart turning clockwise as time goes on.
#pragma once

#include "Catalogue.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace sky {

struct Point {
    double x = 0;
    double y = 0;
};

// The latitude the program shows when no other is chosen: its chart and
// ellipse are the ones built in.
inline constexpr double kDefaultLatitude = 47.0;
inline constexpr Point kPivot{222.5, 221.5};
// Picture pixel (222, 221) shows at client pixel (315, 268) at Angle 0.
inline constexpr Point kPivotInClient{315.5, 268.5};
// Right ascension at the top of the chart at Angle 0 (mean sidereal time at
// 0h UT on 1 January), and the position angle of 0h.
inline constexpr double kTopRightAscension = 6.703;
inline constexpr double kRightAscensionOffset = -100.54;
inline constexpr double kDaysPerYear = 365.2422;

// Radii of the rings around the star field.
inline constexpr double kStarFieldRadius = 190;
inline constexpr double kHourRingOuter = 200;
inline constexpr double kDateRingOuter = 220.5;

// Whether a point of the picture lies on the star field, where the chart
// shows the stars (its edge included).
inline bool OnStarField(Point picture)
{
    return std::hypot(picture.x - kPivot.x, picture.y - kPivot.y) <= kStarFieldRadius;
}

class Planisphere
{
public:
    // `latitude` in degrees, -90 ... 90, north positive.
    explicit Planisphere(double latitude = kDefaultLatitude);

    double Latitude() const { return mLatitude; }
    bool South() const { return mLatitude < 0; }
    // K: radius = K * sin(p / 2), p the distance from the visible pole.
    double Scale() const { return mScale; }
    // The declination as the northern construction sees it: negated in the
    // south.
    double Folded(double declination) const { return South() ? -declination : declination; }
    // The folded declination at the star field's edge; stars and lines stop
    // there.
    double FieldLimit() const { return mFieldLimit; }

    double RadiusOfDeclination(double declination) const;
    // Clockwise from the top of the picture at Angle 0.
    double PositionAngleOfRightAscension(double hours) const;
    Point Project(double rightAscensionHours, double declination) const;
    // Whether a place of the sky projects onto the star field.
    bool OnStarField(double rightAscensionHours, double declination) const
    {
        return sky::OnStarField(Project(rightAscensionHours, declination));
    }
    // The inverse of Project; nothing for points beyond the projection's
    // reach (farther than Scale from the pivot).
    std::optional<SkyPosition> SkyAt(Point picture) const;
    // Whether the chart draws this star: magnitude 4.5 or brighter, inside
    // the star field.
    bool Charts(const Star &star) const;

    // The chart's own turn, counter-clockwise on the screen, for a time angle
    // (the Angle the button and slider set): the same in the north, the
    // opposite in the south, where the sky turns clockwise.
    long double TurnOfTimeAngle(long double timeAngle) const { return South() ? -timeAngle : timeAngle; }
    // Where a point of the picture shows in the client area with the chart
    // set to `timeAngle` (to within a pixel: the turn keeps the pivot within
    // one pixel of its place).
    Point ClientPosition(Point picture, double timeAngle) const;

    // The sky window: the horizon in client coordinates, a closed polygon
    // round the pivot's side, one vertex every half degree of hour angle.
    std::vector<Point> HorizonInClient() const;
    // The horizon's distance from the pivot at a position angle (degrees
    // clockwise from the top of the window, the meridian away from the pole
    // at 0): the sky window's outline in polar form, the same in both
    // hemispheres.
    double HorizonRadius(double positionAngle) const;
    // Altitude in degrees of a star at this latitude, at local sidereal time
    // `lst` (hours).
    double Altitude(double rightAscensionHours, double declination, double lst) const;

private:
    double mLatitude;
    double mScale;
    double mFieldLimit;
};

// A point of the picture at `radius` from the pivot, `degrees` clockwise from the top.
Point PolarPoint(double radius, double degrees);

// The date ring's days are a common year's: the first day of each month,
// and one past the last day of the year.
inline constexpr std::array<int, 13> kMonthStarts = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
inline constexpr int kRingDays = 365;
// The day of the ring of a date (1 = 1 January); a leap year's 29 February
// shares 1 March's.
constexpr double RingDay(int month, int dayOfMonth)
{
    return kMonthStarts[std::size_t(month - 1)] + dayOfMonth - 1;
}

// The date ring: day `dayOfYear` (1 = 1 January) lies this many degrees
// clockwise from the bottom.
double DateAngle(double dayOfYear);
// The Angle that sets a date against an hour mark (hours after midnight,
// -6 for 6PM ... +6 for 6AM), in [0, 360).
double AngleForDateAndHour(double dayOfYear, double hoursAfterMidnight);
// Back: the day of the year (1 = 1 January, to 366.24) whose span of the
// date ring stands against an hour mark at time angle `angle`.
double DayOfYearAtHour(double angle, double hoursAfterMidnight);
// Local sidereal time (hours, [0, 24)) shown on the meridian at time angle
// `angle`.
double SiderealTimeAt(double angle);

// Whether the default sky window, the ellipse inscribed in client
// (160, 80)-(473, 353), shows this point of the client area, its outline
// included.
bool InsideSkyWindow(Point client);

} // namespace sky
