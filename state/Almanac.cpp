#include "Almanac.h"

#include "Angles.h"
#include "CivilTime.h"
#include "Observer.h"

#include <cmath>

QString ClockMinute(std::optional<double> julianDate, const QTimeZone &zone)
{
    if (!julianDate)
        return QStringLiteral("-");
    return NearestMinute(InstantOfJulianDate(*julianDate)).toTimeZone(zone).toString(QStringLiteral("HH:mm"));
}

QString AlmanacTable(const sky::Place &place, const QTimeZone &zone, const QDateTime &utc)
{
    const sky::Site site{place.latitude, place.longitude};
    const sky::SkyOfDate sky(JulianDateOf(utc), site);
    const TSpan day = CivilDay(CivilDate(utc, zone), zone);
    QString table = QStringLiteral("body\taltitude\tazimuth\tmagnitude\trise\ttransit\tset\n");
    for (const sky::Body body : sky::kBodies) {
        const sky::BodyPlace place = sky.Of(body);
        const sky::DayEvents events = sky::BodyEvents(body, site, day.start, day.end);
        table +=
            QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                .arg(QString::fromUtf8(sky::BodyName(body).data(), qsizetype(sky::BodyName(body).size())))
                .arg(place.at.altitude, 0, 'f', 2)
                .arg(place.at.azimuth, 0, 'f', 2)
                .arg(place.magnitude, 0, 'f', 2)
                .arg(ClockMinute(events.rise, zone), ClockMinute(events.transit, zone), ClockMinute(events.set, zone));
    }
    const std::pair<const char *, double> twilights[] = {{"civil twilight", sky::kCivilTwilightAltitude},
                                                         {"nautical twilight", sky::kNauticalTwilightAltitude},
                                                         {"astronomical twilight", sky::kAstronomicalTwilightAltitude}};
    for (const auto &[name, altitude] : twilights) {
        const sky::DayEvents events = sky::SunCrossing(altitude, site, day.start, day.end);
        table += QStringLiteral("%1\t-\t-\t-\t%2\t-\t%3\n")
                     .arg(QLatin1String(name), ClockMinute(events.rise, zone), ClockMinute(events.set, zone));
    }
    return table;
}
