// The day and night of a place with no window: the night's twilight and the
// "tonight" table against an independent Sun and Moon, the almanac's table,
// the day's events and the Moon's phase in words, when a body rises next, at
// Berlin, Sydney and Tromsø in midsummer and midwinter and on days the
// clocks change.
#include "Almanac.h"
#include "DayOfSky.h"
#include "support/IndependentSky.h"

#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
    const char *name;
    sky::Place place;
    QDateTime utc;
};

QDateTime Local(int year, int month, int day, int hour, int minute, const char *zone)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone(zone)).toUTC();
}

const sky::Place kBerlin{"Berlin", "Europe/Berlin", 52.52, 13.40};
const sky::Place kSydney{"Sydney", "Australia/Sydney", -33.87, 151.21};
const sky::Place kTromso{"Tromsø", "Europe/Oslo", 69.65, 18.96};

// Evenings and a morning; the last two Berlin cases are the nights the
// clocks go ahead (23 hours from noon to noon) and back (25).
const Case kCases[] = {
    {"Berlin midsummer", kBerlin, Local(2026, 6, 21, 22, 0, "Europe/Berlin")},
    {"Berlin midwinter", kBerlin, Local(2026, 12, 21, 18, 0, "Europe/Berlin")},
    {"Sydney midwinter", kSydney, Local(2026, 6, 21, 19, 0, "Australia/Sydney")},
    {"Sydney midsummer, morning", kSydney, Local(2026, 12, 22, 4, 30, "Australia/Sydney")},
    {"Tromsø midsummer", kTromso, Local(2026, 6, 21, 23, 0, "Europe/Oslo")},
    {"Tromsø midwinter", kTromso, Local(2026, 12, 21, 12, 0, "Europe/Oslo")},
    {"Berlin, clocks ahead", kBerlin, Local(2026, 3, 28, 21, 0, "Europe/Berlin")},
    {"Berlin, clocks back", kBerlin, Local(2026, 10, 24, 21, 0, "Europe/Berlin")},
};

sky::Site SiteOfCase(const Case &c)
{
    return {c.place.latitude, c.place.longitude, 0};
}

// The Sun's airless altitude by the low-precision formulas, and the Moon's
// (topocentric), apart from the program's own astronomy.
double IndependentSunAltitude(double jd, const sky::Site &site)
{
    const independent::Equatorial sun = independent::LowPrecisionSun(jd);
    const double lst = std::fmod(independent::GastHours(jd) + site.longitude / 15 + 24, 24);
    return independent::Horizontal(sun.rightAscension, sun.declination, lst, site.latitude).altitude;
}

double IndependentMoonAltitude(double jd, const sky::Site &site)
{
    const independent::MoonEcliptic moon = independent::LowPrecisionMoon(jd);
    const double e = independent::NutationOf(jd).trueObliquity, d = M_PI / 180;
    const double l = moon.longitude * d, b = moon.latitude * d;
    const double ra = std::atan2(std::sin(l) * std::cos(e * d) - std::tan(b) * std::sin(e * d), std::cos(l)) / d;
    const double dec = std::asin(std::sin(b) * std::cos(e * d) + std::cos(b) * std::sin(e * d) * std::sin(l)) / d;
    const double lst = std::fmod(independent::GastHours(jd) + site.longitude / 15 + 24, 24);
    const independent::Equatorial at = independent::Topocentric(
        {independent::Wrapped(ra) / 15, dec}, 1 / std::sin(moon.parallax * d) * 4.26352e-5, lst, site.latitude, 0);
    return independent::Horizontal(at.rightAscension, at.declination, lst, site.latitude).altitude;
}

