// Turns the catalogue's GeoJSON files, its star names and the sky's names in
// the program's languages into a C++ source
// that builds the same catalogue with no file to read: catalogue2cpp DATA_DIR
// OUT.cpp; with --deep-sky first, the Milky Way and the deep-sky objects
// into constant tables. The files hold points, multi-line strings and polygons (the
// constellation boundaries) of [longitude, latitude] in degrees,
// written out to the last bit so that the program's catalogue equals the
// files' exactly, but for the few values that corrections.json puts right.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTextStream>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Reads the whole file and parses it, throwing on an unreadable file or on bad JSON, so that
// callers go on with a parsed document. The top level is not checked here: object() on a document
// that holds an array gives an empty object, which callers meet as missing values.
QJsonDocument Document(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the catalogue file " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // fromJson reports a parse failure by returning a null document, and fills in `error` with the
    // reason that goes into the message.
    if (document.isNull())
        throw std::runtime_error("The catalogue file " + path.toStdString() +
                                 " is not JSON: " + error.errorString().toStdString());
    return document;
}

// Checks that "features" is an array, because toArray() on a missing value would quietly give an
// empty one and the tables would lose a part. A list that is there but empty passes; the counts
// taken by the writers catch that for stars, figures, boundaries, Messier objects and the Milky
// Way.
QJsonArray Features(const QString &path)
{
    const QJsonDocument document = Document(path);
    if (!document.object().value("features").isArray())
        throw std::runtime_error("The catalogue file " + path.toStdString() + " is not a feature collection");
    return document.object().value("features").toArray();
}

// Seventeen significant digits are enough for any double to come back bit for bit when the
// generated source is compiled: 0.1 is written as 0.10000000000000001. A whole value such as 5 is
// written as "5", which still initialises a double field.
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
        // Plain char may be signed, which would make bytes above 0x7f negative; as unsigned char,
        // "é" gives 0xc3 0xa9 and is written \303\251. The width of three matters: an octal escape
        // takes at most three digits, so a digit that follows in the text is not drawn into it.
        const auto code = static_cast<unsigned char>(byte);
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
    // Reads the replacements for two files by name, then the vertices to remove. QJsonValue gives
    // empty values for whatever is absent, so a mistake in an entry does not show here but as a
    // correction that is never used, which CheckAllUsed reports.
    explicit Corrections(const QString &path)
    {
        const QJsonObject corrections = Document(path).object();
        for (const QString &file : {QString("constellations.json"), QString("starnames.json")})
            for (const QJsonValue &value : corrections.value(file).toArray()) {
                const QJsonObject object = value.toObject();
                // Constellations are keyed by "id" and stars by "hip". The star number has to be a
                // JSON string here, since toString() on a number gives an empty text, and that key
                // would match no star.
                const QString key =
                    object.contains("id") ? object.value("id").toString() : object.value("hip").toString();
                // A missing "was" is read as empty, as is a missing property in the data, so such
                // an entry can supply a value the file lacks. The sixth member, `used`, is left at
                // its default of false.
                mReplacements.push_back({file, key, object.value("property").toString(), object.value("was").toString(),
                                         object.value("is").toString()});
            }
        for (const QJsonValue &value : corrections.value("constellations.bounds.json").toArray()) {
            const QJsonArray vertex = value.toObject().value("remove").toArray();
            mRemovals.push_back({vertex.at(0).toDouble(), vertex.at(1).toDouble()});
        }
        // Catches a file whose top-level keys are misspelt as well as an empty one: both read as
        // having no entries.
        if (mReplacements.empty() && mRemovals.empty())
            throw std::runtime_error("The corrections file " + path.toStdString() + " holds no correction");
    }

    // The value of `property` of the entry `key` ("Cru", "20535") of `file`.
    QString Value(const QString &file, const QString &key, const QString &property, const QString &value)
    {
        // Returns the replacement if there is one for this file, key and property, and otherwise
        // the value as given. The first match decides. The value must be passed raw, before
        // NameWriting alters it, because it is compared with `was` character for character.
        for (Replacement &replacement : mReplacements)
            if (replacement.file == file && replacement.key == key && replacement.property == property) {
                if (value != replacement.was)
                    throw std::runtime_error(QString("%1 of %2 in %3 is \"%4\", not the \"%5\" it corrects")
                                                 .arg(property, key, file, value, replacement.was)
                                                 .toStdString());
                // The entry is marked and not taken out, so asking for the same property again
                // gives the same replacement.
                replacement.used = true;
                return replacement.is;
            }
        return value;
    }

    // Compares the coordinates exactly, with no tolerance: the numbers in corrections.json have to
    // parse to the same doubles as those of the boundaries. A match is not used up, so a vertex
    // shared by neighbouring constellations is left out of each outline that has it.
    bool Removes(double longitude, double latitude)
    {
        for (Removal &removal : mRemovals)
            if (removal.longitude == longitude && removal.latitude == latitude) {
                removal.used = true;
                return true;
            }
        return false;
    }

    // Has meaning only after both Write and WriteNames have asked for their values, since `used`
    // is set as a side effect of Value and Removes. It stops at the first unused entry,
    // replacements before removals.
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
    // One value to put right. `was` guards against data that has changed since the correction was
    // written: when the file holds something else, Value throws and does not overwrite it.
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

