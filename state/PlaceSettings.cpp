#include "PlaceSettings.h"

#include "Planisphere.h"

#include <fstream>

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

bool IsDefaultPlace(const sky::Place &place)
{
    const sky::Place start = DefaultPlace();
    return place.city == start.city && place.zone == start.zone && place.latitude == start.latitude &&
           place.longitude == start.longitude;
}

QTimeZone ZoneOf(const sky::Place &place)
{
    const QTimeZone placeZone(QByteArray::fromStdString(place.zone));
    return placeZone.isValid() ? placeZone : QTimeZone::systemTimeZone();
}

QString DescribePlace(const sky::Place &place)
{
    const QString coordinates =
        QString::fromStdString(sky::FormatCoordinate(place.latitude, sky::Axis::Latitude) + " " +
                               sky::FormatCoordinate(place.longitude, sky::Axis::Longitude));
    return place.city.empty() ? coordinates : QString::fromStdString(place.city) + ", " + coordinates;
}
