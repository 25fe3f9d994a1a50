// The files are GeoJSON: points and multi-line strings of [longitude,
// latitude] in degrees, where longitude is right ascension in -180 ... 180.
#include "Catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace chart {

namespace {

QJsonArray Features(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the catalogue file " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A document that failed to parse and one without a "features" array give the same message. An
    // empty array passes and is left to ReadCatalogue() to judge.
    if (document.isNull() || !document.object().value("features").isArray())
        throw std::runtime_error("The catalogue file " + path.toStdString() + " is not a feature collection");
    return document.object().value("features").toArray();
}

SkyPosition Position(const QJsonValue &coordinates)
{
    const QJsonArray pair = coordinates.toArray();
    // Fifteen degrees make one hour of right ascension. Negative longitudes are moved up by a full
    // turn: -90 gives -6 and then 18, while 90 gives 6. Both -180 and 180 come out as 12.
    const double hours = pair.at(0).toDouble() / 15;
    return {hours < 0 ? hours + 24 : hours, pair.at(1).toDouble()};
}

} // namespace

// Returns a catalogue with at least one star, figure and constellation, or throws.
Catalogue ReadCatalogue(const QString &folder)
{
    Catalogue catalogue;
    for (const QJsonValue &feature : Features(folder + "/stars.6.json")) {
        const QJsonObject object = feature.toObject();
        const SkyPosition at = Position(object.value("geometry").toObject().value("coordinates"));
        catalogue.stars.push_back({object.value("id").toInt(), at.rightAscension, at.declination,
                                   object.value("properties").toObject().value("mag").toDouble()});
    }
    for (const QJsonValue &feature : Features(folder + "/constellations.lines.json")) {
        // Each line string becomes a figure of its own, so a constellation drawn with three lines
        // adds three figures, and nothing in them records which constellation they came from.
        for (const QJsonValue &line : feature.toObject().value("geometry").toObject().value("coordinates").toArray()) {
            std::vector<SkyPosition> figure;
            for (const QJsonValue &vertex : line.toArray())
                figure.push_back(Position(vertex));
            catalogue.figures.push_back(std::move(figure));
        }
    }
    for (const QJsonValue &feature : Features(folder + "/constellations.json")) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        // The rank is stored as a string in the file, hence the detour through toString(); text
        // that is not a number gives 0.
        catalogue.constellations.push_back({object.value("id").toString(), properties.value("name").toString(),
                                            properties.value("rank").toString().toInt(),
                                            Position(object.value("geometry").toObject().value("coordinates"))});
    }
    // Missing fields inside a feature read as zero or empty text without an error, so this tests
    // only that each list has entries.
    if (catalogue.stars.empty() || catalogue.figures.empty() || catalogue.constellations.empty())
        throw std::runtime_error("The catalogue in " + folder.toStdString() + " is empty");
    return catalogue;
}

} // namespace chart
