// A second way to the observer's sky, apart from the program's own: Greenwich
// mean sidereal time from the Earth rotation angle (the IAU 2006 expression,
// UT1 = UTC, TT ignored in the small polynomial), and altitude and azimuth by
// rotating the star's unit vector into the horizon frame; precession between
// any two epochs by Lieske's (1977) angles in their general form, with the
// starting epoch as a term of its own.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace independent {

inline double GmstHours(double julianDateUt)
{
    const double du = julianDateUt - 2451545.0, t = du / 36525;
    const double era = 360 * std::fmod(0.7790572732640 + 1.00273781191135448 * du, 1.0);
    const double arcseconds =
        0.014506 + 4612.156534 * t + 1.3915817 * t * t - 0.00000044 * t * t * t - 0.000029956 * t * t * t * t;
    double hours = std::fmod((era + arcseconds / 3600) / 15, 24);
    return hours < 0 ? hours + 24 : hours;
}

struct AltAz {
    double altitude, azimuth;
};

// lst in hours; latitude, declination in degrees; right ascension in hours.
inline AltAz Horizontal(double rightAscension, double declination, double lst, double latitude)
{
    const double d = std::numbers::pi / 180;
    const double h = (lst - rightAscension) * 15 * d, dec = declination * d;
    // The star in the equatorial frame of the meridian: x to the meridian's
    // equator point, y west, z to the pole.
    const std::array<double, 3> equatorial{std::cos(dec) * std::cos(h), std::cos(dec) * std::sin(h), std::sin(dec)};
    // Turned about y by 90 degrees - latitude: z to the zenith, x south, y west.
    const double tilt = (90 - latitude) * d;
    const double south = equatorial[0] * std::cos(tilt) - equatorial[2] * std::sin(tilt);
    const double west = equatorial[1];
    const double up = equatorial[0] * std::sin(tilt) + equatorial[2] * std::cos(tilt);
    double azimuth = std::atan2(-west, -south) / d; // from north through east
    if (azimuth < 0)
        azimuth += 360;
    return {std::asin(std::clamp(up, -1.0, 1.0)) / d, azimuth};
}

struct Equatorial {
    double rightAscension, declination; // hours, degrees
};

// A position on the mean equator and equinox of Julian date `from` referred
// to those of Julian date `to` (IAU 1976 precession).
inline Equatorial Precess(Equatorial at, double from, double to)
{
    const double d = std::numbers::pi / 180, arcsecond = d / 3600;
    const double T = (from - 2451545.0) / 36525, t = (to - from) / 36525;
    const double common = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
    const double zeta = (common * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t) * arcsecond;
    const double z = (common * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t * t * t) * arcsecond;
    const double theta =
        ((2004.3109 - 0.85330 * T - 0.000217 * T * T) * t - (0.42665 + 0.000217 * T) * t * t - 0.041833 * t * t * t) *
        arcsecond;
    const double ra = at.rightAscension * 15 * d + zeta, dec = at.declination * d;
    const double a = std::cos(dec) * std::sin(ra);
    const double b = std::cos(theta) * std::cos(dec) * std::cos(ra) - std::sin(theta) * std::sin(dec);
    const double c = std::sin(theta) * std::cos(dec) * std::cos(ra) + std::cos(theta) * std::sin(dec);
    const double hours = std::fmod((std::atan2(a, b) + z) / d / 15 + 24, 24);
    return {hours, std::asin(std::clamp(c, -1.0, 1.0)) / d};
}

// The Julian dates of the epochs B1875.0 and J2000.0.
constexpr double kB1875 = 2405889.25855, kJ2000 = 2451545.0;

} // namespace independent
