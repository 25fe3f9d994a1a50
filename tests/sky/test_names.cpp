// Naming what the chart shows, without a window system: the constellation at
// a point of the sky, the way back from the window to the sky, the star the
// pointer names and what is said of it.
#include "Boundaries.h"
#include "ChartLookup.h"
#include "Planisphere.h"
#include "support/IndependentSky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

const sky::Star *Hip(int hip)
{
    for (const sky::Star &star : sky::BuiltInCatalogue().stars)
        if (star.hip == hip)
            return &star;
    return nullptr;
}

std::string ConstellationAt(double rightAscension, double declination)
{
    const sky::Constellation *found = sky::BuiltInBoundaries().At({rightAscension, declination});
    return found ? found->id : "none";
}

TEST(Boundaries, PointsOfTheSky)
{
    const struct {
        double rightAscension, declination;
        const char *id;
    } rows[] = {
        {5.9195, 7.407, "Ori"},   // Betelgeuse
        {6.7525, -16.716, "CMa"}, // Sirius
        {0, 90, "UMi"},           // the north pole
        {13, -89.9, "Oct"},       // the south pole
        {0, 0, "Psc"},            // the equinox
        {15.737, 6.426, "Ser"},   // α Serpentis, in the head
        {18.355, -2.899, "Ser"},  // η Serpentis, in the tail, across Ophiuchus
        {17.5, -10, "Oph"},       // between the two
        {23.9, 60, "Cas"},        // just short of 0h
        {0.1, 60, "Cas"},         //   and just past it
        {12, -60, "Cru"},         // the smallest
        {9.5, -5, "Hya"},         // the largest
    };
    for (const auto &row : rows)
        EXPECT_EQ(ConstellationAt(row.rightAscension, row.declination), row.id)
            << row.rightAscension << "h " << row.declination << "\u00b0";
}

// Every star the names file gives a Greek Bayer letter lies in that letter's
// constellation. Flamsteed numbers (and a few Latin letters) are older than
// the boundaries, and some famous ones ended up outside their namesakes.
TEST(Boundaries, StarsLieInTheirConstellations)
{
    int lettered = 0;
    for (const sky::Star &star : sky::BuiltInCatalogue().stars) {
        const bool greek = !star.bayer.empty() && (star.bayer[0] == '\xce' || star.bayer[0] == '\xcf');
        if (!greek)
            continue;
        ++lettered;
        EXPECT_EQ(ConstellationAt(star.rightAscension, star.declination), star.constellation) << "HIP " << star.hip;
    }
    EXPECT_GT(lettered, 1000);
    const struct {
        int hip;
        const char *flamsteed, *id;
    } strays[] = {{44248, "10 UMa", "Lyn"},
                  {5372, "2 UMi", "Cep"},
                  {30717, "77 Ori", "Mon"},
                  {81724, "24 Sco", "Oph"},
                  {73193, "1 Ser", "Vir"}};
    for (const auto &stray : strays)
        EXPECT_EQ(ConstellationAt(Hip(stray.hip)->rightAscension, Hip(stray.hip)->declination), stray.id)
            << stray.flamsteed;
}

