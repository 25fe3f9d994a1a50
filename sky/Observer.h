// The sky of an observer at an instant: Greenwich and local mean sidereal
// time, the chart's time angle that shows it, and where the stars stand in
// the observer's sky. Positions are J2000, with no precession.
#pragma once

#include "Catalogue.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace sky {

// The Julian date (UT) of an instant given in milliseconds since 1970-01-01
// 00:00 UTC.
double JulianDate(std::int64_t unixMilliseconds);
// Greenwich mean sidereal time in hours, [0, 24): the IAU 1982 formula
// (Aoki et al.), with UT1 taken as UTC (they differ by less than 0.9 s).
double GreenwichMeanSiderealTime(double julianDate);
// Local mean sidereal time in hours at `longitude` degrees, east positive.
double LocalSiderealTime(double julianDate, double longitude);
// The chart's time angle, [0, 360) and unrounded, that puts local sidereal
// time `lst` (hours) on the meridian: Angle 0 shows 6.703 h there.
double TimeAngleOfSiderealTime(double lst);

struct Horizontal {
    double altitude; // degrees above the horizon
    double azimuth;  // degrees from north through east, [0, 360)
};
Horizontal HorizontalPosition(double rightAscensionHours, double declination, double lst, double latitude);

// Where a point of the catalogue (a star, a constellation's name) stands,
// from its mean place: at a sidereal time, or of date at an instant.
using StarPlacement = std::function<Horizontal(double rightAscensionHours, double declination)>;

struct VisibleStar {
    const Star *star;
    Horizontal at;
};
// The stars of magnitude `faintest` or brighter above the horizon, placed
// by `placement`, brightest first.
std::vector<VisibleStar> StarsAboveHorizon(const Catalogue &catalogue, const StarPlacement &placement, double faintest);
// The same at `latitude` and local sidereal time `lst`.
std::vector<VisibleStar> StarsAboveHorizon(const Catalogue &catalogue, double latitude, double lst, double faintest);

struct VisibleConstellation {
    const Constellation *constellation;
    Horizontal at; // of its name's place on the chart, near its middle
};
// The constellations whose name's place is above the horizon, placed by
// `placement`, in the catalogue's order.
std::vector<VisibleConstellation> ConstellationsAboveHorizon(const Catalogue &catalogue,
                                                             const StarPlacement &placement);
// The same at `latitude` and local sidereal time `lst`.
std::vector<VisibleConstellation> ConstellationsAboveHorizon(const Catalogue &catalogue, double latitude, double lst);

} // namespace sky
