// Angles and time, named once: degrees and radians, wrapping into a period,
// and the lengths of the solar and the sidereal day.
#pragma once

#include <cmath>
#include <numbers>

namespace sky {

// Radians in a degree.
inline constexpr double kDegree = std::numbers::pi / 180;

// Seconds in a day of UT (ERFA's DAYSEC).
inline constexpr double kDaySeconds = 86400.0;
// The mean sidereal day in seconds of UT: 23 h 56 m 4.0905 s, the time the
// sky takes to turn once (Astronomical Almanac, "sidereal day"; the rate of
// the IAU 1982 sidereal time, 1.00273790935 sidereal days a day).
inline constexpr double kSiderealDaySeconds = 86164.0905;

// The obliquity of the ecliptic at J2000.0 in seconds of arc, 23°26'21.448"
// (IAU 1976; the J2000 ecliptic of the planetary theories).
inline constexpr double kObliquityJ2000Arcseconds = 84381.448;

// The Julian dates of J2000.0 (ERFA's DJ00) and of 1970-01-01 00:00 UTC.
inline constexpr double kJ2000 = 2451545.0;
inline constexpr double kUnixEpochJulianDate = 2440587.5;

inline double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

inline double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// `value` wrapped into [0, period).
inline double Wrap(double value, double period)
{
    const double wrapped = std::fmod(value, period);
    return wrapped < 0 ? wrapped + period : wrapped;
}

} // namespace sky