// Points a little either side of the boundaries round both poles, placed in
// the equinox of 1875 where the boundaries were laid out (Delporte, 1930):
// north of +88 deg from 23h to 8h is Ursa Minor, Cepheus south of it down to
// +85 and +86.5 deg, with Ursa Minor again beyond 23h and 8h; Octans holds the
// south pole out to -82.5 deg, with Mensa's notch down to -85 deg from 3h 30m
// to 7h 40m, and out to -75 deg from 18h to 0h.
TEST(Boundaries, AroundThePoles)
{
    const struct {
        double hours, minutes, declination;
        const char *id;
    } rows[] = {
        {0, 0, 87.95, "Cep"},  {0, 0, 88.05, "UMi"}, {1, 0, 87.8, "Cep"},  {1, 0, 88.2, "UMi"},
        {3, 0, 87.8, "Cep"},   {3, 0, 88.2, "UMi"},  {5, 0, 87.9, "Cep"},  {5, 0, 88.1, "UMi"},
        {7, 30, 87.9, "Cep"},  {7, 30, 88.1, "UMi"}, {22, 50, 87, "UMi"},  {23, 10, 87, "Cep"},
        {7, 50, 87, "Cep"},    {8, 10, 87, "UMi"},   {22, 0, 86.1, "Cep"}, {22, 0, 86.25, "UMi"},
        {12, 0, 89.5, "UMi"},  {5, 0, -84.9, "Men"}, {5, 0, -85.1, "Oct"}, {3, 20, -84, "Oct"},
        {3, 40, -84, "Men"},   {7, 30, -84, "Men"},  {7, 50, -84, "Oct"},  {10, 0, -82.4, "Cha"},
        {10, 0, -82.6, "Oct"}, {1, 0, -82.4, "Hyi"}, {1, 0, -82.6, "Oct"}, {16, 0, -82.4, "Aps"},
        {16, 0, -82.6, "Oct"}, {23, 50, -78, "Oct"}, {0, 10, -78, "Hyi"},  {12, 0, -89.5, "Oct"},
    };
    for (const auto &row : rows) {
        const independent::Equatorial at = independent::Precess({row.hours + row.minutes / 60, row.declination},
                                                                independent::kB1875, independent::kJ2000);
        EXPECT_EQ(ConstellationAt(at.rightAscension, at.declination), row.id)
            << row.hours << "h " << row.minutes << "m " << row.declination << "\u00b0 in 1875";
    }
}

// Every boundary runs along hour circles and parallels of 1875: there each
// corner shares its right ascension with one neighbour and its declination
// with the other, and a point along an edge shares one of them with both.
TEST(Boundaries, EveryVertexOnAnHourCircleOrParallelOf1875)
{
    int vertices = 0;
    for (const sky::Boundary &boundary : sky::BuiltInCatalogue().boundaries) {
        std::vector<independent::Equatorial> ring;
        for (const sky::SkyPosition &position : boundary.outline)
            ring.push_back(independent::Precess({position.rightAscension, position.declination}, independent::kJ2000,
                                                independent::kB1875));
        // Closed outlines repeat their first vertex last.
        if (ring.size() > 1 && std::fabs(ring.front().rightAscension - ring.back().rightAscension) < 1e-9 &&
            std::fabs(ring.front().declination - ring.back().declination) < 1e-9)
            ring.pop_back();
        const auto shares = [](const independent::Equatorial &a, const independent::Equatorial &b) {
            return std::fabs(std::remainder(a.rightAscension - b.rightAscension, 24)) * 3600 < 0.5 ||
                   std::fabs(a.declination - b.declination) * 3600 < 1;
        };
        for (std::size_t i = 0; i < ring.size(); ++i, ++vertices) {
            const auto &before = ring[(i + ring.size() - 1) % ring.size()], &after = ring[(i + 1) % ring.size()];
            EXPECT_TRUE(shares(ring[i], before) || shares(ring[i], after))
                << boundary.constellation << " " << boundary.outline[i].rightAscension << "h "
                << boundary.outline[i].declination << "\u00b0 (J2000) is at " << ring[i].rightAscension << "h "
                << ring[i].declination << "\u00b0 in 1875";
        }
    }
    EXPECT_GT(vertices, 1500);
}

TEST(Boundaries, TheEquinoxOf1875)
{
    // Boundary corners come back to the hour circles and parallels they were
    // laid along: Andromeda's first corner is 22h 52m, +34.5 deg in 1875.
    const sky::SkyPosition corner = sky::ToEquinox1875({(360 - 15.5347) / 15, 35.1682});
    EXPECT_NEAR(corner.rightAscension, 22 + 52.0 / 60, 0.5 / 3600);
    EXPECT_NEAR(corner.declination, 34.5, 1.0 / 3600);
}

