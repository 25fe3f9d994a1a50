#include "PlaceSettings.h"

#include "Planisphere.h"
#include "ZoneNames.h"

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
    const QString coordinates =
        QString::fromStdString(sky::FormatCoordinate(place.latitude, sky::Axis::Latitude) + " " +
                               sky::FormatCoordinate(place.longitude, sky::Axis::Longitude));
    return place.city.empty() ? coordinates : QString::fromStdString(place.city) + ", " + coordinates;
}
