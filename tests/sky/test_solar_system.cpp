// The sky of date against published worked examples (Meeus, Astronomical
// Algorithms, 2nd ed., 1998) and against a second computation of its own
// (tests/support/IndependentSky.h: Meeus' low-precision nutation and
// aberration, Lieske's precession, the Astronomical Almanac's low-precision
// Sun and Moon, Meeus' parallax), over 1900-2100.
#include "SolarSystem.h"

#include "Catalogue.h"
#include "support/IndependentSky.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace {

using sky::Body;

double Hms(double hours, double minutes, double seconds)
{
    return hours + minutes / 60 + seconds / 3600;
}

double Dms(int sign, double degrees, double minutes, double seconds)
{
    return sign * (degrees + minutes / 60 + seconds / 3600);
}

// The angle between two places (hours, degrees), in arcseconds.
double ArcsecondsApart(double ra1, double dec1, double ra2, double dec2)
{
    using independent::Cosine, independent::Sine;
    const double dra = (ra1 - ra2) * 15;
    const double a = Sine((dec1 - dec2) / 2), b = Sine(dra / 2);
    const double h = a * a + Cosine(dec1) * Cosine(dec2) * b * b;
    return 2 * std::asin(std::sqrt(std::min(1.0, h))) * 180 / std::numbers::pi * 3600;
}

double ArcsecondsApart(const sky::Equatorial &a, const independent::Equatorial &b)
{
    return ArcsecondsApart(a.rightAscension, a.declination, b.rightAscension, b.declination);
}

// Degrees between two horizontal places, as arcseconds.
double ArcsecondsApart(const sky::Horizontal &a, const independent::AltAz &b)
{
    return ArcsecondsApart(a.azimuth / 15, a.altitude, b.azimuth / 15, b.altitude);
}

// Julian dates (UT) of 0h on 1 January of a year, for spreading instants
// over 1900-2100 (Meeus eq. 7.1 for the Gregorian calendar).
double JanuaryFirst(int year)
{
    const int y = year - 1, a = y / 100, b = 2 - a + a / 4;
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * 14) + 1 + b - 1524.5;
}

struct Site {
    const char *name;
    sky::Site site;
};
const Site kSites[] = {{"Berlin", {52.52, 13.405, 34}},       {"Quito", {-0.22, -78.51, 2850}},
                       {"Sydney", {-33.87, 151.21, 58}},      {"McMurdo", {-77.85, 166.67, 10}},
                       {"Tromsø", {69.65, 18.96, 0}},         {"Honolulu", {21.31, -157.86, 5}},
                       {"Mauna Kea", {19.82, -155.47, 4205}}, {"Ushuaia", {-54.80, -68.30, 20}}};

// Meeus' worked examples, geocentric apparent places of date at 0h TD: the
// Sun (ex. 25.b, from the full VSOP87: 13h13m30.749s, -7°47'01.74"), the
// Moon (ex. 47.a: 134.688470°, +13.768368°), Venus (ex. 33.a, full VSOP87:
// 21h04m41.454s, -18°53'16.84"). ERFA's series are other truncations of
// the same theories: an arcsecond apart at most.
TEST(SolarSystemAccuracy, MeeusWorkedExamplesGeocentric)
{
    struct Case {
        const char *example;
        Body body;
        double julianDateTT;
        double rightAscension, declination;
    };
    const Case cases[] = {
        {"25.b Sun 1992 Oct 13.0 TD", Body::Sun, 2448908.5, Hms(13, 13, 30.749), Dms(-1, 7, 47, 1.74)},
        {"47.a Moon 1992 Apr 12.0 TD", Body::Moon, 2448724.5, 134.688470 / 15, 13.768368},
        {"33.a Venus 1992 Dec 20.0 TD", Body::Venus, 2448976.5, Hms(21, 4, 41.454), Dms(-1, 18, 53, 16.84)},
    };
    for (const Case &c : cases) {
        const sky::BodyPlace place = sky::SkyOfDate::Geocentric(c.julianDateTT).Of(c.body);
        EXPECT_LT(
            ArcsecondsApart(place.ofDate.rightAscension, place.ofDate.declination, c.rightAscension, c.declination),
            1.0)
            << c.example << ": " << place.ofDate.rightAscension << " h " << place.ofDate.declination << "°";
    }
}

