// The sky of date: the Sun, the Moon and the planets for an observer at an
// instant, the catalogue's J2000 stars carried to the same instant, and the
// day's rising, culmination and setting of each. ERFA does the astronomy
// (IAU 2006/2000A precession-nutation, Earth rotation, plan94, moon98,
// aberration, the observer's topocentric place); this says what is asked.
// No refraction in positions (airless), 34' of it at the horizon for rise
// and set, as the almanacs have it.
#pragma once

#include "Catalogue.h"
#include "Observer.h"

#include <erfa.h>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace sky {

enum class Body { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };
inline constexpr std::array<Body, 9> kBodies = {Body::Sun,     Body::Moon,   Body::Mercury, Body::Venus,  Body::Mars,
                                                Body::Jupiter, Body::Saturn, Body::Uranus,  Body::Neptune};
// "Sun", "Moon", "Mercury", ...
std::string_view BodyName(Body body);

// TT - UT1 in seconds at a Julian date (UT) from year 1 to 9999: Espenak
// & Meeus's polynomials (Five Millennium Canon of Solar Eclipses, NASA/TP-
// 2006-214141, "Polynomial expressions for Delta T"), a fit to the
// historical record before 2005 and an extrapolation after, with the
// long-term parabola -20 + 32 u^2 beyond 2150.
double DeltaT(double julianDate);

// The years for which the program's figures are checked (see the README):
// within them UTC runs on the leap-second table; outside, times go through
// DeltaT, whose uncertainty grows with the distance from the present, to
// minutes of time before about 1000 and after about 2200 and hours before
// the year 1 or after 3000.
inline constexpr int kFirstCheckedYear = 1900;
inline constexpr int kLastCheckedYear = 2100;
// Whether a Julian date (UT) lies from 1 January of the first to the end of
// the last of those years.
bool WithinCheckedYears(double julianDate);

// Where an observer stands: degrees, north and east positive; metres.
struct Site {
    double latitude;
    double longitude;
    double height = 0;
};

struct Equatorial {
    double rightAscension; // hours, [0, 24)
    double declination;    // degrees
};

struct BodyPlace {
    // Where to draw it on the chart, which is drawn for J2000: the
    // astrometric place (the J2000 frame), as seen from the observer.
    Equatorial chart;
    // The topocentric apparent place of date.
    Equatorial ofDate;
    Horizontal at;        // airless, of date
    double magnitude;     // visual
    double angularRadius; // degrees (the Sun's and the Moon's limb)
    double illuminated;   // the lit fraction of the disc, 0 ... 1
    double brightLimb;    // position angle of the lit limb's midpoint, degrees from north through east
    double distance;      // au, from the observer
    double hourAngle;     // hours, (-12, 12]: negative east of the meridian
    double phaseAngle;    // degrees, Sun-body-observer
};

// One instant (UTC, as a Julian date) at one site: everything ERFA needs
// once (the Earth's place, precession-nutation, the Earth's rotation) is
// worked out on construction, so asking for all bodies and many stars is
// cheap.
class SkyOfDate
{
public:
    SkyOfDate(double julianDateUtc, const Site &site);
    // The Earth's centre at an instant of Terrestrial Time (a Julian date),
    // as the almanacs give geocentric places: Of() and StarOfDate() give the
    // geocentric apparent place; altitudes and azimuths mean nothing here.
    static SkyOfDate Geocentric(double julianDateTT);

    BodyPlace Of(Body body) const;
    // A catalogue star (J2000) at this instant: precession, nutation,
    // aberration applied; airless.
    Horizontal StarAt(double rightAscensionHours, double declination) const;
    Equatorial StarOfDate(double rightAscensionHours, double declination) const;
    // Local apparent sidereal time, hours.
    double LocalSiderealTime() const;

    double JulianDate() const { return mJulianDate; }
    const Site &Where() const { return mSite; }

