// Turns the gazetteer (sky/data/cities.tsv) into a C++ source that holds it
// as constant tables, its names folded for the search at build time:
// gazetteer2cpp CITIES.tsv OUT.cpp. The tables hold no pointers (offsets
// into one block of text), so the program's start relocates nothing for
// them and their pages are read only when a search reads them.
#include "NameFolding.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// The name in ASCII lower case, as the search reads a name with no key.
QByteArray AsciiLower(const QByteArray &name)
{
    // main() leaves a key out exactly when it equals this result, so a change here changes which
    // names are stored without one.
    return name.toLower();
}

// Degrees in units of 1e-5, the table's precision.
long Units(const QByteArray &field, double limit, int line)
{
    bool ok = false;
    const double degrees = field.toDouble(&ok);
    if (!ok || std::fabs(degrees) > limit)
        throw std::runtime_error("cities.tsv line " + std::to_string(line) + ": bad coordinate " + field.toStdString());
    // Rounds rather than truncates, because a decimal fraction times 1e5 can fall just below the
    // whole number meant; 47.37 becomes 4737000.
    return std::lround(degrees * 1e5);
}

// The bytes as a C++ string literal's text.
void AppendLiteral(std::string &out, const QByteArray &bytes)
{
    for (const char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Quote and backslash would break the literal, and a question mark could start a trigraph,
        // so these are escaped along with control and non-ASCII bytes.
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char octal[8];
            // Always three digits, the most an octal escape takes, so a digit that follows stays a
            // character of its own: a zero byte before "1" is written \0001.
            std::snprintf(octal, sizeof octal, "\\%03o", u);
            out += octal;
        }
    }
}

} // namespace

// Works in three passes: read and check each row while gathering the text block, number the zones
// once all are known, then build the whole source in memory. The output is opened last, so a bad
// row leaves an existing output file as it was.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gazetteer2cpp CITIES.tsv OUT.cpp\n");
        return 2;
    }
    try {
        QFile input(QString::fromLocal8Bit(argv[1]));
        if (!input.open(QIODevice::ReadOnly))
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        // Sorted by key and free of duplicates; the values stay 0 until the numbering after the
        // read loop.
        QMap<QByteArray, int> zones;
        struct Row {
            long text, latitude, longitude, population;
            QByteArray zone, country;
        };
        // Rows wait here with their zone's name, since its index is not known until the last line
        // has been read.
        std::vector<Row> rows;
        std::string text, records;
        int line = 0;
        // -1 stands for no row read yet, so the first population has nothing to be compared with.
        long lastPopulation = -1;
        while (!input.atEnd()) {
            const QByteArray raw = input.readLine();
            ++line;
            const QList<QByteArray> fields = raw.chopped(raw.endsWith('\n') ? 1 : 0).split('\t');
            const auto isCountry = [](const QByteArray &code) {
                return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                       std::isupper(static_cast<unsigned char>(code[1]));
            };
            // The fields are name, ASCII name, latitude, longitude, country, population and time
            // zone. Zone names go into the output without AppendLiteral(), hence the ban on quotes
            // and backslashes; the country's two letters become character literals.
            if (fields.size() != 7 || fields[0].isEmpty() || !isCountry(fields[4]) || fields[6].isEmpty() ||
                fields[6].contains('"') || fields[6].contains('\\'))
                throw std::runtime_error("cities.tsv line " + std::to_string(line) + " is not a place");
            bool ok = false;
            const long population = fields[5].toLong(&ok);
            // Equal neighbours pass; only a rise from one line to the next is refused.
            if (!ok || population < 0 || (lastPopulation >= 0 && population > lastPopulation))
                throw std::runtime_error("cities.tsv line " + std::to_string(line) +
                                         ": populations must be whole numbers, the largest first");
            lastPopulation = population;
            const QByteArray &name = fields[0];
            const QByteArray key = FoldedName(QString::fromUtf8(name)).toUtf8();
            QByteArray asciiKey =
                fields[1].isEmpty() ? QByteArray() : FoldedName(QString::fromUtf8(fields[1])).toUtf8();
            // An ASCII name that folds to the same key adds nothing to search by, so its slot is
            // left empty.
            if (asciiKey == key)
                asciiKey.clear();
            // Taken before the append, so it points at the name's first byte. Each row adds three
            // zero-terminated strings, empty ones included: a first row "Bern" with key "bern" and
            // no ASCII name takes 4 + 3 = 7 bytes, and the next row starts at 7.
            const long offset = long(text.size());
            // name, key (empty: the name in ASCII lower case), ASCII name's key
            text += name.toStdString() + '\0' + (key == AsciiLower(name) ? std::string() : key.toStdString()) + '\0' +
                    asciiKey.toStdString() + '\0';
            zones.insert(fields[6], 0);
            rows.push_back(
                {offset, Units(fields[2], 90, line), Units(fields[3], 180, line), population, fields[6], fields[4]});
        }
        int index = 0;
        // Numbers follow the map's key order, the same order in which kZones is written below, so
        // a record's index finds its zone.
        for (auto zone = zones.begin(); zone != zones.end(); ++zone)
            zone.value() = index++;

        std::string out = "// Made by gazetteer2cpp from sky/data/cities.tsv when the program is built.\n"
                          "#include \"GazetteerTable.h\"\n\nnamespace sky::gazetteer {\n\n";
        out += "const char kText[] =\n";
        // Adjacent literals join into one array, so the cuts do not shift any offset: 200 bytes
        // become pieces of 96, 96 and 8. A cut inside a UTF-8 sequence does no harm, as its bytes
        // are escaped one by one.
        for (std::size_t at = 0; at < text.size(); at += 96) {
            out += "    \"";
            AppendLiteral(out, QByteArray::fromStdString(text.substr(at, 96)));
            out += "\"\n";
        }
        out += "    ;\n\nconst char *const kZones[] = {\n";
        for (auto zone = zones.begin(); zone != zones.end(); ++zone)
            out += "    \"" + zone.key().toStdString() + "\",\n";
        out += "};\n\nconst Record kRecords[] = {\n";
        // Keeps the input's order, so the records run from the largest population down.
        for (const Row &row : rows)
            out += "    {" + std::to_string(row.text) + ", " + std::to_string(row.latitude) + ", " +
                   std::to_string(row.longitude) + ", " + std::to_string(row.population) + ", " +
                   std::to_string(zones.value(row.zone)) + ", {'" + row.country.left(1).toStdString() + "', '" +
                   row.country.mid(1, 1).toStdString() + "'}},\n";
        out += "};\n\nconst std::size_t kRecordCount = " + std::to_string(rows.size()) +
               ";\nconst std::size_t kZoneCount = " + std::to_string(zones.size()) +
               ";\n\n} // namespace sky::gazetteer\n";

        QFile output(QString::fromLocal8Bit(argv[2]));
        // A short write counts as a failure too, and ends in exit code 1.
        if (!output.open(QIODevice::WriteOnly) || output.write(out.data(), qint64(out.size())) != qint64(out.size()))
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "gazetteer2cpp: %s\n", error.what());
        return 1;
    }
    return 0;
}
