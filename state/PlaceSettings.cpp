#include "PlaceSettings.h"

#include "Planisphere.h"

#include <QTimeZone>

#include <cmath>
#include <fstream>
#include <optional>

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
    const sky::Place *city = sky::FindPlace(ZonePlaces(), zone);
    return {"", zone, sky::kDefaultLatitude, city ? city->longitude : 0.0};
}

bool IsDefaultChart(const sky::Place &place)
{
    return place.latitude == sky::kDefaultLatitude;
}

namespace {

// A number kept as text or as a number, within -limit ... limit.
std::optional<double> KeptDegrees(const QSettings &settings, const QString &key, double limit)
{
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > limit)
        return std::nullopt;
    return value;
}

} // namespace

sky::Place SavedPlace(QSettings &settings)
{
    sky::Place place = DefaultPlace();
    const auto latitude = KeptDegrees(settings, "place/latitude", 90);
    if (!latitude)
        return place;
    place.latitude = *latitude;
    place.longitude = KeptDegrees(settings, "place/longitude", 180).value_or(place.longitude);
    place.city = settings.value("place/city").toString().toStdString();
    place.zone = settings.value("place/zone", QString::fromStdString(place.zone)).toString().toStdString();
    return place;
}

void SavePlace(QSettings &settings, const sky::Place &place)
{
    settings.setValue("place/latitude", place.latitude);
    settings.setValue("place/longitude", place.longitude);
    settings.setValue("place/city", QString::fromStdString(place.city));
    settings.setValue("place/zone", QString::fromStdString(place.zone));
}

QString DescribePlace(const sky::Place &place)
{
    const QString coordinates =
        QString::fromStdString(sky::FormatCoordinate(place.latitude, sky::Axis::Latitude) + " " +
                               sky::FormatCoordinate(place.longitude, sky::Axis::Longitude));
    return place.city.empty() ? coordinates : QString::fromStdString(place.city) + ", " + coordinates;
}

bool SavedNight(QSettings &settings)
{
    return settings.value("display/night").toString() == "true";
}

void SaveNight(QSettings &settings, bool on)
{
    settings.setValue("display/night", on ? "true" : "false");
}
