/*
 * Turns an instant into sidereal time, and catalogue places into altitude and azimuth. The date
 * from JulianDate feeds GreenwichMeanSiderealTime, LocalSiderealTime adds the longitude, and the
 * result is the `lst` that HorizontalPosition takes. The lists of stars and constellations filter
 * by a StarPlacement; the overloads taking a latitude and `lst` wrap HorizontalPosition in one.
 * Their results point into the catalogue, which must outlive them.
 */
#include "Observer.h"

#include "Angles.h"
#include "Planisphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sky {

double JulianDate(std::int64_t unixMilliseconds)
{
    // Whole days and the rest apart, so that the fraction keeps its digits.
    const std::int64_t day = 86400000;
    std::int64_t days = unixMilliseconds / day, rest = unixMilliseconds % day;
    // Division truncates toward zero, so an instant before 1970 leaves a negative rest: -1 ms
    // gives day 0 and rest -1, which becomes day -1 and rest 86399999.
    if (rest < 0) {
        rest += day;
        --days;
    }
    return kUnixEpochJulianDate + double(days) + double(rest) / day;
}

double GreenwichMeanSiderealTime(double julianDate)
{
    const double T = (julianDate - kJ2000) / 36525;
    // Seconds of time, with T in Julian centuries; 876600 is the hours in one century, the whole
    // turns that Wrap takes off again.
    const double seconds = 67310.54841 + (876600.0 * 3600 + 8640184.812866) * T + 0.093104 * T * T - 6.2e-6 * T * T * T;
    return Wrap(seconds, kDaySeconds) / 3600;
}

double LocalSiderealTime(double julianDate, double longitude)
{
    // 15 degrees of longitude make an hour: 151.2 east adds 10.08 h.
    return Wrap(GreenwichMeanSiderealTime(julianDate) + longitude / 15, 24);
}

double TimeAngleOfSiderealTime(double lst)
{
    return Wrap(15 * (lst - kTopRightAscension), 360);
}

Horizontal HorizontalPosition(double rightAscensionHours, double declination, double lst, double latitude)
{
    const double hourAngle = Radians(15 * (lst - rightAscensionHours));
    const double sinAltitude = std::sin(Radians(latitude)) * std::sin(Radians(declination)) +
                               std::cos(Radians(latitude)) * std::cos(Radians(declination)) * std::cos(hourAngle);
    // Rounding can carry the sine just past 1 near the zenith, where asin would give NaN.
    const double altitude = Degrees(std::asin(std::clamp(sinAltitude, -1.0, 1.0)));
    // East part over north part; both carry the factor cos(altitude), which atan2 cancels. At
    // declination 0 and hour angle 90 degrees this gives -90, wrapped to 270: due west.
    const double azimuth =
        std::atan2(-std::cos(Radians(declination)) * std::sin(hourAngle),
                   std::sin(Radians(declination)) * std::cos(Radians(latitude)) -
                       std::cos(Radians(declination)) * std::cos(hourAngle) * std::sin(Radians(latitude)));
    return {altitude, Wrap(Degrees(azimuth), 360)};
}

std::vector<VisibleStar> StarsAboveHorizon(const Catalogue &catalogue, const StarPlacement &placement, double faintest)
{
    std::vector<VisibleStar> visible;
    for (const Star &star : catalogue.stars)
        if (star.magnitude <= faintest) {
            const Horizontal at = placement(star.rightAscension, star.declination);
            if (at.altitude > 0)
                visible.push_back({&star, at});
        }
    // Stable, so stars of equal magnitude keep the catalogue's order.
    std::stable_sort(visible.begin(), visible.end(),
                     [](const VisibleStar &a, const VisibleStar &b) { return a.star->magnitude < b.star->magnitude; });
    return visible;
}

std::vector<VisibleStar> StarsAboveHorizon(const Catalogue &catalogue, double latitude, double lst, double faintest)
{
    return StarsAboveHorizon(
        catalogue,
        [latitude, lst](double rightAscension, double declination) {
            return HorizontalPosition(rightAscension, declination, lst, latitude);
        },
        faintest);
}

std::vector<VisibleConstellation> ConstellationsAboveHorizon(const Catalogue &catalogue, const StarPlacement &placement)
{
    std::vector<VisibleConstellation> visible;
    for (const Constellation &constellation : catalogue.constellations) {
        const Horizontal at = placement(constellation.label.rightAscension, constellation.label.declination);
        if (at.altitude > 0)
            visible.push_back({&constellation, at});
    }
    return visible;
}

std::vector<VisibleConstellation> ConstellationsAboveHorizon(const Catalogue &catalogue, double latitude, double lst)
{
    return ConstellationsAboveHorizon(catalogue, [latitude, lst](double rightAscension, double declination) {
        return HorizontalPosition(rightAscension, declination, lst, latitude);
    });
}

} // namespace sky
