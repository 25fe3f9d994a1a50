// The place search over the built-in gazetteer, with no window and no
// application: the cities people know found by name whatever the case and
// accents, with their country, zone and coordinates (the coordinates
// against published figures, to 0.1 degree); namesakes told apart by their
// country, the larger taken for a bare name; unknown names refused, by the
// search and by the command line.
#include "CommandLine.h"
#include "Gazetteer.h"
#include "NameFolding.h"
#include "PlaceSettings.h"
#include "Settings.h"
#include "support/SettingsSandbox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

struct Expected {
    const char *typed;
    const char *city;
    const char *country;
    const char *zone;
    double latitude, longitude; // published figures, degrees north and east
};

void ExpectPlace(const std::optional<sky::Place> &found, const Expected &e)
{
    ASSERT_TRUE(found) << e.typed;
    EXPECT_EQ(found->city, e.city) << e.typed;
    EXPECT_EQ(found->country, e.country) << e.typed;
    EXPECT_EQ(found->zone, e.zone) << e.typed;
    EXPECT_NEAR(found->latitude, e.latitude, 0.1) << e.typed;
    EXPECT_NEAR(found->longitude, e.longitude, 0.1) << e.typed;
}

} // namespace

// Capitals and cities the time-zone table does not name, small places
// people travel to for the sky, and cities in countries of several zones.
TEST(Gazetteer, CitiesPeopleKnowWithTheirZones)
{
    const Expected cities[] = {
        {"Oslo", "Oslo", "NO", "Europe/Oslo", 59.9139, 10.7522},
        {"Stockholm", "Stockholm", "SE", "Europe/Stockholm", 59.3293, 18.0686},
        {"Delhi", "Delhi", "IN", "Asia/Kolkata", 28.61, 77.23},
        {"Washington", "Washington", "US", "America/New_York", 38.9072, -77.0369},
        {"Quito", "Quito", "EC", "America/Guayaquil", -0.2299, -78.5249},
        {"Tromsø", "Tromsø", "NO", "Europe/Oslo", 69.6492, 18.9553},
        {"Longyearbyen", "Longyearbyen", "SJ", "Arctic/Longyearbyen", 78.2167, 15.6333},
        {"Indianapolis", "Indianapolis", "US", "America/Indiana/Indianapolis", 39.7684, -86.1581},
        {"Louisville", "Louisville", "US", "America/Kentucky/Louisville", 38.2527, -85.7585},
        {"El Paso", "El Paso", "US", "America/Denver", 31.7619, -106.4850},
        {"Perth", "Perth", "AU", "Australia/Perth", -31.9505, 115.8605},
        {"Adelaide", "Adelaide", "AU", "Australia/Adelaide", -34.9285, 138.6007},
        {"Novosibirsk", "Novosibirsk", "RU", "Asia/Novosibirsk", 55.0084, 82.9357},
        {"Manaus", "Manaus", "BR", "America/Manaus", -3.1190, -60.0217},
        {"San Pedro de Atacama", "San Pedro de Atacama", "CL", "America/Santiago", -22.9087, -68.1997},
    };
    for (const Expected &city : cities)
        ExpectPlace(FindNamedPlace(city.typed), city);
}