// The genitives of the 88 constellations as the IAU lists them (Boötis
// keeps the diaeresis of the catalogue's "Boötes", which the IAU's list
// leaves out), and every designation built from its constellation's.
TEST(Designations, TheGenitivesOfAll88Constellations)
{
    const struct {
        const char *id, *genitive;
    } iau[] = {
        {"And", "Andromedae"},
        {"Ant", "Antliae"},
        {"Aps", "Apodis"},
        {"Aqr", "Aquarii"},
        {"Aql", "Aquilae"},
        {"Ara", "Arae"},
        {"Ari", "Arietis"},
        {"Aur", "Aurigae"},
        {"Boo", "Bo\u00f6tis"},
        {"Cae", "Caeli"},
        {"Cam", "Camelopardalis"},
        {"Cnc", "Cancri"},
        {"CVn", "Canum Venaticorum"},
        {"CMa", "Canis Majoris"},
        {"CMi", "Canis Minoris"},
        {"Cap", "Capricorni"},
        {"Car", "Carinae"},
        {"Cas", "Cassiopeiae"},
        {"Cen", "Centauri"},
        {"Cep", "Cephei"},
        {"Cet", "Ceti"},
        {"Cha", "Chamaeleontis"},
        {"Cir", "Circini"},
        {"Col", "Columbae"},
        {"Com", "Comae Berenices"},
        {"CrA", "Coronae Australis"},
        {"CrB", "Coronae Borealis"},
        {"Crv", "Corvi"},
        {"Crt", "Crateris"},
        {"Cru", "Crucis"},
        {"Cyg", "Cygni"},
        {"Del", "Delphini"},
        {"Dor", "Doradus"},
        {"Dra", "Draconis"},
        {"Equ", "Equulei"},
        {"Eri", "Eridani"},
        {"For", "Fornacis"},
        {"Gem", "Geminorum"},
        {"Gru", "Gruis"},
        {"Her", "Herculis"},
        {"Hor", "Horologii"},
        {"Hya", "Hydrae"},
        {"Hyi", "Hydri"},
        {"Ind", "Indi"},
        {"Lac", "Lacertae"},
        {"Leo", "Leonis"},
        {"LMi", "Leonis Minoris"},
        {"Lep", "Leporis"},
        {"Lib", "Librae"},
        {"Lup", "Lupi"},
        {"Lyn", "Lyncis"},
        {"Lyr", "Lyrae"},
        {"Men", "Mensae"},
        {"Mic", "Microscopii"},
        {"Mon", "Monocerotis"},
        {"Mus", "Muscae"},
        {"Nor", "Normae"},
        {"Oct", "Octantis"},
        {"Oph", "Ophiuchi"},
        {"Ori", "Orionis"},
        {"Pav", "Pavonis"},
        {"Peg", "Pegasi"},
        {"Per", "Persei"},
        {"Phe", "Phoenicis"},
        {"Pic", "Pictoris"},
        {"Psc", "Piscium"},
        {"PsA", "Piscis Austrini"},
        {"Pup", "Puppis"},
        {"Pyx", "Pyxidis"},
        {"Ret", "Reticuli"},
        {"Sge", "Sagittae"},
        {"Sgr", "Sagittarii"},
        {"Sco", "Scorpii"},
        {"Scl", "Sculptoris"},
        {"Sct", "Scuti"},
        {"Ser", "Serpentis"},
        {"Sex", "Sextantis"},
        {"Tau", "Tauri"},
        {"Tel", "Telescopii"},
        {"Tri", "Trianguli"},
        {"TrA", "Trianguli Australis"},
        {"Tuc", "Tucanae"},
        {"UMa", "Ursae Majoris"},
        {"UMi", "Ursae Minoris"},
        {"Vel", "Velorum"},
        {"Vir", "Virginis"},
        {"Vol", "Volantis"},
        {"Vul", "Vulpeculae"},
    };
    ASSERT_EQ(std::size(iau), 88u);
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    std::set<std::string> ids;
    for (const sky::Constellation &constellation : catalogue.constellations)
        ids.insert(constellation.id);
    EXPECT_EQ(ids.size(), 88u);
    for (const auto &row : iau) {
        EXPECT_EQ(ids.count(row.id), 1u) << row.id;
        for (const sky::Constellation &constellation : catalogue.constellations) {
            if (constellation.id == row.id) {
                EXPECT_EQ(constellation.genitive, row.genitive) << constellation.name;
            }
        }
        const sky::Star star{1, 0, 0, 5, "", "\u03b2", "", row.id};
        EXPECT_EQ(sky::StarDesignation(catalogue, star), std::string("\u03b2 ") + row.genitive);
    }
}

