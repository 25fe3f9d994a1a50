#include "SolarSystem.h"

#include "Angles.h"

#include <erfam.h>
#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace sky {

namespace {

constexpr double kAuKm = ERFA_DAU / 1000;
// Light's time over one au, in days.
constexpr double kLightDay = ERFA_AULT / ERFA_DAYSEC;

// Radii in km: the Sun's (IAU 2015 nominal), the Moon's and the planets'
// equatorial radii (IAU WGCCRE 2009, Archinal et al. 2011).
double RadiusKm(Body body)
{
    switch (body) {
    case Body::Sun:
        return 695700;
    case Body::Moon:
        return 1737.4;
    case Body::Mercury:
        return 2439.7;
    case Body::Venus:
        return 6051.8;
    case Body::Mars:
        return 3396.19;
    case Body::Jupiter:
        return 71492;
    case Body::Saturn:
        return 60268;
    case Body::Uranus:
        return 25559;
    case Body::Neptune:
        return 24764;
    }
    return 0;
}

// ERFA's plan94 numbers the planets from Mercury = 1, the Earth-Moon
// barycentre 3, Mars 4 ... Neptune 8.
int PlanetNumber(Body body)
{
    const int n = int(body) - int(Body::Mercury) + 1;
    return n >= 3 ? n + 1 : n;
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Norm(const double a[3])
{
    return std::sqrt(Dot(a, a));
}

// Visual magnitude from the distances (au) from the Sun `r` and the observer
// `delta`, the phase angle `i` (degrees) and, for Saturn, the rings' tilt
// towards the observer `ringTilt` (degrees).
//   Planets: Mallama & Hilton, "Computing apparent planetary magnitudes for
//   The Astronomical Almanac", Astronomy and Computing 25 (2018) 10-24, the
//   formulas of their table (Mars and Uranus without the small terms for
//   the planet's orientation, under 0.1 mag; Saturn globe and rings).
//   Moon: V(1,0) = +0.21 with Allen's phase law 0.026 |i| + 4e-9 i^4
//   (Explanatory Supplement to the Astronomical Almanac, 1992, sect. 7.4).
//   Sun: V = -26.74 at 1 au (Allen's Astrophysical Quantities).
double Magnitude(Body body, double r, double delta, double i, double ringTilt)
{
    const double distance = 5 * std::log10(r * delta);
    switch (body) {
    case Body::Sun:
        return -26.74 + 5 * std::log10(delta);
    case Body::Moon:
        return 0.21 + distance + 0.026 * i + 4e-9 * std::pow(i, 4);
    case Body::Mercury:
        return -0.613 + distance + 6.3280e-02 * i - 1.6336e-03 * i * i + 3.3644e-05 * std::pow(i, 3) -
               3.4265e-07 * std::pow(i, 4) + 1.6893e-09 * std::pow(i, 5) - 3.0334e-12 * std::pow(i, 6);
    case Body::Venus:
        if (i <= 163.7)
            return -4.384 + distance - 1.044e-03 * i + 3.687e-04 * i * i - 2.814e-06 * std::pow(i, 3) +
                   8.938e-09 * std::pow(i, 4);
        return 236.05828 + distance - 2.81914 * i + 8.39034e-03 * i * i;
    case Body::Mars:
        return -1.601 + distance + 2.267e-02 * i - 1.302e-04 * i * i;
    case Body::Jupiter:
        return -9.395 + distance - 3.7e-04 * i + 6.16e-04 * i * i;
    case Body::Saturn: {
        const double sinTilt = std::sin(Radians(std::abs(ringTilt)));
        return -8.914 + distance - 1.825 * sinTilt + 0.026 * i - 0.378 * sinTilt * std::exp(-2.25 * i);
    }
    case Body::Uranus:
        return -7.110 + distance + 6.587e-03 * i + 1.045e-04 * i * i;
    case Body::Neptune:
        return -7.00 + distance;
    }
    return 0;
}

// Saturn's north pole (ICRS), IAU WGCCRE 2009: RA 40.589°, Dec 83.537°.
void SaturnPole(double pole[3])
{
    eraS2c(Radians(40.589), Radians(83.537), pole);
}

// Hours in (-12, 12] from radians.
double HourAngleHours(double radians)
{
    double hours = Wrap(radians * 12 / ERFA_DPI, 24);
    return hours > 12 ? hours - 24 : hours;
}

// Mars, Jupiter and Saturn come from the full VSOP87 series (Bretagnon &
// Francou 1988, through libnova): ERFA's plan94 is off from them by up to
// 62", 81" and 97" as seen from the Earth over 1900-2100, VSOP87 by about
// an arcsecond. plan94 still gives their light time.
bool FromVsop87(Body body)
{
    return body == Body::Mars || body == Body::Jupiter || body == Body::Saturn;
}

int Vsop87Index(Body body)
{
    return body == Body::Mars ? 0 : body == Body::Jupiter ? 1 : 2;
}

// The heliocentric place (au, J2000 mean equator and equinox, which is the
// ICRS to 0.02") at TT Julian date `tt`.
void Vsop87(Body body, double tt, double place[3])
{
    ln_helio_posn helio;
    if (body == Body::Mars)
        ln_get_mars_helio_coords(tt, &helio);
    else if (body == Body::Jupiter)
        ln_get_jupiter_helio_coords(tt, &helio);
    else
        ln_get_saturn_helio_coords(tt, &helio);
    // Ecliptic of J2000 to its equator.
    const double l = Radians(helio.L), b = Radians(helio.B), e = kObliquityJ2000Arcseconds * ERFA_DAS2R;
    const double x = helio.R * std::cos(b) * std::cos(l), y = helio.R * std::cos(b) * std::sin(l),
                 z = helio.R * std::sin(b);
    place[0] = x;
    place[1] = y * std::cos(e) - z * std::sin(e);
    place[2] = y * std::sin(e) + z * std::cos(e);
}

// The first year of UTC.
constexpr int kFirstUtcYear = 1960;

// The Julian date of 0h UT on 1 January of `year` (Gregorian).
double StartOfYear(int year)
{
    double start, fraction;
    eraCal2jd(year, 1, 1, &start, &fraction);
    return start + fraction;
}

// UTC (Julian date) to TT: ERFA's leap-second table over the years the
// program's figures are checked in, where UTC exists; before it (no UTC)
// and after it (no leap seconds known), the instant is taken as UT1 and
// DeltaT added.
double TerrestrialTimeOf(double julianDateUtc)
{
    const double day = std::floor(julianDateUtc - 0.5) + 0.5;
    double tai1, tai2, tt1, tt2;
    // ERFA's table begins with UTC in 1960 (before it, it says "dubious"
    // and counts no leap seconds).
    static const double firstUtc = StartOfYear(kFirstUtcYear), afterChecked = StartOfYear(kLastCheckedYear + 1);
    if (julianDateUtc < firstUtc || julianDateUtc >= afterChecked ||
        eraUtctai(day, julianDateUtc - day, &tai1, &tai2) < 0)
        return julianDateUtc + DeltaT(julianDateUtc) / ERFA_DAYSEC;
    eraTaitt(tai1, tai2, &tt1, &tt2);
    return tt1 + tt2;
}

// A polynomial's value, coefficients from the constant term up.
double Polynomial(double x, std::initializer_list<double> coefficients)
{
    double value = 0, power = 1;
    for (const double c : coefficients) {
        value += c * power;
        power *= x;
    }
    return value;
}

} // namespace

double DeltaT(double julianDate)
{
    // The decimal year, as the polynomials take it.
    const double y = 2000 + (julianDate - kJ2000) / 365.25;
    const double u = (y - 1820) / 100;
    if (y < -500)
        return -20 + 32 * u * u;
    if (y < 500)
        return Polynomial(y / 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
    if (y < 1600)
        return Polynomial((y - 1000) / 100,
                          {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700)
        return Polynomial(y - 1600, {120, -0.9808, -0.01532, 1 / 7129.0});
    if (y < 1800)
        return Polynomial(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0});
    if (y < 1860)
        return Polynomial(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
                                     0.000000000875});
    if (y < 1900)
        return Polynomial(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0});
    if (y < 1920)
        return Polynomial(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941)
        return Polynomial(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961)
        return Polynomial(y - 1950, {29.07, 0.407, -1 / 233.0, 1 / 2547.0});
    if (y < 1986)
        return Polynomial(y - 1975, {45.45, 1.067, -1 / 260.0, -1 / 718.0});
    if (y < 2005)
        return Polynomial(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < 2050)
        return Polynomial(y - 2000, {62.92, 0.32217, 0.005589});
    if (y < 2150)
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

bool WithinCheckedYears(double julianDate)
{
    return julianDate >= StartOfYear(kFirstCheckedYear) && julianDate < StartOfYear(kLastCheckedYear + 1);
}

std::string_view BodyName(Body body)
{
    static constexpr std::array<std::string_view, 9> names = {"Sun",     "Moon",   "Mercury", "Venus",  "Mars",
                                                              "Jupiter", "Saturn", "Uranus",  "Neptune"};
    return names[std::size_t(body)];
}

SkyOfDate::SkyOfDate(double julianDateUtc, const Site &site)
    : SkyOfDate(julianDateUtc, TerrestrialTimeOf(julianDateUtc), site, false, nullptr, nullptr)
{
}

SkyOfDate SkyOfDate::Geocentric(double julianDateTT)
{
    // UT1 matters only for the Earth's rotation, which a geocentric place
    // does not use.
    return SkyOfDate(julianDateTT, julianDateTT, Site{0, 0, 0}, true, nullptr, nullptr);
}

// Over a day (and the light time before it), a parabola through three
// places of each planet is within a few km of the series.
struct SkyOfDate::DayPlanets {
    double start = 0, end = 0; // TT
    double nodes[3][3][3]{};   // [planet][node][axis]

