/*
 * Works out what the sky does over a day or a night at a site, and puts it into words for a zone's
 * clock. NightOf fixes a span from noon to noon and the Sun's crossings of four levels within it;
 * TNight turns those into a count of darkness and into stretches of equal darkness. TonightOf
 * builds on that night, taking its nautical darkness as the time in which the Moon and planets are
 * looked for. The remaining functions are separate helpers for text, such as event lines, phases
 * and compass points, and for what shows at a given darkness. Instants are Julian dates throughout
 * and become civil times only when written out.
 */
#include "DayOfSky.h"

#include "CivilTime.h"
#include "Language.h"
#include "Observer.h"
#include "SkyNames.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

QString Degrees(double degrees)
{
    // Rounding comes before the sign is chosen, so -0.4 gives "0°" with no minus, while -12.6
    // gives "−13°".
    const long rounded = std::lround(degrees);
    return (rounded < 0 ? QStringLiteral("\u2212") : QString()) + QString::number(std::labs(rounded)) +
           QStringLiteral("\u00b0");
}

// Whether the Sun is below a level's line at an instant of the night.
bool Below(const sky::DayEvents &crossing, double t)
{
    // The two flags settle the matter for a whole day without crossings and must be asked before
    // the set and rise times.
    if (crossing.neverUp)
        return true;
    if (crossing.alwaysUp)
        return false;
    const auto &set = crossing.set, &rise = crossing.rise;
    // With the set first the Sun is below between the two; with the rise first it is below before
    // the rise and again from the set on. Set 0.3 and rise 0.8 make 0.5 below; set 0.9 and rise
    // 0.1 make 0.05 and 0.95 below and 0.5 not. The moment of setting counts as below, that of
    // rising does not.
    if (set && rise)
        return *set <= *rise ? *set <= t && t < *rise : t < *rise || *set <= t;
    // With one crossing alone, the state it leads to or from holds to the edge of the span.
    if (set)
        return *set <= t;
    if (rise)
        return t < *rise;
    return false;
}

} // namespace

// An empty answer means there is nothing to warn of, so callers test it with isEmpty.
QString OutsideCheckedYears(const QDateTime &utc)
{
    if (sky::WithinCheckedYears(JulianDateOf(utc)))
        return {};
    return QStringLiteral("outside the years %1 to %2 the places and times are less certain than stated: the Earth's "
                          "rotation then is a model's (\u0394T, Espenak & Meeus), uncertain by minutes of time or more")
        .arg(sky::kFirstCheckedYear)
        .arg(sky::kLastCheckedYear);
}

sky::Site SiteOf(const sky::Place &place)
{
    return {place.latitude, place.longitude, 0};
}

// The instant is rounded before it is turned into clock time, so 23:59:40 carries over cleanly to
// 00:00 of the next day.
QString ClockTime(double julianDate, const QTimeZone &zone)
{
    return TimeText(NearestMinute(InstantOfJulianDate(julianDate)).toTimeZone(zone).time());
}

// A body that never rises gets that phrase alone, without its transit. One that never sets gets
// "never sets" first and then its highest point. With no flag and no event the line is empty.
QString EventsLine(const sky::DayEvents &events, const QTimeZone &zone)
{
    if (events.neverUp)
        return QCoreApplication::translate("DayOfSky", "never rises");
    std::vector<std::pair<double, QString>> parts;
    if (events.rise && !events.alwaysUp)
        parts.emplace_back(*events.rise,
                           QCoreApplication::translate("DayOfSky", "rises %1").arg(ClockTime(*events.rise, zone)));
    if (events.transit)
        parts.emplace_back(*events.transit,
                           QCoreApplication::translate("DayOfSky", "highest %1 at %2")
                               .arg(ClockTime(*events.transit, zone), Degrees(events.transitAltitude)));
    if (events.set && !events.alwaysUp)
        parts.emplace_back(*events.set,
                           QCoreApplication::translate("DayOfSky", "sets %1").arg(ClockTime(*events.set, zone)));
    // Sorted by instant, not by the clock text: over a span from noon to noon "sets 22:10" comes
    // before "rises 05:40".
    std::sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList said;
    if (events.alwaysUp)
        said << QCoreApplication::translate("DayOfSky", "never sets");
    for (const auto &part : parts)
        said << part.second;
    return said.join(QCoreApplication::translate("DayOfSky", ", "));
}

// Counts the levels the Sun is below, which works as a scale because each level lies under the one
// before: 0 is daylight, and 4 is below all of them. With the Sun 8 degrees down it is under the
// horizon and civil lines but not the nautical one, so the answer is 2.
int TNight::DarknessAt(double julianDate) const
{
    int darkness = 0;
    for (const sky::DayEvents &crossing : crossings)
        darkness += Below(crossing, julianDate) ? 1 : 0;
    return darkness;
}

