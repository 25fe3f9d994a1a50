/*
 * Converts between instants and the readings of a zone's clocks, and words the reasons when a
 * reading cannot be used. A reading is carried as a QDateTime marked UTC although it is not an
 * instant, so the machine's own zone cannot disturb it. ParseCivilTime yields such a reading,
 * ResolveCivilTime finds the instants it names, and CivilTimeProblem explains a result that is not
 * exact. The civil day and the year's clock stretches rest on the same resolution, through
 * CivilDayStart.
 */
#include "CivilTime.h"

#include "Angles.h"
#include "Language.h"
#include "Observer.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kMillisecondsPerDay = sky::kDaySeconds * 1000;

// A clock reading cut down to its whole minute.
QDateTime MinuteOf(const QDateTime &reading)
{
    return QDateTime(reading.date(), QTime(reading.time().hour(), reading.time().minute()), Qt::UTC);
}

// A clock reading rounded up to a whole minute.
QDateTime NextWholeMinute(const QDateTime &reading)
{
    // For whole seconds, 59 more before the cut leave 03:00:00 as it is and lift 03:00:01 to
    // 03:01:00.
    return MinuteOf(reading.addSecs(59));
}

// "1 hour", "30 minutes", "24 hours".
QString Span(int seconds)
{
    // Seconds beyond the whole minutes are dropped: 5400 gives "1 hour 30 minutes".
    const int hours = seconds / 3600, minutes = seconds % 3600 / 60;
    // The source texts are English without their plural forms.
    const bool english = InstalledLanguage() == QLatin1String("en");
    QStringList parts;
    if (hours)
        parts << (english ? QStringLiteral("%1 hour%2").arg(hours).arg(hours == 1 ? "" : "s")
                          : QCoreApplication::translate("CivilTime", "%n hour(s)", nullptr, hours));
    // Without hours the minutes are named even when zero, so the text is never empty.
    if (minutes || !hours)
        parts << (english ? QStringLiteral("%1 minute%2").arg(minutes).arg(minutes == 1 ? "" : "s")
                          : QCoreApplication::translate("CivilTime", "%n minute(s)", nullptr, minutes));
    return parts.join(' ');
}

} // namespace

QString OffsetName(int seconds)
{
    // The sign is taken off first and written once, so that it cannot turn up in both fields:
    // -12600 becomes 210 minutes, then "UTC-03:30". Odd seconds are dropped.
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? '-' : '+')
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

double JulianDateOf(const QDateTime &utc)
{
    return sky::JulianDate(utc.toMSecsSinceEpoch());
}

QDateTime InstantOfJulianDate(double julianDate)
{
    // A double holds a present-day Julian date to about 0.04 ms, so rounding to the nearest
    // millisecond gives back the instant that JulianDateOf was given, where truncation could lose
    // one.
    return QDateTime::fromMSecsSinceEpoch(std::llround((julianDate - sky::kUnixEpochJulianDate) * kMillisecondsPerDay),
                                          Qt::UTC);
}

QDateTime NearestMinute(const QDateTime &utc)
{
    // The half minute turns the cut below into rounding, with 30 s going up. In C++ a negative
    // number leaves a negative remainder, hence the second modulus: -40000 ms shifts to -10000,
    // its remainder becomes 50000, and the result is -60000, a minute before 1970.
    const qint64 shifted = utc.toMSecsSinceEpoch() + 30000;
    // Whole minutes down from the half minute after, before 1970 as well.
    return QDateTime::fromMSecsSinceEpoch(shifted - ((shifted % 60000) + 60000) % 60000, Qt::UTC);
}

QDateTime CivilDayStart(QDate date, const QTimeZone &zone)
{
    // Midnight as the clocks read it, when it exists; where the clocks jump
    // over it, the first whole minute after the jump.
    const TCivilInstant midnight = ResolveCivilTime(QDateTime(date, QTime(0, 0), Qt::UTC), zone);
    // When midnight happens twice the day starts at the earlier one, which comes first in the
    // sorted list.
    if (midnight.kind != TCivilInstant::Kind::Skipped)
        return midnight.instants.first();
    // The first reading after the jump exists, so this second resolution has an instant to return.
    // If the zone skips the whole date, that reading lies on the next date and CivilDay gives an
    // empty span.
    return ResolveCivilTime(midnight.firstAfter, zone).instants.first();
}

