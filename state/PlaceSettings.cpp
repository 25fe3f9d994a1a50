#include "PlaceSettings.h"

#include "CountryNames.h"
#include "Gazetteer.h"
#include "Language.h"
#include "NameFolding.h"
#include "Planisphere.h"
#include "WholeFile.h"
#include "ZoneNames.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// How far a position takes the zone of the nearest place.
constexpr double kNearestZoneKilometres = 300;

sky::Place GazetteerPlace(std::size_t index)
{
    const sky::GazetteerCity city = sky::GazetteerEntry(index);
    return {std::string(city.name), std::string(city.zone),    city.latitude,
            city.longitude,         std::string(city.country), std::string(city.division)};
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
    // By its English name, or by its name in the installed language.
    const std::string language = InstalledLanguage().toStdString();
    for (int t = QLocale::AnyTerritory + 1; t <= QLocale::LastTerritory; ++t) {
        const auto territory = QLocale::Territory(t);
        const std::string code = QLocale::territoryToCode(territory).toStdString();
        const std::string_view own = sky::CountryNameIn(language, code);
        if (FoldedName(QLocale::territoryToString(territory)) == folded ||
            (!own.empty() && FoldedName(QString::fromUtf8(own.data(), qsizetype(own.size()))) == folded))
            return code;
    }
    return {};
}

std::string Folded(const QString &text)
{
    return FoldedName(text).toStdString();
}

// The gazetteer's places for `name` in the country or first-order division
// `qualifier` names; nothing when it names neither, or `name` is empty.
std::vector<sky::GazetteerMatch> SearchWithin(const QString &name, const QString &qualifier, std::size_t limit)
{
    const std::string folded = Folded(name), country = CountryCode(qualifier);
    std::string division = Folded(qualifier);
    // "D.C." folds to "d c": the code is "dc".
    if (std::string code = QString::fromStdString(division).remove(QLatin1Char(' ')).toStdString();
        !sky::IsGazetteerDivision(division) && sky::IsGazetteerDivision(code))
        division = code;
    if (folded.empty() || division.empty() || (country.empty() && !sky::IsGazetteerDivision(division)))
        return {};
    return sky::SearchGazetteer(folded, {country, division}, limit);
}

// The one search behind the dialog and --place: a country or division
// after the last comma ("Portland, Maine", "Sydney, CA"), else the whole
// text (a name with a comma of its own), else for a text that finds nothing
// its last word as the country or division ("Washington DC").
std::vector<sky::GazetteerMatch> SearchNames(const QString &text, std::size_t limit)
{
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        if (auto found = SearchWithin(text.left(comma), text.mid(comma + 1), limit); !found.empty())
            return found;
    if (auto found = sky::SearchGazetteer(Folded(text), {}, limit); !found.empty() || comma >= 0)
        return found;
    const QString simple = text.simplified();
    const qsizetype space = simple.lastIndexOf(QLatin1Char(' '));
    return space > 0 ? SearchWithin(simple.left(space), simple.mid(space + 1), limit)
                     : std::vector<sky::GazetteerMatch>{};
}

std::optional<std::string> ZoneTableText()
{
    // A zone table is some 20 kB; one far larger is none.
    return ReadRegularFile(sky::ZoneTablePath(), 1 << 20);
}

} // namespace

const std::vector<sky::Place> &ZonePlaces()
{
    static const std::vector<sky::Place> places = [] {
        const std::optional<std::string> table = ZoneTableText();
        return table ? sky::ReadZoneTable(*table) : std::vector<sky::Place>{};
    }();
    return places;
}

std::optional<sky::Place> ZoneTablePlace(const std::string &zone)
{
    const std::optional<std::string> table = ZoneTableText();
    return table ? sky::FindZoneInTable(*table, zone) : std::nullopt;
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
    const std::string_view own = sky::CountryNameIn(InstalledLanguage().toStdString(), code);
    if (!own.empty())
        return QString::fromUtf8(own.data(), qsizetype(own.size()));
    if (territory == QLocale::AnyTerritory)
        return text;
    // Qt writes its English names in title case throughout ("Svalbard And
    // Jan Mayen", "Isle Of Man"); the small words as English writes them.
    QString name = QLocale::territoryToString(territory);
    for (const char *word : {" And ", " Of ", " The "})
        name.replace(QLatin1String(word), QLatin1String(word).toString().toLower());
    return name;
}