// A numbered Bayer letter carries its number as a superscript; Flamsteed
// numbers stay on the line.
TEST(Designations, NumberedLettersAndStarsOfTheCatalogue)
{
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    const auto called = [&](const sky::Star &star) {
        const std::string designation = sky::StarDesignation(catalogue, star);
        return star.name.empty() ? designation : star.name + ", " + designation;
    };
    const struct {
        int hip;
        const char *called;
    } stars[] = {
        {60718, "Acrux, \u03b1\u00b9 Crucis"},
        {61084, "Gacrux, \u03b3 Crucis"},
        {63005, "\u03bc\u00b2 Crucis"},
        {94160, "\u03b2 Coronae Australis"},
        {20535, "Beemim, \u03c5\u00b3 Eridani"}, // 43 Eridani
        {15474, "Angetenar, \u03c4\u2074 Eridani"},
        {22797, "\u03c0\u2075 Orionis"},
        {23123, "\u03c0\u2076 Orionis"},
        {32844, "\u03c8\u2077 Aurigae"},
        {18216, "\u03c4\u2078 Eridani"},
        {33377, "\u03c8\u2079 Aurigae"},
        {37345, "d\u2074 Puppis"},
        {19038, "A\u00b9 Tauri"},
        {145, "29 Piscium"},
    };
    for (const auto &row : stars) {
        const sky::Star *star = Hip(row.hip);
        ASSERT_TRUE(star) << row.hip;
        EXPECT_EQ(called(*star), row.called) << "HIP " << row.hip;
    }
    const sky::Star tenth{1, 0, 0, 5, "", "\u03c810", "", "Aur"};
    EXPECT_EQ(called(tenth), "\u03c8\u00b9\u2070 Aurigae");
    const sky::Star flamsteed{1, 0, 0, 5, "", "", "61", "Cyg"};
    EXPECT_EQ(called(flamsteed), "61 Cygni");
}

TEST(Planisphere, FromThePictureBackToTheSky)
{
    for (const double latitude : {47.0, 35.0, 60.0, 0.0, -33.9, -60.0})
        for (const sky::SkyPosition star : {sky::SkyPosition{5.92, 7.4}, {14.26, 19.2}, {1.0, -30.0}, {23.99, 0.0}}) {
            const sky::Planisphere planisphere(latitude);
            const std::optional<sky::SkyPosition> sky =
                planisphere.SkyAt(planisphere.Project(star.rightAscension, star.declination));
            ASSERT_TRUE(sky);
            EXPECT_NEAR(std::remainder(sky->rightAscension - star.rightAscension, 24), 0, 1e-9) << latitude;
            EXPECT_NEAR(sky->declination, star.declination, 1e-9) << latitude;
        }
    // Beyond the projection's reach, past the opposite pole.
    EXPECT_FALSE(sky::Planisphere().SkyAt({sky::kPivot.x + 206, sky::kPivot.y}));
}

