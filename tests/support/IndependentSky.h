// A second way to the observer's sky, apart from the program's own: Greenwich
// mean sidereal time from the Earth rotation angle (the IAU 2006 expression,
// UT1 = UTC, TT ignored in the small polynomial), and altitude and azimuth by
// rotating the star's unit vector into the horizon frame.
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

} // namespace independent
