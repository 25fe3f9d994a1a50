/*
 * Reads coordinates as people type them and the lines of a zone table, and finds places by name.
 * ParseCoordinate takes one number for a known axis, while ParsePosition matches a pair with a
 * regular expression and works out from the letters which is the latitude. ReadZoneTable and
 * FindZoneInTable both read lines through ZoneTableLine, so they accept the same ones. Text that
 * does not parse gives an empty optional or a skipped line.
 */
#include "Places.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace sky {

namespace {

// The result is a view into the caller's text, not a copy. The casts matter because isspace is
// undefined for negative char values, such as UTF-8 bytes where char is signed.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

double Limit(Axis axis)
{
    return axis == Axis::Latitude ? 90 : 180;
}

// "+DDMM", "-DDDMMSS": degrees, minutes and perhaps seconds.
std::optional<double> Sexagesimal(std::string_view text, int degreeDigits)
{
    // With two degree digits the text has 5 or 7 characters, with three 6 or 8.
    if (text.size() != std::size_t(1 + degreeDigits + 2) && text.size() != std::size_t(1 + degreeDigits + 4))
        return std::nullopt;
    if (text[0] != '+' && text[0] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int widths[3] = {degreeDigits, 2, 2};
    std::size_t at = 1;
    // The short form ends the loop after the minutes, leaving the seconds at 0.
    for (int i = 0; i < 3 && at < text.size(); ++i) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + widths[i], parts[i]);
        // from_chars stops at the first character it can't use, so a field counts only when it was
        // read to its full width.
        if (error != std::errc() || end != text.data() + at + widths[i])
            return std::nullopt;
        at += widths[i];
    }
    const double value = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    // The sign goes on the whole sum: taken with the degrees it would be lost in "-0007", which is
    // -0.1167.
    return text[0] == '-' ? -value : value;
}

// Makes both sides of FindPlace's comparison alike: zone names have underscores where the cities
// have spaces.
std::string Folded(std::string_view text)
{
    std::string folded;
    for (char c : text)
        folded += c == '_' ? ' ' : char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// One coordinate of a position as matched by kPosition: `at` is the first of
// its five groups (sign, degrees, minutes, seconds, letter). Its value with
// the sign of its letter or sign, and its letter in upper case (0 for none).
std::optional<std::pair<double, char>> PositionPart(const std::smatch &match, std::size_t at)
{
    const std::string sign = match[at], letter = match[at + 4];
    const double degrees = std::stod(match[at + 1]);
    // Minutes and seconds are optional groups, and stod throws on an empty string, so `matched` is
    // asked first.
    const double minutes = match[at + 2].matched ? std::stod(match[at + 2]) : 0;
    const double seconds = match[at + 3].matched ? std::stod(match[at + 3]) : 0;
    // Minutes only after whole degrees, seconds only after whole minutes.
    if (minutes >= 60 || seconds >= 60 || (match[at + 2].matched && degrees != std::floor(degrees)) ||
        (match[at + 3].matched && (!match[at + 2].matched || minutes != std::floor(minutes))))
        return std::nullopt;
    if (!sign.empty() && !letter.empty())
        return std::nullopt;
    const char upper = letter.empty() ? 0 : char(std::toupper(static_cast<unsigned char>(letter[0])));
    const bool negative = sign == "-" || upper == 'S' || upper == 'W';
    const double value = degrees + minutes / 60 + seconds / 3600;
    return std::pair{negative ? -value : value, upper};
}

} // namespace

std::optional<std::pair<double, double>> ParsePosition(std::string_view text)
{
    // Sign, degrees (with a degree sign or not), minutes (′ or '), seconds
    // (″ or "), the compass letter.
    static const std::string coordinate = R"(([+-]?)\s*(\d+(?:\.\d+)?)\s*(?:°|º)?\s*(?:(\d+(?:\.\d+)?)\s*(?:′|')\s*)?)"
                                          R"((?:(\d+(?:\.\d+)?)\s*(?:″|"|'')\s*)?([NSEWnsew])?)";
    // Between the two, a comma, a semicolon or a space.
    static const std::regex kPosition("^\\s*" + coordinate + "(?:\\s*[,;]\\s*|\\s+)" + coordinate + "\\s*$");
    // The match holds iterators into the string it was made from, so this copy must live until
    // both parts are read.
    const std::string copy(text);
    std::smatch match;
    if (!std::regex_match(copy, match, kPosition))
        return std::nullopt;
    // Group 0 is the whole match and each coordinate has five groups, so the second begins at 6.
    auto first = PositionPart(match, 1), second = PositionPart(match, 6);
    if (!first || !second)
        return std::nullopt;
    const auto isLongitude = [](char letter) { return letter == 'E' || letter == 'W'; };
    const auto isLatitude = [](char letter) { return letter == 'N' || letter == 'S'; };
    // One letter is enough to tell the order: "0.12W 51.5" is swapped as "0.12W 51.5N" is. Without
    // letters the order stays as typed.
    if (isLongitude(first->second) || isLatitude(second->second))
        std::swap(first, second);
    // Still wrong after the swap means that both letters name the same axis, as in "10E 20E".
    if (isLongitude(first->second) || isLatitude(second->second))
        return std::nullopt;
    // Checked only now that the order is settled; "100 20" is refused rather than swapped.
    if (std::fabs(first->first) > 90 || std::fabs(second->first) > 180)
        return std::nullopt;
    return std::pair{first->first, second->first};
}