    void Fill(double ttStart, double ttEnd)
    {
        start = ttStart;
        end = ttEnd;
        for (const Body body : {Body::Mars, Body::Jupiter, Body::Saturn})
            for (int node = 0; node < 3; ++node)
                Vsop87(body, start + node * (end - start) / 2, nodes[Vsop87Index(body)][node]);
    }

    void At(Body body, double tt, double place[3]) const
    {
        const double u = (tt - start) / (end - start);
        const double w[3] = {2 * (u - 0.5) * (u - 1), -4 * u * (u - 1), 2 * u * (u - 0.5)};
        const auto &n = nodes[Vsop87Index(body)];
        for (int k = 0; k < 3; ++k)
            place[k] = w[0] * n[0][k] + w[1] * n[1][k] + w[2] * n[2][k];
    }
};

SkyOfDate::SkyOfDate(double julianDateUtc, double tt, const Site &site, bool geocentric, const Frame *frame,
                     const Earth *earth, const DayPlanets *planets)
    : mJulianDate(julianDateUtc), mSite(site), mTT(tt), mGeocentric(geocentric), mPlanets(planets)
{
    const double tt1 = kJ2000, tt2 = tt - kJ2000;
    Frame own;
    if (!frame) {
        double rnpb[3][3];
        eraPnm06a(tt1, tt2, rnpb);
        eraBpn2xy(rnpb, &own.x, &own.y);
        own.s = eraS06(tt1, tt2, own.x, own.y);
        own.eo = eraEors(rnpb, own.s);
        frame = &own;
    }
    mEo = frame->eo;
    double earthHelio[2][3];
    if (earth) {
        std::copy(&earth->barycentric[0][0], &earth->barycentric[0][0] + 6, &mEarth[0][0]);
        std::copy(earth->heliocentric, earth->heliocentric + 3, earthHelio[0]);
    } else {
        eraEpv00(tt1, tt2, earthHelio, mEarth);
    }
    for (int k = 0; k < 3; ++k)
        mSun[k] = mEarth[0][k] - earthHelio[0][k];
    if (geocentric) {
        eraApci(tt1, tt2, mEarth, earthHelio[0], frame->x, frame->y, frame->s, &mAstrom);
    } else {
        // UT1 is taken as UTC: they differ by under 0.9 s.
        const double day = std::floor(julianDateUtc - 0.5) + 0.5;
        const double theta = eraEra00(day, julianDateUtc - day);
        eraApco(tt1, tt2, mEarth, earthHelio[0], frame->x, frame->y, frame->s, theta, Radians(site.longitude),
                Radians(site.latitude), site.height, 0, 0, eraSp00(tt1, tt2), 0, 0, &mAstrom);
    }
    for (int k = 0; k < 3; ++k)
        mObserverGeo[k] = mAstrom.eb[k] - mEarth[0][k];
}

void SkyOfDate::Astrometric(Body body, double p[3]) const
{
    const double tt1 = kJ2000, tt2 = mTT - kJ2000;
    if (body == Body::Sun) {
        // The Sun moves around the barycentre by metres in its light time.
        for (int k = 0; k < 3; ++k)
            p[k] = mSun[k] - mAstrom.eb[k];
        return;
    }
    // Three passes for a planet; the Moon's light time (about 1.3 s) is
    // right to microseconds after one.
    double tau = 0;
    const int passes = body == Body::Moon ? 2 : 3;
    for (int pass = 0; pass < passes; ++pass) {
        double pv[2][3];
        if (body == Body::Moon) {
            // The Moon at t - tau, from where the Earth was then: its place
            // from the Earth's centre, less the observer's, less the Earth's
            // motion over tau.
            eraMoon98(tt1, tt2 - tau, pv);
            for (int k = 0; k < 3; ++k)
                p[k] = pv[0][k] - mObserverGeo[k] - mEarth[1][k] * tau;
        } else {
            eraPlan94(tt1, tt2 - tau, PlanetNumber(body), pv);
            for (int k = 0; k < 3; ++k)
                p[k] = mSun[k] + pv[0][k] - mAstrom.eb[k];
        }
        tau = Norm(p) * kLightDay;
    }
    if (FromVsop87(body)) {
        double helio[3];
        const DayPlanets *planets = mPlanets;
        if (!planets) {
            // The series of a day (of TT, with the light time before it) are
            // kept: the moments a user turns through mostly share a day.
            thread_local DayPlanets day;
            const double start = std::floor(mTT - 0.5) + 0.5 - 0.1;
            if (day.start != start)
                day.Fill(start, start + 1.1);
            planets = &day;
        }
        planets->At(body, mTT - tau, helio);
        for (int k = 0; k < 3; ++k)
            p[k] = mSun[k] + helio[k] - mAstrom.eb[k];
    }
}

void SkyOfDate::Observe(double rightAscension, double declination, double &ri, double &di, Horizontal *at,
                        double *hourAngle) const
{
    // Light deflection by the Sun and aberration (the observer's velocity,
    // the Earth's rotation included), then the bias-precession-nutation.
    eraAtciqz(rightAscension, declination, const_cast<eraASTROM *>(&mAstrom), &ri, &di);
    if (mGeocentric) {
        if (at)
            *at = {0, 0};
        if (hourAngle)
            *hourAngle = 0;
        return;
    }
    double aob, zob, hob, dob, rob;
    eraAtioq(ri, di, const_cast<eraASTROM *>(&mAstrom), &aob, &zob, &hob, &dob, &rob);
    if (at)
        *at = {90 - Degrees(zob), Wrap(Degrees(aob), 360)};
    if (hourAngle)
        *hourAngle = hob;
}

BodyPlace SkyOfDate::Of(Body body) const
{
    double p[3];
    Astrometric(body, p);
    BodyPlace place{};
    double ra, dec;
    eraC2s(p, &ra, &dec);
    place.chart = {Wrap(Degrees(ra) / 15, 24), Degrees(dec)};
    double ri, di, ha;
    Observe(ra, dec, ri, di, &place.at, &ha);
    place.ofDate = {Wrap(Degrees(ri - mEo) / 15, 24), Degrees(di)};
    place.hourAngle = HourAngleHours(ha);
    const double delta = Norm(p);
    place.distance = delta;
    place.angularRadius = Degrees(std::asin(std::min(1.0, RadiusKm(body) / (delta * kAuKm))));
    if (body == Body::Sun) {
        place.illuminated = 1;
        place.magnitude = Magnitude(body, 1, delta, 0, 0);
        return place;
    }
    // From the Sun to the body.
    double s[3];
    for (int k = 0; k < 3; ++k)
        s[k] = p[k] + mAstrom.eb[k] - mSun[k];
    const double r = Norm(s);
    const double phase = Degrees(std::acos(std::clamp(Dot(p, s) / (r * delta), -1.0, 1.0)));
    place.phaseAngle = phase;
    place.illuminated = (1 + std::cos(Radians(phase))) / 2;
    double ringTilt = 0;
    if (body == Body::Saturn) {
        double pole[3];
        SaturnPole(pole);
        ringTilt = Degrees(std::asin(std::clamp(-Dot(p, pole) / delta, -1.0, 1.0)));
    }
    place.magnitude = Magnitude(body, r, delta, phase, ringTilt);
    // The bright limb's position angle (Meeus, Astronomical Algorithms,
    // 2nd ed., eq. 48.5), from the apparent places of the Sun and the body.
    double sun[3], sunRa, sunDec, sunRi, sunDi;
    for (int k = 0; k < 3; ++k)
        sun[k] = mSun[k] - mAstrom.eb[k];
    eraC2s(sun, &sunRa, &sunDec);
    Observe(sunRa, sunDec, sunRi, sunDi, nullptr, nullptr);
    const double chi =
        std::atan2(std::cos(sunDi) * std::sin(sunRi - ri),
                   std::sin(sunDi) * std::cos(di) - std::cos(sunDi) * std::sin(di) * std::cos(sunRi - ri));
    place.brightLimb = Wrap(Degrees(chi), 360);
    return place;
}

Horizontal SkyOfDate::StarAt(double rightAscensionHours, double declination) const
{
    double ri, di;
    Horizontal at{};
    Observe(Radians(15 * rightAscensionHours), Radians(declination), ri, di, &at, nullptr);
    return at;
}

Equatorial SkyOfDate::StarOfDate(double rightAscensionHours, double declination) const
{
    double ri, di;
    Observe(Radians(15 * rightAscensionHours), Radians(declination), ri, di, nullptr, nullptr);
    return {Wrap(Degrees(ri - mEo) / 15, 24), Degrees(di)};
}

double SkyOfDate::LocalSiderealTime() const
{
    // The local Earth rotation angle less the equation of the origins.
    return Wrap(Degrees(mAstrom.eral - mEo) / 15, 24);
}

std::vector<VisibleStar> StarsAboveHorizon(const Catalogue &catalogue, const SkyOfDate &sky, double faintest)
{
    return StarsAboveHorizon(
        catalogue,
        [&sky](double rightAscension, double declination) { return sky.StarAt(rightAscension, declination); },
        faintest);
}

std::vector<VisibleConstellation> ConstellationsAboveHorizon(const Catalogue &catalogue, const SkyOfDate &sky)
{
    return ConstellationsAboveHorizon(catalogue, [&sky](double rightAscension, double declination) {
        return sky.StarAt(rightAscension, declination);
    });
}

// Samples a day: the frame of precession-nutation taken once at the day's
// middle, the Earth's place interpolated (a parabola through its places at
// the day's start, middle and end: under 10 km off, a hundredth of an
// arcsecond at the Sun), each instant's Earth rotation worked out anew.
class DaySampler
{
public:
    // `planets`: the day's series of Mars, Jupiter and Saturn are wanted.
    DaySampler(const Site &site, double dayStart, double dayEnd, bool planets = false)
        : mSite(site), mStart(dayStart), mEnd(dayEnd), mWithPlanets(planets)
    {
        // The frame and the Earth's places depend on the day alone: the
        // last day's are kept, as a day's table asks for them a dozen times.
        struct Day {
            double start = 0, end = 0, ttMinusUtc = 0;
            SkyOfDate::Frame frame{};
            SkyOfDate::Earth earth[3]{};
            SkyOfDate::DayPlanets planets;
            bool planetsReady = false;
        };
        thread_local Day last;
        if (last.start != dayStart || last.end != dayEnd) {
            const double middle = (dayStart + dayEnd) / 2;
            last.start = dayStart;
            last.end = dayEnd;
            last.ttMinusUtc = TerrestrialTimeOf(middle) - middle;
            const double tt1 = kJ2000, tt2 = middle + last.ttMinusUtc - kJ2000;
            double rnpb[3][3];
            eraPnm06a(tt1, tt2, rnpb);
            eraBpn2xy(rnpb, &last.frame.x, &last.frame.y);
            last.frame.s = eraS06(tt1, tt2, last.frame.x, last.frame.y);
            last.frame.eo = eraEors(rnpb, last.frame.s);
            for (int node = 0; node < 3; ++node) {
                double helio[2][3];
                eraEpv00(tt1, dayStart + node * (dayEnd - dayStart) / 2 + last.ttMinusUtc - kJ2000, helio,
                         last.earth[node].barycentric);
                std::copy(helio[0], helio[0] + 3, last.earth[node].heliocentric);
            }
            last.planetsReady = false;
        }
        if (planets && !last.planetsReady) {
            // Saturn's light time is under an hour and a half.
            last.planets.Fill(dayStart + last.ttMinusUtc - 0.1, dayEnd + last.ttMinusUtc);
            last.planetsReady = true;
        }
        mTTMinusUtc = last.ttMinusUtc;
        mFrame = last.frame;
        std::copy(last.earth, last.earth + 3, mEarth);
        if (planets)
            mPlanets = last.planets;
    }