    // Terrestrial Time of the instant (Julian date).
    double TerrestrialTime() const { return mTT; }

private:
    friend class DaySampler;
    // Precession-nutation changes by under an arcsecond in a day: the day's
    // searches work it out once.
    struct Frame {
        double x, y, s, eo;
    };
    // The Earth's barycentric place and velocity and its heliocentric place.
    struct Earth {
        double barycentric[2][3];
        double heliocentric[3];
    };
    // The heliocentric places of Mars, Jupiter and Saturn over a day,
    // interpolated (DaySampler's).
    struct DayPlanets;
    SkyOfDate(double julianDateUtc, double tt, const Site &site, bool geocentric, const Frame *frame,
              const Earth *earth, const DayPlanets *planets = nullptr);
    // The observer-to-body vector (BCRS axes, au), corrected for light time.
    void Astrometric(Body body, double p[3]) const;
    // The apparent CIRS place of a direction (astrometric, ICRS), then its
    // airless horizontal place and hour angle (radians).
    void Observe(double rightAscension, double declination, double &ri, double &di, Horizontal *at,
                 double *hourAngle) const;

    double mJulianDate;
    Site mSite;
    double mTT;
    bool mGeocentric;
    eraASTROM mAstrom;
    double mEo;             // the equation of the origins, radians
    double mEarth[2][3];    // the Earth's barycentric place and velocity (au, au/day)
    double mSun[3];         // the Sun's barycentric place (au)
    double mObserverGeo[3]; // the observer from the Earth's centre (au, BCRS axes)
    const DayPlanets *mPlanets = nullptr;
};

// The stars of magnitude `faintest` or brighter above the horizon (airless,
// of date) for `sky`, brightest first; the constellations whose name's place
// is up, in the catalogue's order.
std::vector<VisibleStar> StarsAboveHorizon(const Catalogue &catalogue, const SkyOfDate &sky, double faintest);
std::vector<VisibleConstellation> ConstellationsAboveHorizon(const Catalogue &catalogue, const SkyOfDate &sky);

// The events of one civil day, [dayStart, dayEnd) as Julian dates (UTC):
// the instants are in the day, else nothing.
struct DayEvents {
    std::optional<double> rise;
    std::optional<double> transit; // upper culmination
    double transitAltitude = 0;    // degrees, airless
    std::optional<double> set;
    bool alwaysUp = false; // above the horizon all day: "never sets"
    bool neverUp = false;  // below it all day: "never rises"
};

// A body's rise (upper limb of the Sun and the Moon, centre of a planet, 34'
// of refraction), culmination and set within [dayStart, dayEnd).
DayEvents BodyEvents(Body body, const Site &site, double dayStart, double dayEnd);
// The same for a catalogue star (J2000 position), with 34' of refraction.
DayEvents StarEvents(double rightAscensionHours, double declination, const Site &site, double dayStart, double dayEnd);

// 34' of refraction at the horizon, as the almanacs take it.
inline constexpr double kHorizonRefraction = 34.0 / 60;
// The Sun's centre at sunrise and sunset: its upper limb (16') on the
// refracted horizon.
inline constexpr double kSunriseAltitude = -50.0 / 60;
// Where each twilight ends: the Sun's centre this far below the horizon.
inline constexpr double kCivilTwilightAltitude = -6;
inline constexpr double kNauticalTwilightAltitude = -12;
inline constexpr double kAstronomicalTwilightAltitude = -18;

enum class Daylight { Day, CivilTwilight, NauticalTwilight, AstronomicalTwilight, Night };
// From the Sun's airless altitude of its centre: day down to -50' (upper limb
// on the refracted horizon), then civil to -6°, nautical to -12°,
// astronomical to -18°, night below.
Daylight DaylightOf(double sunAltitude);
std::string_view DaylightName(Daylight daylight); // "day", "civil twilight", ...

// The Sun's centre crossing `altitude` (−6, −12, −18 for the twilights)
// within [dayStart, dayEnd): `rise` when the morning twilight starts, `set`
// when the evening one ends.
DayEvents SunCrossing(double altitude, const Site &site, double dayStart, double dayEnd);
// A body's centre crossing `altitude` (airless) within [dayStart, dayEnd):
// `rise` when it climbs above it, `set` when it sinks below.
DayEvents BodyCrossing(Body body, double altitude, const Site &site, double dayStart, double dayEnd);

} // namespace sky