std::vector<TNight::Stretch> TNight::Stretches() const
{
    // The night is cut at each crossing strictly inside the span. Both ends of the span are always
    // in the list, so a night without crossings is still one piece.
    std::vector<double> edges{span.start, span.end};
    for (const sky::DayEvents &crossing : crossings)
        for (const std::optional<double> &edge : {crossing.set, crossing.rise})
            if (edge && *edge > span.start && *edge < span.end)
                edges.push_back(*edge);
    std::sort(edges.begin(), edges.end());
    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i + 1] <= edges[i])
            continue;
        // The darkness is asked for at the middle of a piece, where no crossing can lie, so
        // nothing hangs on which side an edge belongs to. For a span 0 to 1 with sunset 0.3, civil
        // dusk 0.35, civil dawn 0.75 and sunrise 0.8, and no deeper twilight, the stretches are
        // 0.3 to 0.35 at 1, 0.35 to 0.75 at 2 and 0.75 to 0.8 at 1.
        const int darkness = DarknessAt((edges[i] + edges[i + 1]) / 2);
        // Touching pieces of equal darkness are joined. The exact comparison of doubles holds
        // because both values are copies of the same edge. Daylight pieces are not stored, so a
        // stretch after one starts afresh.
        if (!stretches.empty() && stretches.back().darkness == darkness && stretches.back().span.end == edges[i])
            stretches.back().span.end = edges[i + 1];
        else if (darkness > 0)
            stretches.push_back({{edges[i], edges[i + 1]}, darkness});
    }
    return stretches;
}

TNight NightOf(const QDateTime &utc, const QTimeZone &zone, const sky::Site &site)
{
    const QDateTime local = utc.toTimeZone(zone);
    TNight night;
    // The hours before noon belong to the night that began the evening before: 02:00 on 5 March
    // gives the evening of the 4th, and a span from noon on the 4th to noon on the 5th.
    night.evening = local.time().hour() < 12 ? local.date().addDays(-1) : local.date();
    // Each noon is made in the zone from its own date, not by adding 24 hours, so a night in which
    // the clocks change spans 23 or 25 hours and still ends at noon.
    const auto noon = [&zone](QDate day) { return JulianDateOf(QDateTime(day, QTime(12, 0), zone).toUTC()); };
    night.span = {noon(night.evening), noon(night.evening.addDays(1))};
    // The same span is used for all four searches; DarknessAt and Stretches compare their times
    // with each other and rely on that.
    night.crossings[TNight::Sun] = sky::BodyEvents(sky::Body::Sun, site, night.span.start, night.span.end);
    night.crossings[TNight::Civil] =
        sky::SunCrossing(sky::kCivilTwilightAltitude, site, night.span.start, night.span.end);
    night.crossings[TNight::Nautical] =
        sky::SunCrossing(sky::kNauticalTwilightAltitude, site, night.span.start, night.span.end);
    night.crossings[TNight::Astronomical] =
        sky::SunCrossing(sky::kAstronomicalTwilightAltitude, site, night.span.start, night.span.end);
    return night;
}

// Searches one day at a time and stops at the first rising, so `events` is called no more than
// `days` times. Nothing is returned when no window holds a rising, or when `days` is 0 or less.
std::optional<double> NextRising(const std::function<sky::DayEvents(double, double)> &events, double from, int days)
{
    for (int day = 0; day < days; ++day) {
        const sky::DayEvents found = events(from + day, from + day + 1);
        if (found.rise && *found.rise >= from)
            return found.rise;
    }
    return std::nullopt;
}

QString WhenNext(double julianDate, const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime when = NearestMinute(InstantOfJulianDate(julianDate)).toTimeZone(zone);
    // Counts calendar dates in the zone, not hours: at 23:50 a rising at 00:10 is "tomorrow". The
    // date is that of the rounded minute, so it agrees with the time shown. A date before today is
    // written out like any later one.
    const qint64 days = CivilDate(now, zone).daysTo(when.date());
    const QString time = TimeText(when.time());
    if (days == 0)
        return QCoreApplication::translate("DayOfSky", "today %1").arg(time);
    if (days == 1)
        return QCoreApplication::translate("DayOfSky", "tomorrow %1").arg(time);
    return QCoreApplication::translate("DayOfSky", "%1 %2")
        .arg(DateText(when.date(), QStringLiteral("ddd d MMM")), time);
}