TEST(ChartLookup, TheBrightestStarWithinReachElseTheConstellation)
{
    // Two stars in Orion about six pixels apart, and between them one too
    // faint to be drawn.
    sky::Catalogue catalogue;
    catalogue.stars = {{1, 5.60, -2.5, 3.0}, {2, 5.60, 2.5, 1.7}, {3, 5.60, 0.0, 5.0}};
    const sky::Planisphere planisphere;
    const sky::ChartLookup lookup(planisphere, catalogue, sky::BuiltInBoundaries());
    const auto at = [&](double rightAscension, double declination) {
        return planisphere.Project(rightAscension, declination);
    };
    // Between the two: both within reach, the brighter wins.
    auto found = lookup.At(at(5.60, 0.0));
    ASSERT_TRUE(found && found->star);
    EXPECT_EQ(found->star->hip, 2);
    EXPECT_EQ(found->constellation->id, "Ori");
    // On the fainter one, away from the brighter.
    found = lookup.At(at(5.60, -3.0));
    ASSERT_TRUE(found && found->star);
    EXPECT_EQ(found->star->hip, 1);
    // Beyond reach of both: the sky there, and its constellation.
    const sky::Point away = at(5.60, -9);
    found = lookup.At(away);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->star, nullptr);
    EXPECT_EQ(found->constellation->id, "Ori");
    EXPECT_NEAR(found->position.declination, -9, 1e-6);
    // The hour and date rings are not sky.
    EXPECT_FALSE(lookup.At(at(5.60, -50)));
}

TEST(ChartLookup, CompassPoints)
{
    const struct {
        double azimuth;
        const char *point;
    } rows[] = {{0, "N"},   {11.2, "N"},    {11.3, "NNE"}, {45, "NE"},     {90, "E"},    {152, "SSE"},
                {180, "S"}, {247.5, "WSW"}, {270, "W"},    {348.7, "NNW"}, {348.8, "N"}, {359.9, "N"}};
    for (const auto &row : rows)
        EXPECT_STREQ(sky::CompassPoint(row.azimuth), row.point) << row.azimuth;
}

} // namespace

// With the deep sky: the brightest object whose symbol or reach holds the
// point (the Andromeda Galaxy on its companion M110's centre), a star only
// where its centre is the nearer (the belt of Orion beside the Orion
// Nebula), and none without the deep sky.
TEST(ChartLookup, TheBrightestDeepSkyObjectThereUnlessAStarIsNearer)
{
    const sky::Planisphere planisphere(52.52);
    const sky::ChartLookup lookup(planisphere, sky::BuiltInCatalogue(), sky::BuiltInBoundaries());
    const auto at = [&](const char *label) {
        const sky::DeepSkyObject *object = sky::FindDeepSkyObject(label);
        return planisphere.Project(object->rightAscension, object->declination);
    };
    auto found = lookup.At(at("M110"), true);
    ASSERT_TRUE(found && found->deepSky);
    EXPECT_STREQ(found->deepSky->label, "M31");
    EXPECT_EQ(found->star, nullptr);
    EXPECT_NEAR(found->position.rightAscension, found->deepSky->rightAscension, 1e-12);
    found = lookup.At(at("M42"), true);
    ASSERT_TRUE(found && found->deepSky);
    EXPECT_STREQ(found->deepSky->label, "M42");
    // Without the deep sky the same point names a star or the constellation.
    found = lookup.At(at("M42"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->deepSky, nullptr);
    // On Alnitak (ζ Orionis, HIP 26727), a few pixels from M42: a star of
    // the belt (the brightest within reach), not the nebula.
    const sky::Star *alnitak = nullptr;
    for (const sky::Star &star : sky::BuiltInCatalogue().stars)
        if (star.hip == 26727)
            alnitak = &star;
    ASSERT_TRUE(alnitak);
    found = lookup.At(planisphere.Project(alnitak->rightAscension, alnitak->declination), true);
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->star);
    EXPECT_EQ(found->star->constellation, "Ori");
    EXPECT_EQ(found->deepSky, nullptr);
}