// The languages of the name files that the program speaks, as its
// translations name them.
const std::pair<QString, QString> kNameLanguages[] = {{"de", "de"}, {"fr", "fr"}, {"es", "es"},
                                                      {"ru", "ru"}, {"ja", "ja"}, {"zh", "zh_CN"}};

// A name of the name files as the program shows it: Russian's stress marks,
// a reading aid the files keep for the planets ("Мерку́рий"), and marks of
// direction left out, the files' odd spaces (U+2005) plain ones, and
// Chinese in the simplified characters of simplified.tsv.
class NameWriting
{
public:
    // Loads the character pairs, one to a line with a tab between. A line that is not exactly two
    // columns stops the run; if a character is listed twice, the later line counts.
    explicit NameWriting(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot read the characters file " + path.toStdString());
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList pair = line.split('\t');
            // QString counts UTF-16 units, so the limit of 2 lets through a character beyond
            // U+FFFF, which takes a surrogate pair.
            if (pair.size() != 2 || pair.at(0).size() > 2 || pair.at(1).size() > 2)
                throw std::runtime_error("The characters file " + path.toStdString() + " has the line \"" +
                                         line.toStdString() + "\"");
            mSimplified[pair.at(0)] = pair.at(1);
        }
    }

    // Works through whole code points, not UTF-16 units, so that a character beyond U+FFFF is
    // looked up in one piece. The language must be the program's code ("zh_CN"), not the name
    // file's ("zh"), or no character is simplified.
    QString Shown(const QString &language, const QString &name) const
    {
        QString shown;
        for (const uint code : name.toUcs4()) {
            const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
            const auto simplified = mSimplified.find(character);
            // Drops the separate combining acute U+0301 and the invisible format characters, such
            // as U+200E. An accent that is part of its letter, as in é (U+00E9), is a different
            // code point and stays.
            if (code == 0x301 || QChar::category(code) == QChar::Other_Format)
                continue;
            if (QChar::category(code) == QChar::Separator_Space)
                shown += ' ';
            else
                shown += language == "zh_CN" && simplified != mSimplified.end() ? simplified->second : character;
        }
        // A name made of nothing but spaces and dropped marks ends up empty, which the callers
        // treat as no name.
        return shown.trimmed();
    }

private:
    std::map<QString, QString> mSimplified;
};

