// The star catalogue the chart is drawn from, built into the program: stars
// with their magnitudes, constellation figures, and constellation names with
// their label places, and the constellations' boundaries. Positions are
// J2000.
#pragma once

#include <string>
#include <vector>

namespace sky {

struct Star {
    int hip;
    double rightAscension; // hours, [0, 24)
    double declination;    // degrees
    double magnitude;
    // From the catalogue's name file: the proper name ("Betelgeuse"), the
    // Bayer letter ("α") and the Flamsteed number ("58"), each empty when
    // the star has none, and the constellation's abbreviation ("Ori"). A
    // letter shared by several stars carries their number ("α1").
    std::string name = {};
    std::string bayer = {};
    std::string flamsteed = {};
    std::string constellation = {};
};

struct SkyPosition {
    double rightAscension;
    double declination;
};

struct Constellation {
    std::string id;
    std::string name;
    int rank; // 1 most prominent ... 3
    SkyPosition label;
    std::string genitive; // the IAU's, "Orionis"
};

// One closed outline of a constellation's boundary, in J2000 positions
// (Serpens has two). The boundaries run along hour circles and parallels of
// the equinox of 1875.
struct Boundary {
    std::string constellation; // the id, "Ori"
    std::vector<SkyPosition> outline;
};

struct Catalogue {
    std::vector<Star> stars;
    // Each figure is a polyline of vertices joined by great-circle arcs.
    std::vector<std::vector<SkyPosition>> figures;
    std::vector<Constellation> constellations;
    std::vector<Boundary> boundaries;
};

// The catalogue's files give right ascension as a longitude in -180 ... 180
// degrees; this is it in hours, [0, 24).
inline SkyPosition FromLongitudeLatitude(double longitude, double latitude)
{
    const double hours = longitude / 15;
    return {hours < 0 ? hours + 24 : hours, latitude};
}

// The stars (magnitude 6 and brighter), figures and names of d3-celestial's
// data files (see sky/data/NOTICE), with the few corrections of
// sky/data/corrections.json, made into C++ when the program is built.
const Catalogue &BuiltInCatalogue();
// The built-in stars of that magnitude or brighter alone, without the rest
// of the catalogue (which is some 2 MB once built).
std::vector<Star> BuiltInStarsUpTo(double faintest);

// What a star is called: its proper name, else its Bayer or Flamsteed
// designation with the constellation's genitive ("α Orionis", "α¹ Crucis",
// "61 Cygni"; a Bayer letter's number raised), else nothing.
std::string StarName(const Catalogue &catalogue, const Star &star);
// The designation alone ("α Orionis"), or nothing.
std::string StarDesignation(const Catalogue &catalogue, const Star &star);
// The constellation with this id ("Ori"), or null.
const Constellation *FindConstellation(const Catalogue &catalogue, const std::string &id);

} // namespace sky
