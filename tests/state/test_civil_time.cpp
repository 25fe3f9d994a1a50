// The rules of civil time with no window: the civil day starts at its first
// minute that exists, and a year's clock changes are those the system's zone
// data gives, read from the offsets on either side of each change.
#include "DayOfSky.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

QDateTime Utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// Julian dates within a second of each other.
void ExpectSameInstant(double julianDate, const QDateTime &utc)
{
    EXPECT_NEAR(julianDate, JulianDateOf(utc), 1.0 / 86400)
        << InstantOfJulianDate(julianDate).toString(Qt::ISODate).toStdString() << " against "
        << utc.toString(Qt::ISODate).toStdString();
}

} // namespace

TEST(CivilTime, ADayStartsAtItsFirstMinuteThatExists)
{
    // São Paulo skipped midnight on 4 November 2018: its clocks went from
    // 23:59:59 on the 3rd (UTC−3) to 01:00 on the 4th (UTC−2), which was
    // 03:00 UTC; the 5th started at 00:00 UTC−2.
    const QTimeZone saoPaulo("America/Sao_Paulo");
    const TSpan skipped = CivilDay(QDate(2018, 11, 4), saoPaulo);
    ExpectSameInstant(skipped.start, Utc(2018, 11, 4, 3, 0));
    ExpectSameInstant(skipped.end, Utc(2018, 11, 5, 2, 0));
    // The day before ends where the skipped one starts: no instant in two
    // days, none in neither.
    ExpectSameInstant(CivilDay(QDate(2018, 11, 3), saoPaulo).end, Utc(2018, 11, 4, 3, 0));
    // Days whose midnight exists: 24 hours, and 23 when the clocks go ahead
    // later in the day.
    const QTimeZone berlin("Europe/Berlin");
    const TSpan plain = CivilDay(QDate(2026, 7, 1), berlin), spring = CivilDay(QDate(2026, 3, 29), berlin);
    ExpectSameInstant(plain.start, Utc(2026, 6, 30, 22, 0));
    ExpectSameInstant(plain.end, Utc(2026, 7, 1, 22, 0));
    ExpectSameInstant(spring.start, Utc(2026, 3, 28, 23, 0));
    ExpectSameInstant(spring.end, Utc(2026, 3, 29, 22, 0));
}
