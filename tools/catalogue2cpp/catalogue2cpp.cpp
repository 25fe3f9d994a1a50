// Turns the catalogue's GeoJSON files and its star names into a C++ source
// that builds the same catalogue with no file to read: catalogue2cpp DATA_DIR
// OUT.cpp. The files hold points, multi-line strings and polygons (the
// constellation boundaries) of [longitude, latitude] in degrees,
// written out to the last bit so that the program's catalogue equals the
// files' exactly, but for the few values that corrections.json puts right.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// Throws when the file cannot be opened or does not parse, so a caller gets a document that is
// valid JSON. It may still be an array at the top, in which case object() gives the callers an
// empty object.
QJsonDocument Document(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the catalogue file " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        throw std::runtime_error("The catalogue file " + path.toStdString() +
                                 " is not JSON: " + error.errorString().toStdString());
    return document;
}

// The isArray test is what tells a missing or wrongly typed "features" from an empty list, since
// toArray() would return an empty array for each. A list with no entries passes here.
QJsonArray Features(const QString &path)
{
    const QJsonDocument document = Document(path);
    if (!document.object().value("features").isArray())
        throw std::runtime_error("The catalogue file " + path.toStdString() + " is not a feature collection");
    return document.object().value("features").toArray();
}

// Seventeen significant digits are enough for a double to read back as the same double: 0.1 is
// written 0.10000000000000001. A whole number gets no decimal point, which is fine in the tables,
// as the constant 5 converts exactly to a double.
QString Exact(double value)
{
    return QString::number(value, 'g', 17);
}

// A C++ string literal of the text in UTF-8, every byte outside printable
// ASCII (and quotes and backslashes) as a three-digit octal escape.
QString Literal(const QString &text)
{
    QString literal = "\"";
    for (const char byte : text.toUtf8()) {
        // Where char is signed, a byte from 0x80 up is negative; the cast gives 128 to 255, so
        // that the escape gets the right octal digits.
        const auto code = static_cast<unsigned char>(byte);
        // An octal escape ends after three digits at the latest, so padding to three keeps a digit
        // that follows in the text from joining it. A quote becomes \042, and the two UTF-8 bytes
        // of é become \303\251.
        if (code < 0x20 || code > 0x7e || byte == '"' || byte == '\\')
            literal += QString("\\%1").arg(code, 3, 8, QChar('0'));
        else
            literal += QChar(byte);
    }
    return literal + '"';
}

// The corrections of corrections.json: values of the other files replaced,
// each only where the file still holds the value it replaces, and boundary
// vertices left out. One that finds nothing to correct stops the build.
class Corrections
{
public:
    explicit Corrections(const QString &path)
    {
        const QJsonObject corrections = Document(path).object();
        // These names serve both as keys in corrections.json and as the `file` that callers of
        // Value() pass, so the two spellings must agree.
        for (const QString &file : {QString("constellations.json"), QString("starnames.json")})
            for (const QJsonValue &value : corrections.value(file).toArray()) {
                const QJsonObject object = value.toObject();
                // Constellations are found by "id" and stars by "hip". Both have to be JSON
                // strings here, as toString() turns a number into an empty key.
                const QString key =
                    object.contains("id") ? object.value("id").toString() : object.value("hip").toString();
                mReplacements.push_back({file, key, object.value("property").toString(), object.value("was").toString(),
                                         object.value("is").toString()});
            }
        for (const QJsonValue &value : corrections.value("constellations.bounds.json").toArray()) {
            const QJsonArray vertex = value.toObject().value("remove").toArray();
            mRemovals.push_back({vertex.at(0).toDouble(), vertex.at(1).toDouble()});
        }
        // A missing section reads as an empty array above, so a misspelt section name raises no
        // error by itself; this catches the case where neither kind of correction was found.
        if (mReplacements.empty() && mRemovals.empty())
            throw std::runtime_error("The corrections file " + path.toStdString() + " holds no correction");
    }

    // The value of `property` of the entry `key` ("Cru", "20535") of `file`.
    QString Value(const QString &file, const QString &key, const QString &property, const QString &value)
    {
        // The first match wins. A second correction of the same property of the same entry is
        // never reached, stays unused and makes CheckAllUsed() throw.
        for (Replacement &replacement : mReplacements)
            if (replacement.file == file && replacement.key == key && replacement.property == property) {
                // The old value is compared before it is replaced, so that a data file that has
                // changed since stops the run instead of being overwritten by an outdated
                // correction.
                if (value != replacement.was)
                    throw std::runtime_error(QString("%1 of %2 in %3 is \"%4\", not the \"%5\" it corrects")
                                                 .arg(property, key, file, value, replacement.was)
                                                 .toStdString());
                replacement.used = true;
                return replacement.is;
            }
        return value;
    }