// The sky's names in the program's languages as tables sorted by language
// and key, for a binary search.
void WriteNames(const QString &folder, Corrections &corrections, QTextStream &out)
{
    // Gathers the names into ordered maps first and writes them afterwards, for two reasons: the
    // generated Lookup searches by halves and needs sorted tables, and the width of the name field
    // is known only when the longest name has been seen.
    const NameWriting writing(folder + "/simplified.tsv");
    std::map<std::pair<QString, QString>, QString> constellations, bodies;
    // Stars are keyed by number, not text, to match the generated comparison of ints: as numbers 9
    // comes before 10, as texts "10" would come before "9" and the search would miss entries.
    std::map<std::pair<QString, int>, QString> stars;
    for (const QJsonValue &feature : Features(folder + "/constellations.json")) {
        const QString id = feature.toObject().value("id").toString();
        const QJsonObject properties = feature.toObject().value("properties").toObject();
        for (const auto &[file, language] : kNameLanguages) {
            // The correction is applied to the file's own text and the cleaning comes second. With
            // the order turned round, a `was` holding a mark that Shown drops would no longer
            // match.
            const QString name = writing.Shown(
                language, corrections.Value("constellations.json", id, file, properties.value(file).toString()));
            if (!name.isEmpty())
                constellations[{language, id}] = name;
        }
    }
    // The list of star names is held against the stars of stars.6.json, so that names of stars the
    // catalogue does not hold take no room. A correction to such a star is therefore never used
    // and stops the build.
    QSet<QString> catalogued;
    for (const QJsonValue &feature : Features(folder + "/stars.6.json"))
        catalogued.insert(QString::number(feature.toObject().value("id").toInt()));
    const QJsonObject starNames = Document(folder + "/starnames.json").object();
    for (auto star = starNames.begin(); star != starNames.end(); ++star)
        if (catalogued.contains(star.key()))
            for (const auto &[file, language] : kNameLanguages) {
                const QString name =
                    writing.Shown(language, corrections.Value("starnames.json", star.key(), file,
                                                              star.value().toObject().value(file).toString()));
                if (!name.isEmpty())
                    stars[{language, star.key().toInt()}] = name;
            }
    // The bodies by their English names, as the program calls them.
    const QJsonObject planets = Document(folder + "/planets.json").object();
    for (const QString key : {"sol", "lun", "mer", "ven", "mar", "jup", "sat", "ura", "nep"}) {
        const QJsonObject body = planets.value(key).toObject();
        // The English name is the key of the record: the generated BodyNameIn looks up the text
        // that BodyName returns, so the two spellings must agree. An empty one would leave the
        // body impossible to find.
        if (body.value("en").toString().isEmpty())
            throw std::runtime_error("planets.json names no body \"" + key.toStdString() + "\"");
        for (const auto &[file, language] : kNameLanguages) {
            const QString name = writing.Shown(language, body.value(file).toString());
            // Stricter than for constellations and stars, where a missing name simply gets no
            // record and Lookup returns an empty text: the nine bodies must have a name in each
            // language.
            if (name.isEmpty())
                throw std::runtime_error("planets.json has no " + file.toStdString() + " name for " +
                                         key.toStdString());
            bodies[{language, body.value("en").toString()}] = name;
        }
    }
    // The names are held in the records, not pointed to: a table of
    // pointers is fixed up by the loader at every start, and one of
    // string_views was built by code run at every start.
    const auto write = [&out](const char *record, const char *table, const auto &names, const auto &key) {
        // Writes one table in the map's own order, which is the sort order Lookup relies on. `key`
        // turns the second half of the map's key into source text, quoted for an id or a body and
        // bare for a star number.
        out << "constexpr " << record << " " << table << "[] = {\n";
        for (const auto &[at, name] : names)
            out << QString("    {%1, %2, %3},\n").arg(Literal(at.first), key(at.second), Literal(name));
        out << "};\n\n";
    };
    // Each record holds its texts: a language in 8 bytes, a key in 16, a
    // name in as many as the longest needs.
    qsizetype longest = 0;
    const auto measure = [&longest](const QString &language, const QString &key, const QString &name) {
        // The limits leave a byte for the closing zero: a language may have 7 bytes and a key 15.
        // "zh_CN" takes 5 and the zero.
        if (language.toUtf8().size() >= 8 || key.toUtf8().size() >= 16)
            throw std::runtime_error("a name's language or key is too long for the table");
        // Counted in UTF-8 bytes, not characters, because that is what the char array holds: a
        // two-character Japanese name such as 水星 needs 6.
        longest = std::max(longest, name.toUtf8().size());
    };
    for (const auto *names : {&constellations, &bodies})
        for (const auto &[at, name] : *names)
            measure(at.first, at.second, name);
    for (const auto &[at, name] : stars)
        measure(at.first, {}, name);
    // One byte more than the longest name, since C++ refuses to initialise a char array from a
    // literal whose closing zero does not fit. Both record types get this width, so a single long
    // name widens the records of all three tables.
    const QString room = QString::number(longest + 1);
    out << "struct LocalName {\n    char language[8], key[16], name[" << room << "];\n};\n\n"
        << "struct LocalNameByNumber {\n    char language[8];\n    int key;\n    char name[" << room << "];\n};\n\n"
        << "std::string_view KeyOf(const LocalName &entry)\n{\n    return entry.key;\n}\n\n"
        << "int KeyOf(const LocalNameByNumber &entry)\n{\n    return entry.key;\n}\n\n";
    write("LocalName", "kConstellationNames", constellations, [](const QString &id) { return Literal(id); });
    write("LocalNameByNumber", "kStarNames", stars, [](int hip) { return QString::number(hip); });
    write("LocalName", "kBodyNames", bodies, [](const QString &english) { return Literal(english); });
    // With six languages at least 88 * 6 - 2 = 526 names are required, which leaves room for two
    // gaps. A language missing from the file altogether costs far more than that and stops the
    // build.
    if (constellations.size() < 88 * std::size(kNameLanguages) - 2)
        throw std::runtime_error("constellations.json lacks constellation names in the program's languages");
}

