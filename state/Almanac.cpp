/*
 * Turns one place, zone and instant into plain text rows that a script can read. The instant fixes
 * the positions, while its civil date in the zone fixes the span searched for rises, transits and
 * sets. Event times stay Julian dates in UTC until ClockMinute puts them on the zone's clocks.
 */
#include "Almanac.h"

#include "Angles.h"
#include "CivilTime.h"
#include "Observer.h"
#include "PlaceSettings.h"

#include <cmath>

QString ClockMinute(std::optional<double> julianDate, const QTimeZone &zone)
{
    if (!julianDate)
        return QStringLiteral("-");
    // Rounding can carry an event over midnight: one at 23:59:40 prints as 00:00, though it
    // belongs to the day just ending.
    return NearestMinute(InstantOfJulianDate(*julianDate)).toTimeZone(zone).toString(QStringLiteral("HH:mm"));
}

namespace {

// The rise or the set in the table: its minute, or the words for a day with
// none.
QString Crossing(const sky::DayEvents &events, std::optional<double> when, const QTimeZone &zone)
{
    // The flags are tested before the time, because a bare "-" would not tell which side of the
    // altitude the body kept to.
    if (events.alwaysUp)
        return QStringLiteral("up");
    if (events.neverUp)
        return QStringLiteral("down");
    return ClockMinute(when, zone);
}

} // namespace

QString TableHeading(const sky::Place &place, const QTimeZone &zone, const QDateTime &utc)
{
    const QDateTime local = utc.toTimeZone(zone);
    return QStringLiteral("# place: %1\n# zone: %2 (%3)\n# moment: %4 %3 = %5 UTC\n")
        .arg(DescribePlace(place), QString::fromUtf8(zone.id()), OffsetName(zone.offsetFromUtc(utc)),
             local.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             utc.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

QString AlmanacTable(const sky::Place &place, const QTimeZone &zone, const QDateTime &utc)
{
    const sky::Site site{place.latitude, place.longitude};
    const sky::SkyOfDate sky(JulianDateOf(utc), site);
    // The date is the zone's, not UTC's: 23:30 UTC on the 14th at UTC+01:00 searches the 15th.
    const TSpan day = CivilDay(CivilDate(utc, zone), zone);
    QString table =
        TableHeading(place, zone, utc) + QStringLiteral("body\taltitude\tazimuth\tmagnitude\trise\ttransit\tset\n");
    for (const sky::Body body : sky::kBodies) {
        // Inside the loop `place` is the body's and hides the parameter.
        const sky::BodyPlace place = sky.Of(body);
        const sky::DayEvents events = sky::BodyEvents(body, site, day.start, day.end);
        table += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                     .arg(QString::fromUtf8(sky::BodyName(body).data(), qsizetype(sky::BodyName(body).size())))
                     .arg(place.at.altitude, 0, 'f', 2)
                     .arg(place.at.azimuth, 0, 'f', 2)
                     .arg(place.magnitude, 0, 'f', 2)
                     .arg(Crossing(events, events.rise, zone), ClockMinute(events.transit, zone),
                          Crossing(events, events.set, zone));
    }
    const std::pair<const char *, double> twilights[] = {{"civil twilight", sky::kCivilTwilightAltitude},
                                                         {"nautical twilight", sky::kNauticalTwilightAltitude},
                                                         {"astronomical twilight", sky::kAstronomicalTwilightAltitude}};
    for (const auto &[name, altitude] : twilights) {
        const sky::DayEvents events = sky::SunCrossing(altitude, site, day.start, day.end);
        // Literal dashes fill altitude, azimuth, magnitude and transit, so these rows keep the
        // header's seven columns.
        table += QStringLiteral("%1\t-\t-\t-\t%2\t-\t%3\n")
                     .arg(QLatin1String(name), Crossing(events, events.rise, zone), Crossing(events, events.set, zone));
    }
    return table;
}
