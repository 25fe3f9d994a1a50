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

// A tab-separated table under the header "body altitude azimuth magnitude
// rise transit set": a row for each of the Sun, the Moon and the planets
// Mercury to Neptune (topocentric, airless altitude and azimuth of date in
// degrees with two decimals, azimuth from north through east; the visual
// magnitude; the day's rise, transit and set as "HH:MM" in the zone, "-" for
// none that day), then the rows "civil twilight", "nautical twilight" and
// "astronomical twilight" whose rise is when the morning one starts and whose
// set is when the evening one ends.
QString AlmanacTable(const sky::Place &place, const QTimeZone &zone, const QDateTime &utc);