// Plain constant tables, which compile quickly however long, and a function
// that builds the catalogue from them once.
void Write(const QString &folder, QTextStream &out)
{
    // Writes the generated source from top to bottom, so the order of the steps below is the order
    // of its declarations: record types, tables, name tables, then the functions that use them.
    // The fields written for each record must stay in step with the structs spelled out here, as
    // the tables are filled by position.
    out << "// Made by catalogue2cpp from the files in sky/data when the program is built.\n"
        << "#include \"Catalogue.h\"\n#include \"SkyNames.h\"\n\n#include <algorithm>\n#include <cstdint>\n#include "
           "<tuple>\n\n"
        << "namespace sky {\n\nnamespace {\n\n"
        << "// The stars' names are offsets into kStrings, not pointers, so that the\n"
        << "// table holds no address for the loader to fix up in every start.\n"
        << "struct StarRecord {\n    int hip;\n    double longitude, latitude, magnitude;\n"
        << "    std::uint32_t name, bayer, flamsteed, constellation;\n};\n\n"
        << "struct VertexRecord {\n    int figure;\n    double longitude, latitude;\n};\n\n"
        << "struct ConstellationRecord {\n    const char *id, *name;\n    int rank;\n"
        << "    double longitude, latitude;\n    const char *genitive;\n};\n\n"
        << "struct BoundaryRecord {\n    int ring;\n    const char *constellation;\n    double longitude, "
           "latitude;\n};\n\n";

    // One object serves both this function and WriteNames, so that the marks of used corrections
    // come together for the check at the end.
    Corrections corrections(folder + "/corrections.json");
    const QJsonObject names = Document(folder + "/starnames.json").object();
    int stars = 0;
    // Each text once, ended by a zero byte.
    QMap<QString, int> offsets;
    QString strings;
    int stringsSize = 0;
    // Gives the offset in kStrings at which a text begins, adding the text the first time it is
    // met. If "Sirius" comes first it gets 0 and takes 6 + 1 bytes, so the next new text gets 7.
    // Empty texts share one entry too, so a star without a name points to an empty string.
    const auto offset = [&](const QString &text) {
        const auto found = offsets.constFind(text);
        if (found != offsets.cend())
            return QString::number(*found);
        offsets.insert(text, stringsSize);
        strings += "    " + Literal(text) + " \"\\0\"\n";
        const int at = stringsSize;
        // The size grows by the bytes the compiled array will hold, not by the length of the
        // escaped literal: "α" adds 2 and its zero, though it is written with eight characters. A
        // wrong count here would shift the names of the stars that follow.
        stringsSize += int(text.toUtf8().size()) + 1;
        return QString::number(at);
    };
    // The star records are held back in a string because writing them is what fills `strings`, and
    // kStrings goes out whole ahead of kStars.
    QString starRecords;
    QTextStream starsOut(&starRecords);
    for (const QJsonValue &feature : Features(folder + "/stars.6.json")) {
        const QJsonObject object = feature.toObject();
        const QJsonArray at = object.value("geometry").toObject().value("coordinates").toArray();
        const int hip = object.value("id").toInt();
        const QJsonObject named = names.value(QString::number(hip)).toObject();
        // Corrects the property, then stores it. The calls below are arguments of one call, whose
        // order C++ leaves open, so the layout of kStrings may differ between compilers; each
        // offset still belongs to its own text.
        const auto name = [&](const QString &property) {
            return offset(
                corrections.Value("starnames.json", QString::number(hip), property, named.value(property).toString()));
        };
        starsOut << QString("    {%1, %2, %3, %4, %5, %6, %7, %8},\n")
                        .arg(hip)
                        .arg(Exact(at.at(0).toDouble()), Exact(at.at(1).toDouble()),
                             Exact(object.value("properties").toObject().value("mag").toDouble()), name("name"),
                             name("bayer"), name("flam"), name("c"));
        ++stars;
    }
    // Makes sure that starRecords is complete before it is copied into the output.
    starsOut.flush();
    out << "const char kStrings[] =\n" << strings << ";\n\nconst StarRecord kStars[] = {\n" << starRecords;
    out << "};\n\nconst VertexRecord kVertices[] = {\n";
    // Numbers the polylines across all constellations. The generated loop opens a new figure when
    // a vertex's number equals the count of figures so far, so the numbers must start at 0 and
    // have no gap, which takes at least one vertex in each line.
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
        // Corrected before it is quoted, as a correction is written in plain text and not as a C++
        // literal.
        const auto property = [&](const QString &name) {
            return Literal(corrections.Value("constellations.json", id, name, properties.value(name).toString()));
        };
        out << QString("    {%1, %2, %3, %4, %5, %6},\n")
                   .arg(Literal(id), property("name"))
                   .arg(properties.value("rank").toString().toInt())
                   .arg(Exact(at.at(0).toDouble()), Exact(at.at(1).toDouble()), property("gen"));
    }
    out << "};\n\nconst BoundaryRecord kBoundaries[] = {\n";
    // Numbers the outlines in the way `figure` numbers the polylines and under the same rule: the
    // generated loop needs a vertex from each number, so the removals must not empty an outline.
    int ring = 0;
    for (const QJsonValue &feature : Features(folder + "/constellations.bounds.json")) {
        const QJsonObject object = feature.toObject();
        for (const QJsonValue &outline : object.value("geometry").toObject().value("coordinates").toArray()) {
            for (const QJsonValue &vertex : outline.toArray()) {
                const QJsonArray pair = vertex.toArray();
                // A vertex left out makes its two neighbours adjacent; the ring keeps its number.
                if (corrections.Removes(pair.at(0).toDouble(), pair.at(1).toDouble()))
                    continue;
                out << QString("    {%1, %2, %3, %4},\n")
                           .arg(ring)
                           .arg(Literal(object.value("id").toString()), Exact(pair.at(0).toDouble()),
                                Exact(pair.at(1).toDouble()));
            }
            ++ring;
        }
    }
    out << "};\n\n";
    // Has to come before the Lookup template and its callers, which use the name tables and the
    // KeyOf overloads written here, and while the unnamed namespace is still open.
    WriteNames(folder, corrections, out);
    // lower_bound gives the first entry not less than the one sought, which for an unknown name is
    // a different entry or the end; hence the test of language and key before the name is
    // returned. BuiltInStarsUpTo reads kStars directly and so does not build the whole catalogue,
    // which BuiltInCatalogue does once, at its first call.
    out << "template <typename Table, typename Key>\n"
        << "std::string_view Lookup(const Table &table, std::string_view language, const Key &key)\n{\n"
        << "    const auto found = std::lower_bound(std::begin(table), std::end(table), std::pair(language, key),\n"
        << "        [](const auto &entry, const auto &sought) {\n"
        << "            return std::pair(std::string_view(entry.language), KeyOf(entry)) < sought; });\n"
        << "    return found != std::end(table) && std::string_view(found->language) == language && KeyOf(*found) == "
           "key\n"
        << "               ? std::string_view(found->name) : std::string_view();\n}\n\n"
        << "} // namespace\n\n"
        << "std::string_view ConstellationNameIn(std::string_view language, std::string_view id)\n{\n"
        << "    return Lookup(kConstellationNames, language, id);\n}\n\n"
        << "std::string_view StarNameIn(std::string_view language, int hip)\n{\n"
        << "    return Lookup(kStarNames, language, hip);\n}\n\n"
        << "std::string_view BodyNameIn(std::string_view language, Body body)\n{\n"
        << "    return Lookup(kBodyNames, language, BodyName(body));\n}\n\n"
        << "namespace {\n\n"
        << "Star StarOf(const StarRecord &r)\n{\n"
        << "    return {r.hip, FromLongitudeLatitude(r.longitude, r.latitude).rightAscension, r.latitude, "
           "r.magnitude,\n"
        << "            kStrings + r.name, kStrings + r.bayer, kStrings + r.flamsteed, kStrings + r.constellation};\n"
        << "}\n\n} // namespace\n\n"
        << "std::vector<Star> BuiltInStarsUpTo(double faintest)\n{\n"
        << "    std::vector<Star> stars;\n"
        << "    for (const StarRecord &r : kStars)\n"
        << "        if (r.magnitude <= faintest)\n"
        << "            stars.push_back(StarOf(r));\n"
        << "    return stars;\n}\n\n"
        << "const Catalogue &BuiltInCatalogue()\n{\n"
        << "    static const Catalogue catalogue = [] {\n"
        << "        Catalogue c;\n"
        << "        c.stars.reserve(std::size(kStars));\n"
        << "        for (const StarRecord &r : kStars)\n"
        << "            c.stars.push_back(StarOf(r));\n"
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
    // A feature list can be present and empty, which Features lets pass; a catalogue without
    // stars, figures or boundaries must not reach the program.
    if (stars == 0 || figure == 0 || ring == 0)
        throw std::runtime_error("The catalogue in " + folder.toStdString() + " is empty");
    // Stays last: the corrections to names in other languages are first asked for in WriteNames,
    // and would count as unused any earlier.
    corrections.CheckAllUsed();
}