// Case, accents and hyphens do not matter, in what is typed or in the
// gazetteer's names; the name shown is the gazetteer's own.
TEST(Gazetteer, CaseAndAccentsDoNotMatter)
{
    const Expected typed[] = {
        {"Zurich", "Zürich", "CH", "Europe/Zurich", 47.3769, 8.5417},
        {"ZÜRICH", "Zürich", "CH", "Europe/Zurich", 47.3769, 8.5417},
        {"Tromso", "Tromsø", "NO", "Europe/Oslo", 69.6492, 18.9553},
        {"TROMSØ", "Tromsø", "NO", "Europe/Oslo", 69.6492, 18.9553},
        {"sao paulo", "São Paulo", "BR", "America/Sao_Paulo", -23.5505, -46.6333},
        {"  São   Paulo ", "São Paulo", "BR", "America/Sao_Paulo", -23.5505, -46.6333},
        {"malmo", "Malmö", "SE", "Europe/Stockholm", 55.6050, 13.0038},
        {"reykjavik", "Reykjavík", "IS", "Atlantic/Reykjavik", 64.1466, -21.9426},
        {"winston salem", "Winston-Salem", "US", "America/New_York", 36.0999, -80.2442},
        {"Lodz", "Łódź", "PL", "Europe/Warsaw", 51.7592, 19.4560},
    };
    for (const Expected &city : typed)
        ExpectPlace(FindNamedPlace(city.typed), city);
    EXPECT_EQ(FoldedName(u"Zürich"), "zurich");
    EXPECT_EQ(FoldedName(u" Winston-Salem "), "winston salem");
}

// A bare name is the largest place of that name (by census figures: Sydney,
// Australia 5.3 million, Sydney, Nova Scotia 30,000; Portland, Oregon
// 650,000, Portland, Maine 68,000; Birmingham, England 1.1 million,
// Birmingham, Alabama 200,000); the country after a comma, by its name or its
// ISO code, chooses another.
TEST(Gazetteer, NamesakesByTheirCountryAndTheLargerForABareName)
{
    const Expected places[] = {
        {"Sydney", "Sydney", "AU", "Australia/Sydney", -33.8688, 151.2093},
        {"Sydney, Canada", "Sydney", "CA", "America/Glace_Bay", 46.1368, -60.1942},
        {"sydney, ca", "Sydney", "CA", "America/Glace_Bay", 46.1368, -60.1942},
        {"Sydney,Australia", "Sydney", "AU", "Australia/Sydney", -33.8688, 151.2093},
        {"Portland", "Portland", "US", "America/Los_Angeles", 45.5152, -122.6784},
        {"Birmingham", "Birmingham", "GB", "Europe/London", 52.4862, -1.8904},
        {"Birmingham, United States", "Birmingham", "US", "America/Chicago", 33.5186, -86.8104},
        {"Birmingham, us", "Birmingham", "US", "America/Chicago", 33.5186, -86.8104},
        {"Perth, United Kingdom", "Perth", "GB", "Europe/London", 56.3950, -3.4308},
        {"London", "London", "GB", "Europe/London", 51.5072, -0.1276},
        {"London, Canada", "London", "CA", "America/Toronto", 42.9849, -81.2453},
    };
    for (const Expected &place : places)
        ExpectPlace(FindNamedPlace(place.typed), place);
    // The country is shown to tell them apart.
    EXPECT_EQ(CityAndCountry(*FindNamedPlace("Sydney, CA")), "Sydney, Canada");
    EXPECT_EQ(CityAndCountry(*FindNamedPlace("Sydney")), "Sydney, Australia");
    EXPECT_EQ(DescribePlace(*FindNamedPlace("Tromso")), "Tromsø, Norway, 69.65\u00b0 N 18.96\u00b0 E");
}

TEST(Gazetteer, UnknownNamesAreRefused)
{
    for (const char *typed : {"Hyperborea", "Sydney, Germany", "Sydney, Atlantis", " , ", ", Canada"})
        EXPECT_FALSE(FindNamedPlace(typed)) << typed;
    // A zone of the time-zone table is still a place: its reference city.
    const std::optional<sky::Place> lisbon = FindNamedPlace("Europe/Lisbon");
    ASSERT_TRUE(lisbon);
    EXPECT_EQ(lisbon->zone, "Europe/Lisbon");
    EXPECT_NEAR(lisbon->latitude, 38.7223, 0.1);
}

