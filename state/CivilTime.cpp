#include "CivilTime.h"

#include "Angles.h"
#include "Observer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QString Offset(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? '-' : '+')
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

} // namespace

std::optional<QDateTime> ParseCivilTime(const QString &text)
{
    for (const char *format : {"yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm"}) {
        const QDateTime parsed = QDateTime::fromString(text.trimmed(), QString::fromLatin1(format));
        if (parsed.isValid())
            return QDateTime(parsed.date(), parsed.time(), Qt::UTC);
    }
    return std::nullopt;
}

TCivilInstant ResolveCivilTime(const QDateTime &civil, const QTimeZone &zone)
{
    // The clock reading as if it were UTC; a real instant lies one of the
    // zone's offsets (those of the day before and the day after) away, when
    // the zone then has that very offset.
    const QDateTime reading(civil.date(), civil.time(), Qt::UTC);
    const int before = zone.offsetFromUtc(reading.addDays(-1)), after = zone.offsetFromUtc(reading.addDays(1));
    TCivilInstant resolved;
    for (const int offset : {before, after}) {
        const QDateTime instant = reading.addSecs(-offset);
        if (zone.offsetFromUtc(instant) == offset && !resolved.instants.contains(instant))
            resolved.instants << instant;
    }
    std::sort(resolved.instants.begin(), resolved.instants.end());
    if (resolved.instants.size() == 2) {
        resolved.kind = TCivilInstant::Kind::Repeated;
    } else if (resolved.instants.isEmpty()) {
        resolved.kind = TCivilInstant::Kind::Skipped;
        // The jump lies between the reading taken at either offset.
        const QDateTime jump = zone.nextTransition(std::min(reading.addSecs(-before), reading.addSecs(-after))).atUtc;
        resolved.lastBefore = jump.addSecs(before - 60).time();
        resolved.firstAfter = jump.addSecs(after).time();
    }
    return resolved;
}

QString CivilTimeProblem(const QDateTime &civil, const QTimeZone &zone, const TCivilInstant &resolved)
{
    const QString named = civil.toString("yyyy-MM-dd HH:mm");
    const QString id = QString::fromUtf8(zone.id());
    if (resolved.kind == TCivilInstant::Kind::Skipped)
        return QStringLiteral("%1 does not exist in %2: the clocks jump from %3 to %4 that day; choose %3 or "
                              "earlier, or %4 or later")
            .arg(named, id, resolved.lastBefore.toString("HH:mm"), resolved.firstAfter.toString("HH:mm"));
    if (resolved.kind == TCivilInstant::Kind::Repeated) {
        const QDateTime first = resolved.instants[0], second = resolved.instants[1];
        return QStringLiteral("%1 happens twice in %2: first at %3 (%4 UTC), then at %5 (%6 UTC); give the time "
                              "in UTC to choose one")
            .arg(named, id, Offset(zone.offsetFromUtc(first)), first.toString("yyyy-MM-dd HH:mm"),
                 Offset(zone.offsetFromUtc(second)), second.toString("yyyy-MM-dd HH:mm"));
    }
    return {};
}

QString ClockReading(const QDateTime &utc, const QTimeZone &zone)
{
    return QStringLiteral("%1 %2").arg(utc.toTimeZone(zone).toString("ddd d MMM yyyy HH:mm"),
                                       zone.abbreviation(utc).isEmpty() ? QString::fromUtf8(zone.id())
                                                                        : zone.abbreviation(utc));
}

QString DescribeInstant(const QDateTime &utc, const QTimeZone &zone)
{
    return QStringLiteral("%1 (%2)").arg(ClockReading(utc, zone), Offset(zone.offsetFromUtc(utc)));
}

double LocalSiderealTimeAt(const QDateTime &utc, double longitude)
{
    return sky::LocalSiderealTime(sky::JulianDate(utc.toMSecsSinceEpoch()), longitude);
}

QDateTime AfterSiderealTurn(const QDateTime &instant, double degrees)
{
    return instant.addMSecs(std::llround(degrees * (sky::kSiderealDaySeconds * 1000) / 360));
}
