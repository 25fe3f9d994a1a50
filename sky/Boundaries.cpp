/*
 * Builds one flat polygon per usable catalogue outline, then finds a position by testing it
 * against them in order. The constructor and At() both send positions through ToEquinox1875(), so
 * outlines and points share one frame. Right ascension arrives in hours and becomes degrees for
 * the polygon work. The polygons are not changed after construction.
 */
#include "Boundaries.h"

#include "Angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sky {

namespace {

constexpr double kArcsecond = kDegree / 3600;

// The shorter way from one right ascension to another, in degrees.
double Toward(double from, double to)
{
    // The result lies within -180 to 180: from 359 to 1 it is 2, not -358.
    return std::remainder(to - from, 360.0);
}

} // namespace

SkyPosition ToEquinox1875(SkyPosition j2000)
{
    // Julian centuries from J2000.0 to B1875.0 (JD 2405889.25855).
    constexpr double t = (2405889.25855 - 2451545.0) / 36525;
    // t is about -1.25, since the target lies before J2000.0, so all three angles come out
    // negative.
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * kArcsecond;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * kArcsecond;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * kArcsecond;
    const double ra = j2000.rightAscension * 15 * kDegree + zeta, dec = j2000.declination * kDegree;
    const double a = std::cos(dec) * std::sin(ra);
    const double b = std::cos(theta) * std::cos(dec) * std::cos(ra) - std::sin(theta) * std::sin(dec);
    const double c = std::sin(theta) * std::cos(dec) * std::cos(ra) + std::cos(theta) * std::sin(dec);
    // Rounding can push c just past 1 near a pole, where asin would give NaN; hence the clamp.
    return {Wrap((std::atan2(a, b) + z) / kDegree, 360) / 15, std::asin(std::clamp(c, -1.0, 1.0)) / kDegree};
}

ConstellationBoundaries::ConstellationBoundaries(const Catalogue &catalogue)
{
    for (const Boundary &boundary : catalogue.boundaries) {
        if (boundary.outline.size() < 3)
            continue;
        // South and north start inverted, so the first vertex replaces both.
        Outline outline{FindConstellation(catalogue, boundary.constellation), {}, 0, 90, -90};
        // Unwrapped, an outline round a pole ends a whole turn from where it
        // starts; closed through the pole, it is a plain polygon again.
        for (const SkyPosition &position : boundary.outline) {
            const SkyPosition at = ToEquinox1875(position);
            // x may leave 0 to 360: a vertex at 350 followed by one at 10 is stored as 370, which
            // keeps the edge short.
            const double x = outline.vertices.empty() ? at.rightAscension * 15
                                                      : outline.vertices.back().x +
                                                            Toward(outline.vertices.back().x, at.rightAscension * 15);
            outline.vertices.push_back({x, at.declination});
        }
        const double turned = outline.vertices.back().x - outline.vertices.front().x;
        if (std::fabs(turned) > 180) {
            const double pole = outline.vertices.front().y > 0 ? 90 : -90;
            outline.vertices.push_back({outline.vertices.back().x, pole});
            outline.vertices.push_back({outline.vertices.front().x, pole});
        }
        // Runs after the pole vertices are added, so that the declination band reaches the pole.
        for (const Vertex &vertex : outline.vertices) {
            outline.south = std::min(outline.south, vertex.y);
            outline.north = std::max(outline.north, vertex.y);
        }
        // At() measures right ascension from this edge: with west at 350, a point at 10 is tested
        // as 370.
        outline.west = std::min_element(outline.vertices.begin(), outline.vertices.end(), [](auto &a, auto &b) {
                           return a.x < b.x;
                       })->x;
        mOutlines.push_back(std::move(outline));
    }
}

const Constellation *ConstellationBoundaries::At(SkyPosition position) const
{
    const SkyPosition at = ToEquinox1875(position);
    for (const Outline &outline : mOutlines) {
        if (at.declination < outline.south || at.declination > outline.north)
            continue;
        // The point's right ascension in the outline's own turn of x.
        const double x = outline.west + Wrap(at.rightAscension * 15 - outline.west, 360), y = at.declination;
        bool inside = false;
        const std::vector<Vertex> &v = outline.vertices;
        // Counts edges crossed towards greater x; an odd count means inside. Level edges fail the
        // first test, so the division never meets a zero. Starting j at the last vertex includes
        // the closing edge.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
            if ((v[i].y > y) != (v[j].y > y) && x < v[i].x + (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y))
                inside = !inside;
        if (inside)
            return outline.constellation;
    }
    return nullptr;
}

const ConstellationBoundaries &BuiltInBoundaries()
{
    // Built on the first call and shared by later ones.
    static const ConstellationBoundaries boundaries(BuiltInCatalogue());
    return boundaries;
}

} // namespace sky
