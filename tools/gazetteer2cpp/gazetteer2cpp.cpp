// Turns the gazetteer (sky/data/cities.tsv and divisions.tsv) into a C++
// source that holds it as constant tables, its names folded for the search at
// build time: gazetteer2cpp CITIES.tsv DIVISIONS.tsv OUT.cpp (with --countries
// COUNTRIES.tsv OUT.cpp, the countries' names in other languages). The tables hold no pointers (offsets
// into one block of text), so the program's start relocates nothing for
// them and their pages are read only when a search reads them.
#include "GazetteerTable.h"
#include "NameFolding.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using sky::gazetteer::kNoDivision;

// Degrees in units of 1e-5, the table's precision.
long Units(const QByteArray &field, double limit, int line)
{
    // Text that isn't a number clears `ok`, so an empty field stops the run just as a value beyond
    // `limit` does.
    bool ok = false;
    const double degrees = field.toDouble(&ok);
    if (!ok || std::fabs(degrees) > limit)
        throw std::runtime_error("cities.tsv line " + std::to_string(line) + ": bad coordinate " + field.toStdString());
    // Rounded, not truncated: the product can land just under the whole number, and truncating
    // would lose a unit. 48.85341 gives 4885341; 180 degrees gives 18000000, which fits in 32
    // bits.
    return std::lround(degrees * 1e5);
}

// The bytes as a C++ string literal's text.
void AppendLiteral(std::string &out, const QByteArray &bytes)
{
    // Printable ASCII passes through, except the quote and backslash, which would end or alter the
    // literal, and `?`, which could form a trigraph. UTF-8 letters go out byte by byte: é becomes
    // \303\251, and a zero byte \000.
    for (const char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            // Three digits even for small values: an octal escape takes at most three, so a digit
            // following in the text can't be read as part of it. Backslash, digits and terminator
            // need five bytes.
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", u);
            out += octal;
        }
    }
}

// The countries' names in the program's other languages (countries.tsv:
// language, ISO code, name; sorted) as a table for a binary search.
int WriteCountryNames(const char *input, const char *target)
{
    QFile file(QString::fromLocal8Bit(input));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read ") + input);
    // Read whole first: the records hold their names, as long as the
    // longest, so that the table holds no pointer for the loader to fix up.
    std::vector<QList<QByteArray>> rows;
    // Language and code of the line before, joined by a tab; empty before the first line, so it
    // sorts below any first key.
    QByteArray previous;
    qsizetype longest = 0;
    int line = 0;
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine();
        ++line;
        // Only the newline is cut, so a last line without one reads the same. A blank line splits
        // into one field and is refused below.
        const QList<QByteArray> fields = raw.chopped(raw.endsWith('\n') ? 1 : 0).split('\t');
        // The sizes leave room for the terminators in `language[8]` and `code[3]` of the generated
        // struct. Keys must rise strictly, which refuses duplicates and keeps the order the
        // generated binary search depends on. The tab sorts below letters and the hyphen, so "pt"
        // comes before "pt-BR", as it does when the search compares pairs.
        if (fields.size() != 3 || fields[0].isEmpty() || fields[0].size() >= 8 || fields[1].size() != 2 ||
            fields[2].isEmpty() || fields[0] + '\t' + fields[1] <= previous)
            throw std::runtime_error("countries.tsv line " + std::to_string(line) +
                                     " is not a country's name, after the one before it");
        previous = fields[0] + '\t' + fields[1];
        // Counted in bytes of UTF-8, not characters, since it sizes a char array; the terminator
        // is added when the struct is written.
        longest = std::max(longest, fields[2].size());
        rows.push_back(fields);
    }
    // A truncated or empty input would otherwise yield a table that compiles but finds little.
    if (line < 100)
        throw std::runtime_error("countries.tsv holds too few names");
    std::string out = "// Made by gazetteer2cpp --countries from sky/data/countries.tsv when the program is built.\n"
                      "#include \"CountryNames.h\"\n\n#include <algorithm>\n#include <iterator>\n#include <utility>\n\n"
                      "namespace sky {\n\nnamespace {\n\nstruct CountryName {\n    char language[8], code[3], name[" +
                      std::to_string(longest + 1) + "];\n};\n\nconstexpr CountryName kCountryNames[] = {\n";
    for (const QList<QByteArray> &fields : rows) {
        out += "    {\"";
        AppendLiteral(out, fields[0]);
        out += "\", \"";
        AppendLiteral(out, fields[1]);
        out += "\", \"";
        AppendLiteral(out, fields[2]);
        out += "\"},\n";
    }
    // The lookup goes out as source after the table. lower_bound stops at the first entry not
    // below the pair sought, which may be a different one or the end, so both parts are compared
    // again; a miss returns an empty view.
    out +=
        "};\n\n} // namespace\n\n"
        "std::string_view CountryNameIn(std::string_view language, std::string_view code)\n{\n"
        "    const auto found = std::lower_bound(std::begin(kCountryNames), std::end(kCountryNames),\n"
        "        std::pair(language, code), [](const CountryName &entry, const auto &sought) {\n"
        "            return std::pair(std::string_view(entry.language), std::string_view(entry.code)) < sought; });\n"
        "    return found != std::end(kCountryNames) && std::string_view(found->language) == language &&\n"
        "                   std::string_view(found->code) == code\n"
        "               ? std::string_view(found->name) : std::string_view();\n}\n\n} // namespace sky\n";
    // Opened only once the whole text is built, so bad input leaves an earlier output untouched. A
    // short write counts as failure.
    QFile output(QString::fromLocal8Bit(target));
    if (!output.open(QIODevice::WriteOnly) || output.write(out.data(), qint64(out.size())) != qint64(out.size()))
        throw std::runtime_error(std::string("cannot write ") + target);
    return 0;
}

} // namespace

