// The day and night of a place in its zone's civil time: the Sun, Moon and
// planets at an instant, when each rises, culminates and sets on the civil
// day shown, when it gets dark and light again, and all that in words
// ("rises 18:42, highest 01:10 at 38°, sets 07:35"). The astronomy is
// sky/SolarSystem's; this joins it to the zone's clocks.
#pragma once

#include "CivilTime.h"
#include "Places.h"
#include "SolarSystem.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <array>
#include <functional>
#include <optional>
#include <vector>

sky::Site SiteOf(const sky::Place &place);

// For an instant outside the years the figures are checked in
// (sky::WithinCheckedYears), a sentence that says the places and times are
// less certain there; empty within them.
QString OutsideCheckedYears(const QDateTime &utc);

// "18:42": the zone's clocks at a Julian date.
QString ClockTime(double julianDate, const QTimeZone &zone);

// The body's name in the installed language ("Mond").
QString BodyText(sky::Body body);
// The letters that mark a planet on the chart: the fewest first letters of
// its name in the installed language that no other planet's name begins
// with ("Me" Mercury, "Ma" Mars, "V" Venus; "木" in Japanese); none for the
// Sun and the Moon.
QString BodyLetter(sky::Body body);
// The nearest of the sixteen compass points to `azimuth`, in the installed
// language ("SE", "SO").
QString CompassText(double azimuth);
// The day's events in words: "rises 18:42, highest 01:10 at 38°, sets
// 07:35", the parts there are that day; "never sets, highest 23:10 at 78°";
// "never rises".
QString EventsLine(const sky::DayEvents &events, const QTimeZone &zone);

// The night that holds an instant, or follows it when the instant is in the
// afternoon: from noon of the evening's date to noon of the next. Its
// boundaries are the Sun's crossings of the horizon (sunset and sunrise,
// upper limb, 34' of refraction) and of −6°, −12°, −18° (the twilights);
// each is nothing when the Sun does not cross there that night.
struct TNight {
    enum Level { Sun, Civil, Nautical, Astronomical };
    QDate evening;
    TSpan span;
    // For each level the evening crossing (set) and the morning one (rise);
    // `alwaysUp` when the Sun stays above that level all night, `neverUp`
    // when it stays below.
    std::array<sky::DayEvents, 4> crossings;

    std::optional<double> Sunset() const { return crossings[Sun].set; }
    std::optional<double> Sunrise() const { return crossings[Sun].rise; }
    // The end of astronomical twilight in the evening and its start in the
    // morning.
    std::optional<double> Dusk() const { return crossings[Astronomical].set; }
    std::optional<double> Dawn() const { return crossings[Astronomical].rise; }
    // How dark at an instant of the night: 0 day, 1 civil, 2 nautical, 3
    // astronomical twilight, 4 night.
    int DarknessAt(double julianDate) const;
    // The stretches of the night, in order, each with its darkness (1 ... 4;
    // day left out).
    struct Stretch {
        TSpan span;
        int darkness;
    };
    std::vector<Stretch> Stretches() const;
};
TNight NightOf(const QDateTime &utc, const QTimeZone &zone, const sky::Site &site);

// Whether the sky window shows a body of this magnitude at a darkness of
// TNight::DarknessAt: the Sun and the Moon always; by day only planets of
// magnitude −1.5 or brighter (Venus, Jupiter, Mars near opposition); in
// civil twilight those of 1.5 or brighter; from nautical twilight on all.
bool ShowsAtDarkness(sky::Body body, double magnitude, int darkness);
// The faintest star seen in a day sky: the dozen brightest, faintly.
inline constexpr double kDayStarLimit = 0.5;
// The stars of the catalogue seen at a darkness of TNight::DarknessAt over
// the sky window's veil, which hides the chart's own: by day those of
// kDayStarLimit or brighter that are up; none at other times, when the
// chart's stars show through the veil.
// Whether any are at that darkness: only by day.
bool AnyStarsOverTheVeil(int darkness);
std::vector<const sky::Star *> StarsOverTheVeil(const sky::SkyOfDate &sky, int darkness);

// When a body or star rises next after `from`, within `days` days; nothing
// when it does not.
std::optional<double> NextRising(const std::function<sky::DayEvents(double, double)> &events, double from,
                                 int days = 2);
// "today 18:42", "tomorrow 06:10", "Tue 17 Feb 06:10": a coming instant
// against the civil date of `now`.
QString WhenNext(double julianDate, const QDateTime &now, const QTimeZone &zone);

// "waxing crescent, 23% lit", "full, 100% lit": the Moon's phase from its lit
// fraction and the position angle of its lit limb (waxing while that faces
// west).
QString MoonPhase(double illuminated, double brightLimb);

// The night as the "tonight" view tells it: the Sun's crossings, when it is
// dark enough to see the planets (the Sun below −12°), and each body's
// rising, culmination and setting from noon to noon, with when it is up in
// the dark.
//
// Visible means at least kVisibleAltitude above the horizon while the Sun is
// below −12°; seen with the eye at magnitude kEyeLimit or brighter, in
// binoculars to kBinocularLimit (Uranus), else in a telescope (Neptune).
inline constexpr double kVisibleAltitude = 5;
inline constexpr double kEyeLimit = 5.5;
inline constexpr double kBinocularLimit = 7.5;
enum class TSeenWith { Eye, Binoculars, Telescope };
struct TBodyNight {
    sky::Body body;
    sky::DayEvents events;
    std::optional<TSpan> upInTheDark; // the first to the last moment visible while dark
    sky::BodyPlace atDusk;            // where it stands when it gets dark (or at the moment)
    TSeenWith seenWith = TSeenWith::Eye;
};
struct TTonightTable {
    TNight night;
    std::optional<TSpan> dark;      // the Sun below −12°
    std::vector<TBodyNight> bodies; // the Moon, then the planets outward
};
TTonightTable TonightOf(const QDateTime &utc, const QTimeZone &zone, const sky::Site &site);