// The right ascension in hours of the files' longitude, as
// FromLongitudeLatitude works it out.
double Hours(double longitude)
{
    // Turns degrees into hours at 15 to the hour and brings the negative half round: -90 gives -6
    // and so 18, while 180 gives 12. Doing it here lets the deep-sky tables be constants, where
    // the stars' longitudes are converted when the program runs.
    const double hours = longitude / 15;
    return hours < 0 ? hours + 24 : hours;
}

// Maps the files' short type codes to the enumerators written into the table, several codes to one
// kind. An unknown or missing code stops the build, with the object's id in the message, and does
// not pass as Other.
QString DeepSkyType(const QString &type, const QString &id)
{
    static const std::map<QString, QString> types = {
        {"oc", "OpenCluster"}, {"gc", "GlobularCluster"}, {"pn", "PlanetaryNebula"}, {"en", "Nebula"}, {"bn", "Nebula"},
        {"sfr", "Nebula"},     {"rn", "Nebula"},          {"snr", "Nebula"},         {"s", "Galaxy"},  {"sd", "Galaxy"},
        {"e", "Galaxy"},       {"i", "Galaxy"},           {"pos", "Other"}};
    const auto found = types.find(type);
    if (found == types.end())
        throw std::runtime_error(QString("%1 has the unknown type \"%2\"").arg(id, type).toStdString());
    return "DeepSkyType::" + found->second;
}

