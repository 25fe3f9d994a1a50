#include "Catalogue.h"

#include <algorithm>

namespace sky {

const Constellation *FindConstellation(const Catalogue &catalogue, const std::string &id)
{
    const auto found = std::find_if(catalogue.constellations.begin(), catalogue.constellations.end(),
                                    [&](const Constellation &candidate) { return candidate.id == id; });
    return found == catalogue.constellations.end() ? nullptr : &*found;
}

std::string StarDesignation(const Catalogue &catalogue, const Star &star)
{
    const std::string &designation = star.bayer.empty() ? star.flamsteed : star.bayer;
    if (designation.empty())
        return {};
    const Constellation *constellation = FindConstellation(catalogue, star.constellation);
    if (!constellation || constellation->genitive.empty())
        return designation + " " + star.constellation;
    return designation + " " + constellation->genitive;
}

std::string StarName(const Catalogue &catalogue, const Star &star)
{
    return star.name.empty() ? StarDesignation(catalogue, star) : star.name;
}

} // namespace sky