// The darkness the independent Sun gives: how many of the four lines it is
// below; nothing within `margin` degrees of a line, where the two may differ.
std::optional<int> IndependentDarkness(double altitude, double margin)
{
    int darkness = 0;
    for (const double line : {sky::kSunriseAltitude, sky::kCivilTwilightAltitude, sky::kNauticalTwilightAltitude,
                              sky::kAstronomicalTwilightAltitude}) {
        if (std::fabs(altitude - line) < margin)
            return std::nullopt;
        darkness += altitude < line ? 1 : 0;
    }
    return darkness;
}

// The Sun's apparent ecliptic longitude (Astronomical Almanac, low
// precision, as independent::LowPrecisionSun).
double SunLongitude(double jd)
{
    const double n = jd - independent::kJ2000;
    const double L = 280.460 + 0.9856474 * n, g = 357.528 + 0.9856003 * n;
    return independent::Wrapped(L + 1.915 * independent::Sine(g) + 0.020 * independent::Sine(2 * g));
}

std::string Said(const QString &text)
{
    return text.toStdString();
}

} // namespace

TEST(NightOf, FromNoonToNoonOnTheZonesClocks)
{
    const struct {
        const char *name;
        int hours;
        QDate evening;
    } expected[] = {{"Berlin midsummer", 24, {2026, 6, 21}},     {"Berlin midwinter", 24, {2026, 12, 21}},
                    {"Sydney midwinter", 24, {2026, 6, 21}},     {"Sydney midsummer, morning", 24, {2026, 12, 21}},
                    {"Tromsø midsummer", 24, {2026, 6, 21}},     {"Tromsø midwinter", 24, {2026, 12, 21}},
                    {"Berlin, clocks ahead", 23, {2026, 3, 28}}, {"Berlin, clocks back", 25, {2026, 10, 24}}};
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Case &c = kCases[i];
        SCOPED_TRACE(c.name);
        const QTimeZone zone(c.place.zone.c_str());
        const TNight night = NightOf(c.utc, zone, SiteOfCase(c));
        EXPECT_EQ(night.evening, expected[i].evening);
        EXPECT_NEAR((night.span.end - night.span.start) * 24, expected[i].hours, 1e-6);
        EXPECT_EQ(InstantOfJulianDate(night.span.start).toTimeZone(zone).time(), QTime(12, 0));
        const double moment = JulianDateOf(c.utc);
        EXPECT_TRUE(moment >= night.span.start && moment < night.span.end);
    }
}

TEST(NightOf, EachCrossingWhereTheIndependentSunStandsOnItsLine)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const sky::Site site = SiteOfCase(c);
        const TNight night = NightOf(c.utc, QTimeZone(c.place.zone.c_str()), site);
        const double lines[] = {sky::kSunriseAltitude, sky::kCivilTwilightAltitude, sky::kNauticalTwilightAltitude,
                                sky::kAstronomicalTwilightAltitude};
        for (int level = 0; level < 4; ++level) {
            const sky::DayEvents &crossing = night.crossings[level];
            for (const std::optional<double> &edge : {crossing.set, crossing.rise})
                if (edge) {
                    EXPECT_TRUE(*edge >= night.span.start && *edge < night.span.end);
                    // The Sun moves a quarter of a degree a minute at most.
                    EXPECT_NEAR(IndependentSunAltitude(*edge, site), lines[level], 0.1) << "level " << level;
                }
            // Neither edge: the Sun stays on one side all night.
            if (!crossing.set && !crossing.rise) {
                EXPECT_TRUE(crossing.alwaysUp || crossing.neverUp) << "level " << level;
            }
        }
    }
}