QString MoonPhase(double illuminated, double brightLimb)
{
    // The bright limb's angle runs from north through east, so a negative sine means the western
    // side is lit, as it is while the Moon waxes: 270 degrees gives -1.
    const bool waxing = std::sin(brightLimb * M_PI / 180) < 0;
    // The tests run in this order because the later ones count on the earlier having failed; "new"
    // and "full" need no direction. A lit fraction of 0.23 with the limb at 270 degrees gives
    // "waxing crescent, 23% lit", and 0.5 with the limb at 90 gives "last quarter, 50% lit".
    const QString phase = illuminated < 0.03   ? QCoreApplication::translate("DayOfSky", "new")
                          : illuminated > 0.97 ? QCoreApplication::translate("DayOfSky", "full")
                          : illuminated < 0.47 ? (waxing ? QCoreApplication::translate("DayOfSky", "waxing crescent")
                                                         : QCoreApplication::translate("DayOfSky", "waning crescent"))
                          : illuminated < 0.53 ? (waxing ? QCoreApplication::translate("DayOfSky", "first quarter")
                                                         : QCoreApplication::translate("DayOfSky", "last quarter"))
                                               : (waxing ? QCoreApplication::translate("DayOfSky", "waxing gibbous")
                                                         : QCoreApplication::translate("DayOfSky", "waning gibbous"));
    //: The Moon's phase and lit fraction: "waxing crescent, 23% lit".
    return QCoreApplication::translate("DayOfSky", "%1, %2% lit").arg(phase).arg(std::lround(illuminated * 100));
}

namespace {

// From the first to the last moment of `dark` a body stands above a height,
// given its crossings of that height and whether it is above at dusk.
std::optional<TSpan> UpWhile(const sky::DayEvents &crossings, bool aboveAtDusk, const TSpan &dark)
{
    // The state at the start of the dark. The flags outrank `aboveAtDusk`, which decides only
    // where the body crosses the height at some time or neither flag is set.
    bool up = crossings.alwaysUp || (!crossings.neverUp && aboveAtDusk);
    std::vector<std::pair<double, bool>> turns;
    if (crossings.rise && *crossings.rise > dark.start && *crossings.rise < dark.end)
        turns.emplace_back(*crossings.rise, true);
    if (crossings.set && *crossings.set > dark.start && *crossings.set < dark.end)
        turns.emplace_back(*crossings.set, false);
    std::sort(turns.begin(), turns.end());
    std::optional<TSpan> stretch;
    double from = dark.start;
    for (const auto &[when, rises] : turns) {
        // Keeps the start of the first stay and moves the end on, so a gap in the middle is
        // covered. In a dark from 0.3 to 0.8, a body up at dusk that sets at 0.4 and rises at 0.7
        // gives 0.3 to 0.4 here, and 0.3 to 0.8 after the loop.
        if (up && !rises)
            stretch = TSpan{stretch ? stretch->start : from, when};
        else if (!up && rises)
            from = when;
        up = rises;
    }
    if (up)
        stretch = TSpan{stretch ? stretch->start : from, dark.end};
    return stretch;
}

} // namespace

TTonightTable TonightOf(const QDateTime &utc, const QTimeZone &zone, const sky::Site &site)
{
    TTonightTable table;
    table.night = NightOf(utc, zone, site);
    const TSpan span = table.night.span;
    const sky::DayEvents &nautical = table.night.crossings[TNight::Nautical];
    // The dark is the time the Sun is below the nautical line: the whole span when it never comes
    // above it, and up to the span's edge where one crossing is missing. With no crossing and no
    // neverUp, `dark` stays empty.
    if (nautical.neverUp)
        table.dark = span;
    else if (nautical.set || nautical.rise)
        table.dark = TSpan{nautical.set.value_or(span.start), nautical.rise.value_or(span.end)};
    // Drops a stretch that has no length, so the code below can count on the start lying before
    // the end.
    if (table.dark && table.dark->end <= table.dark->start)
        table.dark.reset();

    // Positions and magnitudes are taken once, at the start of the dark, or at the moment asked
    // for when there is none.
    const sky::SkyOfDate atDusk(table.dark ? table.dark->start : JulianDateOf(utc), site);
    for (const sky::Body body : sky::kBodies) {
        if (body == sky::Body::Sun)
            continue;
        TBodyNight row{body, sky::BodyEvents(body, site, span.start, span.end), std::nullopt, atDusk.Of(body)};
        // Smaller magnitudes are brighter, so the tests go from the eye's limit to the fainter one
        // of binoculars, and the rest is left to the telescope.
        row.seenWith = row.atDusk.magnitude <= kEyeLimit         ? TSeenWith::Eye
                       : row.atDusk.magnitude <= kBinocularLimit ? TSeenWith::Binoculars
                                                                 : TSeenWith::Telescope;
        if (table.dark) {
            // Above the horizon in the dark at all (as rise and set count
            // it: 34' of refraction, the Moon's upper limb), and then high
            // enough: each searched from noon to noon, as rise and set are,
            // so the day's sky is worked out once.
            const double horizon = -sky::kHorizonRefraction - (body == sky::Body::Moon ? row.atDusk.angularRadius : 0);
            // The second search is made only for a body that is up in the dark at all. Each call
            // must pair its crossings with an at-dusk test at the same height, or a body between
            // the two heights would start in the wrong state. `upInTheDark` stays empty for one
            // that does not get above kVisibleAltitude.
            if (UpWhile(row.events, row.atDusk.at.altitude > horizon, *table.dark))
                row.upInTheDark = UpWhile(sky::BodyCrossing(body, kVisibleAltitude, site, span.start, span.end),
                                          row.atDusk.at.altitude > kVisibleAltitude, *table.dark);
        }
        table.bodies.push_back(row);
    }
    return table;
}