// "190x60" arcminutes as "190, 60", "17" as "17, 17", none as "0, 0".
QString Size(const QString &dimension, const QString &id)
{
    if (dimension.isEmpty())
        return "0, 0";
    const QStringList axes = dimension.split('x');
    bool major = false, minor = false;
    // With a single number the first and last axis are the same element, so "17" gives both. "5x"
    // fails because its second half is empty, and "1x2x3" because it has three parts. Zero is
    // refused as a size, which keeps "0, 0" free to mean that none is given.
    const double a = axes.at(0).toDouble(&major), b = axes.at(axes.size() - 1).toDouble(&minor);
    if (axes.size() > 2 || !major || !minor || a <= 0 || b <= 0)
        throw std::runtime_error(QString("%1 has the unreadable size \"%2\"").arg(id, dimension).toStdString());
    return Exact(a) + ", " + Exact(b);
}

// A magnitude that is missing or not a JSON number becomes NaN, since 0 is a real brightness. NaN
// compares false with everything, so a reader of the table has to reckon with it in any test
// against a limit.
QString Magnitude(const QJsonValue &magnitude)
{
    return magnitude.isDouble() ? Exact(magnitude.toDouble()) : "std::numeric_limits<double>::quiet_NaN()";
}

// The Messier objects from messier.json, then the bright objects of
// dsos.bright.json that it does not hold; every one a constant record.
void WriteDeepSky(const QString &folder, QTextStream &out)
{
    out << "// Made by catalogue2cpp --deep-sky from the files in sky/data when the program is built.\n"
        << "#include \"DeepSky.h\"\n\n#include <limits>\n\nnamespace sky {\n\nnamespace {\n\n"
        << "constexpr DeepSkyObject kObjects[] = {\n";
    const QJsonObject names = Document(folder + "/dsonames.json").object();
    const auto englishName = [&](const QString &key) { return names.value(key).toObject().value("name").toString(); };
    // The names in the program's other languages, of the objects named from the list of names.
    QStringList otherNames;
    // Collects the translations of one object, tied to it by its index in kObjects, to be written
    // once that table is closed. The codes go out as the list of names has them, so Chinese is
    // "zh" here, whereas the catalogue's name tables use "zh_CN".
    const auto nameInLanguages = [&](int object, const QString &key) {
        const QJsonObject entry = names.value(key).toObject();
        for (const char *language : {"de", "fr", "es", "ru", "ja", "zh"})
            if (const QString name = entry.value(language).toString().trimmed(); !name.isEmpty())
                otherNames << QString("    {%1, \"%2\", %3},\n").arg(object).arg(language, Literal(name));
    };
    // Both the count of records written and the index of the next one. It must go up once per
    // record and after nameInLanguages, or the translations would land on a neighbouring object.
    int objects = 0;
    for (const QJsonValue &feature : Features(folder + "/messier.json")) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        const QJsonArray at = object.value("geometry").toObject().value("coordinates").toArray();
        const QString id = object.value("id").toString(), ngc = properties.value("desig").toString();
        // The list of names calls some objects after a neighbour (M84 "Markarian's Chain"): its name only
        // where the Messier file names the object too, which it does more briefly ("Andromeda").
        QString name = properties.value("alt").toString();
        // Three outcomes: without a name in the Messier file the object stays unnamed; with one
        // that the list does not know, the short name is kept and gets no translations; with both,
        // the list's fuller name and its translations are taken.
        if (!name.isEmpty() && !englishName(ngc).isEmpty()) {
            name = englishName(ngc);
            nameInLanguages(objects, ngc);
        }
        out << QString("    {%1, %2, %3, %4, %5, %6, %7, %8},\n")
                   .arg(Literal(id), Literal(ngc.isEmpty() ? id : id + ", " + ngc), Literal(name),
                        DeepSkyType(properties.value("type").toString(), id), Exact(Hours(at.at(0).toDouble())),
                        Exact(at.at(1).toDouble()), Magnitude(properties.value("mag")),
                        Size(properties.value("dim").toString(), id));
        ++objects;
    }
    // Messier's catalogue has 110 objects, so another number means a damaged or different file.
    // The objects of the second file then start at index 110.
    if (objects != 110)
        throw std::runtime_error("messier.json holds " + std::to_string(objects) + " objects, not 110");
    for (const QJsonValue &feature : Features(folder + "/dsos.bright.json")) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        const QJsonArray at = object.value("geometry").toObject().value("coordinates").toArray();
        const QString id = object.value("id").toString(), label = properties.value("desig").toString();
        // Messier's objects come from its own file (this one has M4 at M42's right ascension); a bare
        // position (the galactic centre) is no object.
        if (label.contains(QRegularExpression("^M ?\\d+$")) || properties.value("type").toString() == "pos")
            continue;
        // The designation is shown first and the id after it, unless they are the same, when it is
        // written once. Names are looked up by id here, and with no need for a second source as
        // there is above.
        out << QString("    {%1, %2, %3, %4, %5, %6, %7, %8},\n")
                   .arg(Literal(label), Literal(label == id ? id : label + ", " + id), Literal(englishName(id)),
                        DeepSkyType(properties.value("type").toString(), id), Exact(Hours(at.at(0).toDouble())),
                        Exact(at.at(1).toDouble()), Magnitude(properties.value("mag")),
                        Size(properties.value("dim").toString(), id));
        if (!englishName(id).isEmpty())
            nameInLanguages(objects, id);
        ++objects;
    }
    out << "};\n\nconstexpr DeepSkyName kNames[] = {\n"
        << otherNames.join("") << "};\n\nconstexpr SkyPosition kMilkyWayVertices[] = {\n";
    // Outlines are gathered on the side while their vertices go straight to the output, as the two
    // tables cannot be written at once and the outlines point into the vertices.
    QStringList outlines;
    int vertices = 0;
    for (const QJsonValue &feature : Features(folder + "/mw.json")) {
        const QString id = feature.toObject().value("id").toString();
        const int level = id.mid(2).toInt();
        // The level is the number after "ol": "ol3" gives 3. toInt() gives 0 for anything that is
        // not a number, so a bare "ol" is refused by the same range test.
        if (!id.startsWith("ol") || level < 1 || level > 5)
            throw std::runtime_error("mw.json has the unknown level \"" + id.toStdString() + "\"");
        for (const QJsonValue &polygon : feature.toObject().value("geometry").toObject().value("coordinates").toArray())
            for (const QJsonValue &ring : polygon.toArray()) {
                const QJsonArray points = ring.toArray();
                // Records where the ring starts in the common vertex table and how long it is:
                // after a first ring of 400 points the second starts at 400. The loop below must
                // therefore write exactly one vertex for each point; skipping any would shift the
                // outlines that follow. Each ring of a polygon becomes an outline of its own.
                outlines
                    << QString("    {%1, {kMilkyWayVertices + %2, %3}},\n").arg(level).arg(vertices).arg(points.size());
                for (const QJsonValue &point : points) {
                    const QJsonArray pair = point.toArray();
                    out << QString("    {%1, %2},\n")
                               .arg(Exact(Hours(pair.at(0).toDouble())), Exact(pair.at(1).toDouble()));
                    ++vertices;
                }
            }
    }
    if (vertices == 0)
        throw std::runtime_error("mw.json holds no outline");
    // Written after the vertices because its entries hold addresses in that table. The spans
    // returned by the functions refer to constant tables, so they stay valid for as long as the
    // program runs.
    out << "};\n\nconstexpr MilkyWayOutline kOutlines[] = {\n"
        << outlines.join("") << "};\n\n} // namespace\n\n"
        << "std::span<const DeepSkyObject> DeepSkyObjects()\n{\n    return kObjects;\n}\n\n"
        << "std::span<const DeepSkyName> DeepSkyNames()\n{\n    return kNames;\n}\n\n"
        << "std::span<const MilkyWayOutline> MilkyWay()\n{\n    return kOutlines;\n}\n\n} // namespace sky\n";
}

} // namespace

// Exits with 0 when the source is written, 1 when anything throws and 2 on a wrong number of
// arguments, so that a build can tell failure from success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool deepSky = argc == 4 && std::string(argv[1]) == "--deep-sky";
    if (argc != 3 && !deepSky) {
        std::fprintf(stderr, "usage: catalogue2cpp [--deep-sky] DATA_DIR OUT.cpp\n");
        return 2;
    }
    try {
        // The output is the last argument in both forms, and with --deep-sky the data folder is
        // the one before it: of four arguments, argv[2] and argv[3].
        const char *target = argv[argc - 1];
        QFile file(QString::fromLocal8Bit(target));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(std::string("Cannot write ") + target);
        // Declared after `file` so that it is destroyed first: its remaining text is flushed while
        // the file is still open. This also happens when a writer throws, so a failed run can
        // leave part of the source behind and the exit code is what tells.
        QTextStream out(&file);
        if (deepSky)
            WriteDeepSky(QString::fromLocal8Bit(argv[argc - 2]), out);
        else
            Write(QString::fromLocal8Bit(argv[1]), out);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "catalogue2cpp: %s\n", error.what());
        return 1;
    }
    return 0;
}
