// Civil time in an IANA time zone (Qt's QTimeZone, daylight saving included)
// and the instant it names: the one edge where the program's time needs Qt.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

// The Julian date (UTC) of an instant, and back (to the millisecond).
double JulianDateOf(const QDateTime &utc);
QDateTime InstantOfJulianDate(double julianDate);
// An instant rounded to the nearest minute, as almanacs give their times.
QDateTime NearestMinute(const QDateTime &utc);

// A stretch of time, [start, end) as Julian dates (UTC).
struct TSpan {
    double start;
    double end;
};
// The first instant of the civil date `date` in `zone`: its midnight, or its
// first minute that exists where the clocks skip midnight.
QDateTime CivilDayStart(QDate date, const QTimeZone &zone);
// The civil date in `zone`, from its first instant to the next day's (23 or
// 25 hours on the days the clocks change).
TSpan CivilDay(QDate date, const QTimeZone &zone);
// The civil date of an instant in a zone.
QDate CivilDate(const QDateTime &utc, const QTimeZone &zone);

// A stretch of a year on one offset from UTC: from a change of the clocks
// (or the year's first instant) to the next change (or the next year's).
// Read from the offsets themselves, never from a "daylight" flag, which some
// zones set on their winter.
struct TClockStretch {
    QDateTime start; // UTC
    QDateTime end;   // UTC
    int offsetSeconds;
    // The zone's clocks at the start and the end, as readings (the date and
    // time held as UTC values).
    QDateTime StartReading() const { return start.addSecs(offsetSeconds); }
    QDateTime EndReading() const { return end.addSecs(offsetSeconds); }
};
std::vector<TClockStretch> ClockStretches(const QTimeZone &zone, int year);
// "UTC+01:00", "UTC-03:30": an offset as the program names a stretch of
// time and a zone's clocks.
QString OffsetName(int offsetSeconds);

// "YYYY-MM-DD HH:MM", or with the ISO "T" between date and time; nothing
// when the text is not such a date and time.
std::optional<QDateTime> ParseCivilTime(const QString &text);

// Why ParseCivilTime refuses `text`: not written as a date and time, or a
// date or time of day that does not exist ("2100-02-29 does not exist:
// February 2100 has 28 days"); empty when it takes it.
QString CivilTimeTextProblem(const QString &text);

// What a civil date and time names in a zone.
struct TCivilInstant {
    enum class Kind {
        Exact,    // one instant: `instants` holds it
        Skipped,  // it does not exist: the clocks jumped over it
        Repeated, // it exists twice: `instants` holds both, earlier first
    };
    Kind kind = Kind::Exact;
    QList<QDateTime> instants; // in UTC
    // For a skipped time, as the zone's clocks read (date and time, held as
    // UTC values): the reading the clocks jump from, which is the first that
    // does not exist, the last whole minute before it and the first whole
    // minute after the jump. A jump can skip hours or whole days.
    QDateTime jumpsFrom;
    QDateTime lastBefore;
    QDateTime firstAfter;
};
// `civil` is taken as the date and time on the zone's clocks (its own time
// spec is ignored).
TCivilInstant ResolveCivilTime(const QDateTime &civil, const QTimeZone &zone);

// Why a civil time cannot be used as it stands, with the choices there are;
// empty for an exact one.
QString CivilTimeProblem(const QDateTime &civil, const QTimeZone &zone, const TCivilInstant &resolved);

// "Tue 15 Dec 2026 21:00 CET": the zone's clocks at the instant.
QString ClockReading(const QDateTime &utc, const QTimeZone &zone);
// The clock reading and the zone's offset from UTC.
QString DescribeInstant(const QDateTime &utc, const QTimeZone &zone);

// The hours of local mean time at a longitude after the nearest midnight,
// −12 ... 12: what the hour ring shows for that instant.
double LocalMeanHours(double julianDate, double longitude);

// Local mean sidereal time in hours at an instant and a longitude (degrees,
// east positive).
double LocalSiderealTimeAt(const QDateTime &utc, double longitude);
// The instant `degrees` of sidereal turn later (earlier when negative): the
// sky turns once in a sidereal day.
QDateTime AfterSiderealTurn(const QDateTime &instant, double degrees);
