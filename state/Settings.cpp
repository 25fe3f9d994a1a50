#include "Settings.h"

#include "Echo.h"
#include "Language.h"
#include "PlaceSettings.h"
#include "ZoneNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <memory>

namespace {

// Where the settings are kept, and whether they can be: a regular file, a
// link to one (people keep dot-files elsewhere and link them; the target is
// read and written, the link stays), or nothing yet. Anything else (a
// folder, a FIFO, a device, a link to one of those or to nothing) is never
// opened, so that reading cannot block and writing replaces nothing.
struct TSettingsFile {
    QString path;    // to open: the link's target for a link
    QString refusal; // why it cannot be used; empty when it can
    bool linked = false;
};

TSettingsFile SettingsFile()
{
    const QString path =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QCoreApplication::organizationName() + "/" + QCoreApplication::applicationName() + ".conf");
    const QFileInfo file(path);
    if (file.isSymLink()) {
        const QFileInfo target(file.symLinkTarget());
        if (target.isFile())
            return {target.absoluteFilePath(), {}, true};
        return {path, QCoreApplication::translate("Settings", "%1 is a link to %2, which is not a regular file")
                          .arg(path, target.exists() ? target.absoluteFilePath()
                                                     : QCoreApplication::translate("Settings", "nothing"))};
    }
    if (file.exists() && !file.isFile())
        return {path, QCoreApplication::translate("Settings", "%1 is not a regular file").arg(path)};
    return {path, {}};
}

// The program's own settings object for its own file, so that every
// QSettings of the program shares what is not yet written; the target's for
// a link.
std::unique_ptr<QSettings> Open(const TSettingsFile &file)
{
    return file.linked ? std::make_unique<QSettings>(file.path, QSettings::IniFormat) : std::make_unique<QSettings>();
}

// A number kept as text or as a number, within -limit ... limit.
std::optional<double> KeptDegrees(const QSettings &settings, const QString &key, double limit)
{
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > limit)
        return std::nullopt;
    return value;
}