// Meeus ex. 47.a: the Moon 368409.7 km away (ERFA's moon98 gives 34 km more:
// a third of an arcsecond of parallax); ex. 48.a: its illuminated fraction
// 0.6786 and the bright limb's position angle 285.0°.
TEST(SolarSystemAccuracy, MeeusMoonDistancePhaseAndBrightLimb)
{
    const sky::BodyPlace moon = sky::SkyOfDate::Geocentric(2448724.5).Of(Body::Moon);
    EXPECT_NEAR(moon.distance * 149597870.7, 368409.7, 50);
    EXPECT_NEAR(moon.illuminated, 0.6786, 0.0005);
    EXPECT_NEAR(moon.brightLimb, 285.0, 0.1);
}

// Meeus ex. 12.a: apparent sidereal time at Greenwich, 1987 April 10 0h UT,
// 13h10m46.1351s; ex. 12.b: mean sidereal time at 19h21m00s UT that day,
// 8h34m57.0896s, less the equation of the equinoxes of ex. 12.a, -0.2317 s.
// And one hour of longitude is one hour of local sidereal time.
TEST(SolarSystemAccuracy, MeeusSiderealTime)
{
    const double tolerance = 0.01 / 3600;
    EXPECT_NEAR(sky::SkyOfDate(2446895.5, {0, 0}).LocalSiderealTime(), Hms(13, 10, 46.1351), tolerance);
    EXPECT_NEAR(sky::SkyOfDate(2446895.5 + Hms(19, 21, 0) / 24, {0, 0}).LocalSiderealTime(),
                Hms(8, 34, 57.0896 - 0.2317), tolerance);
    EXPECT_NEAR(sky::SkyOfDate(2446895.5, {40, -15}).LocalSiderealTime(), Hms(12, 10, 46.1351), tolerance);
}

// Meeus ex. 15.a: Venus at Boston (42°20' N, 71°05' W), 1988 March 20:
// rises at 12h25m26s UT (m1 = 0.51766), transits at 19h40m30s (m0 =
// 0.81980) and sets at 2h54m40s (m2 = 0.12130), by the book's interpolation
// of its apparent places: within 10 seconds.
TEST(SolarSystemAccuracy, MeeusVenusRiseTransitSetAtBoston)
{
    const double day = 2447240.5;
    const sky::DayEvents events = sky::BodyEvents(Body::Venus, {Dms(1, 42, 20, 0), Dms(-1, 71, 5, 0)}, day, day + 1);
    ASSERT_TRUE(events.rise && events.transit && events.set);
    const double second = 1.0 / 86400;
    EXPECT_NEAR(*events.rise, day + 0.51766, 10 * second);
    EXPECT_NEAR(*events.transit, day + 0.81980, 10 * second);
    EXPECT_NEAR(*events.set, day + 0.12130, 10 * second);
    EXPECT_FALSE(events.alwaysUp || events.neverUp);
}