    // Exact comparison of doubles works because both sides come from the same JSON parser: equal
    // decimals give equal doubles. It tells 180 from -180, though they are the same meridian. A
    // vertex that several outlines share is left out of each of them.
    bool Removes(double longitude, double latitude)
    {
        for (Removal &removal : mRemovals)
            if (removal.longitude == longitude && removal.latitude == latitude) {
                removal.used = true;
                return true;
            }
        return false;
    }

    // Only meaningful once each table has been written, since Value() and Removes() set the marks
    // as the rows go by.
    void CheckAllUsed() const
    {
        for (const Replacement &replacement : mReplacements)
            if (!replacement.used)
                throw std::runtime_error(QString("The correction of %1 of %2 in %3 finds nothing to correct")
                                             .arg(replacement.property, replacement.key, replacement.file)
                                             .toStdString());
        for (const Removal &removal : mRemovals)
            if (!removal.used)
                throw std::runtime_error(QString("The boundaries have no vertex [%1, %2] to leave out")
                                             .arg(Exact(removal.longitude), Exact(removal.latitude))
                                             .toStdString());
    }

private:
    // `key` is the constellation's id or the star's number as text. `used` is left out of the
    // initializer in the constructor and so starts false.
    struct Replacement {
        QString file, key, property, was, is;
        bool used = false;
    };
    struct Removal {
        double longitude, latitude;
        bool used = false;
    };
    std::vector<Replacement> mReplacements;
    std::vector<Removal> mRemovals;
};