TEST(NightOf, HowDarkThroughTheNightAgainstTheIndependentSun)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const sky::Site site = SiteOfCase(c);
        const TNight night = NightOf(c.utc, QTimeZone(c.place.zone.c_str()), site);
        const std::vector<TNight::Stretch> stretches = night.Stretches();
        int compared = 0;
        for (double t = night.span.start; t < night.span.end; t += 10.0 / 1440) {
            const std::optional<int> expected = IndependentDarkness(IndependentSunAltitude(t, site), 0.1);
            if (!expected)
                continue;
            ++compared;
            EXPECT_EQ(night.DarknessAt(t), *expected) << InstantOfJulianDate(t).toString(Qt::ISODate).toStdString();
            // The stretches cover what is not day, each with its darkness.
            int inStretch = 0;
            for (const TNight::Stretch &stretch : stretches)
                if (t >= stretch.span.start && t < stretch.span.end)
                    inStretch = stretch.darkness;
            EXPECT_EQ(inStretch, *expected);
        }
        EXPECT_GT(compared, 100);
    }
    // Tromsø: no dusk in midsummer, the Sun up all night; in midwinter it
    // never rises, yet the noon's twilight ends and starts again.
    const TNight summer = NightOf(kCases[4].utc, QTimeZone("Europe/Oslo"), SiteOfCase(kCases[4]));
    EXPECT_TRUE(summer.crossings[TNight::Sun].alwaysUp);
    EXPECT_FALSE(summer.Sunset() || summer.Dusk() || summer.Dawn() || summer.Sunrise());
    EXPECT_TRUE(summer.Stretches().empty());
    const TNight winter = NightOf(kCases[5].utc, QTimeZone("Europe/Oslo"), SiteOfCase(kCases[5]));
    EXPECT_TRUE(winter.crossings[TNight::Sun].neverUp);
    EXPECT_TRUE(winter.crossings[TNight::Civil].set && winter.crossings[TNight::Civil].rise);
}

TEST(TonightOf, TheDarkHoursAndWhatIsVisibleInThem)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const sky::Site site = SiteOfCase(c);
        const TTonightTable table = TonightOf(c.utc, QTimeZone(c.place.zone.c_str()), site);
        ASSERT_EQ(table.bodies.size(), sky::kBodies.size() - 1);
        EXPECT_EQ(table.bodies.front().body, sky::Body::Moon);
        if (!table.dark) {
            // Only where the Sun stays above −12° all night.
            for (double t = table.night.span.start; t < table.night.span.end; t += 10.0 / 1440)
                EXPECT_GT(IndependentSunAltitude(t, site), sky::kNauticalTwilightAltitude - 0.1);
            for (const TBodyNight &row : table.bodies)
                EXPECT_FALSE(row.upInTheDark);
            continue;
        }
        // Dark from where the Sun goes below −12° to where it comes back.
        for (double t = table.dark->start + 1.0 / 1440; t < table.dark->end; t += 10.0 / 1440)
            EXPECT_LT(IndependentSunAltitude(t, site), sky::kNauticalTwilightAltitude + 0.1);
        for (const TBodyNight &row : table.bodies) {
            SCOPED_TRACE(sky::BodyName(row.body));
            for (double t = table.dark->start + 1.0 / 1440; t < table.dark->end; t += 10.0 / 1440) {
                const double altitude = row.body == sky::Body::Moon ? IndependentMoonAltitude(t, site)
                                                                    : sky::SkyOfDate(t, site).Of(row.body).at.altitude;
                // Well above the height it counts as visible from, it is
                // visible in the dark; outside the first to the last moment
                // visible, it is not that high.
                const double visible = kVisibleAltitude + 1;
                const bool within = row.upInTheDark && t >= row.upInTheDark->start && t <= row.upInTheDark->end;
                if (altitude > visible) {
                    EXPECT_TRUE(within) << InstantOfJulianDate(t).toString(Qt::ISODate).toStdString();
                }
                if (row.upInTheDark && (t < row.upInTheDark->start || t > row.upInTheDark->end)) {
                    EXPECT_LT(altitude, visible) << InstantOfJulianDate(t).toString(Qt::ISODate).toStdString();
                }
            }
            if (row.upInTheDark) {
                EXPECT_GE(row.upInTheDark->start, table.dark->start);
                EXPECT_LE(row.upInTheDark->end, table.dark->end);
            }
        }
    }
}