// The Sun every 37 days from 1900 to 2100 against the Astronomical Almanac's
// low-precision formula (0.01°), the Moon against its low-precision series
// (longitude 0.3°, latitude 0.2°, horizontal parallax 0.003°): geocentric.
TEST(SolarSystemAccuracy, SunAndMoonAgainstTheLowPrecisionFormulas1900To2100)
{
    // The worst in 1950-2050, where the formulas' precision is stated, and in
    // 1900-2100.
    struct Worst {
        double sun = 0, longitude = 0, latitude = 0, parallax = 0;
    } worst[2];
    for (double jd = JanuaryFirst(1900); jd < JanuaryFirst(2101); jd += 37.1) {
        const sky::SkyOfDate geocentric = sky::SkyOfDate::Geocentric(jd);
        const sky::BodyPlace sun = geocentric.Of(Body::Sun);
        double distance;
        const independent::Equatorial low = independent::LowPrecisionSun(jd, &distance);
        // Each coordinate, as the formula's precision is stated.
        const double sunApart =
            std::max(std::abs(sun.ofDate.declination - low.declination),
                     std::abs(std::remainder(sun.ofDate.rightAscension - low.rightAscension, 24.0)) * 15 *
                         independent::Cosine(low.declination));
        EXPECT_NEAR(sun.distance, distance, 0.0002);

        const sky::BodyPlace moon = geocentric.Of(Body::Moon);
        const independent::MoonEcliptic series = independent::LowPrecisionMoon(jd);
        // Our apparent place to ecliptic coordinates of date.
        using independent::Cosine, independent::Sine;
        const double e = independent::NutationOf(jd).trueObliquity, a = moon.ofDate.rightAscension * 15,
                     d = moon.ofDate.declination;
        const double longitude =
            std::atan2(Sine(a) * Cosine(e) + std::tan(d * std::numbers::pi / 180) * Sine(e), Cosine(a)) * 180 /
            std::numbers::pi;
        const double latitude = std::asin(Sine(d) * Cosine(e) - Cosine(d) * Sine(e) * Sine(a)) * 180 / std::numbers::pi;
        const double parallax = std::asin(6378.14 / (moon.distance * 149597870.7)) * 180 / std::numbers::pi;
        const bool stated = jd >= JanuaryFirst(1950) && jd < JanuaryFirst(2051);
        for (Worst &w : stated ? std::span(worst, 2) : std::span(worst + 1, 1)) {
            w.sun = std::max(w.sun, sunApart);
            w.longitude = std::max(w.longitude, std::abs(std::remainder(longitude - series.longitude, 360.0)));
            w.latitude = std::max(w.latitude, std::abs(latitude - series.latitude));
            w.parallax = std::max(w.parallax, std::abs(parallax - series.parallax));
        }
    }
    for (const Worst &w : worst)
        std::printf("low-precision formulas, worst in %s: Sun %.4f°, Moon longitude %.3f° latitude %.3f° parallax "
                    "%.4f°\n",
                    &w == worst ? "1950-2050" : "1900-2100", w.sun, w.longitude, w.latitude, w.parallax);
    // The Moon's series stops at terms of 0.1°: the ones left out (0.06°,
    // 0.06°, 0.05°, 0.05°, 0.04° ... in longitude, Meeus table 47.A) can add
    // a tenth to the stated 0.3° and 0.003°.
    // The Sun's formula leaves out nutation (up to 0.005° in longitude),
    // which our apparent place has.
    EXPECT_LT(worst[0].sun, 0.015);
    EXPECT_LT(worst[0].longitude, 0.4);
    EXPECT_LT(worst[0].latitude, 0.2);
    EXPECT_LT(worst[0].parallax, 0.0035);
    // Outside those years the Sun's formula drifts (its mean motions are
    // truncated): to 0.02°.
    EXPECT_LT(worst[1].sun, 0.02);
    EXPECT_LT(worst[1].longitude, 0.4);
    EXPECT_LT(worst[1].latitude, 0.2);
    EXPECT_LT(worst[1].parallax, 0.0035);
}

// Every body from eight places (sea level to 4205 m, 78° S to 70° N) at
// instants over 1900-2100: the topocentric place is the geocentric one moved
// by Meeus' parallax (ch. 40), to within the diurnal aberration (0.3"), and
// the altitude and azimuth are those of that place at the independent
// apparent sidereal time.
TEST(SolarSystemAccuracy, TopocentricPlacesAndHorizon1900To2100)
{
    double worstPlace = 0, worstHorizon = 0;
    int instant = 0;
    for (double jd = JanuaryFirst(1900) + 0.3; jd < JanuaryFirst(2101); jd += 1461.37) {
        for (const Site &where : kSites) {
            const double utc = jd + 0.137 * (instant++ % 7);
            const sky::SkyOfDate sky(utc, where.site);
            const sky::SkyOfDate geocentric = sky::SkyOfDate::Geocentric(sky.TerrestrialTime());
            const double last = independent::GastHours(utc) + where.site.longitude / 15;
            for (const Body body : sky::kBodies) {
                const sky::BodyPlace topocentric = sky.Of(body), centre = geocentric.Of(body);
                const independent::Equatorial moved =
                    independent::Topocentric({centre.ofDate.rightAscension, centre.ofDate.declination}, centre.distance,
                                             last, where.site.latitude, where.site.height);
                const double place = ArcsecondsApart(topocentric.ofDate, moved);
                const double horizon =
                    ArcsecondsApart(topocentric.at, independent::Horizontal(moved.rightAscension, moved.declination,
                                                                            last, where.site.latitude));
                worstPlace = std::max(worstPlace, place);
                worstHorizon = std::max(worstHorizon, horizon);
                EXPECT_LT(place, 1.0) << where.name << " " << sky::BodyName(body) << " " << utc;
                EXPECT_LT(horizon, 1.5) << where.name << " " << sky::BodyName(body) << " " << utc;
            }
        }
    }
    std::printf("topocentric places, worst: %.2f\" in place, %.2f\" in altitude and azimuth\n", worstPlace,
                worstHorizon);
}

