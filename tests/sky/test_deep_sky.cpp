// The built-in deep sky: every Messier object and the bright ones beyond,
// where the published J2000 places put them, and the Milky Way's five levels.
#include "DeepSky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace {

// Arcminutes between two places, right ascension in hours.
double Separation(double ra1, double dec1, double ra2, double dec2)
{
    constexpr double d = std::numbers::pi / 180;
    const double c = std::sin(dec1 * d) * std::sin(dec2 * d) +
                     std::cos(dec1 * d) * std::cos(dec2 * d) * std::cos((ra1 - ra2) * 15 * d);
    return std::acos(std::min(1.0, c)) / d * 60;
}

TEST(DeepSky, MessierAndTheBrightObjects)
{
    const auto objects = sky::DeepSkyObjects();
    int messier = 0;
    std::set<std::string> labels;
    for (const sky::DeepSkyObject &object : objects) {
        messier += std::string(object.label).starts_with("M") && std::isdigit(object.label[1]);
        EXPECT_TRUE(labels.insert(object.label).second) << object.label << " twice";
        EXPECT_GE(object.rightAscension, 0) << object.label;
        EXPECT_LT(object.rightAscension, 24) << object.label;
        EXPECT_LE(std::abs(object.declination), 90) << object.label;
        EXPECT_GE(object.major, object.minor) << object.label;
    }
    EXPECT_EQ(messier, 110);
    // dsos.bright.json's 32, less its 10 Messier rows and the galactic centre.
    EXPECT_EQ(objects.size(), 110u + 21u);
}

// Published J2000 places (SIMBAD), against the data's, which give the
// Messier catalogue's right ascension to 0.1 minute of time.
TEST(DeepSky, KnownPlaces)
{
    const struct {
        const char *label, *name;
        sky::DeepSkyType type;
        double ra, dec, tolerance; // hours, degrees, arcminutes
    } rows[] = {
        {"M31", "Andromeda Galaxy", sky::DeepSkyType::Galaxy, 0 + 42 / 60.0 + 44.3 / 3600, 41 + 16 / 60.0 + 9 / 3600.0,
         1},
        {"M42", "Orion Nebula", sky::DeepSkyType::Nebula, 5 + 35 / 60.0 + 17.3 / 3600, -(5 + 23 / 60.0 + 28 / 3600.0),
         4},
        {"M45", "Pleiades", sky::DeepSkyType::OpenCluster, 3 + 47 / 60.0, 24 + 7 / 60.0, 1},
        {"M13", "Great Star Cluster in Hercules", sky::DeepSkyType::GlobularCluster, 16 + 41 / 60.0 + 41.2 / 3600,
         36 + 27 / 60.0 + 41 / 3600.0, 1},
        {"ω Cen", "ω Cen Cluster", sky::DeepSkyType::GlobularCluster, 13 + 26 / 60.0 + 47.3 / 3600,
         -(47 + 28 / 60.0 + 46 / 3600.0), 1},
        {"LMC", "Large Magellanic Cloud", sky::DeepSkyType::Galaxy, 5 + 23 / 60.0 + 34.5 / 3600,
         -(69 + 45 / 60.0 + 22 / 3600.0), 5},
    };
    for (const auto &row : rows) {
        const sky::DeepSkyObject *object = sky::FindDeepSkyObject(row.label);
        ASSERT_NE(object, nullptr) << row.label;
        EXPECT_EQ(std::string(object->name), row.name);
        EXPECT_EQ(object->type, row.type) << row.label;
        EXPECT_LT(Separation(object->rightAscension, object->declination, row.ra, row.dec), row.tolerance) << row.label;
    }
    EXPECT_EQ(sky::FindDeepSkyObject("NGC 224"), sky::FindDeepSkyObject("m 31"));
    EXPECT_EQ(sky::FindDeepSkyObject("orion nebula"), sky::FindDeepSkyObject("M42"));
    EXPECT_EQ(sky::FindDeepSkyObject("NGC 22"), nullptr);
    EXPECT_EQ(sky::FindDeepSkyObject(""), nullptr);
    const sky::DeepSkyObject *andromeda = sky::FindDeepSkyObject("M31");
    EXPECT_EQ(andromeda->major, 190);
    EXPECT_EQ(andromeda->minor, 60);
    EXPECT_EQ(std::string(andromeda->designations), "M31, NGC 224");
}

