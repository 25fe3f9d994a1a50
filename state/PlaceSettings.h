// The place the chart is drawn for: the default one, the one kept in the
// user's settings, and the cities of the system's time-zone table; and the
// kept choice of night colours.
#pragma once

#include "Places.h"

#include <QSettings>

#include <vector>

// The time-zone table's places, read once; empty when the system has no
// table.
const std::vector<sky::Place> &ZonePlaces();

// 47 degrees north, the built-in chart's latitude, at the longitude of the
// system time zone's reference city (0 when it has none), in that zone.
sky::Place DefaultPlace();
bool IsDefaultChart(const sky::Place &place);

// The place kept in the settings; the default place when none is kept or
// what is kept is not a valid place, and the default longitude for a
// latitude kept without a valid longitude.
sky::Place SavedPlace(QSettings &settings);
void SavePlace(QSettings &settings, const sky::Place &place);

// Whether night colours are kept on; off when nothing or no "true" or
// "false" is kept.
bool SavedNight(QSettings &settings);
void SaveNight(QSettings &settings, bool on);

// "Sydney, 33.87° S 151.22° E" or "33.87° S 151.22° E".
QString DescribePlace(const sky::Place &place);