TSpan CivilDay(QDate date, const QTimeZone &zone)
{
    return {JulianDateOf(CivilDayStart(date, zone)), JulianDateOf(CivilDayStart(date.addDays(1), zone))};
}

QDate CivilDate(const QDateTime &utc, const QTimeZone &zone)
{
    return utc.toTimeZone(zone).date();
}

std::vector<TClockStretch> ClockStretches(const QTimeZone &zone, int year)
{
    const QDateTime start = CivilDayStart(QDate(year, 1, 1), zone), end = CivilDayStart(QDate(year + 1, 1, 1), zone);
    std::vector<TClockStretch> stretches{{start, end, zone.offsetFromUtc(start)}};
    // The search leaves out both ends: a change at the year's first instant is already in the
    // first offset, and one at its last boundary belongs to the next year.
    for (const QTimeZone::OffsetData &change : zone.transitions(start.addSecs(1), end.addSecs(-1))) {
        // A transition may change the zone's name or its daylight flag
        // alone: only a new offset moves the clocks.
        if (change.offsetFromUtc == stretches.back().offsetSeconds)
            continue;
        // The open stretch is cut at the change and the new one runs to the year's end until
        // another change cuts it, so the stretches join without gaps.
        stretches.back().end = change.atUtc.toUTC();
        stretches.push_back({change.atUtc.toUTC(), end, change.offsetFromUtc});
    }
    return stretches;
}