// The Milky Way's five levels, each nested in the one before: the
// brightest lies inside the faintest, and the band passes through Cygnus,
// Sagittarius and Crux, not through Orion's belt or the pole.
TEST(DeepSky, MilkyWayLevels)
{
    const auto inside = [](int level, double ra, double dec) {
        // Crossings of a ray from the point along its parallel toward larger right ascension.
        int crossings = 0;
        for (const sky::MilkyWayOutline &outline : sky::MilkyWay()) {
            if (outline.level != level)
                continue;
            const auto &v = outline.vertices;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                if ((v[i].declination > dec) == (v[j].declination > dec))
                    continue;
                const double t = (dec - v[j].declination) / (v[i].declination - v[j].declination);
                double da = v[i].rightAscension - v[j].rightAscension;
                da -= 24 * std::round(da / 24);
                const double ra0 = v[j].rightAscension + t * da;
                crossings += std::fmod(ra0 - ra + 48, 24) < 12;
            }
        }
        return crossings % 2 == 1;
    };
    std::set<int> levels;
    std::size_t vertices = 0;
    for (const sky::MilkyWayOutline &outline : sky::MilkyWay()) {
        levels.insert(outline.level);
        vertices += outline.vertices.size();
        EXPECT_GE(outline.vertices.size(), 3u);
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_GT(vertices, 30000u);
    const struct {
        const char *where;
        double ra, dec;
        bool in;
    } places[] = {
        {"Cygnus, by Sadr", 20.37, 40.3, true},
        {"Sagittarius' star cloud", 18.3, -29, true},
        {"Crux", 12.45, -60, true},
        {"Orion's belt", 5.6, -1.2, false},
        {"the north celestial pole", 0, 89, false},
        {"Virgo", 13, 0, false},
    };
    for (const auto &place : places)
        EXPECT_EQ(inside(1, place.ra, place.dec), place.in) << place.where;
}

// Names in the program's other languages, from the list of names, for a
// Messier object (keyed there by its NGC number) and for one beyond
// Messier's; none where the list has none, or the object no common name.
TEST(DeepSky, NamesInOtherLanguages)
{
    const struct {
        const char *label, *language, *name;
    } names[] = {
        {"M42", "fr", "N\u00e9buleuse d'Orion"},
        {"M31", "ja", "\u30a2\u30f3\u30c9\u30ed\u30e1\u30c0\u9280\u6cb3"},
        {"\u03c9 Cen", "ru",
         "\u0421\u043a\u043e\u043f\u043b\u0435\u043d\u0438\u0435 \u03c9 "
         "\u0426\u0435\u043d\u0442\u0430\u0432\u0440\u0430"},
    };
    for (const auto &row : names) {
        const sky::DeepSkyObject *object = sky::FindDeepSkyObject(row.label);
        ASSERT_TRUE(object) << row.label;
        const char *name = sky::DeepSkyNameIn(*object, row.language);
        ASSERT_TRUE(name) << row.label;
        EXPECT_STREQ(name, row.name) << row.label;
    }
    EXPECT_EQ(sky::DeepSkyNameIn(*sky::FindDeepSkyObject("M42"), "en"), nullptr);
    EXPECT_EQ(sky::DeepSkyNameIn(*sky::FindDeepSkyObject("M35"), "de"), nullptr);
    // Every name belongs to an object that has an English one.
    for (const sky::DeepSkyName &name : sky::DeepSkyNames()) {
        ASSERT_LT(std::size_t(name.object), sky::DeepSkyObjects().size());
        EXPECT_STRNE(sky::DeepSkyObjects()[std::size_t(name.object)].name, "") << name.name;
    }
}

} // namespace
