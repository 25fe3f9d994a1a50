/*
 * Works out the sky of one moment at one place and puts it into words, reusing what an earlier
 * moment already holds. WorkOutMomentSky places the bodies afresh, but takes over the night, its
 * text and the cached events when place, zone and night still agree. RefreshOf makes the same
 * tests to tell a caller whether to do that work again. The describing methods read the finished
 * moment, so its place, zone and day span must be set before they are called.
 */
#include "MomentSky.h"

#include "Language.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// A moment this near the one worked out shows the same sky to a fraction of
// a pixel (the Moon moves half a pixel in about ten minutes); farther, it
// is worked out again after the turn is painted, and at once beyond an hour.
constexpr double kNear = 2.0 / 1440;
// Both limits are in days, as Julian dates are: 2/1440 is two minutes, 1/24 an hour.
constexpr double kFar = 1.0 / 24;

QString Signed(double value, int decimals)
{
    const QString text = TextLocale().toString(std::fabs(value), 'f', decimals);
    // The sign is chosen apart from the digits, so that a value shown as zero has no minus: -0.004
    // at two decimals scales to 0.4 and rounds to 0, while -0.006 scales to 0.6, rounds to 1 and
    // keeps it.
    return (value < 0 && std::round(std::fabs(value) * std::pow(10, decimals)) != 0 ? QStringLiteral("\u2212")
                                                                                    : QString()) +
           text;
}

// The coordinates must match exactly; city and country are not compared, so another name for the
// same spot keeps the night.
bool SamePlace(const sky::Place &a, const sky::Place &b)
{
    return a.latitude == b.latitude && a.longitude == b.longitude && a.zone == b.zone;
}

// The span is half open: a moment equal to its end is already outside.
bool InNight(const TMomentSky &known, double julianDate)
{
    return julianDate >= known.night.span.start && julianDate < known.night.span.end;
}

QString NightTimes(const TNight &night, const QTimeZone &zone)
{
    QStringList times;
    const std::pair<const char *, std::optional<double>> events[] = {
        {QT_TRANSLATE_NOOP("DayOfSky", "sunset %1"), night.Sunset()},
        {QT_TRANSLATE_NOOP("DayOfSky", "dusk %1"), night.Dusk()},
        {QT_TRANSLATE_NOOP("DayOfSky", "dawn %1"), night.Dawn()},
        {QT_TRANSLATE_NOOP("DayOfSky", "sunrise %1"), night.Sunrise()}};
    for (const auto &[name, when] : events)
        if (when)
            times << QCoreApplication::translate("DayOfSky", name).arg(ClockTime(*when, zone));
    return times.join(QCoreApplication::translate("DayOfSky", ", "));
}

// `events` gives the events between two Julian dates, so that one search serves bodies and stars
// alike.
QString RisesNext(const std::function<sky::DayEvents(double, double)> &events, double from, const QDateTime &now,
                  const QTimeZone &zone)
{
    const std::optional<double> next = NextRising(events, from);
    return next ? QCoreApplication::translate("MomentSky", "rises next %1").arg(WhenNext(*next, now, zone)) : QString();
}

} // namespace

// Writes the mutable cache although const, so two threads must not ask the same moment at once
// without a lock. The reference points into the moment and must not outlive it.
const sky::DayEvents &TMomentSky::EventsOf(sky::Body body) const
{
    std::optional<sky::DayEvents> &known = events[std::size_t(body)];
    if (!known)
        known = sky::BodyEvents(body, SiteOf(place), daySpan.start, daySpan.end);
    return *known;
}

QString TMomentSky::DescribeBody(sky::Body body, const QDateTime &now) const
{
    const sky::BodyPlace &it = Of(body);
    QString name = BodyText(body);
    if (body == sky::Body::Moon)
        name = QCoreApplication::translate("MomentSky", "%1, %2").arg(name, MoonPhase(it.illuminated, it.brightLimb));
    QStringList said{name, QCoreApplication::translate("MomentSky", "magnitude %1").arg(Signed(it.magnitude, 2)),
                     PlaceInTheSky(it.at, it.at.altitude >= 0), EventsLine(EventsOf(body), zone)};
    // An altitude of exactly 0 counts as up, here as in the line above.
    if (it.at.altitude < 0) {
        const sky::Site site = SiteOf(place);
        const QString next = RisesNext(
            [&](double start, double end) { return sky::BodyEvents(body, site, start, end); }, julianDate, now, zone);
        if (!next.isEmpty())
            said << next;
    }
    return said.join('\n');
}

sky::DayEvents TMomentSky::StarEventsOf(double rightAscension, double declination) const
{
    return sky::StarEvents(rightAscension, declination, SiteOf(place), daySpan.start, daySpan.end);
}

QString TMomentSky::StarDay(double rightAscension, double declination) const
{
    return EventsLine(StarEventsOf(rightAscension, declination), zone);
}

