// The gazetteer's tables as gazetteer2cpp writes them (sky/data/cities.tsv
// and divisions.tsv made into C++ when the program is built); read through
// Gazetteer.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sky::gazetteer {

// A place whose first-order division is not known.
constexpr std::uint16_t kNoDivision = 0xffff;

struct Record {
    // Offset in kText of the name as written ("Zürich"), ended by a zero.
    std::uint32_t text;
    std::int32_t latitude, longitude; // 1e-5 degrees, north and east positive
    std::uint32_t population;
    std::uint16_t zone;     // index in kZones
    std::uint16_t division; // index in kDivisions, or kNoDivision
    char country[2];        // ISO 3166 alpha-2
    // 'C' a capital, 'A' the seat of a first-order division, 'S' of a lower
    // one or of a government; 0 none.
    char seat;
};

// Another name of a place: offset in kText of the name as written
// ("München"), ended by a zero. Ordered by record.
struct Alternate {
    std::uint32_t record;
    std::uint32_t text;
};

// A first-order division: offset in kText of its name ("Maine"), its folded
// key and its ISO 3166-2 code in lower case ("me"), each ended by a zero.
struct Division {
    std::uint32_t text;
    char country[2];
};

// Largest first.
extern const Record kRecords[];
extern const std::size_t kRecordCount;
extern const char kText[];
// IANA zone names, sorted.
extern const char *const kZones[];
extern const std::size_t kZoneCount;
extern const Alternate kAlternates[];
extern const std::size_t kAlternateCount;
extern const Division kDivisions[];
extern const std::size_t kDivisionCount;

// The names' folded keys in one block, each ended by a zero, so that a
// search runs through them as one string: the places' own ("zurich"), in
// the order of kRecords; then the keys of the ASCII names that differ
// ("tromso" for Tromsø), of the places kAsciiOwners gives; then the other
// names' keys, in the order of kAlternates.
extern const char kKeys[];
extern const std::size_t kKeysSize;
// Where each key begins in kKeys, in that order.
extern const std::uint32_t kKeyStarts[];
extern const std::size_t kKeyCount;
extern const std::uint32_t kAsciiOwners[];
extern const std::size_t kAsciiCount;

} // namespace sky::gazetteer