TEST(EventsLine, TheDaysEventsInTheirOrder)
{
    const QTimeZone berlin("Europe/Berlin");
    const auto at = [&](int hour, int minute) {
        return JulianDateOf(Local(2026, 2, 15, hour, minute, "Europe/Berlin"));
    };
    sky::DayEvents evening{at(18, 42), at(1, 10), 38.4, at(7, 35)};
    sky::DayEvents circumpolar{std::nullopt, at(23, 10), 78, std::nullopt, true, false};
    sky::DayEvents down;
    down.neverUp = true;
    sky::DayEvents lowTransit{at(11, 0), at(12, 1), -5.2, at(13, 2)};
    sky::DayEvents riseOnly{at(23, 59) + 40.0 / 86400, std::nullopt, 0, std::nullopt};
    const struct {
        const char *name;
        sky::DayEvents events;
        const char *said;
    } rows[] = {
        {"in the order of the day", evening, "highest 01:10 at 38°, sets 07:35, rises 18:42"},
        {"never sets", circumpolar, "never sets, highest 23:10 at 78°"},
        {"never rises", down, "never rises"},
        {"highest below the horizon", lowTransit, "rises 11:00, highest 12:01 at −5°, sets 13:02"},
        {"rounded to the minute", riseOnly, "rises 00:00"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Said(EventsLine(row.events, berlin)), row.said) << row.name;
    // Times in the zone given.
    EXPECT_EQ(Said(EventsLine(evening, QTimeZone("Australia/Sydney"))),
              "highest 11:10 at 38°, sets 17:35, rises 04:42");
}

TEST(MoonPhase, TheNamesOfThePhases)
{
    // Waxing while the lit limb faces west (position angle about 270°).
    const struct {
        double illuminated, brightLimb;
        const char *said;
    } rows[] = {
        {0.01, 250, "new, 1% lit"},
        {0.03, 250, "waxing crescent, 3% lit"},
        {0.23, 260, "waxing crescent, 23% lit"},
        {0.23, 80, "waning crescent, 23% lit"},
        {0.50, 270, "first quarter, 50% lit"},
        {0.50, 90, "last quarter, 50% lit"},
        {0.75, 280, "waxing gibbous, 75% lit"},
        {0.75, 100, "waning gibbous, 75% lit"},
        {0.98, 100, "full, 98% lit"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Said(MoonPhase(row.illuminated, row.brightLimb)), row.said)
            << row.illuminated << " lit, limb at " << row.brightLimb;
}

TEST(MoonPhase, WaxingAndWaningAgainstTheIndependentElongation)
{
    // Through two lunations, the phase named from the program's Moon agrees
    // with the side of the Sun the independent Moon stands on.
    const sky::Site berlin{52.52, 13.40, 0};
    int compared = 0;
    for (double jd = 2461041.5; jd < 2461041.5 + 59; jd += 0.75) {
        const double elongation = independent::Wrapped(independent::LowPrecisionMoon(jd).longitude - SunLongitude(jd));
        const double lit = (1 - std::cos(elongation * M_PI / 180)) / 2;
        if (lit < 0.06 || lit > 0.94 || std::fabs(lit - 0.5) < 0.06)
            continue;
        const sky::BodyPlace moon = sky::SkyOfDate(jd, berlin).Of(sky::Body::Moon);
        const std::string said = Said(MoonPhase(moon.illuminated, moon.brightLimb));
        const bool waxing = elongation < 180;
        EXPECT_EQ(said.rfind(waxing ? "waxing" : "waning", 0) == 0 || said.rfind(waxing ? "first" : "last", 0) == 0,
                  true)
            << said << " at elongation " << elongation;
        EXPECT_NEAR(moon.illuminated, lit, 0.03);
        ++compared;
    }
    EXPECT_GT(compared, 40);
}

TEST(WhenNext, TodayTomorrowOrTheDateOnTheZonesCalendar)
{
    const struct {
        const char *name;
        const char *zone;
        QDateTime now, next;
        const char *said;
    } rows[] = {
        {"later the same evening", "Europe/Berlin", Local(2026, 2, 15, 20, 0, "Europe/Berlin"),
         Local(2026, 2, 15, 21, 30, "Europe/Berlin"), "today 21:30"},
        {"next morning", "Europe/Berlin", Local(2026, 2, 15, 20, 0, "Europe/Berlin"),
         Local(2026, 2, 16, 6, 10, "Europe/Berlin"), "tomorrow 06:10"},
        {"the day after", "Europe/Berlin", Local(2026, 2, 15, 20, 0, "Europe/Berlin"),
         Local(2026, 2, 17, 6, 10, "Europe/Berlin"), "Tue 17 Feb 06:10"},
        {"across the clocks going ahead", "Europe/Berlin", Local(2026, 3, 28, 22, 0, "Europe/Berlin"),
         Local(2026, 3, 29, 7, 0, "Europe/Berlin"), "tomorrow 07:00"},
        // The same UTC date, the next on Sydney's calendar.
        // Today on Sydney's calendar, though the UTC date of now is the day
        // before.
        {"Sydney's day", "Australia/Sydney", QDateTime(QDate(2026, 2, 15), QTime(14, 0), QTimeZone::utc()),
         QDateTime(QDate(2026, 2, 15), QTime(20, 0), QTimeZone::utc()), "today 07:00"},
        {"Sydney's calendar", "Australia/Sydney", QDateTime(QDate(2026, 2, 15), QTime(9, 0), QTimeZone::utc()),
         QDateTime(QDate(2026, 2, 15), QTime(14, 0), QTimeZone::utc()), "tomorrow 01:00"},
        // Rounded to the minute, into the next day.
        {"rounded past midnight", "Europe/Berlin", Local(2026, 2, 15, 20, 0, "Europe/Berlin"),
         Local(2026, 2, 15, 23, 59, "Europe/Berlin").addSecs(45), "tomorrow 00:00"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Said(WhenNext(JulianDateOf(row.next), row.now, QTimeZone(row.zone))), row.said) << row.name;
}

TEST(NextRising, TheFirstRiseAfterTheMomentWithinTheDays)
{
    // A made-up calendar day's events, asked for any stretch: a rise at
    // 0.25 of the day that holds its start.
    const auto daily = [](double start, double) {
        sky::DayEvents events;
        events.rise = std::floor(start) + 0.25;
        return events;
    };
    // After the day's rise: the next day's, not the one just gone.
    EXPECT_EQ(NextRising(daily, 100.5), std::optional(101.25));
    EXPECT_EQ(NextRising(daily, 100.25), std::optional(100.25));
    const auto never = [](double, double) {
        sky::DayEvents events;
        events.neverUp = true;
        return events;
    };
    EXPECT_EQ(NextRising(never, 100.5, 3), std::nullopt);

    // The Sun after sunset in Berlin rises the next morning on its line; in
    // Tromsø's polar night it does not rise within two days.
    const sky::Site berlin = SiteOfCase(kCases[1]), tromso = SiteOfCase(kCases[5]);
    const double evening = JulianDateOf(kCases[1].utc);
    const std::optional<double> sunrise = NextRising(
        [&](double start, double end) { return sky::BodyEvents(sky::Body::Sun, berlin, start, end); }, evening);
    ASSERT_TRUE(sunrise);
    EXPECT_GT(*sunrise, evening + 0.4);
    EXPECT_LT(*sunrise, evening + 0.7);
    EXPECT_NEAR(IndependentSunAltitude(*sunrise, berlin), sky::kSunriseAltitude, 0.1);
    EXPECT_EQ(NextRising([&](double start, double end) { return sky::BodyEvents(sky::Body::Sun, tromso, start, end); },
                         JulianDateOf(kCases[5].utc)),
              std::nullopt);
}

TEST(AlmanacTable, RowsAgainstTheIndependentSunAndMoon)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const QTimeZone zone(c.place.zone.c_str());
        const sky::Site site = SiteOfCase(c);
        const QStringList lines = AlmanacTable(c.place, zone, c.utc).split('\n', Qt::SkipEmptyParts);
        // Three lines of heading, the header, nine bodies, three twilights.
        ASSERT_EQ(lines.size(), 16);
        EXPECT_TRUE(lines[0].startsWith("# place: ") && lines[1].startsWith("# zone: ") &&
                    lines[2].startsWith("# moment: "));
        EXPECT_EQ(Said(lines[3]), "body\taltitude\tazimuth\tmagnitude\trise\ttransit\tset");
        const QDate date = c.utc.toTimeZone(zone).date();
        // "HH:MM" on the moment's civil date, as an instant.
        const auto instantOf = [&](const QString &minute) {
            return JulianDateOf(QDateTime(date, QTime::fromString(minute, "HH:mm"), zone).toUTC());
        };
        const double jd = JulianDateOf(c.utc);
        for (int i = 4; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split('\t');
            ASSERT_EQ(cells.size(), 7) << Said(lines[i]);
            const QString &name = cells[0];
            if (name == "Sun") {
                const independent::Equatorial sun = independent::LowPrecisionSun(jd);
                const double lst = std::fmod(independent::GastHours(jd) + site.longitude / 15 + 24, 24);
                const independent::AltAz at =
                    independent::Horizontal(sun.rightAscension, sun.declination, lst, site.latitude);
                EXPECT_NEAR(cells[1].toDouble(), at.altitude, 0.03);
                EXPECT_NEAR(cells[2].toDouble(), at.azimuth, 0.1);
            }
            if (name == "Moon") {
                EXPECT_NEAR(cells[1].toDouble(), IndependentMoonAltitude(jd, site), 0.5);
                // Its rise and set on the civil date (a day later it rises
                // some 50 minutes later): the upper limb on the refracted
                // horizon.
                for (const QString &cell : {cells[4], cells[6]})
                    if (cell.contains(':')) {
                        EXPECT_NEAR(IndependentMoonAltitude(instantOf(cell), site), sky::kSunriseAltitude, 0.6)
                            << "Moon " << Said(cell);
                    }
            }
            // The Sun's and the twilights' minutes stand on their lines
            // (half a minute of rounding: an eighth of a degree at most).
            const double line = name == "Sun"                     ? sky::kSunriseAltitude
                                : name == "civil twilight"        ? sky::kCivilTwilightAltitude
                                : name == "nautical twilight"     ? sky::kNauticalTwilightAltitude
                                : name == "astronomical twilight" ? sky::kAstronomicalTwilightAltitude
                                                                  : NAN;
            if (std::isnan(line))
                continue;
            for (const QString &cell : {cells[4], cells[6]}) {
                if (cell == "up" || cell == "down" || cell == "-")
                    continue;
                EXPECT_NEAR(IndependentSunAltitude(instantOf(cell), site), line, 0.2)
                    << Said(name) << " " << Said(cell);
            }
        }
    }
    // Tromsø: the Sun up all midsummer day and down all midwinter day, told
    // apart; the midwinter noon still has its civil twilight.
    const QStringList summer = AlmanacTable(kTromso, QTimeZone("Europe/Oslo"), kCases[4].utc).split('\n');
    const QStringList winter = AlmanacTable(kTromso, QTimeZone("Europe/Oslo"), kCases[5].utc).split('\n');
    EXPECT_TRUE(summer[4].startsWith("Sun\t") && summer[4].split('\t')[4] == "up" && summer[4].split('\t')[6] == "up");
    EXPECT_TRUE(winter[4].startsWith("Sun\t") && winter[4].split('\t')[4] == "down" &&
                winter[4].split('\t')[6] == "down");
    EXPECT_TRUE(winter[13].startsWith("civil twilight\t") && winter[13].split('\t')[4].contains(':'));
}