QString TMomentSky::StarRisesNext(double rightAscension, double declination, const QDateTime &now) const
{
    const sky::Site site = SiteOf(place);
    return RisesNext(
        [&](double start, double end) { return sky::StarEvents(rightAscension, declination, site, start, end); },
        julianDate, now, zone);
}

std::vector<TMomentSky::RingStretch> TMomentSky::RingStretches() const
{
    std::vector<RingStretch> stretches;
    // The length stays a difference of dates, so a stretch from 22:00 to 02:00 is 4/24 of a day
    // without any wrapping at midnight.
    for (const TNight::Stretch &stretch : night.Stretches())
        stretches.push_back({LocalMeanHours(stretch.span.start, place.longitude), stretch.span.end - stretch.span.start,
                             stretch.darkness});
    return stretches;
}

std::vector<double> TMomentSky::SunEdgeHours() const
{
    std::vector<double> hours;
    // An edge that does not happen leaves no gap: a lone hour may be either the sunset or the
    // sunrise.
    for (const std::optional<double> &edge : {night.Sunset(), night.Sunrise()})
        if (edge)
            hours.push_back(LocalMeanHours(*edge, place.longitude));
    return hours;
}

std::vector<double> TMomentSky::NightEdgeHours() const
{
    std::vector<double> hours;
    for (const std::optional<double> &edge : {night.Dusk(), night.Dawn()})
        if (edge)
            hours.push_back(LocalMeanHours(*edge, place.longitude));
    return hours;
}

std::unique_ptr<TMomentSky> WorkOutMomentSky(const sky::Place &place, const QTimeZone &zone, const QDateTime &utc,
                                             const TMomentSky *known)
{
    const sky::Site site = SiteOf(place);
    const double julianDate = JulianDateOf(utc);
    auto moment = std::make_unique<TMomentSky>();
    moment->place = place;
    moment->zone = zone;
    moment->julianDate = julianDate;
    const sky::SkyOfDate sky(julianDate, site);
    // Filled in the order of kBodies but read by enum value in Of, so kBodies must list the bodies
    // in enum order.
    for (std::size_t i = 0; i < sky::kBodies.size(); ++i)
        moment->bodies[i] = sky.Of(sky::kBodies[i]);
    moment->day = CivilDate(utc, zone);
    // The night and the day's events stay while the moment stays in them.
    const bool sameNight =
        known && SamePlace(known->place, place) && known->zone == zone && InNight(*known, julianDate);
    if (sameNight) {
        moment->night = known->night;
        moment->nightTimes = known->nightTimes;
    } else {
        moment->night = NightOf(utc, zone, site);
        moment->nightTimes = NightTimes(moment->night, zone);
    }
    moment->daySpan = CivilDay(moment->day, zone);
    // A night can run past midnight: from 23:50 to 00:10 it stays while the civil day changes, and
    // the events then start empty for EventsOf to fill.
    if (sameNight && known->day == moment->day)
        moment->events = known->events;
    return moment;
}

TMomentRefresh RefreshOf(const TMomentSky *known, const sky::Place &place, const QTimeZone &zone, const QDateTime &utc)
{
    if (!known || !SamePlace(known->place, place) || known->zone != zone)
        return TMomentRefresh::Now;
    const double julianDate = JulianDateOf(utc);
    const double away = std::fabs(julianDate - known->julianDate);
    // Tested before nearness, so even a one-minute step out of the night is worked out at once.
    // Within the night, 30 minutes either way (0.021 days) gives Later and one minute Keep.
    if (away > kFar || !InNight(*known, julianDate))
        return TMomentRefresh::Now;
    return away > kNear ? TMomentRefresh::Later : TMomentRefresh::Keep;
}

QString DarknessName(int darkness)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("MomentSky", "day"), QT_TRANSLATE_NOOP("MomentSky", "civil twilight"),
        QT_TRANSLATE_NOOP("MomentSky", "nautical twilight"), QT_TRANSLATE_NOOP("MomentSky", "astronomical twilight"),
        QT_TRANSLATE_NOOP("MomentSky", "night")};
    // The assertion is gone in release builds, so callers must keep to 0 through 4.
    Q_ASSERT(darkness >= 0 && darkness < int(std::size(names)));
    return QCoreApplication::translate("MomentSky", names[darkness]);
}

QString PlaceInTheSky(const sky::Horizontal &at, bool up)
{
    // An azimuth of 359.6 rounds to 360, which the remainder turns into 0. An altitude of -0.4
    // reads 0, so `up` is passed separately.
    const QString where = QCoreApplication::translate("MomentSky", "alt %1\u00b0, az %2\u00b0 %3")
                              .arg(Signed(std::round(at.altitude), 0))
                              .arg(std::lround(at.azimuth) % 360)
                              .arg(CompassText(at.azimuth));
    return !up ? QCoreApplication::translate("MomentSky", "below the horizon (%1)").arg(where) : where;
}