std::optional<double> ParseCoordinate(std::string_view text, Axis axis)
{
    text = Trimmed(text);
    if (text.empty())
        return std::nullopt;
    int sign = 1;
    const char last = char(std::toupper(static_cast<unsigned char>(text.back())));
    const char positive = axis == Axis::Latitude ? 'N' : 'E', negative = axis == Axis::Latitude ? 'S' : 'W';
    // A letter of the other axis is not taken off here, so from_chars stops before it and the text
    // is refused: "33.87E" is no latitude.
    const bool lettered = last == positive || last == negative;
    if (lettered) {
        sign = last == negative ? -1 : 1;
        text = Trimmed(text.substr(0, text.size() - 1));
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return std::nullopt;
    } else if (!text.empty() && text.front() == '+') {
        // from_chars reads a leading minus but no plus, so the plus is removed by hand.
        text.remove_prefix(1);
        // One sign at most: "+-47" is no number.
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text is empty here when it was a letter alone. from_chars also reads "inf" and "nan",
    // and a NaN would pass the range check below, since comparisons with it are false.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    value *= sign;
    if (std::fabs(value) > Limit(axis))
        return std::nullopt;
    // "0 S" and "-0" would otherwise give -0.0.
    return value == 0 ? 0.0 : value; // no negative zero
}

std::string FormatCoordinate(double degrees, Axis axis)
{
    // The letter carries the sign, so the number is printed without it.
    const char letter = axis == Axis::Latitude ? (degrees < 0 ? 'S' : 'N') : (degrees < 0 ? 'W' : 'E');
    char text[32];
    std::snprintf(text, sizeof text, "%.2f\u00b0 %c", std::fabs(degrees), letter);
    return text;
}

namespace {

// A line of the table: country codes, coordinates, zone and comments, by
// tabs; nothing for a comment or a line that does not parse.
std::optional<Place> ZoneTableLine(std::string_view line)
{
    if (line.empty() || line[0] == '#')
        return std::nullopt;
    const std::size_t first = line.find('\t');
    const std::size_t second = first == line.npos ? line.npos : line.find('\t', first + 1);
    if (second == line.npos)
        return std::nullopt;
    const std::string_view coordinates = line.substr(first + 1, second - first - 1);
    // Without a further tab the count is larger than the rest of the line, and substr cuts it to
    // what there is. Stopping at '\r' keeps it out of the zone when lines end in CR LF.
    const std::string_view zone = line.substr(second + 1, line.find_first_of("\t\r", second + 1) - second - 1);
    if (zone.empty())
        return std::nullopt;
    // The longitude starts at its sign, the second one in the field.
    const std::size_t split = coordinates.find_first_of("+-", 1);
    if (split == std::string::npos)
        return std::nullopt;
    // "-3352+15113" splits at 5 into -33.8667 and 151.2167.
    const auto latitude = Sexagesimal(coordinates.substr(0, split), 2);
    const auto longitude = Sexagesimal(coordinates.substr(split), 3);
    if (!latitude || !longitude)
        return std::nullopt;
    // The part after the last slash: "America/Argentina/Buenos_Aires" gives "Buenos Aires". With
    // no slash, npos + 1 is 0 and the whole name is kept.
    std::string city(zone.substr(zone.rfind('/') + 1));
    std::replace(city.begin(), city.end(), '_', ' ');
    return Place{city, std::string(zone), *latitude, *longitude};
}

} // namespace

std::vector<Place> ReadZoneTable(std::string_view text)
{
    std::vector<Place> places;
    for (std::size_t at = 0; at < text.size();) {
        // A last line without a line end runs to the text's end; `at` then passes the size and the
        // loop stops.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (std::optional<Place> place = ZoneTableLine(text.substr(at, end - at)))
            places.push_back(std::move(*place));
        at = end + 1;
    }
    // Ordered by the bytes of the city's name.
    std::sort(places.begin(), places.end(), [](const Place &a, const Place &b) { return a.city < b.city; });
    return places;
}

std::optional<Place> FindZoneInTable(std::string_view text, std::string_view zone)
{
    // A zone's field is the third, after a tab; its name may also stand in
    // another line's comment.
    return ReadFirstLineHolding(text, zone, "\t", [&](std::string_view line) {
        std::optional<Place> place = ZoneTableLine(line);
        // Returning nothing makes ReadFirstLineHolding go on to the next occurrence, so a mention
        // in a comment does not end the search.
        return place && place->zone == zone ? place : std::nullopt;
    });
}

std::string ZoneTablePath()
{
    const char *folder = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return std::string(folder && *folder ? folder : "/usr/share/zoneinfo") + "/zone1970.tab";
}

// The pointer is into `places` and holds only while that vector is neither changed nor destroyed.
// When several places match, the first in the vector's order is returned.
const Place *FindPlace(const std::vector<Place> &places, std::string_view name)
{
    const std::string wanted = Folded(Trimmed(name));
    // A blank name would otherwise match a place whose city or zone is empty.
    if (wanted.empty())
        return nullptr;
    const auto found = std::find_if(places.begin(), places.end(), [&](const Place &place) {
        return Folded(place.city) == wanted || Folded(place.zone) == wanted;
    });
    return found == places.end() ? nullptr : &*found;
}

} // namespace sky