// The planets by Keplerian elements and their rates: Standish, "Keplerian
// Elements for Approximate Positions of the Major Planets" (JPL, table 1,
// for 1800-2050), J2000 ecliptic: a (au), e, I, L, long. of perihelion,
// node (degrees), each with its rate a century.
struct Elements {
    double a, da, e, de, I, dI, L, dL, perihelion, dPerihelion, node, dNode;
};
constexpr Elements kStandish[] = {
    {0.38709927, 0.00000037, 0.20563593, 0.00001906, 7.00497902, -0.00594749, 252.25032350, 149472.67411175,
     77.45779628, 0.16047689, 48.33076593, -0.12534081},
    {0.72333566, 0.00000390, 0.00677672, -0.00004107, 3.39467605, -0.00078890, 181.97909950, 58517.81538729,
     131.60246718, 0.00268329, 76.67984255, -0.27769418},
    {1.00000261, 0.00000562, 0.01671123, -0.00004392, -0.00001531, -0.01294668, 100.46457166, 35999.37244981,
     102.93768193, 0.32327364, 0.0, 0.0},
    {1.52371034, 0.00001847, 0.09339410, 0.00007882, 1.84969142, -0.00813131, -4.55343205, 19140.30268499, -23.94362959,
     0.44441088, 49.55953891, -0.29257343},
    {5.20288700, -0.00011607, 0.04838624, -0.00013253, 1.30439695, -0.00183714, 34.39644051, 3034.74612775, 14.72847983,
     0.21252668, 100.47390909, 0.20469106},
    {9.53667594, -0.00125060, 0.05386179, -0.00050991, 2.48599187, 0.00193609, 49.95424423, 1222.49362201, 92.59887831,
     -0.41897216, 113.66242448, -0.28867794},
    {19.18916464, -0.00196176, 0.04725744, -0.00004397, 0.77263783, -0.00242939, 313.23810451, 428.48202785,
     170.95427630, 0.40805281, 74.01692503, 0.04240589},
    {30.06992276, 0.00026291, 0.00859048, 0.00005105, 1.77004347, 0.00035372, -55.12002969, 218.45945325, 44.96476227,
     -0.32241464, 131.78422574, -0.00508664},
};

// Heliocentric J2000 equatorial place (au) of Standish's body `index`
// (0 Mercury, 2 the Earth-Moon barycentre) at TT Julian date `jd`.
std::array<double, 3> KeplerPlace(int index, double jd)
{
    using independent::Cosine, independent::Sine;
    const Elements &k = kStandish[index];
    const double T = (jd - 2451545.0) / 36525;
    const double a = k.a + k.da * T, e = k.e + k.de * T, I = k.I + k.dI * T, L = k.L + k.dL * T;
    const double perihelion = k.perihelion + k.dPerihelion * T, node = k.node + k.dNode * T;
    const double w = perihelion - node, M = std::remainder(L - perihelion, 360.0) * std::numbers::pi / 180;
    double E = M + e * std::sin(M);
    for (int i = 0; i < 30; ++i)
        E -= (E - e * std::sin(E) - M) / (1 - e * std::cos(E));
    const double x1 = a * (std::cos(E) - e), y1 = a * std::sqrt(1 - e * e) * std::sin(E);
    const double x = (Cosine(w) * Cosine(node) - Sine(w) * Sine(node) * Cosine(I)) * x1 +
                     (-Sine(w) * Cosine(node) - Cosine(w) * Sine(node) * Cosine(I)) * y1;
    const double y = (Cosine(w) * Sine(node) + Sine(w) * Cosine(node) * Cosine(I)) * x1 +
                     (-Sine(w) * Sine(node) + Cosine(w) * Cosine(node) * Cosine(I)) * y1;
    const double z = Sine(w) * Sine(I) * x1 + Cosine(w) * Sine(I) * y1;
    const double obliquity = 23.43928;
    return {x, y * Cosine(obliquity) - z * Sine(obliquity), y * Sine(obliquity) + z * Cosine(obliquity)};
}

