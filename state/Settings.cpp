#include "Settings.h"

#include "PlaceSettings.h"

#include <QSettings>

#include <cmath>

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

std::optional<sky::Place> KeptPlace(const QSettings &settings)
{
    sky::Place place = DefaultPlace();
    const auto latitude = KeptDegrees(settings, "place/latitude", 90);
    if (!latitude)
        return std::nullopt;
    place.latitude = *latitude;
    place.longitude = KeptDegrees(settings, "place/longitude", 180).value_or(place.longitude);
    place.city = settings.value("place/city").toString().toStdString();
    place.zone = settings.value("place/zone", QString::fromStdString(place.zone)).toString().toStdString();
    return place;
}

} // namespace

sky::Place TSettings::Place() const
{
    return place.value_or(DefaultPlace());
}

TSettings ReadSettings(const TSettingsOverride &override)
{
    const QSettings kept;
    TSettings settings{override.place ? override.place : KeptPlace(kept),
                       override.night || kept.value("display/night").toString() == "true",
                       kept.value("moment/follow").toString() == "true"};
    if (!override.latitude && !override.longitude && !override.zone)
        return settings;
    sky::Place place = settings.Place();
    // Coordinates alone name no city.
    if (override.latitude || override.longitude)
        place.city.clear();
    place.latitude = override.latitude.value_or(place.latitude);
    place.longitude = override.longitude.value_or(place.longitude);
    place.zone = override.zone.value_or(place.zone);
    settings.place = place;
    return settings;
}

void WriteSettings(const TSettings &settings)
{
    QSettings kept;
    if (settings.place) {
        kept.setValue("place/latitude", settings.place->latitude);
        kept.setValue("place/longitude", settings.place->longitude);
        kept.setValue("place/city", QString::fromStdString(settings.place->city));
        kept.setValue("place/zone", QString::fromStdString(settings.place->zone));
    } else {
        kept.remove("place");
    }
    kept.setValue("display/night", settings.night ? "true" : "false");
    kept.setValue("moment/follow", settings.followsClock ? "true" : "false");
}
