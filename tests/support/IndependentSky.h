// A second way to the observer's sky, apart from the program's own: Greenwich
// mean sidereal time from the Earth rotation angle (the IAU 2006 expression,
// UT1 = UTC, TT ignored in the small polynomial), and altitude and azimuth by
// rotating the star's unit vector into the horizon frame; precession between
// any two epochs by Lieske's (1977) angles in their general form, with the
// starting epoch as a term of its own; places of date and the Sun and the
// Moon by the classic low-precision formulas.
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

// Places of date, after Meeus, Astronomical Algorithms (2nd ed., 1998), in
// the low-precision forms of its chapters 22, 23 and 25, and the
// Astronomical Almanac's low-precision formulas for the Sun and the Moon
// (section C, "Sun", and D, "Moon", precision 0.01° and 0.3° respectively).
// Angles in degrees unless named; `jd` a Julian date.
inline double Sine(double degrees)
{
    return std::sin(degrees * std::numbers::pi / 180);
}

inline double Cosine(double degrees)
{
    return std::cos(degrees * std::numbers::pi / 180);
}

inline double Wrapped(double degrees)
{
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// Nutation in longitude and obliquity, and the true obliquity (Meeus ch. 22,
// the terms good to 0.5" and 0.1").
struct Nutation {
    double longitude, obliquity, trueObliquity;
};
inline Nutation NutationOf(double jd)
{
    const double T = (jd - kJ2000) / 36525;
    const double node = 125.04452 - 1934.136261 * T, sun = 280.4665 + 36000.7698 * T, moon = 218.3165 + 481267.8813 * T;
    const double dpsi =
        (-17.20 * Sine(node) - 1.32 * Sine(2 * sun) - 0.23 * Sine(2 * moon) + 0.21 * Sine(2 * node)) / 3600;
    const double deps =
        (9.20 * Cosine(node) + 0.57 * Cosine(2 * sun) + 0.10 * Cosine(2 * moon) - 0.09 * Cosine(2 * node)) / 3600;
    const double mean = 23.0 + 26.0 / 60 + (21.448 - 46.8150 * T - 0.00059 * T * T + 0.001813 * T * T * T) / 3600;
    return {dpsi, deps, mean + deps};
}

// Greenwich apparent sidereal time, hours: mean plus the equation of the
// equinoxes.
inline double GastHours(double julianDateUt)
{
    const Nutation n = NutationOf(julianDateUt);
    return std::fmod(GmstHours(julianDateUt) + n.longitude * Cosine(n.trueObliquity) / 15 + 24, 24);
}

// The apparent place of date of a J2000 catalogue place (no proper motion):
// precession (IAU 1976), nutation (Meeus eq. 23.1) and annual aberration
// with the e-terms (Meeus eq. 23.3, Sun's longitude from ch. 25).
inline Equatorial ApparentPlace(Equatorial j2000, double jd)
{
    const Equatorial mean = Precess(j2000, kJ2000, jd);
    const double T = (jd - kJ2000) / 36525;
    const Nutation n = NutationOf(jd);
    const double a = mean.rightAscension * 15, d = mean.declination, e = n.trueObliquity;
    const double tanD = std::tan(d * std::numbers::pi / 180);
    double da = (Cosine(e) + Sine(e) * Sine(a) * tanD) * n.longitude - Cosine(a) * tanD * n.obliquity;
    double dd = Sine(e) * Cosine(a) * n.longitude + Sine(a) * n.obliquity;
    const double M = 357.52911 + 35999.05029 * T - 0.0001537 * T * T;
    const double sun = 280.46646 + 36000.76983 * T + 0.0003032 * T * T +
                       (1.914602 - 0.004817 * T - 0.000014 * T * T) * Sine(M) +
                       (0.019993 - 0.000101 * T) * Sine(2 * M) + 0.000289 * Sine(3 * M);
    const double kappa = 20.49552 / 3600, ecc = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
    const double perihelion = 102.93735 + 1.71946 * T + 0.00046 * T * T;
    da += (-kappa * (Cosine(a) * Cosine(sun) * Cosine(e) + Sine(a) * Sine(sun)) +
           ecc * kappa * (Cosine(a) * Cosine(perihelion) * Cosine(e) + Sine(a) * Sine(perihelion))) /
          Cosine(d);
    const double tilt = std::tan(e * std::numbers::pi / 180) * Cosine(d) - Sine(a) * Sine(d);
    dd += -kappa * (Cosine(sun) * Cosine(e) * tilt + Cosine(a) * Sine(d) * Sine(sun)) +
          ecc * kappa * (Cosine(perihelion) * Cosine(e) * tilt + Cosine(a) * Sine(d) * Sine(perihelion));
    return {Wrapped(a + da) / 15, d + dd};
}

// The Sun's apparent place (Astronomical Almanac, low precision, 0.01°
// from 1950 to 2050) and its distance in au.
inline Equatorial LowPrecisionSun(double jd, double *distance = nullptr)
{
    const double n = jd - kJ2000;
    const double L = 280.460 + 0.9856474 * n, g = 357.528 + 0.9856003 * n;
    const double lambda = L + 1.915 * Sine(g) + 0.020 * Sine(2 * g), epsilon = 23.439 - 0.0000004 * n;
    if (distance)
        *distance = 1.00014 - 0.01671 * Cosine(g) - 0.00014 * Cosine(2 * g);
    const double d = std::numbers::pi / 180;
    return {Wrapped(std::atan2(Cosine(epsilon) * Sine(lambda), Cosine(lambda)) / d) / 15,
            std::asin(Sine(epsilon) * Sine(lambda)) / d};
}

// The Moon's geocentric ecliptic longitude and latitude (mean equinox of
// date) and horizontal parallax (Astronomical Almanac, low precision: 0.3°,
// 0.2° and 0.003°).
struct MoonEcliptic {
    double longitude, latitude, parallax;
};
inline MoonEcliptic LowPrecisionMoon(double jd)
{
    const double T = (jd - kJ2000) / 36525;
    const double longitude = 218.32 + 481267.881 * T + 6.29 * Sine(135.0 + 477198.87 * T) -
                             1.27 * Sine(259.3 - 413335.36 * T) + 0.66 * Sine(235.7 + 890534.22 * T) +
                             0.21 * Sine(269.9 + 954397.74 * T) - 0.19 * Sine(357.5 + 35999.05 * T) -
                             0.11 * Sine(186.5 + 966404.03 * T);
    const double latitude = 5.13 * Sine(93.3 + 483202.02 * T) + 0.28 * Sine(228.2 + 960400.89 * T) -
                            0.28 * Sine(318.3 + 6003.15 * T) - 0.17 * Sine(217.6 - 407332.21 * T);
    const double parallax = 0.9508 + 0.0518 * Cosine(135.0 + 477198.87 * T) + 0.0095 * Cosine(259.3 - 413335.36 * T) +
                            0.0078 * Cosine(235.7 + 890534.22 * T) + 0.0028 * Cosine(269.9 + 954397.74 * T);
    return {Wrapped(longitude), latitude, parallax};
}

// A geocentric place moved to an observer at `latitude` and `height` metres
// where the local apparent sidereal time is `last` hours (Meeus ch. 40,
// eqs. 40.2 and 40.3, with ρ sin φ′ and ρ cos φ′ of ch. 11).
inline Equatorial Topocentric(Equatorial geocentric, double distanceAu, double last, double latitude, double height)
{
    const double d = std::numbers::pi / 180, ba = 0.99664719;
    const double u = std::atan(ba * std::tan(latitude * d));
    const double rhoSin = ba * std::sin(u) + height / 6378140 * Sine(latitude);
    const double rhoCos = std::cos(u) + height / 6378140 * Cosine(latitude);
    const double sinPi = Sine(8.794 / 3600) / distanceAu;
    const double H = (last - geocentric.rightAscension) * 15, dec = geocentric.declination;
    const double da = std::atan2(-rhoCos * sinPi * Sine(H), Cosine(dec) - rhoCos * sinPi * Cosine(H));
    const double dec2 =
        std::atan2((Sine(dec) - rhoSin * sinPi) * std::cos(da), Cosine(dec) - rhoCos * sinPi * Cosine(H));
    return {Wrapped(geocentric.rightAscension * 15 + da / d) / 15, dec2 / d};
}

} // namespace independent
