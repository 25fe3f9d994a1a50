/*
 * Searches the built-in place table by linear scans over its records, comparing folded keys that
 * KeysOf reads from the packed text. The table runs from the largest place down, so FindCity can
 * return its first match and SearchGazetteer keeps size order within a rank simply by appending.
 * Results are indexes for GazetteerEntry. Queries are compared as they come, so the caller must
 * fold them first.
 */
#include "Gazetteer.h"

#include "GazetteerTable.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>

namespace sky {

namespace {

using gazetteer::kRecordCount;
using gazetteer::kRecords;
using gazetteer::kText;
using gazetteer::Record;

// The name, its key and its ASCII name's key; `buffer` holds a key made
// from the name when the table keeps none.
struct Keys {
    std::string_view name, key, ascii;
};

// The three strings lie one after another, so each begins one past the zero that ends the last.
// When the key is made here it views `buffer`, and the result is good only until that buffer is
// reused or destroyed.
Keys KeysOf(const Record &record, std::string &buffer)
{
    const char *name = kText + record.text;
    const char *key = name + std::strlen(name) + 1;
    const char *ascii = key + std::strlen(key) + 1;
    Keys keys{name, key, ascii};
    if (keys.key.empty()) {
        buffer.assign(keys.name);
        for (char &c : buffer)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        keys.key = buffer;
    }
    return keys;
}

bool InCountry(const Record &record, std::string_view country)
{
    // The two letters have no ending zero, so the length must be given.
    return country.empty() || std::string_view(record.country, 2) == country;
}

// The zone's name as a query would write it: lower case, spaces for
// underscores.
std::string FoldedZone(std::string_view zone)
{
    std::string folded(zone);
    for (char &c : folded)
        c = c == '_' ? ' ' : char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

bool HasWordStarting(std::string_view key, std::string_view folded)
{
    // Looks only behind spaces; a match at the very start of the key is left to the caller's
    // earlier starts_with test.
    for (std::size_t space = key.find(' '); space != std::string_view::npos; space = key.find(' ', space + 1))
        if (key.substr(space + 1).starts_with(folded))
            return true;
    return false;
}

} // namespace

std::size_t GazetteerSize()
{
    return kRecordCount;
}

GazetteerCity GazetteerEntry(std::size_t index)
{
    // The index is not checked; it must be below GazetteerSize().
    const Record &record = kRecords[index];
    return {kText + record.text,
            std::string_view(record.country, 2),
            gazetteer::kZones[record.zone],
            record.latitude * 1e-5,
            record.longitude * 1e-5,
            long(record.population)};
}

std::optional<std::size_t> FindCity(std::string_view folded, std::string_view country)
{
    // Many records have an empty ASCII key, which an empty query would equal.
    if (folded.empty())
        return std::nullopt;
    std::string buffer;
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (!InCountry(kRecords[i], country))
            continue;
        const Keys keys = KeysOf(kRecords[i], buffer);
        if (keys.key == folded || keys.ascii == folded)
            return i;
    }
    return std::nullopt;
}

std::vector<std::size_t> SearchGazetteer(std::string_view folded, std::string_view country, std::size_t limit)
{
    if (folded.empty()) {
        std::vector<std::size_t> largest;
        for (std::size_t i = 0; i < kRecordCount && largest.size() < limit; ++i)
            if (InCountry(kRecords[i], country))
                largest.push_back(i);
        return largest;
    }
    // The order is the order of preference, and Ranks doubles as the count and as "no match".
    enum { Named, Begins, WordBegins, ZoneHolds, Ranks };
    std::array<std::vector<std::size_t>, Ranks> found;
    // Zones are folded once here, since many records share one; a record's zone number indexes
    // this list too.
    std::vector<std::string> zones;
    for (std::size_t z = 0; z < gazetteer::kZoneCount; ++z)
        zones.push_back(FoldedZone(gazetteer::kZones[z]));
    std::string buffer;
    // Once `limit` exact names are found, nothing later could enter the result, so the scan ends.
    // Filling a lower rank must not end it, as a smaller place may still match exactly.
    for (std::size_t i = 0; i < kRecordCount && found[Named].size() < limit; ++i) {
        const Record &record = kRecords[i];
        if (!InCountry(record, country))
            continue;
        const Keys keys = KeysOf(record, buffer);
        int rank = Ranks;
        if (keys.key == folded || keys.ascii == folded)
            rank = Named;
        else if (keys.key.starts_with(folded) || keys.ascii.starts_with(folded))
            rank = Begins;
        else if (HasWordStarting(keys.key, folded) || HasWordStarting(keys.ascii, folded))
            rank = WordBegins;
        else if (zones[record.zone].find(folded) != std::string::npos)
            rank = ZoneHolds;
        if (rank < Ranks && found[rank].size() < limit)
            found[rank].push_back(i);
    }
    // Ranks are emptied in order until the limit: with limit 5, two exact names and four
    // beginnings give both names and the three largest beginnings.
    std::vector<std::size_t> best;
    for (const std::vector<std::size_t> &rank : found)
        for (std::size_t i = 0; i < rank.size() && best.size() < limit; ++i)
            best.push_back(rank[i]);
    return best;
}

} // namespace sky
