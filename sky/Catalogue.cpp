/*
 * Turns a star's catalogue fields into the text shown for it. StarName takes the proper name and
 * otherwise falls to StarDesignation, which joins a Bayer or Flamsteed part to the genitive found
 * through FindConstellation. An empty string means the star has nothing to be called by.
 */
#include "Catalogue.h"

#include <algorithm>

namespace sky {

namespace {

// The Bayer letter with its number, if any, raised: "α1" becomes "α¹".
std::string RaisedNumber(const std::string &letter)
{
    static const char *const superscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                               "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::size_t digits = letter.size();
    // Scanning from the end finds only trailing digits: "α1" splits into "α" and "1". The bytes of
    // a UTF-8 letter lie above the ASCII digits, so the scan stops there.
    while (digits > 0 && letter[digits - 1] >= '0' && letter[digits - 1] <= '9')
        --digits;
    std::string raised = letter.substr(0, digits);
    for (std::size_t i = digits; i < letter.size(); ++i)
        raised += superscripts[letter[i] - '0'];
    return raised;
}

} // namespace

const Constellation *FindConstellation(const Catalogue &catalogue, const std::string &id)
{
    const auto found = std::find_if(catalogue.constellations.begin(), catalogue.constellations.end(),
                                    [&](const Constellation &candidate) { return candidate.id == id; });
    // The pointer goes into the catalogue's own vector, so it holds only while that vector is
    // unchanged.
    return found == catalogue.constellations.end() ? nullptr : &*found;
}

std::string StarDesignation(const Catalogue &catalogue, const Star &star)
{
    const std::string designation = star.bayer.empty() ? star.flamsteed : RaisedNumber(star.bayer);
    if (designation.empty())
        return {};
    const Constellation *constellation = FindConstellation(catalogue, star.constellation);
    // Without a genitive the abbreviation stands in, as in "α Ori".
    if (!constellation || constellation->genitive.empty())
        return designation + " " + star.constellation;
    return designation + " " + constellation->genitive;
}

std::string StarName(const Catalogue &catalogue, const Star &star)
{
    return star.name.empty() ? StarDesignation(catalogue, star) : star.name;
}

} // namespace sky