// Mercury to Neptune every 97 days over 1900-2050, the astrometric J2000
// place from the Earth's centre (light time applied) against Standish's
// elements: within the elements' own errors, which are arcminutes (the most
// for Jupiter and Saturn, whose mutual perturbations they leave out), grown
// near opposition by the planet's nearness. A planet taken for another, or
// the Earth-Moon barycentre for Mars, is degrees off.
TEST(SolarSystemAccuracy, PlanetsAgainstKeplerianElements1900To2050)
{
    const Body planets[] = {Body::Mercury, Body::Venus,  Body::Mars,   Body::Jupiter,
                            Body::Saturn,  Body::Uranus, Body::Neptune};
    const int index[] = {0, 1, 3, 4, 5, 6, 7};
    double worst[7] = {};
    for (double jd = JanuaryFirst(1900); jd < JanuaryFirst(2050); jd += 97.3) {
        const sky::SkyOfDate geocentric = sky::SkyOfDate::Geocentric(jd);
        const std::array<double, 3> earth = KeplerPlace(2, jd);
        for (int p = 0; p < 7; ++p) {
            std::array<double, 3> from{};
            double tau = 0;
            for (int pass = 0; pass < 3; ++pass) {
                const std::array<double, 3> planet = KeplerPlace(index[p], jd - tau);
                for (int k = 0; k < 3; ++k)
                    from[k] = planet[k] - earth[k];
                tau = std::hypot(from[0], from[1], from[2]) * 499.004784 / 86400;
            }
            const double ra = std::atan2(from[1], from[0]) * 12 / std::numbers::pi;
            const double dec = std::asin(from[2] / std::hypot(from[0], from[1], from[2])) * 180 / std::numbers::pi;
            const sky::BodyPlace place = geocentric.Of(planets[p]);
            worst[p] = std::max(
                worst[p],
                ArcsecondsApart(place.chart.rightAscension, place.chart.declination, std::fmod(ra + 24, 24), dec) / 60);
        }
    }
    const double allowed[] = {2, 2, 4, 15, 25, 4, 2};
    for (int p = 0; p < 7; ++p) {
        std::printf("%s against the elements: %.2f'\n", std::string(sky::BodyName(planets[p])).c_str(), worst[p]);
        EXPECT_LT(worst[p], allowed[p]) << sky::BodyName(planets[p]);
    }
}

// Mars, Jupiter and Saturn come from the VSOP87 series; ERFA's plan94 (a
// second, independent theory: Simon et al. 1994) puts them, as seen from
// the Earth's centre over 1900-2100, within its own errors of them (62",
// 81" and 97" at worst here; under 2'). A wrong frame or epoch in turning
// the series' ecliptic coordinates is degrees off.
TEST(SolarSystemAccuracy, MarsJupiterSaturnAgainstPlan94)
{
    const std::pair<Body, int> planets[] = {{Body::Mars, 4}, {Body::Jupiter, 5}, {Body::Saturn, 6}};
    double worst[3] = {};
    for (double jd = JanuaryFirst(1900); jd < JanuaryFirst(2101); jd += 23.3) {
        const sky::SkyOfDate geocentric = sky::SkyOfDate::Geocentric(jd);
        double earthHelio[2][3], earthBary[2][3];
        eraEpv00(2451545.0, jd - 2451545.0, earthHelio, earthBary);
        for (int p = 0; p < 3; ++p) {
            double from[3] = {}, tau = 0;
            for (int pass = 0; pass < 3; ++pass) {
                double pv[2][3];
                eraPlan94(2451545.0, jd - tau - 2451545.0, planets[p].second, pv);
                for (int k = 0; k < 3; ++k)
                    from[k] = pv[0][k] - earthHelio[0][k];
                tau = std::hypot(from[0], from[1], from[2]) * 499.004784 / 86400;
            }
            const sky::BodyPlace place = geocentric.Of(planets[p].first);
            const double ra = std::atan2(from[1], from[0]) * 12 / std::numbers::pi;
            const double dec = std::asin(from[2] / std::hypot(from[0], from[1], from[2])) * 180 / std::numbers::pi;
            worst[p] = std::max(worst[p], ArcsecondsApart(place.chart.rightAscension, place.chart.declination,
                                                          std::fmod(ra + 24, 24), dec));
        }
    }
    for (int p = 0; p < 3; ++p) {
        std::printf("%s against plan94: %.1f\"\n", std::string(sky::BodyName(planets[p].first)).c_str(), worst[p]);
        EXPECT_LT(worst[p], 120) << sky::BodyName(planets[p].first);
    }
}

// The catalogue's stars of magnitude 2.5 or brighter carried to dates over
// 1900-2100: their apparent places within 2" of Lieske's precession with
// Meeus' nutation and aberration (which are good to about 1"), their
// altitudes and azimuths within 3" of those places' at the independent
// sidereal time. (The J2000 places left as they are would be 0.7° off in
// 1950.)
TEST(SolarSystemAccuracy, StarsOfDate1900To2100)
{
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    double worstPlace = 0, worstHorizon = 0;
    int compared = 0;
    for (const int year : {1900, 1950, 2000, 2026, 2050, 2099}) {
        const double utc = JanuaryFirst(year) + 100.4;
        const Site &where = kSites[year % std::size(kSites)];
        const sky::SkyOfDate sky(utc, where.site);
        const sky::SkyOfDate geocentric = sky::SkyOfDate::Geocentric(sky.TerrestrialTime());
        const double last = independent::GastHours(utc) + where.site.longitude / 15;
        for (const sky::Star &star : catalogue.stars) {
            if (star.magnitude > 2.5)
                continue;
            ++compared;
            const independent::Equatorial apparent =
                independent::ApparentPlace({star.rightAscension, star.declination}, sky.TerrestrialTime());
            const double place =
                ArcsecondsApart(geocentric.StarOfDate(star.rightAscension, star.declination), apparent);
            const double horizon = ArcsecondsApart(
                sky.StarAt(star.rightAscension, star.declination),
                independent::Horizontal(apparent.rightAscension, apparent.declination, last, where.site.latitude));
            worstPlace = std::max(worstPlace, place);
            worstHorizon = std::max(worstHorizon, horizon);
            EXPECT_LT(place, 2.0) << star.hip << " in " << year;
            EXPECT_LT(horizon, 3.0) << star.hip << " in " << year << " at " << where.name;
        }
    }
    EXPECT_GT(compared, 300);
    std::printf("stars of date, worst: %.2f\" in place, %.2f\" in altitude and azimuth\n", worstPlace, worstHorizon);
}

