// The deep sky built into the program: the Milky Way's outlines at five
// levels of brightness, and the clusters, nebulae and galaxies of the
// Messier catalogue and the bright objects beyond it. Constant tables made
// from d3-celestial's data when the program is built (see sky/data/NOTICE):
// nothing is read or worked out until they are drawn or looked up.
// Positions are J2000.
#pragma once

#include "Catalogue.h"

#include <span>
#include <string>
#include <string_view>

namespace sky {

enum class DeepSkyType { OpenCluster, GlobularCluster, Nebula, PlanetaryNebula, Galaxy, Other };

struct DeepSkyObject {
    // What the chart's label says ("M31", "LMC", "ω Cen", "NGC 2244").
    const char *label;
    // Every catalogue number the data gives ("M31, NGC 224").
    const char *designations;
    // The common name in English ("Andromeda Galaxy"), or empty.
    const char *name;
    DeepSkyType type;
    double rightAscension; // hours, [0, 24)
    double declination;    // degrees
    double magnitude;      // visual; NaN where the data gives none
    // The apparent size in arcminutes, the long axis and the short one (the
    // same for a round object; 0 where the data gives none).
    double major, minor;
};

// A closed outline of the Milky Way at one level: 1 the faintest and
// widest, 5 the brightest. Outlines of a level may lie inside one another
// (the dark rifts): a level is the area inside an odd number of them.
struct MilkyWayOutline {
    int level;
    std::span<const SkyPosition> vertices;
};

inline constexpr int kMilkyWayLevels = 5;

// An object's common name in another language, as the list of names gives
// it: `object` indexes DeepSkyObjects(), `language` is "de", "fr", "es",
// "ru", "ja" or "zh".
struct DeepSkyName {
    int object;
    const char *language;
    const char *name;
};

std::span<const DeepSkyObject> DeepSkyObjects();
std::span<const DeepSkyName> DeepSkyNames();
std::span<const MilkyWayOutline> MilkyWay();

// "open cluster", "globular cluster", "nebula", "planetary nebula",
// "galaxy", "star group".
const char *DeepSkyTypeName(DeepSkyType type);
// The name if it has one, else its label: what a list or tooltip calls it.
std::string DeepSkyTitle(const DeepSkyObject &object);
// The object's common name in `language` ("de", "zh"), or null where the
// data has none.
const char *DeepSkyNameIn(const DeepSkyObject &object, std::string_view language);
// The object whose label, designations or name is `text` (case ignored,
// "M 31" as "M31"), or null.
const DeepSkyObject *FindDeepSkyObject(const std::string &text);

} // namespace sky
