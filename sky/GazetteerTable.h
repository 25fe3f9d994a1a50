// The gazetteer's tables as gazetteer2cpp writes them (sky/data/cities.tsv
// made into C++ when the program is built); read through Gazetteer.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sky::gazetteer {

struct Record {
    // Offset in kText of three strings, each ended by a zero: the name as
    // written ("Zürich"), its folded key ("zurich"; empty when it is the
    // name in ASCII lower case) and the folded ASCII name's key when it
    // differs ("tromso" for Tromsø; else empty).
    std::uint32_t text;
    std::int32_t latitude, longitude; // 1e-5 degrees, north and east positive
    std::uint32_t population;
    std::uint16_t zone; // index in kZones
    char country[2];    // ISO 3166 alpha-2
};

// Largest first.
extern const Record kRecords[];
extern const std::size_t kRecordCount;
extern const char kText[];
// IANA zone names, sorted.
extern const char *const kZones[];
extern const std::size_t kZoneCount;

} // namespace sky::gazetteer