// What the dialog lists while one types: the places of that name, those
// whose name begins so, those with a later word that does, and the places
// in a zone of that name, each weighed by its size: a place called so
// before one of like size whose name only begins so; a zone's name lists
// its cities.
TEST(Gazetteer, SearchListsTheBestFirst)
{
    const std::vector<sky::Place> sydneys = SearchPlaces("sydney", 50);
    ASSERT_GE(sydneys.size(), 3u);
    EXPECT_EQ(sydneys[0].country, "AU");
    EXPECT_EQ(sydneys[1].country, "CA");
    // Every Sydney (Sydney, Nova Scotia, 30,000, before North Sydney,
    // 67,000, whose later word only begins so), names that begin so (Sydney
    // Mines), a later word (Hampden Sydney), the places in the zone named
    // Sydney (Parramatta).
    std::set<int> ranks;
    for (const sky::Place &place : sydneys) {
        const QString folded = FoldedName(QString::fromStdString(place.city));
        const int placeRank = folded == "sydney"            ? 0
                              : folded.startsWith("sydney") ? 1
                              : folded.contains(" sydney")  ? 2
                                                            : 3;
        ranks.insert(placeRank);
        if (placeRank == 3) {
            EXPECT_EQ(place.zone, "Australia/Sydney") << place.city;
        }
    }
    EXPECT_EQ(ranks, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(SearchPlaces("Sydney, Canada", 5).front().country, "CA");
    for (const sky::Place &place : SearchPlaces("Sydney, Canada", 5))
        EXPECT_EQ(place.country, "CA");
    // "paulo" finds São Paulo by its second word.
    bool saoPaulo = false;
    for (const sky::Place &place : SearchPlaces("paulo", 200))
        saoPaulo = saoPaulo || place.city == "São Paulo";
    EXPECT_TRUE(saoPaulo);
    EXPECT_EQ(SearchPlaces("America/Indiana/Indianapolis", 5).front().city, "Indianapolis");
    EXPECT_EQ(SearchPlaces("", 3).size(), 3u);
    EXPECT_TRUE(SearchPlaces("Hyperborea", 10).empty());
    EXPECT_LE(SearchPlaces("a", 10).size(), 10u);
}

// Every place's zone is one of the system's time-zone database, every
// country one Qt can name, and at least every city of 15,000 inhabitants or
// more and every capital is there (GeoNames counts some 26,000 of them).
TEST(Gazetteer, EveryPlaceHasAZoneAndACountry)
{
    std::set<std::string> zones, countries;
    std::size_t large = 0;
    for (std::size_t i = 0; i < sky::GazetteerSize(); ++i) {
        const sky::GazetteerCity city = sky::GazetteerEntry(i);
        zones.emplace(city.zone);
        countries.emplace(city.country);
        large += city.population >= 15000;
        ASSERT_LE(std::fabs(city.latitude), 90) << city.name;
        ASSERT_LE(std::fabs(city.longitude), 180) << city.name;
        if (i > 0) {
            ASSERT_LE(city.population, sky::GazetteerEntry(i - 1).population) << city.name;
        }
    }
    EXPECT_GT(large, 25000u);
    EXPECT_GT(sky::GazetteerSize(), 100000u);
    for (const std::string &zone : zones)
        EXPECT_TRUE(QTimeZone(QByteArray::fromStdString(zone)).isValid()) << zone;
    for (const std::string &country : countries)
        EXPECT_NE(CountryName(country), QString::fromStdString(country)) << country;
}

// The city's country is kept with it; a kept country that is not an ISO
// code, or kept without a city, is dropped.
TEST(Gazetteer, TheCountryIsKeptWithTheCity)
{
    TSettingsSandbox home;
    ASSERT_TRUE(home.IsValid());
    ASSERT_TRUE(QDir().mkpath(home.FilePath("Quorvel")));
    const std::optional<sky::Place> canadian = FindNamedPlace("Sydney, Canada");
    ASSERT_TRUE(canadian);
    EXPECT_EQ(WriteSettings({canadian, false}), QString());
    EXPECT_EQ(ReadSettings().Place().country, "CA");
    EXPECT_EQ(CityAndCountry(ReadSettings().Place()), "Sydney, Canada");
    // Coordinates given over it name neither the city nor its country.
    TSettingsOverride moved;
    moved.latitude = 10.0;
    EXPECT_EQ(ReadSettings(moved).Place().country, "");
    struct Kept {
        const char *city, *country, *read;
    } const kept[] = {{"Sydney", "CA", "CA"}, {"Sydney", "Canada", ""}, {"Sydney", "ca", ""},
                      {"Sydney", "C\nA", ""}, {"", "CA", ""},           {"Sydney", "\u00c7A", ""}};
    for (const Kept &k : kept) {
        {
            QSettings settings;
            settings.setValue("place/latitude", 46.1);
            settings.setValue("place/city", QString::fromUtf8(k.city));
            settings.setValue("place/country", QString::fromUtf8(k.country));
        }
        EXPECT_EQ(ReadSettings().Place().country, k.read) << k.city << " " << k.country;
    }
}

// --place reads the same search: a city by its name or with its country;
// an unknown name gives one line that says what is accepted, and exit 2.
TEST(Gazetteer, TheCommandLineFindsAndRefuses)
{
    TSettingsSandbox home;
    ASSERT_TRUE(home.IsValid());
    const QDateTime now(QDate(2026, 2, 15), QTime(20, 0), Qt::UTC);
    const auto run = [&](const QStringList &arguments) {
        return ParseCommandLine(QStringList{"quorvel800x600"} + arguments, now);
    };
    const TCommandLine canadian = run({"--place", "Sydney, Canada"});
    EXPECT_EQ(canadian.exitCode, -1) << canadian.text.toStdString();
    ExpectPlace(canadian.options.settings.Place(),
                {"Sydney, Canada", "Sydney", "CA", "America/Glace_Bay", 46.1368, -60.1942});
    ExpectPlace(run({"--place=tromso"}).options.settings.Place(),
                {"tromso", "Tromsø", "NO", "Europe/Oslo", 69.6492, 18.9553});
    const TCommandLine unknown = run({"--place", "Hyperborea"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.text.startsWith("quorvel800x600: --place Hyperborea: no such city or time zone; expected "))
        << unknown.text.toStdString();
    EXPECT_TRUE(unknown.text.contains("Sydney, Canada")) << unknown.text.toStdString();
    EXPECT_EQ(unknown.text.count('\n'), 1);
    EXPECT_TRUE(unknown.text.endsWith('\n'));
}

// The names people type, with the place they mean (published figures for
// its coordinates, to 0.1 degree) and the name shown: the gazetteer's own,
// with its country. "St.", "St", "Saint" and "Sankt" are one word; a bare
// name is the place people mean (Rio de Janeiro, not Río in Greece); other
// languages' names find the place; a state, province or region after a
// comma, by its name or code, or as the last word, chooses among
// namesakes; coordinates typed together are a place.
TEST(Gazetteer, TheNamesPeopleType)
{
    const struct Typed {
        const char *typed;
        const char *shown; // ListedPlace: name, division, country
        double latitude, longitude;
    } names[] = {
        {"Frankfurt", "Frankfurt am Main, Hesse, Germany", 50.1109, 8.6821},
        {"Mcmurdo", "McMurdo Station, Antarctica", -77.8419, 166.6863},
        {"St. Petersburg", "Saint Petersburg, St.-Petersburg, Russia", 59.9311, 30.3609},
        {"St Petersburg", "Saint Petersburg, St.-Petersburg, Russia", 59.9311, 30.3609},
        {"Sankt Petersburg", "Saint Petersburg, St.-Petersburg, Russia", 59.9311, 30.3609},
        {"Saint Petersburg, Florida", "St. Petersburg, Florida, United States", 27.7676, -82.6403},
        {"St. Petersburg, FL", "St. Petersburg, Florida, United States", 27.7676, -82.6403},
        {"St Pölten", "Sankt Pölten, Lower Austria, Austria", 48.2047, 15.6256},
        {"Rio", "Rio de Janeiro, Brazil", -22.9068, -43.1729},
        {"Cologne", "Köln, North Rhine-Westphalia, Germany", 50.9375, 6.9603},
        {"Munich", "Munich, Bavaria, Germany", 48.1374, 11.5755},
        {"München", "Munich, Bavaria, Germany", 48.1374, 11.5755},
        {"Munchen", "Munich, Bavaria, Germany", 48.1374, 11.5755},
        {"Köln", "Köln, North Rhine-Westphalia, Germany", 50.9375, 6.9603},
        {"Wien", "Vienna, Austria", 48.2082, 16.3738},
        {"Praha", "Prague, Praha, Czechia", 50.0755, 14.4378},
        {"Lisboa", "Lisbon, Portugal", 38.7223, -9.1393},
        {"Moskva", "Moscow, Russia", 55.7558, 37.6173},
        {"Москва", "Moscow, Russia", 55.7558, 37.6173},
        {"Peking", "Beijing, China", 39.9042, 116.4074},
        {"Bombay", "Mumbai, Maharashtra, India", 19.0760, 72.8777},
        {"東京", "Tokyo, Japan", 35.6762, 139.6503},
        {"Portland", "Portland, Oregon, United States", 45.5152, -122.6784},
        {"Portland, Maine", "Portland, Maine, United States", 43.6591, -70.2568},
        {"Portland, ME", "Portland, Maine, United States", 43.6591, -70.2568},
        {"Paris", "Paris, Ile-de-France, France", 48.8566, 2.3522},
        {"Paris, Texas", "Paris, Texas, United States", 33.6609, -95.5555},
        {"Washington", "Washington, District of Columbia, United States", 38.9072, -77.0369},
        {"Washington, DC", "Washington, District of Columbia, United States", 38.9072, -77.0369},
        {"Washington, D.C.", "Washington, District of Columbia, United States", 38.9072, -77.0369},
        {"Washington DC", "Washington, District of Columbia, United States", 38.9072, -77.0369},
        {"Washington, England", "Washington, England, United Kingdom", 54.9, -1.5167},
        {"Sydney, Nova Scotia", "Sydney, Nova Scotia, Canada", 46.1368, -60.1942},
        {"51.5, -0.12", "", 51.5, -0.12},
        {"51.5 N 0.12 W", "", 51.5, -0.12},
        {"51.5N, 0.12W", "", 51.5, -0.12},
        {"51°30′N 0°7′W", "", 51.5, -0.1167},
        {"51°30'N, 0°7'W", "", 51.5, -0.1167},
        {"0°7′W 51°30′N", "", 51.5, -0.1167},
        {"33°52′S 151°12′E", "", -33.8667, 151.2},
        {"-33.87 151.21", "", -33.87, 151.21},
    };
    for (const Typed &name : names) {
        const std::optional<sky::Place> found = FindNamedPlace(QString::fromUtf8(name.typed));
        ASSERT_TRUE(found) << name.typed;
        EXPECT_EQ(ListedPlace(*found).toStdString(), name.shown) << name.typed;
        EXPECT_NEAR(found->latitude, name.latitude, 0.1) << name.typed;
        EXPECT_NEAR(found->longitude, name.longitude, 0.1) << name.typed;
        // One search: the dialog's list shows it first.
        const std::vector<sky::Place> listed = SearchPlaces(QString::fromUtf8(name.typed), 200);
        ASSERT_FALSE(listed.empty()) << name.typed;
        EXPECT_EQ(listed.front().city, found->city) << name.typed;
        EXPECT_EQ(listed.front().latitude, found->latitude) << name.typed;
    }
    EXPECT_EQ(FoldedName(u"St. Petersburg"), "saint petersburg");
    EXPECT_EQ(FoldedName(u"Sta. Rosa"), "santa rosa");
}

// A position typed tells the time of the nearest place's clocks, whatever
// the machine's zone; far from any place, it has no zone of its own.
TEST(Gazetteer, APositionTakesTheNearestPlacesZone)
{
    const struct Typed {
        const char *typed;
        const char *zone;
    } positions[] = {
        {"51.5, -0.12", "Europe/London"},
        {"40.7 N 74.0 W", "America/New_York"},
        {"-33.87, 151.21", "Australia/Sydney"},
        {"41.88, -87.63", "America/Chicago"},
        {"78.22, 15.65", "Arctic/Longyearbyen"},
        {"0, -140", ""}, // the Pacific, far from land
        {"-89, 0", ""},  // the pole's ice, beyond the station's 300 km
    };
    for (const Typed &position : positions) {
        const std::optional<sky::Place> found = FindNamedPlace(QString::fromUtf8(position.typed));
        ASSERT_TRUE(found) << position.typed;
        EXPECT_EQ(found->zone, position.zone) << position.typed;
    }
}

// Countries are named as English writes them, the small words small.
TEST(Gazetteer, CountriesAsEnglishWritesThem)
{
    EXPECT_EQ(CountryName("SJ").toStdString(), "Svalbard and Jan Mayen");
    EXPECT_EQ(CountryName("IM").toStdString(), "Isle of Man");
    EXPECT_EQ(CountryName("DE").toStdString(), "Germany");
    for (std::size_t index = 0; index < sky::GazetteerSize(); index += 97) {
        const QString name = CountryName(std::string(sky::GazetteerEntry(index).country));
        EXPECT_FALSE(name.contains(" And ") || name.contains(" Of ") || name.contains(" The ")) << name.toStdString();
    }
}

// Coordinates out of range or half written are not a place; nor is a name
// with no place, whatever follows its comma.
TEST(Gazetteer, NotAPlace)
{
    for (const char *typed : {"95, 10", "10, 190", "51.5 N 0.12 N", "51°70′N 0°7′W", "-51.5 N 0.12 W", "51.5", "51.5, ",
                              "Paris, Alaska", "Portland, Atlantis", "Washington XY"})
        EXPECT_FALSE(FindNamedPlace(QString::fromUtf8(typed))) << typed;
}

// Every listed row reads differently for the names with the most
// namesakes.
TEST(Gazetteer, NoTwoRowsReadTheSame)
{
    for (const char *typed : {"Washington", "Portland", "Springfield", "San José", "Saint Petersburg", "Paris"}) {
        std::set<QString> rows;
        for (const sky::Place &place : SearchPlaces(typed, 200)) {
            const QString row = ListedPlace(place) + " " + DescribePlace({"", "", place.latitude, place.longitude});
            EXPECT_TRUE(rows.insert(row).second) << typed << ": " << row.toStdString();
        }
    }
}

// A name a letter or two off gets the nearest names offered, by their own
// name or another, with the country; the command line says them in its one
// line.
TEST(Gazetteer, NearMissesAreOffered)
{
    EXPECT_FALSE(FindNamedPlace("Münchn"));
    EXPECT_TRUE(SuggestPlaces("Münchn").startsWith("München (Munich), Germany"))
        << SuggestPlaces("Münchn").toStdString();
    EXPECT_TRUE(SuggestPlaces("Frnakfurt am Main").startsWith("Frankfurt am Main, Germany"))
        << SuggestPlaces("Frnakfurt am Main").toStdString();
    EXPECT_TRUE(SuggestPlaces("Zzqxv").isEmpty());
    const TCommandLine refused =
        ParseCommandLine({"quorvel800x600", "--place", "Münchn"}, QDateTime(QDate(2026, 2, 15), QTime(20, 0), Qt::UTC));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.text.contains("did you mean München (Munich), Germany")) << refused.text.toStdString();
    EXPECT_EQ(refused.text.count('\n'), 1);
}
