// Places on Earth: latitudes and longitudes as people type them, and the
// reference cities of the time-zone table (zone1970.tab in the system's
// zoneinfo folder), each with its coordinates and zone.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    // "Maine", the first-order division, for a city of the gazetteer; empty
    // when not known.
    std::string division = {};
};

enum class Axis { Latitude, Longitude };

// A latitude or longitude in decimal degrees: "-33.87", "33.87S", "151.2 E",
// "+47". Negative is south or west; a letter suffix (N/S for a latitude, E/W
// for a longitude) gives the sign instead and may not follow a sign.
// Nothing when the text is no such number or lies outside -90 ... 90
// (latitude) or -180 ... 180 (longitude).
std::optional<double> ParseCoordinate(std::string_view text, Axis axis);
// A latitude and a longitude typed together as people write them: "51.5,
// -0.12", "51.5 N 0.12 W", "51°30′N 0°7′W", "51° 30' 36\" N, 0° 7' W"
// (degrees, minutes, seconds), the latitude first unless the letters say
// otherwise ("0.12W 51.5N"). Nothing when the text is not two such
// coordinates or one lies out of range.
std::optional<std::pair<double, double>> ParsePosition(std::string_view text);
// "33.87° S", "151.21° E": degrees to two decimals with the compass letter.
std::string FormatCoordinate(double degrees, Axis axis);

// The first line of `text` holding `word` whole (just after one of the
// characters of `before`, and just before a space, tab, line end or the
// text's end) that `read` makes something of, and that thing: for reading
// one entry of a large table without reading the rest.
template <class Read>
auto ReadFirstLineHolding(std::string_view text, std::string_view word, std::string_view before, Read read)
    -> decltype(read(text))
{
    if (word.empty())
        return {};
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        if (at == 0 || before.find(text[at - 1]) == before.npos ||
            (after < text.size() && std::string_view(" \t\r\n").find(text[after]) == std::string_view::npos))
            continue;
        const std::size_t begin = text.rfind('\n', at) + 1; // npos + 1 is the text's start
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (auto thing = read(text.substr(begin, end - begin)))
            return thing;
    }
    return {};
}

// The places of a zone1970.tab; lines that do not parse are skipped.
std::vector<Place> ReadZoneTable(std::string_view table);
// The place of one zone ("Europe/Berlin") in a zone1970.tab, found without
// reading the rest of it; nothing when no line of the table has that zone.
std::optional<Place> FindZoneInTable(std::string_view table, std::string_view zone);
// The table's path: $TZDIR/zone1970.tab, else /usr/share/zoneinfo/zone1970.tab.
std::string ZoneTablePath();
// The place whose city ("Sydney", "buenos aires") or zone ("Europe/Lisbon")
// is `name`, ignoring case and taking spaces for underscores.
const Place *FindPlace(const std::vector<Place> &places, std::string_view name);

} // namespace sky
