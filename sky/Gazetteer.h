// The gazetteer built into the program: GeoNames' places of 1,000
// inhabitants or more and the seats of government of any size (141,000
// places; see sky/data/NOTICE), each with its coordinates, country,
// first-order division, population, IANA time zone and, for the larger ones,
// its names in other languages; the largest first. Names are searched by
// their folded keys (lower case, no accents: see state/NameFolding.h), so a
// query must come folded the same way.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace sky {

struct GazetteerCity {
    std::string_view name;     // "Zürich"
    std::string_view country;  // "CH", ISO 3166 alpha-2
    std::string_view zone;     // "Europe/Zurich"
    std::string_view division; // "Zurich", the first-order division; empty when not known
    double latitude;           // degrees, north positive
    double longitude;          // degrees, east positive
    long population;
};

std::size_t GazetteerSize();
// The index-th place; 0 is the most populous.
GazetteerCity GazetteerEntry(std::size_t index);
// The zone of the gazetteer's place nearest to (`latitude`, `longitude`)
// along the Earth's surface, when one lies within `withinKilometres`;
// empty otherwise (at sea, on the ice).
std::string_view NearestGazetteerZone(double latitude, double longitude, double withinKilometres);

// A place a search found, and the other name it was found by ("München" for
// Munich); empty when found by its own.
struct GazetteerMatch {
    std::size_t index;
    std::string_view alternate;
};

// Where a search looks: everywhere when both are empty, else in the country
// (ISO alpha-2, upper case) or in a first-order division of that folded name
// or ISO 3166-2 code ("maine", "me"; "texas", "tx"), in any country.
struct GazetteerWithin {
    std::string_view country;
    std::string_view division;
};

// What a search shows for `folded`, best first, at most `limit`: the places
// called so (by their own name or another), those whose name begins so,
// those with a later word that begins so ("paulo": São Paulo), and those
// whose time zone's name holds it ("europe/lisbon", "indiana"; a query of
// three letters or more). The order weighs how the name matches against the
// place's size and standing: a place called so counts as fifty times its
// size against one whose name only begins so ("rio": Rio de Janeiro, 6.7
// million, before Río, Greece, 4,700), a later word as a thousandth, a zone
// as a hundred-thousandth; a capital as ten times its size, the seat of a
// province or state three times, of a county one and a half; another
// language's name half. An empty query shows the largest places.
std::vector<GazetteerMatch> SearchGazetteer(std::string_view folded, const GazetteerWithin &within, std::size_t limit);

// Names close to `folded` for a search that found nothing: the places whose
// name (or other name) is one letter off (two for a query of six letters or
// more: one left out, added, changed, or two swapped), the nearest first,
// then the larger; at most `limit`.
std::vector<GazetteerMatch> NearGazetteer(std::string_view folded, std::size_t limit);

// Whether `folded` names a first-order division (by its key or ISO code) in
// any country.
bool IsGazetteerDivision(std::string_view folded);

} // namespace sky