QString CivilTimeTextProblem(const QString &text)
{
    // Asking the parser first keeps the two in agreement: what it accepts has no problem to
    // report.
    if (ParseCivilTime(text))
        return {};
    static const QRegularExpression shape(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[ T](\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (match.hasMatch()) {
        // The fields are checked from the year down, as naming a month and counting its days needs
        // a valid year and month. 2100-02-29 passes the first two tests and fails the third.
        const int year = match.captured(1).toInt(), month = match.captured(2).toInt(), day = match.captured(3).toInt();
        const QString date = match.captured(1) + '-' + match.captured(2) + '-' + match.captured(3);
        if (year < 1)
            return QCoreApplication::translate("CivilTime", "%1 does not exist: years run from 0001 to 9999").arg(date);
        if (month < 1 || month > 12)
            return QCoreApplication::translate("CivilTime", "%1 does not exist: months run from 01 to 12").arg(date);
        if (!QDate::isValid(year, month, day))
            return QCoreApplication::translate("CivilTime", "%1 does not exist: %2 %3 has %4 days")
                .arg(date, InstalledLanguage() == QLatin1String("en") ? QLocale::c().monthName(month)
                                                                      : TextLocale().standaloneMonthName(month))
                .arg(year)
                .arg(QDate(year, month, 1).daysInMonth());
        if (!QTime::isValid(match.captured(4).toInt(), match.captured(5).toInt(), 0))
            return QCoreApplication::translate("CivilTime", "%1 is not a time of day: times run from 00:00 to 23:59")
                .arg(match.captured(4) + ':' + match.captured(5));
    }
    return QCoreApplication::translate("CivilTime",
                                       "expected a date and time as \"YYYY-MM-DD HH:MM\" (or with T between "
                                       "them), such as \"2026-12-24 21:00\"");
}

std::optional<QDateTime> ParseCivilTime(const QString &text)
{
    // The fields alone, as a date and a time of day: never a time of the
    // machine's own zone, which may skip or repeat the very time asked for
    // in another zone.
    static const QRegularExpression shape(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})[ T]([0-9]{2}):([0-9]{2})$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern checks digits only, so 2026-02-31 or 24:00 gets this far and is refused by the
    // validity test.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

TCivilInstant ResolveCivilTime(const QDateTime &civil, const QTimeZone &zone)
{
    // The clock reading as if it were UTC; a real instant lies one of the
    // zone's offsets (those of the day before and the day after) away, when
    // the zone then has that very offset.
    const QDateTime reading(civil.date(), civil.time(), Qt::UTC);
    // Take Berlin, +1 h in winter and +2 h in summer. On 25 October 2026, 02:30 gives 00:30 and
    // 01:30 UTC, either side of the change at 01:00 UTC, and both hold. On 29 March 2026 it gives
    // 01:30 and 00:30 UTC, where the zone has the other offset each time, so neither holds.
    const int before = zone.offsetFromUtc(reading.addDays(-1)), after = zone.offsetFromUtc(reading.addDays(1));
    TCivilInstant resolved;
    for (const int offset : {before, after}) {
        const QDateTime instant = reading.addSecs(-offset);
        // On an ordinary day both offsets are equal and yield the same instant; adding it twice
        // would make the reading look repeated.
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
        // The readings come from the offsets on either side of the jump. In the March example it
        // is at 01:00 UTC: the clocks leave 02:00, the last minute before is 01:59 and the first
        // after is 03:00.
        resolved.jumpsFrom = jump.addSecs(before);
        resolved.lastBefore = MinuteOf(resolved.jumpsFrom.addSecs(-1));
        resolved.firstAfter = NextWholeMinute(jump.addSecs(after));
    }
    return resolved;
}

// `resolved` must be ResolveCivilTime's answer for this same reading and zone, since the message
// mixes fields of all three.
QString CivilTimeProblem(const QDateTime &civil, const QTimeZone &zone, const TCivilInstant &resolved)
{
    const QString named = civil.toString("yyyy-MM-dd HH:mm");
    const QString id = QString::fromUtf8(zone.id());
    if (resolved.kind == TCivilInstant::Kind::Skipped) {
        // Times alone while the jump and the minutes around it fall on the
        // day named; with their dates when it skips past midnight.
        const bool thatDay = resolved.lastBefore.date() == civil.date() && resolved.jumpsFrom.date() == civil.date() &&
                             resolved.firstAfter.date() == civil.date();
        const auto say = [thatDay](const QDateTime &reading) {
            return reading.toString(thatDay ? "HH:mm" : "yyyy-MM-dd HH:mm");
        };
        const QString jump = Span(int(resolved.jumpsFrom.secsTo(resolved.firstAfter)));
        // All six texts go in through one call, which fills the places in a single pass, so a
        // percent sign in an inserted text is not taken for a place.
        return (thatDay
                    ? QCoreApplication::translate(
                          "CivilTime", "%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5 that day; "
                                       "choose %6 or earlier, or %5 or later")
                    : QCoreApplication::translate(
                          "CivilTime", "%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5; choose %6 or "
                                       "earlier, or %5 or later"))
            .arg(named, id, jump, say(resolved.jumpsFrom), say(resolved.firstAfter), say(resolved.lastBefore));
    }
    if (resolved.kind == TCivilInstant::Kind::Repeated) {
        const QDateTime first = resolved.instants[0], second = resolved.instants[1];
        return QCoreApplication::translate(
                   "CivilTime", "%1 happens twice in %2: first at %3 (%4 UTC), then at %5 (%6 UTC); give the "
                                "time in UTC to choose one")
            .arg(named, id, OffsetName(zone.offsetFromUtc(first)), first.toString("yyyy-MM-dd HH:mm"),
                 OffsetName(zone.offsetFromUtc(second)), second.toString("yyyy-MM-dd HH:mm"));
    }
    return {};
}

QString ClockReading(const QDateTime &utc, const QTimeZone &zone)
{
    // A zone with no abbreviation at this instant is named by its id instead.
    return QStringLiteral("%1 %2").arg(DateTimeText(utc.toTimeZone(zone), QStringLiteral("ddd d MMM yyyy HH:mm")),
                                       zone.abbreviation(utc).isEmpty() ? QString::fromUtf8(zone.id())
                                                                        : zone.abbreviation(utc));
}

QString DescribeInstant(const QDateTime &utc, const QTimeZone &zone)
{
    return QStringLiteral("%1 (%2)").arg(ClockReading(utc, zone), OffsetName(zone.offsetFromUtc(utc)));
}

double LocalMeanHours(double julianDate, double longitude)
{
    // Julian dates start at noon.
    const double hours = std::fmod(julianDate - 0.5 + longitude / 360.0, 1.0) * 24;
    // A negative fraction is first brought into the day; then hours past noon count back from the
    // next midnight, so 19 becomes -5 and noon itself stays +12.
    return std::remainder(hours < 0 ? hours + 24 : hours, 24.0);
}

double LocalSiderealTimeAt(const QDateTime &utc, double longitude)
{
    return sky::LocalSiderealTime(sky::JulianDate(utc.toMSecsSinceEpoch()), longitude);
}

QDateTime AfterSiderealTurn(const QDateTime &instant, double degrees)
{
    // The turn is measured in sidereal time, so 15 degrees come to about 59 min 50 s, not a full
    // hour.
    return instant.addMSecs(std::llround(degrees * (sky::kSiderealDaySeconds * 1000) / 360));
}
