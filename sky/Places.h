// Places on Earth: latitudes and longitudes as people type them, and the
// reference cities of the time-zone table (zone1970.tab in the system's
// zoneinfo folder), each with its coordinates and zone.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

struct Place {
    std::string city; // "Sydney"; empty for a place given by coordinates alone
    std::string zone; // "Australia/Sydney"; empty when not known
    double latitude;  // degrees, north positive
    double longitude; // degrees, east positive
    // "AU", ISO 3166 alpha-2, for a city of the gazetteer; empty when not
    // known.
    std::string country = {};
};

enum class Axis { Latitude, Longitude };

// A latitude or longitude in decimal degrees: "-33.87", "33.87S", "151.2 E",
// "+47". Negative is south or west; a letter suffix (N/S for a latitude, E/W
// for a longitude) gives the sign instead and may not follow a sign.
// Nothing when the text is no such number or lies outside -90 ... 90
// (latitude) or -180 ... 180 (longitude).
std::optional<double> ParseCoordinate(std::string_view text, Axis axis);
// What ParseCoordinate accepts, in a few words, for messages.
std::string CoordinateRule(Axis axis);
// "33.87° S", "151.21° E": degrees to two decimals with the compass letter.
std::string FormatCoordinate(double degrees, Axis axis);

// The places of a zone1970.tab; lines that do not parse are skipped.
std::vector<Place> ReadZoneTable(std::istream &table);
// The table's path: $TZDIR/zone1970.tab, else /usr/share/zoneinfo/zone1970.tab.
std::string ZoneTablePath();
// The place whose city ("Sydney", "buenos aires") or zone ("Europe/Lisbon")
// is `name`, ignoring case and taking spaces for underscores.
const Place *FindPlace(const std::vector<Place> &places, std::string_view name);

} // namespace sky
