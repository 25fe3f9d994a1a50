// The almanac of a place and moment: where the Sun, the Moon and the planets
// stand, how bright they are, and when they rise, culminate and set on the
// moment's civil date, with the day's three twilights.
#pragma once

#include "Places.h"
#include "SolarSystem.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// An instant (Julian date, UTC) as the zone's clocks read it to the nearest
// minute, "HH:MM"; "-" for none.
QString ClockMinute(std::optional<double> julianDate, const QTimeZone &zone);

// The lines that open the tables --almanac and --list print, each starting
// with '#' so that a script can skip them: the place, the zone and the moment
// they are for ("# moment: 2026-02-15 21:00 UTC+01:00 = 2026-02-15 20:00 UTC").
QString TableHeading(const sky::Place &place, const QTimeZone &zone, const QDateTime &utc);

// A tab-separated table under the header "body altitude azimuth magnitude
// rise transit set": a row for each of the Sun, the Moon and the planets
// Mercury to Neptune (topocentric, airless altitude and azimuth of date in
// degrees with two decimals, azimuth from north through east; the visual
// magnitude; the day's rise, transit and set as "HH:MM" in the zone, "-" for
// none that day, and for rise and set "up" when the body stays above the
// horizon all day, "down" when it stays below), then the rows "civil twilight", "nautical twilight" and
// "astronomical twilight" whose rise is when the morning one starts and whose
// set is when the evening one ends ("up" when the Sun stays above that
// twilight's altitude all day, "down" when below).
QString AlmanacTable(const sky::Place &place, const QTimeZone &zone, const QDateTime &utc);