// Plain constant tables, which compile quickly however long, and a function
// that builds the catalogue from them once.
void Write(const QString &folder, QTextStream &out)
{
    // The field order of these structs has to match the order of the values in the rows written
    // below, which are plain brace initializers.
    out << "// Made by catalogue2cpp from the files in sky/data when the program is built.\n"
        << "#include \"Catalogue.h\"\n\nnamespace sky {\n\nnamespace {\n\n"
        << "struct StarRecord {\n    int hip;\n    double longitude, latitude, magnitude;\n"
        << "    const char *name, *bayer, *flamsteed, *constellation;\n};\n\n"
        << "struct VertexRecord {\n    int figure;\n    double longitude, latitude;\n};\n\n"
        << "struct ConstellationRecord {\n    const char *id, *name;\n    int rank;\n"
        << "    double longitude, latitude;\n    const char *genitive;\n};\n\n"
        << "struct BoundaryRecord {\n    int ring;\n    const char *constellation;\n    double longitude, "
           "latitude;\n};\n\n";

    // One object serves all the tables, because its marks of use add up over the whole run.
    Corrections corrections(folder + "/corrections.json");
    const QJsonObject names = Document(folder + "/starnames.json").object();
    int stars = 0;
    out << "const StarRecord kStars[] = {\n";
    for (const QJsonValue &feature : Features(folder + "/stars.6.json")) {
        const QJsonObject object = feature.toObject();
        const QJsonArray at = object.value("geometry").toObject().value("coordinates").toArray();
        const int hip = object.value("id").toInt();
        // The names are keyed by the star's number in decimal text. A star without an entry gives
        // an empty object, and its four texts are then written as "".
        const QJsonObject named = names.value(QString::number(hip)).toObject();
        const auto name = [&](const QString &property) {
            return Literal(
                corrections.Value("starnames.json", QString::number(hip), property, named.value(property).toString()));
        };
        // The number is filled in first; the second call then fills %2 to %8 in a single pass, so
        // a percent sign in a name is not taken for a place marker.
        out << QString("    {%1, %2, %3, %4, %5, %6, %7, %8},\n")
                   .arg(hip)
                   .arg(Exact(at.at(0).toDouble()), Exact(at.at(1).toDouble()),
                        Exact(object.value("properties").toObject().value("mag").toDouble()), name("name"),
                        name("bayer"), name("flam"), name("c"));
        ++stars;
    }
    out << "};\n\nconst VertexRecord kVertices[] = {\n";
    // Numbers the line strings through all features, not the constellations. The generated loop
    // starts a new figure when this number equals the count of figures so far, so the numbers must
    // start at 0 and rise without gaps. For rows numbered 0, 0, 1 it starts one at the first and
    // third row.
    int figure = 0;
    for (const QJsonValue &feature : Features(folder + "/constellations.lines.json"))
        for (const QJsonValue &line : feature.toObject().value("geometry").toObject().value("coordinates").toArray()) {
            for (const QJsonValue &vertex : line.toArray()) {
                const QJsonArray pair = vertex.toArray();
                out << QString("    {%1, %2, %3},\n")
                           .arg(figure)
                           .arg(Exact(pair.at(0).toDouble()), Exact(pair.at(1).toDouble()));
            }
            ++figure;
        }
    out << "};\n\nconst ConstellationRecord kConstellations[] = {\n";
    for (const QJsonValue &feature : Features(folder + "/constellations.json")) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        const QJsonArray at = object.value("geometry").toObject().value("coordinates").toArray();
        const QString id = object.value("id").toString();
        const auto property = [&](const QString &name) {
            return Literal(corrections.Value("constellations.json", id, name, properties.value(name).toString()));
        };
        // The rank is a string in the file and becomes an int in the table; text that is not a
        // number gives 0.
        out << QString("    {%1, %2, %3, %4, %5, %6},\n")
                   .arg(Literal(id), property("name"))
                   .arg(properties.value("rank").toString().toInt())
                   .arg(Exact(at.at(0).toDouble()), Exact(at.at(1).toDouble()), property("gen"));
    }
    out << "};\n\nconst BoundaryRecord kBoundaries[] = {\n";
    int ring = 0;
    for (const QJsonValue &feature : Features(folder + "/constellations.bounds.json")) {
        const QJsonObject object = feature.toObject();
        for (const QJsonValue &outline : object.value("geometry").toObject().value("coordinates").toArray()) {
            for (const QJsonValue &vertex : outline.toArray()) {
                const QJsonArray pair = vertex.toArray();
                // Tested on the values as read, before Exact() turns them into text. Leaving out a
                // vertex does not touch the ring number, so the rest of the outline stays
                // together.
                if (corrections.Removes(pair.at(0).toDouble(), pair.at(1).toDouble()))
                    continue;
                out << QString("    {%1, %2, %3, %4},\n")
                           .arg(ring)
                           .arg(Literal(object.value("id").toString()), Exact(pair.at(0).toDouble()),
                                Exact(pair.at(1).toDouble()));
            }
            // Goes up once per outline, under the same rule as `figure`: the generated loop
            // compares it with the count of boundaries, and takes the constellation from the
            // ring's first row.
            ++ring;
        }
    }
    // The generated function fills a local static from a lambda, so the tables are converted on
    // the first call only and later calls return the same object. Longitudes stay in degrees in
    // the tables and become right ascension there.
    out << "};\n\n} // namespace\n\n"
        << "const Catalogue &BuiltInCatalogue()\n{\n"
        << "    static const Catalogue catalogue = [] {\n"
        << "        Catalogue c;\n"
        << "        for (const StarRecord &r : kStars)\n"
        << "            c.stars.push_back({r.hip, FromLongitudeLatitude(r.longitude, r.latitude).rightAscension, "
           "r.latitude,\n"
        << "                               r.magnitude, r.name, r.bayer, r.flamsteed, r.constellation});\n"
        << "        for (const VertexRecord &r : kVertices) {\n"
        << "            if (std::size_t(r.figure) == c.figures.size())\n"
        << "                c.figures.emplace_back();\n"
        << "            c.figures.back().push_back(FromLongitudeLatitude(r.longitude, r.latitude));\n"
        << "        }\n"
        << "        for (const ConstellationRecord &r : kConstellations)\n"
        << "            c.constellations.push_back({r.id, r.name, r.rank, FromLongitudeLatitude(r.longitude, "
           "r.latitude), r.genitive});\n"
        << "        for (const BoundaryRecord &r : kBoundaries) {\n"
        << "            if (std::size_t(r.ring) == c.boundaries.size())\n"
        << "                c.boundaries.push_back({r.constellation, {}});\n"
        << "            c.boundaries.back().outline.push_back(FromLongitudeLatitude(r.longitude, r.latitude));\n"
        << "        }\n"
        << "        return c;\n"
        << "    }();\n"
        << "    return catalogue;\n}\n\n} // namespace sky\n";
    // The counts are known only after the loops, so this check follows the writing.
    if (stars == 0 || figure == 0 || ring == 0)
        throw std::runtime_error("The catalogue in " + folder.toStdString() + " is empty");
    // Has to stay last: star names, constellation properties and boundary vertices are each looked
    // up in a different loop above.
    corrections.CheckAllUsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: catalogue2cpp DATA_DIR OUT.cpp\n");
        // Wrong usage returns 2, a failure while reading or writing the catalogue 1.
        return 2;
    }
    try {
        QFile file(QString::fromLocal8Bit(argv[2]));
        // The output is emptied before any data file is read, so the exit status tells whether a
        // run succeeded, not the presence of the file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(std::string("Cannot write ") + argv[2]);
        // Declared after the file and thus destroyed before it, so the stream flushes its buffer
        // while the file is still open.
        QTextStream out(&file);
        Write(QString::fromLocal8Bit(argv[1]), out);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "catalogue2cpp: %s\n", error.what());
        return 1;
    }
    return 0;
}
