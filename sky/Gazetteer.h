// The gazetteer built into the program: GeoNames' places of 1,000
// inhabitants or more and the seats of government of any size (141,000
// places; see sky/data/NOTICE), each with its coordinates, country,
// population and IANA time zone, the largest first. Names are searched by
// their folded keys (lower case, no accents: see state/NameFolding.h), so
// a query must come folded the same way.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace sky {

struct GazetteerCity {
    std::string_view name;    // "Zürich"
    std::string_view country; // "CH", ISO 3166 alpha-2
    std::string_view zone;    // "Europe/Zurich"
    double latitude;          // degrees, north positive
    double longitude;         // degrees, east positive
    long population;
};

std::size_t GazetteerSize();
// The index-th place; 0 is the most populous.
GazetteerCity GazetteerEntry(std::size_t index);

// The largest place called `folded` (its name's key or its ASCII name's),
// in `country` (ISO alpha-2, upper case) when that is not empty.
std::optional<std::size_t> FindCity(std::string_view folded, std::string_view country = {});

// What a search shows for `folded`, best first, at most `limit`: the places
// called so, then those whose name begins so, those with a later word that
// begins so ("paulo": São Paulo), and those whose time zone's name holds it
// ("europe/lisbon", "indiana"); the larger first among equals. An empty
// query matches every place. `country`, when not empty, keeps that
// country's places alone.
std::vector<std::size_t> SearchGazetteer(std::string_view folded, std::string_view country, std::size_t limit);

} // namespace sky