// The low-precision Sun's airless altitude at the independent sidereal time.
double IndependentSunAltitude(const sky::Site &site, double jd)
{
    const independent::Equatorial sun = independent::LowPrecisionSun(jd);
    const double last = independent::GastHours(jd) + site.longitude / 15;
    return independent::Horizontal(sun.rightAscension, sun.declination, last, site.latitude).altitude;
}

// The independent way to a day's events: that altitude sampled every 10
// minutes and halved down to a tenth of a second.
struct IndependentEvents {
    std::optional<double> rise, set, transit;
    double closest; // how near the day's highest or lowest altitude comes to the horizon, degrees
};
IndependentEvents SunEventsByTheLowPrecisionSun(const sky::Site &site, double start, double end,
                                                std::function<double(double)> horizon)
{
    const auto altitude = [&](double jd) { return IndependentSunAltitude(site, jd) - horizon(jd); };
    const auto hourAngle = [&](double jd) {
        const double h =
            independent::GastHours(jd) + site.longitude / 15 - independent::LowPrecisionSun(jd).rightAscension;
        return std::remainder(h, 24.0);
    };
    const auto root = [](auto f, double a, double b) {
        const bool rising = f(b) > f(a);
        while (b - a > 0.1 / 86400) {
            const double middle = (a + b) / 2;
            ((f(middle) > 0) == rising ? b : a) = middle;
        }
        return (a + b) / 2;
    };
    IndependentEvents events{{}, {}, {}, 90};
    const double step = 10.0 / 1440;
    double highest = -90, lowest = 90;
    for (double t = start; t < end; t += step) {
        const double next = std::min(t + step, end);
        const double a = altitude(t), b = altitude(next);
        highest = std::max(highest, a);
        lowest = std::min(lowest, a);
        if (!events.rise && a <= 0 && b > 0)
            events.rise = root(altitude, t, next);
        if (!events.set && a > 0 && b <= 0)
            events.set = root(altitude, t, next);
        if (!events.transit && hourAngle(t) < 0 && hourAngle(next) >= 0 && hourAngle(t) > -6)
            events.transit = root(hourAngle, t, next);
    }
    events.closest = std::min(std::abs(highest), std::abs(lowest));
    return events;
}