    SkyOfDate At(double julianDateUtc) const
    {
        // Lagrange's weights for the nodes at u = 0, 1/2, 1.
        const double u = (julianDateUtc - mStart) / (mEnd - mStart);
        const double w[3] = {2 * (u - 0.5) * (u - 1), -4 * u * (u - 1), 2 * u * (u - 0.5)};
        SkyOfDate::Earth earth{};
        for (int node = 0; node < 3; ++node)
            for (int k = 0; k < 3; ++k) {
                earth.barycentric[0][k] += w[node] * mEarth[node].barycentric[0][k];
                earth.barycentric[1][k] += w[node] * mEarth[node].barycentric[1][k];
                earth.heliocentric[k] += w[node] * mEarth[node].heliocentric[k];
            }
        return SkyOfDate(julianDateUtc, julianDateUtc + mTTMinusUtc, mSite, false, &mFrame, &earth,
                         mWithPlanets ? &mPlanets : nullptr);
    }

    struct Sample {
        double altitude;  // less the horizon's altitude
        double hourAngle; // radians
    };

    // `sample(sky)` gives the altitude above the event's horizon and the
    // hour angle; `transitAltitude(sky)` the altitude to report.
    template <typename F> DayEvents Search(F sample) const
    {
        DayEvents events;
        const double step = 1.0 / 72; // 20 minutes
        const int n = std::max(1, int(std::ceil((mEnd - mStart) / step)));
        std::vector<double> times(n + 1);
        std::vector<Sample> samples(n + 1);
        for (int k = 0; k <= n; ++k) {
            times[k] = std::min(mEnd, mStart + k * step);
            samples[k] = sample(At(times[k]));
        }
        bool above = true, below = true;
        for (int k = 0; k <= n; ++k) {
            above = above && samples[k].altitude > 0;
            below = below && samples[k].altitude <= 0;
        }
        for (int k = 0; k < n; ++k) {
            const Sample &a = samples[k], &b = samples[k + 1];
            if (!events.rise && a.altitude <= 0 && b.altitude > 0)
                events.rise = Refine(times[k], times[k + 1], a.altitude, b.altitude,
                                     [&](double t) { return sample(At(t)).altitude; });
            if (!events.set && a.altitude > 0 && b.altitude <= 0)
                events.set = Refine(times[k], times[k + 1], a.altitude, b.altitude,
                                    [&](double t) { return sample(At(t)).altitude; });
            // Upper culmination: the hour angle passes 0 from east to west
            // (not its jump at +-12 h).
            if (!events.transit && a.hourAngle < 0 && b.hourAngle >= 0 && a.hourAngle > -ERFA_DPI / 2)
                events.transit = Refine(times[k], times[k + 1], a.hourAngle, b.hourAngle,
                                        [&](double t) { return sample(At(t)).hourAngle; });
        }
        // An event exactly at the day's end belongs to the next day.
        for (std::optional<double> *event : {&events.rise, &events.set, &events.transit})
            if (*event && **event >= mEnd)
                event->reset();
        events.alwaysUp = above && !events.rise && !events.set;
        events.neverUp = below && !events.rise && !events.set;
        return events;
    }