bool ShowsAtDarkness(sky::Body body, double magnitude, int darkness)
{
    if (body == sky::Body::Sun || body == sky::Body::Moon)
        return true;
    // From darkness 2 on every body shows; before that the limit is -1.5 in daylight and 1.5 at
    // darkness 1. A planet of magnitude -4 shows in daylight, one of 0.8 from darkness 1, one of
    // 5.7 from 2.
    return darkness >= 2 || magnitude <= (darkness == 0 ? -1.5 : 1.5);
}

// StarsOverTheVeil asks this same test, so false here means that its list is empty.
bool AnyStarsOverTheVeil(int darkness)
{
    return darkness == 0;
}

// The pointers lead into a static list that is built once and not changed, so they stay valid
// after the call returns.
std::vector<const sky::Star *> StarsOverTheVeil(const sky::SkyOfDate &sky, int darkness)
{
    // Only the few bright enough are made: a day start builds no catalogue.
    static const std::vector<sky::Star> bright = sky::BuiltInStarsUpTo(kDayStarLimit);
    std::vector<const sky::Star *> stars;
    if (AnyStarsOverTheVeil(darkness))
        for (const sky::Star &star : bright)
            if (sky.StarAt(star.rightAscension, star.declination).altitude > 0)
                stars.push_back(&star);
    return stars;
}

QString BodyText(sky::Body body)
{
    // English is the catalogue's own name; the others from its name files.
    const std::string_view own = sky::BodyNameIn(InstalledLanguage().toStdString(), body);
    // A language without its own name for the body falls back to the catalogue's, so the text is
    // not left blank.
    const std::string_view name = own.empty() ? sky::BodyName(body) : own;
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString BodyLetter(sky::Body body)
{
    if (body == sky::Body::Sun || body == sky::Body::Moon)
        return {};
    // Finds the shortest start of the name that no other planet shares, in the installed language.
    // In English, Mercury and Mars share "M" and become "Me" and "Ma", while Saturn is "S" because
    // the Sun is left out of the comparison. A name whose every shorter start is shared is given
    // whole.
    const QString name = BodyText(body);
    for (qsizetype length = 1; length < name.size(); ++length) {
        const QString start = name.left(length);
        if (std::none_of(sky::kBodies.begin(), sky::kBodies.end(), [&](sky::Body other) {
                return other != body && other != sky::Body::Sun && other != sky::Body::Moon &&
                       BodyText(other).startsWith(start);
            }))
            return start;
    }
    return name;
}

QString CompassText(double azimuth)
{
    // The points are only marked for translation here and translated at each call, so the static
    // table holds no text of one language.
    static const char *const points[] = {QT_TRANSLATE_NOOP("DayOfSky", "N"),  QT_TRANSLATE_NOOP("DayOfSky", "NNE"),
                                         QT_TRANSLATE_NOOP("DayOfSky", "NE"), QT_TRANSLATE_NOOP("DayOfSky", "ENE"),
                                         QT_TRANSLATE_NOOP("DayOfSky", "E"),  QT_TRANSLATE_NOOP("DayOfSky", "ESE"),
                                         QT_TRANSLATE_NOOP("DayOfSky", "SE"), QT_TRANSLATE_NOOP("DayOfSky", "SSE"),
                                         QT_TRANSLATE_NOOP("DayOfSky", "S"),  QT_TRANSLATE_NOOP("DayOfSky", "SSW"),
                                         QT_TRANSLATE_NOOP("DayOfSky", "SW"), QT_TRANSLATE_NOOP("DayOfSky", "WSW"),
                                         QT_TRANSLATE_NOOP("DayOfSky", "W"),  QT_TRANSLATE_NOOP("DayOfSky", "WNW"),
                                         QT_TRANSLATE_NOOP("DayOfSky", "NW"), QT_TRANSLATE_NOOP("DayOfSky", "NNW")};
    // Each point covers 22.5 degrees centred on it: 348 gives step 15, NNW, and 350 rounds to 16,
    // which wraps to 0, N. The remainder keeps the sign of a negative azimuth, so -30 gives -1,
    // and adding 16 brings it back to NNW.
    const long step = std::lround(azimuth / 22.5) % 16;
    return QCoreApplication::translate("DayOfSky", points[step < 0 ? step + 16 : step]);
}