// Sunrise, sunset, transit and the three twilights for the eight places on
// days over 1900-2100 (the local day from mean midnight): within 20 seconds
// of the independent computation, or where the Sun's altitude changes so
// slowly that the low-precision Sun's 0.02° (over 1900-2100) is more, within
// the time it takes to move 0.02°; the same events found or not found. Days
// whose highest or lowest altitude grazes the event's altitude (within
// 0.05°) are left out: there no two computations need agree.
TEST(SolarSystemAccuracy, SunriseSunsetAndTwilights1900To2100)
{
    const double second = 1.0 / 86400;
    double worst = 0;
    int compared = 0;
    int dayNumber = 0;
    for (double jd = JanuaryFirst(1900); jd < JanuaryFirst(2101); jd += 409.3, ++dayNumber) {
        const Site &where = kSites[dayNumber % std::size(kSites)];
        const double start = std::floor(jd) + 0.5 - where.site.longitude / 360, end = start + 1;
        struct Event {
            const char *name;
            sky::DayEvents ours;
            std::function<double(double)> horizon;
        };
        // Sunrise and sunset: the upper limb on the refracted horizon, the
        // semidiameter 0.2666° at 1 au (the Astronomical Almanac's).
        const auto limb = [](double jd) {
            double distance;
            independent::LowPrecisionSun(jd, &distance);
            return -34.0 / 60 - 0.2666 / distance;
        };
        const Event events[] = {
            {"sunrise and sunset", sky::BodyEvents(Body::Sun, where.site, start, end), limb},
            {"civil twilight", sky::SunCrossing(-6, where.site, start, end), [](double) { return -6.0; }},
            {"nautical twilight", sky::SunCrossing(-12, where.site, start, end), [](double) { return -12.0; }},
            {"astronomical twilight", sky::SunCrossing(-18, where.site, start, end), [](double) { return -18.0; }},
        };
        for (const Event &event : events) {
            const IndependentEvents theirs = SunEventsByTheLowPrecisionSun(where.site, start, end, event.horizon);
            if (theirs.closest < 0.05)
                continue;
            const std::string what = std::string(event.name) + " at " + where.name + " on JD " + std::to_string(jd);
            const std::pair<const std::optional<double> *, const std::optional<double> *> pairs[] = {
                {&event.ours.rise, &theirs.rise},
                {&event.ours.set, &theirs.set},
                {&event.ours.transit, &theirs.transit}};
            for (const auto &[ours, independentTime] : pairs) {
                ASSERT_EQ(ours->has_value(), independentTime->has_value()) << what;
                if (!*ours)
                    continue;
                ++compared;
                double tolerance = 20 * second;
                if (ours != &event.ours.transit) {
                    // Degrees a day.
                    const double t = **independentTime;
                    const double rate = std::abs(IndependentSunAltitude(where.site, t + 60 * second) -
                                                 IndependentSunAltitude(where.site, t - 60 * second)) /
                                        (120 * second);
                    tolerance = std::max(tolerance, 0.02 / rate);
                }
                if (tolerance == 20 * second)
                    worst = std::max(worst, std::abs(**ours - **independentTime) / second);
                EXPECT_NEAR(**ours, **independentTime, tolerance) << what;
            }
        }
    }
    EXPECT_GT(compared, 300);
    std::printf("sun's events, worst where the Sun climbs or sinks fast enough: %.1f s\n", worst);
}

// The Moon's rise and set on days over 1900-2100 at four places: at the
// instants found, the independent topocentric altitude (the geocentric
// place moved by Meeus' parallax, at the independent sidereal time) is the
// upper limb on the refracted horizon to 0.02° (under 20 s of its motion),
// below it five minutes before a rise and above it five minutes after.
TEST(SolarSystemAccuracy, MoonriseAndMoonset)
{
    int found = 0;
    int dayNumber = 0;
    for (double jd = JanuaryFirst(1900) + 11; jd < JanuaryFirst(2101); jd += 2001.7, ++dayNumber) {
        for (const Site &where : {kSites[0], kSites[2], kSites[5], kSites[7]}) {
            const double start = std::floor(jd) + 0.5 - where.site.longitude / 360;
            const sky::DayEvents events = sky::BodyEvents(Body::Moon, where.site, start, start + 1);
            // The upper limb's altitude over the refracted horizon at `t`.
            const auto overHorizon = [&](double t) {
                const sky::SkyOfDate sky(t, where.site);
                const sky::BodyPlace centre = sky::SkyOfDate::Geocentric(sky.TerrestrialTime()).Of(Body::Moon);
                const double last = independent::GastHours(t) + where.site.longitude / 15;
                const independent::Equatorial moved =
                    independent::Topocentric({centre.ofDate.rightAscension, centre.ofDate.declination}, centre.distance,
                                             last, where.site.latitude, where.site.height);
                const double altitude =
                    independent::Horizontal(moved.rightAscension, moved.declination, last, where.site.latitude)
                        .altitude;
                const double semidiameter =
                    std::asin(1737.4 / (sky.Of(Body::Moon).distance * 149597870.7)) * 180 / std::numbers::pi;
                return altitude + semidiameter + 34.0 / 60;
            };
            const double fiveMinutes = 5.0 / 1440;
            for (const auto &[event, sign] : {std::pair{events.rise, 1}, std::pair{events.set, -1}}) {
                if (!event)
                    continue;
                ++found;
                EXPECT_NEAR(overHorizon(*event), 0, 0.02) << where.name << " " << *event;
                EXPECT_LT(sign * overHorizon(*event - fiveMinutes), 0) << where.name << " " << *event;
                EXPECT_GT(sign * overHorizon(*event + fiveMinutes), 0) << where.name << " " << *event;
            }
        }
    }
    EXPECT_GT(found, 40);
}