// "latitude=52, 52 in ~/.config/…": a kept value as it reads.
QString KeptValue(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    return QStringLiteral("%1=%2 in %3")
        .arg(key.section('/', -1),
             Echoed(value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ") : value.toString()),
             Echoed(settings.fileName()));
}

// The kept place, and what of it cannot be read, when there is one.
std::optional<sky::Place> KeptPlace(const QSettings &settings, QStringList *problems = nullptr)
{
    sky::Place place = DefaultPlace();
    const auto latitude = KeptDegrees(settings, "place/latitude", 90);
    if (!latitude) {
        if (problems && settings.contains("place/latitude"))
            *problems << QCoreApplication::translate(
                             "Settings", "the kept place cannot be read: %1 is not a latitude from -90 to 90 degrees; "
                                         "the default place is shown, and the kept one is left as it is")
                             .arg(KeptValue(settings, "place/latitude"));
        return std::nullopt;
    }
    place.latitude = *latitude;
    const auto longitude = KeptDegrees(settings, "place/longitude", 180);
    if (!longitude && problems && settings.contains("place/longitude"))
        *problems << QCoreApplication::translate(
                         "Settings", "the kept longitude cannot be read: %1 is not a longitude from -180 to 180 "
                                     "degrees; the place is shown at %2 degrees")
                         .arg(KeptValue(settings, "place/longitude"))
                         .arg(place.longitude);
    place.longitude = longitude.value_or(place.longitude);
    place.city = settings.value("place/city").toString().toStdString();
    place.zone = settings.value("place/zone", QString::fromStdString(place.zone)).toString().toStdString();
    if (problems && !ZoneOfId(place.zone).isValid())
        *problems << QStringLiteral("the kept time zone cannot be read: %1 is not a time zone of the system's "
                                    "database; times are told in the system's zone, %2")
                         .arg(KeptValue(settings, "place/zone"), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    // A country is two capital letters, its ISO code, or none.
    const QString country = settings.value("place/country").toString();
    if (place.city.empty() || country.size() != 2 || !country.front().isUpper() || !country.back().isUpper() ||
        country.front().unicode() > 'Z' || country.back().unicode() > 'Z')
        place.country.clear();
    else
        place.country = country.toStdString();
    return place;
}

bool SamePlace(const std::optional<sky::Place> &a, const std::optional<sky::Place> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->city == b->city && a->zone == b->zone && a->country == b->country && a->latitude == b->latitude &&
           a->longitude == b->longitude;
}

} // namespace

sky::Place TSettings::Place() const
{
    return place.value_or(DefaultPlace());
}

TSettings ReadSettings(const TSettingsOverride &override)
{
    const TSettingsFile file = SettingsFile();
    // An unusable file reads as nothing kept.
    const std::unique_ptr<QSettings> opened = file.refusal.isEmpty() ? Open(file) : nullptr;
    const QSettings nothing(QString(), QSettings::IniFormat);
    const QSettings &kept = opened ? *opened : nothing;
    TSettings settings{{},
                       override.night || kept.value("display/night").toString() == "true",
                       kept.value("moment/follow").toString() == "true"};
    settings.place = KeptPlace(kept, &settings.problems);
    if (override.place) {
        settings.place = override.place;
        settings.problems.clear();
    }
    settings.deepSky = override.deepSky || kept.value("display/deepsky").toString() == "true";
    const QString viewSize = kept.value("display/zoom").toString();
    for (const double size : kViewSizes)
        if (viewSize == QString::number(size))
            settings.viewSize = size;
    // A language the program does not speak reads as the system's.
    settings.language =
        ReadLanguage(override.language.isEmpty() ? kept.value("display/language").toString() : override.language);
    if (!override.latitude && !override.longitude && !override.zone)
        return settings;
    sky::Place place = settings.Place();
    // A zone given with no place stands for its own longitude, not the
    // system zone's.
    if (!settings.place && override.zone && !override.longitude)
        place.longitude = ZoneLongitude(*override.zone);
    // Coordinates alone name no city.
    if (override.latitude || override.longitude) {
        place.city.clear();
        place.country.clear();
    }
    place.latitude = override.latitude.value_or(place.latitude);
    place.longitude = override.longitude.value_or(place.longitude);
    place.zone = override.zone.value_or(place.zone);
    settings.place = place;
    return settings;
}

QString WriteSettings(const TSettings &settings)
{
    const TSettingsFile file = SettingsFile();
    if (!file.refusal.isEmpty())
        return file.refusal;
    const std::unique_ptr<QSettings> opened = Open(file);
    QSettings &kept = *opened;
    if (SamePlace(settings.place, KeptPlace(kept))) {
        // Unchanged: as it is, even what cannot be read.
    } else if (settings.place) {
        kept.setValue("place/latitude", settings.place->latitude);
        kept.setValue("place/longitude", settings.place->longitude);
        kept.setValue("place/city", QString::fromStdString(settings.place->city));
        kept.setValue("place/zone", QString::fromStdString(settings.place->zone));
        if (settings.place->country.empty())
            kept.remove("place/country");
        else
            kept.setValue("place/country", QString::fromStdString(settings.place->country));
    } else {
        kept.remove("place");
    }
    kept.setValue("display/night", settings.night ? "true" : "false");
    kept.setValue("moment/follow", settings.followsClock ? "true" : "false");
    kept.setValue("display/deepsky", settings.deepSky ? "true" : "false");
    if (settings.viewSize == 1)
        kept.remove("display/zoom");
    else
        kept.setValue("display/zoom", QString::number(settings.viewSize));
    if (settings.language.isEmpty())
        kept.remove("display/language");
    else
        kept.setValue("display/language", settings.language);
    kept.sync();
    if (kept.status() != QSettings::NoError)
        return QCoreApplication::translate("Settings", "%1 could not be written").arg(file.path);
    return {};
}