QString CityAndCountry(const sky::Place &place)
{
    const QString city = QString::fromStdString(place.city);
    return place.country.empty() ? city : city + ", " + CountryName(place.country);
}

std::optional<sky::Place> FindNamedPlace(const QString &text)
{
    // A blank name names nothing, though the empty search lists the largest
    // places.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    std::vector<sky::Place> found = SearchPlaces(text, 1);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

QString NamedPlaceRule()
{
    return QCoreApplication::translate("PlaceSettings",
                                       "one of %1 places by a name (Munich, München), with its state or country after "
                                       "a comma (Portland, Maine; Sydney, Canada or Sydney, CA), a time zone "
                                       "(Europe/Lisbon), or a latitude and longitude (51.5, -0.12)")
        .arg(InstalledLanguage() == QLatin1String("en")
                 ? QLocale(QLocale::English).toString(qulonglong(sky::GazetteerSize()))
                 : TextLocale().toString(qulonglong(sky::GazetteerSize())));
}

std::vector<sky::Place> SearchPlaces(const QString &text, std::size_t limit)
{
    // A position tells the time of the nearest place's clocks; far from any
    // (at sea, on the ice), the system's.
    if (const auto position = sky::ParsePosition(text.toStdString()))
        return {{"", std::string(sky::NearestGazetteerZone(position->first, position->second, kNearestZoneKilometres)),
                 position->first, position->second}};
    std::vector<sky::Place> places;
    for (const sky::GazetteerMatch &match : SearchNames(text, limit))
        places.push_back(GazetteerPlace(match.index));
    // A zone of the time-zone table with no place of the gazetteer in it
    // is still a place: its reference city.
    if (places.empty() && limit > 0)
        if (const sky::Place *zonePlace = sky::FindPlace(ZonePlaces(), text.trimmed().toStdString()))
            places.push_back(*zonePlace);
    return places;
}

QString ListedPlace(const sky::Place &place)
{
    QString name = QString::fromStdString(place.city);
    if (!place.division.empty() && place.division != place.city)
        name += ", " + QString::fromStdString(place.division);
    return place.country.empty() ? name : name + ", " + CountryName(place.country);
}

QString SuggestPlaces(const QString &text)
{
    constexpr std::size_t kSuggested = 3;
    QStringList names;
    // The name before a country or division: "Sydnye, Canada".
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    for (const sky::GazetteerMatch &match :
         sky::NearGazetteer(Folded(comma < 0 ? text : text.left(comma)), kSuggested)) {
        const sky::GazetteerCity city = sky::GazetteerEntry(match.index);
        QString name = QString::fromUtf8(city.name.data(), qsizetype(city.name.size()));
        if (!match.alternate.empty())
            name = QString::fromUtf8(match.alternate.data(), qsizetype(match.alternate.size())) + " (" + name + ")";
        names += name + ", " + CountryName(std::string(city.country));
    }
    return names.join(QStringLiteral(" or "));
}

QString CoordinateRuleText(sky::Axis axis)
{
    return axis == sky::Axis::Latitude
               ? QCoreApplication::translate(
                     "PlaceSettings",
                     "a latitude from -90 to 90 degrees (negative south), or with N or S, such as 33.9S")
               : QCoreApplication::translate(
                     "PlaceSettings",
                     "a longitude from -180 to 180 degrees (negative west), or with E or W, such as 151.2E");
}

QString CoordinateText(double degrees, sky::Axis axis)
{
    // The compass letters of the sky's directions, in the language.
    const char *letter = axis == sky::Axis::Latitude ? (degrees < 0 ? "S" : "N") : (degrees < 0 ? "W" : "E");
    return QStringLiteral("%1\u00b0 %2")
        .arg(TextLocale().toString(std::fabs(degrees), 'f', 2), QCoreApplication::translate("DayOfSky", letter));
}