// Midsummer and midwinter at Tromsø (69.65° N): the Sun never sets, then
// never rises, though at noon in December it comes within 6° of the horizon
// (90 - 69.65 - 23.44 = -3.1°): a civil twilight with a morning and an
// evening. At the South Pole in December, Polaris never rises.
TEST(SolarSystemAccuracy, PolarDayAndNight)
{
    const sky::Site tromso{69.65, 18.96};
    const double june21 = 2461212.5 - 18.96 / 360, december21 = 2461395.5 - 18.96 / 360;
    const sky::DayEvents summer = sky::BodyEvents(Body::Sun, tromso, june21, june21 + 1);
    EXPECT_TRUE(summer.alwaysUp && !summer.rise && !summer.set && summer.transit);
    const sky::DayEvents winter = sky::BodyEvents(Body::Sun, tromso, december21, december21 + 1);
    EXPECT_TRUE(winter.neverUp && !winter.rise && !winter.set && !winter.alwaysUp);
    ASSERT_TRUE(winter.transit);
    EXPECT_NEAR(winter.transitAltitude, 90 - 69.65 - 23.44, 0.05);
    const sky::DayEvents civil = sky::SunCrossing(-6, tromso, december21, december21 + 1);
    ASSERT_TRUE(civil.rise && civil.set);
    EXPECT_LT(*civil.rise, *winter.transit);
    EXPECT_GT(*civil.set, *winter.transit);

    const sky::DayEvents polaris =
        sky::StarEvents(Hms(2, 31, 49.09), Dms(1, 89, 15, 50.8), {-90, 0}, december21, december21 + 1);
    EXPECT_TRUE(polaris.neverUp && !polaris.rise && !polaris.set);
    // Vega from Berlin: rises, culminates at 90 - 52.52 + 38.78 = 76.3°.
    const sky::DayEvents vega =
        sky::StarEvents(Hms(18, 36, 56.34), Dms(1, 38, 47, 1.3), {52.52, 13.405}, december21, december21 + 1);
    EXPECT_TRUE(vega.alwaysUp || (vega.rise && vega.set));
    EXPECT_NEAR(vega.transitAltitude, 90 - 52.52 + 38.78, 0.05);
}

TEST(SolarSystemAccuracy, DaylightFromTheSunsAltitude)
{
    const std::pair<double, sky::Daylight> cases[] = {
        {10, sky::Daylight::Day},
        {-0.8, sky::Daylight::Day},
        {-0.9, sky::Daylight::CivilTwilight},
        {-5.99, sky::Daylight::CivilTwilight},
        {-6.01, sky::Daylight::NauticalTwilight},
        {-12.01, sky::Daylight::AstronomicalTwilight},
        {-17.99, sky::Daylight::AstronomicalTwilight},
        {-18.01, sky::Daylight::Night},
        {-90, sky::Daylight::Night},
    };
    for (const auto &[altitude, daylight] : cases)
        EXPECT_EQ(sky::DaylightOf(altitude), daylight) << altitude;
    EXPECT_EQ(sky::DaylightName(sky::Daylight::NauticalTwilight), "nautical twilight");
}

} // namespace

// Far from the present the Earth's rotation has drifted from the uniform
// time the ephemerides run on by minutes to hours: TT - UT1 at a moment
// follows the values published from the historical record (Meeus,
// Astronomical Algorithms, 2nd ed., table 10.A, for 1700-1950; Morrison &
// Stephenson 2004, J. Hist. Astron. 35, for 1000 and 500), not the present
// 69 s; from 1960 to 2100 it is the leap-second table's.
TEST(SolarSystemAccuracy, TimeFarFromNowRunsOnThePublishedDeltaT)
{
    struct Case {
        int year;
        double deltaT; // s
        double within; // s
    };
    for (const Case &c : {Case{500, 5700, 300}, Case{1000, 1570, 100}, Case{1700, 8.8, 3}, Case{1800, 13.7, 1},
                          Case{1900, -2.7, 1}, Case{1950, 29.1, 1}, Case{2020, 69.184, 0.001}}) {
        double jd1, jd2;
        ASSERT_EQ(eraCal2jd(c.year, 1, 1, &jd1, &jd2), 0);
        const double ut = jd1 + jd2 + 0.5;
        const sky::SkyOfDate sky(ut, {50, 10});
        EXPECT_NEAR((sky.TerrestrialTime() - ut) * 86400, c.deltaT, c.within) << c.year;
    }
    // Beyond them, still the model's growing drift, never the present's.
    EXPECT_GT(sky::DeltaT(2451545 + 1000 * 365.25), 4000);
    EXPECT_TRUE(sky::WithinCheckedYears(2451545));
    EXPECT_FALSE(sky::WithinCheckedYears(2451545 - 101 * 365.25));
    EXPECT_FALSE(sky::WithinCheckedYears(2451545 + 101 * 365.25));
}
