#include "PlaceSettings.h"

#include "Gazetteer.h"
#include "Language.h"
#include "NameFolding.h"
#include "Planisphere.h"
#include "ZoneNames.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <fstream>

namespace {

sky::Place GazetteerPlace(std::size_t index)
{
    const sky::GazetteerCity city = sky::GazetteerEntry(index);
    return {std::string(city.name), std::string(city.zone), city.latitude, city.longitude, std::string(city.country)};
}

// The ISO alpha-2 code of the country `text` names, by its name as Qt
// writes it ("Canada", "united states") or by that code ("CA", "us"); empty
// when it names none.
std::string CountryCode(const QString &text)
{
    const QString folded = FoldedName(text);
    if (folded.isEmpty())
        return {};
    if (folded.size() == 2) {
        const QLocale::Territory territory = QLocale::codeToTerritory(folded.toUpper());
        if (territory != QLocale::AnyTerritory)
            return QLocale::territoryToCode(territory).toStdString();
    }
    for (int t = QLocale::AnyTerritory + 1; t <= QLocale::LastTerritory; ++t) {
        const auto territory = QLocale::Territory(t);
        if (FoldedName(QLocale::territoryToString(territory)) == folded)
            return QLocale::territoryToCode(territory).toStdString();
    }
    return {};
}

// `text` as a name and a country: "Sydney, Canada" is Sydney in CA; with
// no comma, or no country after it, the whole text is the name.
std::pair<QString, std::string> NameAndCountry(const QString &text)
{
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        if (std::string code = CountryCode(text.mid(comma + 1)); !code.empty())
            return {text.left(comma), code};
    return {text, {}};
}

} // namespace

const std::vector<sky::Place> &ZonePlaces()
{
    static const std::vector<sky::Place> places = [] {
        std::ifstream table(sky::ZoneTablePath());
        return table ? sky::ReadZoneTable(table) : std::vector<sky::Place>{};
    }();
    return places;
}

sky::Place DefaultPlace()
{
    const std::string zone = QTimeZone::systemTimeZoneId().toStdString();
    return {"", zone, sky::kDefaultLatitude, ZoneLongitude(zone)};
}

bool IsDefaultChart(const sky::Place &place)
{
    return place.latitude == sky::kDefaultLatitude;
}

bool IsDefaultPlace(const sky::Place &place)
{
    const sky::Place start = DefaultPlace();
    return place.city == start.city && place.zone == start.zone && place.latitude == start.latitude &&
           place.longitude == start.longitude;
}

QTimeZone ZoneOf(const sky::Place &place)
{
    // Only a zone of the database or a fixed offset: a kept name that is
    // neither (a path, a POSIX rule) falls back to the system's zone.
    const QTimeZone placeZone = ZoneOfId(place.zone);
    return placeZone.isValid() ? placeZone : QTimeZone::systemTimeZone();
}

QString DescribePlace(const sky::Place &place)
{
    const QString coordinates = CoordinateText(place.latitude, sky::Axis::Latitude) + ' ' +
                                CoordinateText(place.longitude, sky::Axis::Longitude);
    return place.city.empty() ? coordinates : CityAndCountry(place) + ", " + coordinates;
}

QString CountryName(const std::string &code)
{
    const QString text = QString::fromStdString(code);
    const QLocale::Territory territory = QLocale::codeToTerritory(text);
    return territory == QLocale::AnyTerritory ? text : QLocale::territoryToString(territory);
}

QString CityAndCountry(const sky::Place &place)
{
    const QString city = QString::fromStdString(place.city);
    return place.country.empty() ? city : city + ", " + CountryName(place.country);
}

std::optional<sky::Place> FindNamedPlace(const QString &text)
{
    const auto [name, country] = NameAndCountry(text);
    if (const auto found = sky::FindCity(FoldedName(name).toStdString(), country))
        return GazetteerPlace(*found);
    // A name with a comma of its own.
    if (!country.empty())
        if (const auto found = sky::FindCity(FoldedName(text).toStdString()))
            return GazetteerPlace(*found);
    if (const sky::Place *zonePlace = sky::FindPlace(ZonePlaces(), text.toStdString()))
        return *zonePlace;
    return std::nullopt;
}

QString NamedPlaceRule()
{
    return QStringLiteral("one of %1 cities and towns (those of 1,000 inhabitants or more and the seats of "
                          "government), with its country after a comma for namesakes (Sydney, Canada or Sydney, CA), "
                          "or a time zone (Europe/Lisbon)")
        .arg(QLocale(QLocale::English).toString(qulonglong(sky::GazetteerSize())));
}

std::vector<sky::Place> SearchPlaces(const QString &text, std::size_t limit)
{
    const auto [name, country] = NameAndCountry(text);
    std::vector<sky::Place> places;
    for (const std::size_t index : sky::SearchGazetteer(FoldedName(name).toStdString(), country, limit))
        places.push_back(GazetteerPlace(index));
    return places;
}

QString CoordinateText(double degrees, sky::Axis axis)
{
    // The compass letters of the sky's directions, in the language.
    const char *letter = axis == sky::Axis::Latitude ? (degrees < 0 ? "S" : "N") : (degrees < 0 ? "W" : "E");
    return QStringLiteral("%1\u00b0 %2")
        .arg(TextLocale().toString(std::fabs(degrees), 'f', 2), QCoreApplication::translate("DayOfSky", letter));
}