// Returns 0 on success, 1 when reading, checking or writing fails, and 2 for a wrong number of
// arguments.
int main(int argc, char **argv)
{
    // Both forms take three arguments, so the flag has to be tested before the first one is taken
    // for a file name.
    if (argc == 4 && std::string(argv[1]) == "--countries") {
        try {
            return WriteCountryNames(argv[2], argv[3]);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "gazetteer2cpp: %s\n", error.what());
            return 1;
        }
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: gazetteer2cpp CITIES.tsv DIVISIONS.tsv OUT.cpp | --countries COUNTRIES.tsv OUT.cpp\n");
        return 2;
    }
    try {
        QFile input(QString::fromLocal8Bit(argv[1]));
        if (!input.open(QIODevice::ReadOnly))
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        // One block for display names and division strings, each ended by a zero byte and found by
        // its byte offset. It only grows, so offsets already handed out stay valid.
        std::string text;
        // The divisions: name, its key, its ISO code in lower case.
        QFile divisionInput(QString::fromLocal8Bit(argv[2]));
        if (!divisionInput.open(QIODevice::ReadOnly))
            throw std::runtime_error(std::string("cannot read ") + argv[2]);
        // Has to be complete before the places are read, because each place looks up its division
        // as its row is made.
        QMap<QByteArray, int> divisionIndex; // "US.ME"
        int divisionCount = 0;
        std::string divisions;
        while (!divisionInput.atEnd()) {
            const QByteArray raw = divisionInput.readLine();
            const QList<QByteArray> fields = raw.chopped(raw.endsWith('\n') ? 1 : 0).split('\t');
            if (fields.size() != 4 || fields[0].size() != 2 || fields[1].isEmpty() || fields[2].isEmpty())
                throw std::runtime_error("divisions.tsv line " + std::to_string(divisionCount + 1) +
                                         " is not a division");
            // One offset serves three strings in a row: name, key, code. With "Maine" at offset 0,
            // its key starts at 6. An empty code still gets its zero byte.
            const long offset = long(text.size());
            text += fields[2].toStdString() + '\0' + FoldedName(QString::fromUtf8(fields[2])).toUtf8().toStdString() +
                    '\0' + fields[3].toLower().toStdString() + '\0';
            divisions += "    {" + std::to_string(offset) + ", {'" + fields[0].left(1).toStdString() + "', '" +
                         fields[0].mid(1, 1).toStdString() + "'}},\n";
            // A code listed twice names its first division.
            if (!divisionIndex.contains(fields[0] + '.' + fields[1]))
                divisionIndex.insert(fields[0] + '.' + fields[1], divisionCount);
            // Counts repeated codes too, since each line writes a table entry; the number stored
            // in the index is thus the entry's position in kDivisions.
            ++divisionCount;
        }
        // Time zone names, each once, in sorted order. The value 0 is a placeholder until every
        // place has been read and the numbering is known.
        QMap<QByteArray, int> zones;
        // A place waiting to be written: `text` is an offset into the block, coordinates are in
        // units of 1e-5 degrees, and the zone stays a name until the zones are numbered. A zero
        // `seat` means none.
        struct Row {
            long text, latitude, longitude, population;
            QByteArray zone, country;
            char seat;
            int division;
        };
        std::vector<Row> rows;
        // The keys are gathered in separate heaps because one line can supply all three kinds,
        // while the table wants them grouped by kind.
        std::string alternates, recordKeys, alternateKeys;
        std::vector<std::pair<std::size_t, std::string>> asciiKeys;
        // Each key added pushes the start of the next one, so the list runs one ahead of the keys
        // until the extra entry is dropped. A first key of five bytes gives 0, 6.
        std::vector<std::size_t> keyStarts{0};
        int line = 0;
        long lastPopulation = -1;
        while (!input.atEnd()) {
            const QByteArray raw = input.readLine();
            ++line;
            const QList<QByteArray> fields = raw.chopped(raw.endsWith('\n') ? 1 : 0).split('\t');
            // The cast matters: isupper is undefined for negative values, which bytes above 127
            // are where char is signed.
            const auto isCountry = [](const QByteArray &code) {
                return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                       std::isupper(static_cast<unsigned char>(code[1]));
            };
            // The zone is refused quotes and backslashes because it is written into its literal as
            // it stands, without AppendLiteral.
            if (fields.size() != 10 || fields[0].isEmpty() || !isCountry(fields[4]) || fields[6].isEmpty() ||
                fields[6].contains('"') || fields[6].contains('\\'))
                throw std::runtime_error("cities.tsv line " + std::to_string(line) + " is not a place");
            bool ok = false;
            const long population = fields[5].toLong(&ok);
            // Equal populations may follow each other. Record order is therefore population order,
            // and a lower index never means a smaller place.
            if (!ok || population < 0 || (lastPopulation >= 0 && population > lastPopulation))
                throw std::runtime_error("cities.tsv line " + std::to_string(line) +
                                         ": populations must be whole numbers, the largest first");
            lastPopulation = population;
            const QByteArray &name = fields[0];
            const QByteArray key = FoldedName(QString::fromUtf8(name)).toUtf8();
            QByteArray asciiKey =
                fields[1].isEmpty() ? QByteArray() : FoldedName(QString::fromUtf8(fields[1])).toUtf8();
            // An ASCII name that folds to the same key would only make a search meet the place
            // twice.
            if (asciiKey == key)
                asciiKey.clear();
            const long offset = long(text.size());
            text += name.toStdString() + '\0';
            recordKeys += key.toStdString() + '\0';
            // Pushed for each place, even if its key folds to nothing, so key number i belongs to
            // record i.
            keyStarts.push_back(keyStarts.back() + key.size() + 1);
            // The row isn't added yet, so the current size is the index it will get.
            if (!asciiKey.isEmpty())
                asciiKeys.push_back({rows.size(), asciiKey.toStdString()});
            zones.insert(fields[6], 0);
            if (fields[7].size() > 1 || (fields[7].size() == 1 && !QByteArray("CAS").contains(fields[7][0])))
                throw std::runtime_error("cities.tsv line " + std::to_string(line) + ": bad seat " +
                                         fields[7].toStdString());
            // The division is sought in the form "US.ME"; an unknown or empty code gives
            // kNoDivision and isn't an error.
            rows.push_back({offset, Units(fields[2], 90, line), Units(fields[3], 180, line), population, fields[6],
                            fields[4], fields[7].isEmpty() ? '\0' : fields[7][0],
                            divisionIndex.value(fields[4] + '.' + fields[8], kNoDivision)});
            // Other names: each with its key, for the place just read.
            QSet<QByteArray> keys{key, asciiKey};
            // An empty field splits into one empty name, skipped here. Names folding to a key the
            // place already has are dropped as well, so each place holds a key once.
            for (const QByteArray &other : fields[9].split(',')) {
                const QByteArray otherKey = FoldedName(QString::fromUtf8(other)).toUtf8();
                if (other.isEmpty() || otherKey.isEmpty() || keys.contains(otherKey))
                    continue;
                keys.insert(otherKey);
                // Now the row is in, so its index is the size less one. The entry and its key are
                // added together, keeping the nth alternate matched to the nth alternate key.
                alternates += "    {" + std::to_string(rows.size() - 1) + ", " + std::to_string(text.size()) + "},\n";
                text += other.toStdString() + '\0';
                alternateKeys += otherKey.toStdString() + '\0';
            }
        }
        // The keys: the places' own, then their ASCII names', then the other
        // names', each ended by a zero.
        std::string keyText = recordKeys, asciiOwners;
        // A key's number tells its owner. With 3 places, 1 ASCII key and 2 other names, keys 0 to
        // 2 are the places' own, key 3 goes through kAsciiOwners[0], and key 5 through
        // kAlternates[1].
        for (const auto &[record, key] : asciiKeys) {
            keyText += key + '\0';
            keyStarts.push_back(keyStarts.back() + key.size() + 1);
            asciiOwners += "    " + std::to_string(record) + ",\n";
        }
        // Steps from one zero byte to the next. For "ab" and "cde" with the last start at 10, it
        // pushes 13 and 17; 17 is where the text ends.
        for (std::size_t at = 0; at < alternateKeys.size(); at = alternateKeys.find('\0', at) + 1)
            keyStarts.push_back(keyStarts.back() + (alternateKeys.find('\0', at) - at) + 1);
        keyText += alternateKeys;
        keyStarts.pop_back(); // the end of the last key
        // Numbered in the map's sorted order, the same order in which kZones is written below, so
        // the numbers in the records fit that array.
        int index = 0;
        for (auto zone = zones.begin(); zone != zones.end(); ++zone)
            zone.value() = index++;

        std::string out = "// Made by gazetteer2cpp from sky/data/cities.tsv when the program is built.\n"
                          "#include \"GazetteerTable.h\"\n\nnamespace sky::gazetteer {\n\n";
        out += "const char kText[] =\n";
        // Neighbouring literals join into one array. The cut is made before escaping, so no escape
        // is split; a UTF-8 letter may be, harmlessly, as its bytes meet again.
        for (std::size_t at = 0; at < text.size(); at += 96) {
            out += "    \"";
            AppendLiteral(out, QByteArray::fromStdString(text.substr(at, 96)));
            out += "\"\n";
        }
        out += "    ;\n\nconst char kKeys[] =\n";
        for (std::size_t at = 0; at < keyText.size(); at += 96) {
            out += "    \"";
            AppendLiteral(out, QByteArray::fromStdString(keyText.substr(at, 96)));
            out += "\"\n";
        }
        out += "    ;\n\nconst std::uint32_t kKeyStarts[] = {\n";
        for (const std::size_t start : keyStarts)
            out += "    " + std::to_string(start) + ",\n";
        out += "};\n\nconst std::uint32_t kAsciiOwners[] = {\n" + asciiOwners + "};\n\n";
        out += "const char *const kZones[] = {\n";
        for (auto zone = zones.begin(); zone != zones.end(); ++zone)
            out += "    \"" + zone.key().toStdString() + "\",\n";
        out += "};\n\nconst Record kRecords[] = {\n";
        // The values are positional, so their order has to follow Record's members. The seat is
        // written as a quoted character, or as a plain 0 when there is none.
        for (const Row &row : rows)
            out += "    {" + std::to_string(row.text) + ", " + std::to_string(row.latitude) + ", " +
                   std::to_string(row.longitude) + ", " + std::to_string(row.population) + ", " +
                   std::to_string(zones.value(row.zone)) + ", " + std::to_string(row.division) + ", {'" +
                   row.country.left(1).toStdString() + "', '" + row.country.mid(1, 1).toStdString() + "'}, " +
                   (row.seat ? std::string("'") + row.seat + "'" : std::string("0")) + "},\n";
        // Alternates were kept only as source text, one line each, so counting newlines counts
        // them. kKeysSize leaves out the extra zero the compiler adds after the last literal.
        out += "};\n\nconst Alternate kAlternates[] = {\n" + alternates + "};\n\nconst Division kDivisions[] = {\n" +
               divisions + "};\n\nconst std::size_t kRecordCount = " + std::to_string(rows.size()) +
               ";\nconst std::size_t kZoneCount = " + std::to_string(zones.size()) +
               ";\nconst std::size_t kAlternateCount = " +
               std::to_string(std::count(alternates.begin(), alternates.end(), '\n')) +
               ";\nconst std::size_t kDivisionCount = " + std::to_string(divisionCount) +
               ";\nconst std::size_t kKeyCount = " + std::to_string(keyStarts.size()) +
               ";\nconst std::size_t kKeysSize = " + std::to_string(keyText.size()) +
               ";\nconst std::size_t kAsciiCount = " + std::to_string(asciiKeys.size()) +
               ";\n\n} // namespace sky::gazetteer\n";

        QFile output(QString::fromLocal8Bit(argv[3]));
        if (!output.open(QIODevice::WriteOnly) || output.write(out.data(), qint64(out.size())) != qint64(out.size()))
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "gazetteer2cpp: %s\n", error.what());
        return 1;
    }
    return 0;
}
