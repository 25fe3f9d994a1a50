// Civil time in an IANA time zone (Qt's QTimeZone, daylight saving included)
// and the instant it names: the one edge where the program's time needs Qt.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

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

// Local mean sidereal time in hours at an instant and a longitude (degrees,
// east positive).
double LocalSiderealTimeAt(const QDateTime &utc, double longitude);
// The instant `degrees` of sidereal turn later (earlier when negative): the
// sky turns once in a sidereal day.
QDateTime AfterSiderealTurn(const QDateTime &instant, double degrees);
