// Time zones by their names: the IANA names of the system's time-zone
// database ("Europe/Berlin", and the older names it still links, such as
// "Asia/Calcutta"), fixed offsets as people write them ("UTC+3",
// "GMT-05:00", east of Greenwich positive) and, for a name that is neither,
// the zone of the city of that name ("Berlin" is Europe/Berlin). Nothing
// else is a zone: no path into the database's folder, no POSIX rule.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <string>

struct TZoneName {
    // The zone named; invalid when the name is refused.
    QTimeZone zone;
    // The name to keep and show: the database's own ("Europe/Berlin"), or
    // "UTC+03:00" for a fixed offset.
    std::string id;
    // Set when the name was read as something other than itself ("Berlin:
    // the time zone of Berlin, Europe/Berlin"), for the user to see.
    QString note;
    // Why the name is refused; empty when it is taken.
    QString problem;
    // For a name refused as meaning several zones (IST, United States),
    // the zones it may mean, which the problem names.
    QStringList meant{};
};

// What `text`, typed as a time zone, names.
TZoneName ReadZoneName(const QString &text);

// The zone of a name as ReadZoneName keeps it (a database name or a fixed
// offset), without reading cities or changing case; invalid otherwise.
QTimeZone ZoneOfId(const std::string &id);

// The zone of a city named `name` through the place search: its
// zone, and the city as the search names it.
std::optional<std::pair<std::string, std::string>> CityZone(const QString &name);

// The longitude (degrees, east positive) a zone stands for when no place is
// given: its reference city's in the zone table (following the database's
// links from an older name to its zone), else its standard offset from UTC
// at 15 degrees an hour.
double ZoneLongitude(const std::string &id);
