// The place the chart is drawn for: the default one and the cities of the
// system's time-zone table; the zone a place's times are told in.
#pragma once

#include "Places.h"

#include <QString>
#include <QTimeZone>

#include <vector>

// The time-zone table's places, read once; empty when the system has no
// table.
const std::vector<sky::Place> &ZonePlaces();

// 47 degrees north, the built-in chart's latitude, at the longitude of the
// system time zone's reference city (when it has none, its standard offset
// at 15 degrees an hour), in that zone.
sky::Place DefaultPlace();
bool IsDefaultChart(const sky::Place &place);
// Whether `place` is the default place itself (no city, its latitude,
// longitude and zone).
bool IsDefaultPlace(const sky::Place &place);

// The zone times at `place` are read and told in: the place's (a name of the
// database or a fixed offset, see ZoneNames.h), else the system's.
QTimeZone ZoneOf(const sky::Place &place);

// "Sydney, 33.87° S 151.22° E" or "33.87° S 151.22° E".
QString DescribePlace(const sky::Place &place);
