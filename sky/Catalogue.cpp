#include "Catalogue.h"

#include <algorithm>

namespace sky {

std::string StarDesignation(const Catalogue &catalogue, const Star &star)
{
    const std::string &designation = star.bayer.empty() ? star.flamsteed : star.bayer;
    if (designation.empty())
        return {};
    const auto constellation =
        std::find_if(catalogue.constellations.begin(), catalogue.constellations.end(),
                     [&](const Constellation &candidate) { return candidate.id == star.constellation; });
    if (constellation == catalogue.constellations.end() || constellation->genitive.empty())
        return designation + " " + star.constellation;
    return designation + " " + constellation->genitive;
}

std::string StarName(const Catalogue &catalogue, const Star &star)
{
    return star.name.empty() ? StarDesignation(catalogue, star) : star.name;
}

} // namespace sky
