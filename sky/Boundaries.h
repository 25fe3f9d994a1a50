// Which constellation a point of the sky lies in, from the catalogue's
// boundaries. The boundaries are hour circles and parallels of the equinox
// of 1875: taken back there, with the point, every edge is a straight line in
// right ascension and declination, and the test is exact.
#pragma once

#include "Catalogue.h"

#include <vector>

namespace sky {

// A J2000 position referred to the mean equator and equinox of 1875 (IAU
// 1976 precession), in the same units.
SkyPosition ToEquinox1875(SkyPosition j2000);

class ConstellationBoundaries
{
public:
    // Keeps pointers into `catalogue`, which must outlive it.
    explicit ConstellationBoundaries(const Catalogue &catalogue);

    // The constellation at a J2000 position; null only where the catalogue
    // has no boundary.
    const Constellation *At(SkyPosition position) const;

private:
    struct Vertex {
        double x; // right ascension in degrees, unwrapped along the outline
        double y; // declination
    };
    struct Outline {
        const Constellation *constellation;
        std::vector<Vertex> vertices;
        double west, south, north; // the least x, the least and greatest y
    };
    std::vector<Outline> mOutlines;
};

// The boundaries of the built-in catalogue.
const ConstellationBoundaries &BuiltInBoundaries();

} // namespace sky