    // A star's airless altitude and hour angle (radians).
    static Sample Star(const SkyOfDate &sky, double ra, double dec)
    {
        double ri, di, ha;
        Horizontal at;
        sky.Observe(ra, dec, ri, di, &at, &ha);
        return {at.altitude, ha};
    }

private:
    // The root of f in [a, b] where it changes sign, to well under a second:
    // the Illinois form of regula falsi.
    template <typename F> static double Refine(double a, double b, double fa, double fb, F f)
    {
        const double tolerance = 0.2 / ERFA_DAYSEC;
        int side = 0;
        for (int iteration = 0; iteration < 40 && b - a > tolerance; ++iteration) {
            double c = (a * fb - b * fa) / (fb - fa);
            if (!(c > a && c < b))
                c = (a + b) / 2;
            const double fc = f(c);
            if ((fc > 0) == (fb > 0)) {
                b = c;
                fb = fc;
                if (side == -1)
                    fa /= 2;
                side = -1;
            } else {
                a = c;
                fa = fc;
                if (side == +1)
                    fb /= 2;
                side = +1;
            }
            if (fc == 0)
                return c;
        }
        return (a + b) / 2;
    }

    Site mSite;
    double mStart, mEnd;
    double mTTMinusUtc;
    SkyOfDate::Frame mFrame;
    SkyOfDate::Earth mEarth[3];
    SkyOfDate::DayPlanets mPlanets;
    bool mWithPlanets;
};

DayEvents BodyEvents(Body body, const Site &site, double dayStart, double dayEnd)
{
    const DaySampler sampler(site, dayStart, dayEnd, FromVsop87(body));
    const bool limb = body == Body::Sun || body == Body::Moon;
    DayEvents events = sampler.Search([&](const SkyOfDate &sky) {
        const BodyPlace place = sky.Of(body);
        const double horizon = -kHorizonRefraction - (limb ? place.angularRadius : 0);
        return DaySampler::Sample{place.at.altitude - horizon, Radians(15 * place.hourAngle)};
    });
    if (events.transit)
        events.transitAltitude = sampler.At(*events.transit).Of(body).at.altitude;
    return events;
}

DayEvents StarEvents(double rightAscensionHours, double declination, const Site &site, double dayStart, double dayEnd)
{
    const DaySampler sampler(site, dayStart, dayEnd);
    const double ra = Radians(15 * rightAscensionHours), dec = Radians(declination);
    DayEvents events = sampler.Search([&](const SkyOfDate &sky) {
        const DaySampler::Sample star = DaySampler::Star(sky, ra, dec);
        return DaySampler::Sample{star.altitude + kHorizonRefraction, star.hourAngle};
    });
    if (events.transit)
        events.transitAltitude = sampler.At(*events.transit).StarAt(rightAscensionHours, declination).altitude;
    return events;
}

DayEvents SunCrossing(double altitude, const Site &site, double dayStart, double dayEnd)
{
    return BodyCrossing(Body::Sun, altitude, site, dayStart, dayEnd);
}

DayEvents BodyCrossing(Body body, double altitude, const Site &site, double dayStart, double dayEnd)
{
    const DaySampler sampler(site, dayStart, dayEnd, FromVsop87(body));
    DayEvents events = sampler.Search([&](const SkyOfDate &sky) {
        const BodyPlace place = sky.Of(body);
        return DaySampler::Sample{place.at.altitude - altitude, Radians(15 * place.hourAngle)};
    });
    if (events.transit)
        events.transitAltitude = sampler.At(*events.transit).Of(body).at.altitude;
    return events;
}

Daylight DaylightOf(double sunAltitude)
{
    if (sunAltitude > kSunriseAltitude)
        return Daylight::Day;
    if (sunAltitude > kCivilTwilightAltitude)
        return Daylight::CivilTwilight;
    if (sunAltitude > kNauticalTwilightAltitude)
        return Daylight::NauticalTwilight;
    if (sunAltitude > kAstronomicalTwilightAltitude)
        return Daylight::AstronomicalTwilight;
    return Daylight::Night;
}

std::string_view DaylightName(Daylight daylight)
{
    static constexpr std::array<std::string_view, 5> names = {"day", "civil twilight", "nautical twilight",
                                                              "astronomical twilight", "night"};
    return names[std::size_t(daylight)];
}

} // namespace sky
