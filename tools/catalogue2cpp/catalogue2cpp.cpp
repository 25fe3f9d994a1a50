// Turns the catalogue's GeoJSON files into a C++ source that builds the same
// catalogue with no file to read: catalogue2cpp DATA_DIR OUT.cpp. The files
// hold points and multi-line strings of [longitude, latitude] in degrees,
// written out to the last bit so that the program's catalogue equals the
// files' exactly.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace {

QJsonArray Features(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the catalogue file " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull() || !document.object().value("features").isArray())
        throw std::runtime_error("The catalogue file " + path.toStdString() + " is not a feature collection");
    return document.object().value("features").toArray();
}

QString Exact(double value)
{
    return QString::number(value, 'g', 17);
}

QString Position(const QJsonValue &coordinates)
{
    const QJsonArray pair = coordinates.toArray();
    return QString("FromLongitudeLatitude(%1, %2)").arg(Exact(pair.at(0).toDouble()), Exact(pair.at(1).toDouble()));
}

// A C++ string literal of the text in UTF-8, every byte outside printable
// ASCII (and quotes and backslashes) as a three-digit octal escape.
QString Literal(const QString &text)
{
    QString literal = "\"";
    for (const char byte : text.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code > 0x7e || byte == '"' || byte == '\\')
            literal += QString("\\%1").arg(code, 3, 8, QChar('0'));
        else
            literal += QChar(byte);
    }
    return literal + '"';
}

void Write(const QString &folder, QTextStream &out)
{
    out << "// Made by catalogue2cpp from the files in sky/data when the program is built.\n"
        << "#include \"Catalogue.h\"\n\nnamespace sky {\n\nconst Catalogue &BuiltInCatalogue()\n{\n"
        << "    static const Catalogue catalogue = [] {\n        Catalogue c;\n";
    int stars = 0;
    out << "        c.stars = {\n";
    for (const QJsonValue &feature : Features(folder + "/stars.6.json")) {
        const QJsonObject object = feature.toObject();
        const QJsonArray at = object.value("geometry").toObject().value("coordinates").toArray();
        out << QString("            {%1, FromLongitudeLatitude(%2, %3).rightAscension, %3, %4},\n")
                   .arg(object.value("id").toInt())
                   .arg(Exact(at.at(0).toDouble()), Exact(at.at(1).toDouble()),
                        Exact(object.value("properties").toObject().value("mag").toDouble()));
        ++stars;
    }
    out << "        };\n        c.figures = {\n";
    for (const QJsonValue &feature : Features(folder + "/constellations.lines.json"))
        for (const QJsonValue &line : feature.toObject().value("geometry").toObject().value("coordinates").toArray()) {
            out << "            {";
            for (const QJsonValue &vertex : line.toArray())
                out << Position(vertex) << ", ";
            out << "},\n";
        }
    out << "        };\n        c.constellations = {\n";
    for (const QJsonValue &feature : Features(folder + "/constellations.json")) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        out << QString("            {%1, %2, %3, %4},\n")
                   .arg(Literal(object.value("id").toString()), Literal(properties.value("name").toString()))
                   .arg(properties.value("rank").toString().toInt())
                   .arg(Position(object.value("geometry").toObject().value("coordinates")));
    }
    out << "        };\n        return c;\n    }();\n    return catalogue;\n}\n\n} // namespace sky\n";
    if (stars == 0)
        throw std::runtime_error("The catalogue in " + folder.toStdString() + " is empty");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: catalogue2cpp DATA_DIR OUT.cpp\n");
        return 2;
    }
    try {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(std::string("Cannot write ") + argv[2]);
        QTextStream out(&file);
        Write(QString::fromLocal8Bit(argv[1]), out);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "catalogue2cpp: %s\n", error.what());
        return 1;
    }
    return 0;
}
