#include "ZoneNames.h"

#include "CivilTime.h"
#include "Gazetteer.h"
#include "NameFolding.h"
#include "PlaceSettings.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The first `count` words of `line` as spaces and tabs part them (fewer
// when it has fewer), read in place.
template <std::size_t count> std::size_t FirstWords(std::string_view line, std::array<std::string_view, count> &words)
{
    std::size_t found = 0;
    for (std::size_t at = 0; found < count && at < line.size();) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words[found++] = line.substr(at, end - at);
        at = end;
    }
    return found;
}

// The folder of the system's zone tables and database.
QString ZoneFolder()
{
    std::string folder = sky::ZoneTablePath();
    folder.erase(folder.find_last_of('/') + 1);
    return QString::fromStdString(folder);
}

// The system's time-zone database's own source (tzdata.zi): its zones and
// links, where the older names ("US/Eastern", "Asia/Calcutta") are links to
// the zones that replaced them. The file is mapped and only its zone and
// link lines are read: a start asks for the system zone and its city
// through it, and the rules that fill most of the file are not wanted here.
// Empty when the system has none.
struct TZoneSource {
    std::string_view text;
    bool mapped = false; // else a copy
};
const TZoneSource &ZoneSource()
{
    static QFile file;
    static QByteArray copy;
    static const TZoneSource source = [] {
        file.setFileName(ZoneFolder() + "tzdata.zi");
        if (!file.open(QIODevice::ReadOnly))
            return TZoneSource();
        if (const uchar *mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr)
            return TZoneSource{std::string_view(reinterpret_cast<const char *>(mapped), std::size_t(file.size())),
                               true};
        copy = file.readAll();
        return TZoneSource{std::string_view(copy.constData(), std::size_t(copy.size()))};
    }();
    return source;
}

// A zone line ("Z name ...") gives its name, a link line ("L target name")
// its older name and the name it stands for; other lines nothing.
struct TSourceEntry {
    std::string_view name, target;
};
std::optional<TSourceEntry> SourceEntry(std::string_view line)
{
    if (line.size() < 2 || (line[0] != 'Z' && line[0] != 'L') || (line[1] != ' ' && line[1] != '\t'))
        return std::nullopt;
    std::array<std::string_view, 3> words;
    const std::size_t count = FirstWords(line, words);
    if (count >= 2 && words[0] == "Z")
        return TSourceEntry{words[1], words[1]};
    if (count >= 3 && words[0] == "L")
        return TSourceEntry{words[2], words[1]};
    return std::nullopt;
}

// Every name of the source, for the names typed in another letter case.
const QSet<QByteArray> &SourceNames()
{
    static const QSet<QByteArray> names = [] {
        QSet<QByteArray> read;
        const TZoneSource &source = ZoneSource();
        const std::string_view text = source.text;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            if (const std::optional<TSourceEntry> entry = SourceEntry(text.substr(at, end - at)))
                read.insert(QByteArray(entry->name.data(), qsizetype(entry->name.size())));
            at = end + 1;
        }
        if (source.mapped)
            ForgetReadPages(text.data(), text.size());
        return read;
    }();
    return names;
}

// The source's entry for one name, found without reading the rest of it:
// only the lines that hold the name are read.
std::optional<TSourceEntry> SourceEntryOf(std::string_view name)
{
    const TZoneSource &source = ZoneSource();
    const std::optional<TSourceEntry> found =
        sky::ReadFirstLineHolding(source.text, name, " \t", [&](std::string_view line) {
            const std::optional<TSourceEntry> entry = SourceEntry(line);
            return entry && entry->name == name ? entry : std::nullopt;
        });
    // Asked a few times a session: the pages read through come back from
    // the file when next read.
    if (source.mapped)
        ForgetReadPages(source.text.data(), source.text.size());
    return found;
}

// The zones Qt lists, which may name some the source does not (or all of
// them, where the source is missing); asked for only then, as Qt reads a
// table of its own for them.
const QSet<QByteArray> &QtZoneNames()
{
    static const QSet<QByteArray> names = [] {
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        return QSet<QByteArray>(ids.begin(), ids.end());
    }();
    return names;
}

bool KnownZoneName(const QByteArray &name)
{
    return SourceEntryOf(std::string_view(name.constData(), std::size_t(name.size()))) || QtZoneNames().contains(name);
}

// A name as the database writes them: words of letters, digits, "_", "-"
// and "+" joined by "/"; so never a path that leaves the database's folder
// ("..", a leading "/") nor a POSIX rule ("EST5EDT,M3.2.0,M11.1.0").
bool IsProperName(const QString &text)
{
    // By hand rather than by a pattern: every start asks it of its zone.
    bool wordBegins = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '/') {
            if (wordBegins)
                return false;
            wordBegins = true;
            continue;
        }
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '+' ||
              u == '-'))
            return false;
        wordBegins = false;
    }
    return !wordBegins;
}

// "UTC+3", "GMT-05:00", "UTC+5:30", "utc-0530": east of Greenwich positive,
// as people mean them (the database's Etc/GMT-3 counts the other way). The
// offset in seconds, within the 14 hours Qt takes.
std::optional<int> FixedOffset(const QString &text)
{
    if (!text.startsWith(QLatin1String("UTC"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("GMT"), Qt::CaseInsensitive))
        return std::nullopt;
    static const QRegularExpression offset(
        QStringLiteral("^(?:UTC|GMT)\\s*([+\\x{2212}-])\\s*(?:(\\d{1,2})(?::(\\d{2}))?|(\\d{2})(\\d{2}))$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = offset.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Hours, hours and minutes after a colon, or four digits; never three,
    // which would read either way ("UTC+030").
    const bool fourDigits = match.hasCaptured(4);
    const int hours = match.captured(fourDigits ? 4 : 2).toInt(), minutes = match.captured(fourDigits ? 5 : 3).toInt();
    if (minutes >= 60 || hours * 60 + minutes > 14 * 60)
        return std::nullopt;
    return (match.captured(1) == "+" ? 1 : -1) * (hours * 3600 + minutes * 60);
}

std::string OffsetId(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? '-' : '+')
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'))
        .toStdString();
}

// The zone of a database name, when Qt can read it. "Factory" is in the
// database only to mark a machine whose zone was never set: no clocks
// anywhere read it ("-00").
QTimeZone DatabaseZone(const QByteArray &name)
{
    if (!KnownZoneName(name) || name == "Factory")
        return {};
    const QTimeZone zone(name);
    return zone.isValid() ? zone : QTimeZone();
}

TZoneName Taken(const QTimeZone &zone, const std::string &id, const QString &note = {})
{
    return {zone, id, note, {}};
}

// The zones of the system's zone.tab, one line a zone with the country it
// lies in, in the table's order ("most of Germany" before Busingen).
struct TZoneOfCountry {
    QByteArray country; // "DE"
    QByteArray zone;    // "Europe/Berlin"
};

// The lines of one of the zone folder's tables that are not comments, split
// at tabs.
QList<QList<QByteArray>> TableLines(const QString &name)
{
    QList<QList<QByteArray>> lines;
    QFile table(ZoneFolder() + name);
    if (table.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!table.atEnd()) {
            const QByteArray line = table.readLine().trimmed();
            if (!line.isEmpty() && !line.startsWith('#'))
                lines.append(line.split('\t'));
        }
    return lines;
}

const std::vector<TZoneOfCountry> &CountryZones()
{
    static const std::vector<TZoneOfCountry> zones = [] {
        std::vector<TZoneOfCountry> read;
        for (const QList<QByteArray> &words : TableLines(QStringLiteral("zone.tab")))
            if (words.size() >= 3)
                read.push_back({words[0], words[2]});
        return read;
    }();
    return zones;
}

// The countries of iso3166.tab by their folded names: "india", and both
// "britain (uk)" and "britain" for the table's "Britain (UK)".
const QHash<QString, QByteArray> &CountriesByName()
{
    static const QHash<QString, QByteArray> countries = [] {
        QHash<QString, QByteArray> read;
        for (const QList<QByteArray> &words : TableLines(QStringLiteral("iso3166.tab")))
            if (words.size() >= 2) {
                const QString name = QString::fromUtf8(words[1]);
                read.insert(FoldedName(name), words[0]);
                if (const qsizetype bracket = name.indexOf(QStringLiteral(" (")); bracket > 0)
                    read.insert(FoldedName(name.left(bracket)), words[0]);
            }
        return read;
    }();
    return countries;
}

// How many people of the gazetteer live on each zone's clocks: which of the
// zones that share a name or a country most people mean.
const QHash<QByteArray, double> &PeopleOfZones()
{
    static const QHash<QByteArray, double> people = [] {
        QHash<QByteArray, double> counted;
        for (std::size_t i = 0; i < sky::GazetteerSize(); ++i) {
            const sky::GazetteerCity city = sky::GazetteerEntry(i);
            counted[QByteArray(city.zone.data(), qsizetype(city.zone.size()))] += double(city.population);
        }
        return counted;
    }();
    return people;
}

// Zones, the most people's first.
void ByPeople(QList<QByteArray> &zones)
{
    std::stable_sort(zones.begin(), zones.end(), [](const QByteArray &a, const QByteArray &b) {
        return PeopleOfZones().value(a) > PeopleOfZones().value(b);
    });
}

int PresentYear()
{
    return QDateTime::currentDateTimeUtc().date().year();
}

// The offsets and changes of a zone's clocks this year and the next: two
// zones that keep the same clocks have the same.
QList<qint64> ClocksKept(const QTimeZone &zone)
{
    QList<qint64> kept;
    for (const int year : {PresentYear(), PresentYear() + 1})
        for (const TClockStretch &stretch : ClockStretches(zone, year))
            kept << stretch.start.toSecsSinceEpoch() << stretch.offsetSeconds;
    return kept;
}

// The zones whose clocks go by an abbreviation this year, by the
// abbreviation and its offset, as the zones' own rules name their stretches
// ("EST" at UTC-05:00: America/New_York, America/Toronto ...). Only names of
// letters: the database writes "+03" for a zone with none.
using TAbbreviations = QHash<QString, QHash<int, QList<QByteArray>>>;
const TAbbreviations &Abbreviations()
{
    static const TAbbreviations abbreviations = [] {
        TAbbreviations read;
        static const QRegularExpression letters(QStringLiteral("^[A-Z]{2,5}$"));
        for (const TZoneOfCountry &line : CountryZones()) {
            const QTimeZone zone(line.zone);
            if (!zone.isValid())
                continue;
            for (const TClockStretch &stretch : ClockStretches(zone, PresentYear())) {
                const QString name = zone.abbreviation(stretch.start.addSecs(1));
                QList<QByteArray> &zones = read[name][stretch.offsetSeconds];
                if (letters.match(name).hasMatch() && !zones.contains(line.zone))
                    zones.append(line.zone);
            }
        }
        for (auto &offsets : read)
            for (QList<QByteArray> &zones : offsets)
                ByPeople(zones);
        return read;
    }();
    return abbreviations;
}

// "keeps summer time (EST, UTC-05:00, and EDT, UTC-04:00)", or "keeps no
// summer time (JST, UTC+09:00)": the zone's stretches this year.
QString ClocksOfYear(const QTimeZone &zone)
{
    QStringList stretches;
    QSet<int> offsets;
    for (const TClockStretch &stretch : ClockStretches(zone, PresentYear()))
        if (!offsets.contains(stretch.offsetSeconds)) {
            offsets.insert(stretch.offsetSeconds);
            stretches << QStringLiteral("%1, %2").arg(zone.abbreviation(stretch.start.addSecs(1)),
                                                      OffsetName(stretch.offsetSeconds));
        }
    return stretches.size() > 1
               ? QCoreApplication::translate("ZoneNames", "keeps summer time (%1)")
                     .arg(stretches.join(QCoreApplication::translate("ZoneNames", ", and ")))
               : QCoreApplication::translate("ZoneNames", "keeps no summer time (%1)").arg(stretches.join(QString()));
}

// "EST", "cest": the abbreviation's zone, the one of the most people among
// those whose clocks go by it; refused when it stands for more than one
// offset ("IST": India, Israel and Ireland). Nothing when the text is no
// abbreviation the zones use.
std::optional<TZoneName> ZoneOfAbbreviation(const QString &text)
{
    const auto found = Abbreviations().constFind(text.toUpper());
    if (found == Abbreviations().constEnd() || found->isEmpty())
        return std::nullopt;
    const QString abbreviation = text.toUpper();
    if (found->size() > 1) {
        QList<std::pair<QByteArray, int>> readings;
        for (auto offset = found->constBegin(); offset != found->constEnd(); ++offset)
            readings.append({offset->first(), offset.key()});
        std::sort(readings.begin(), readings.end(), [](const auto &a, const auto &b) {
            return PeopleOfZones().value(a.first) > PeopleOfZones().value(b.first);
        });
        QStringList named, meant;
        for (const auto &[zone, offset] : std::as_const(readings)) {
            named << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(zone), OffsetName(offset));
            meant << QString::fromUtf8(zone);
        }
        return TZoneName{{},
                         {},
                         {},
                         QCoreApplication::translate(
                             "ZoneNames", "%1 names the clocks of more than one offset: %2; give the zone meant")
                             .arg(abbreviation, named.join(QStringLiteral(", "))),
                         meant};
    }
    const QByteArray id = found->constBegin()->first();
    const QTimeZone zone(id);
    return TZoneName{zone,
                     id.toStdString(),
                     QCoreApplication::translate("ZoneNames", "%1: taken as %2, which %3")
                         .arg(text, QString::fromUtf8(id), ClocksOfYear(zone)),
                     {}};
}

// "India", "japan": a country's zone when all its zones keep the same
// clocks (the one of the most people: Germany's Europe/Berlin, not Busingen);
// refused, with a few of its zones, when they keep different ones. Nothing
// when the text is no country's name.
std::optional<TZoneName> ZoneOfCountry(const QString &text)
{
    const auto country = CountriesByName().constFind(FoldedName(text));
    if (country == CountriesByName().constEnd())
        return std::nullopt;
    QList<QByteArray> zones;
    for (const TZoneOfCountry &line : CountryZones())
        if (line.country == *country && QTimeZone(line.zone).isValid())
            zones.append(line.zone);
    if (zones.isEmpty())
        return std::nullopt;
    // One zone of each way of keeping the clocks, the most people's.
    ByPeople(zones);
    QList<QByteArray> distinct;
    QList<QList<qint64>> seen;
    for (const QByteArray &zone : std::as_const(zones))
        if (const QList<qint64> kept = ClocksKept(QTimeZone(zone)); !seen.contains(kept)) {
            seen.append(kept);
            distinct.append(zone);
        }
    if (distinct.size() == 1)
        return TZoneName{QTimeZone(distinct.first()),
                         distinct.first().toStdString(),
                         QCoreApplication::translate("ZoneNames", "%1: the time zone of %1, %2")
                             .arg(text.trimmed(), QString::fromUtf8(distinct.first())),
                         {}};
    QStringList few;
    for (const QByteArray &zone : distinct.mid(0, 4))
        few << QString::fromUtf8(zone);
    return TZoneName{
        {},
        {},
        {},
        QCoreApplication::translate("ZoneNames", "%1 has %2 time zones, such as %3; give one of them, or a city")
            .arg(text.trimmed())
            .arg(distinct.size())
            .arg(few.join(QStringLiteral(", "))),
        few};
}

} // namespace

std::optional<std::pair<std::string, std::string>> CityZone(const QString &name)
{
    // The zone table's reference cities only: the gazetteer knows a town
    // for almost any word ("Mars", Pennsylvania), which would make a typo a
    // zone. Their names are plain ASCII, so "Zürich" is compared folded.
    const sky::Place *place = sky::FindPlace(ZonePlaces(), FoldedName(name).toStdString());
    if (!place || place->zone.empty())
        return std::nullopt;
    return std::make_pair(place->city, place->zone);
}

QTimeZone ZoneOfId(const std::string &id)
{
    const QString text = QString::fromStdString(id);
    if (const std::optional<int> offset = FixedOffset(text))
        return QTimeZone(*offset);
    return IsProperName(text) ? DatabaseZone(text.toUtf8()) : QTimeZone();
}

TZoneName ReadZoneName(const QString &typed)
{
    const QString text = typed.trimmed();
    const QString rule =
        QCoreApplication::translate("ZoneNames", "give an IANA name such as Europe/Berlin, a city such "
                                                 "as Berlin, or an offset from UTC such as UTC+3 or "
                                                 "UTC-05:30");
    const QString refusal =
        QCoreApplication::translate("ZoneNames", "not a time zone of the system's database: %1").arg(rule);
    if (text.isEmpty())
        return {{}, {}, {}, QCoreApplication::translate("ZoneNames", "no time zone given: %1").arg(rule)};
    if (const std::optional<int> offset = FixedOffset(text))
        return Taken(QTimeZone(*offset), OffsetId(*offset));
    // A city's name may hold spaces or letters beyond ASCII.
    const auto ofCity = [&]() -> TZoneName {
        if (const auto city = CityZone(text))
            if (const QTimeZone zone = DatabaseZone(QByteArray::fromStdString(city->second)); zone.isValid())
                return Taken(zone, city->second,
                             QCoreApplication::translate("ZoneNames", "%1: the time zone of %2, %3")
                                 .arg(text, QString::fromStdString(city->first), QString::fromStdString(city->second)));
        return {{}, {}, {}, refusal};
    };
    // An abbreviation ("EST") is the zone of the clocks it names, with their
    // summer time, even where the database keeps a fixed zone of that name.
    static const QRegularExpression abbreviation(QStringLiteral("^[A-Za-z]{2,5}$"));
    if (abbreviation.match(text).hasMatch())
        if (const std::optional<TZoneName> named = ZoneOfAbbreviation(text))
            return *named;
    const QByteArray name = text.toUtf8();
    // A country: its zone, or a refusal naming a few; but an older name of
    // the database for a country of several zones ("Portugal") stays its zone.
    if (!text.contains('/'))
        if (const std::optional<TZoneName> named = ZoneOfCountry(text))
            if (named->zone.isValid() || !IsProperName(text) || !DatabaseZone(name).isValid())
                return *named;
    if (!IsProperName(text))
        return ofCity();
    if (const QTimeZone zone = DatabaseZone(name); zone.isValid()) {
        // The database's Etc/GMT-3 is three hours east: say so.
        static const QRegularExpression etc(QStringLiteral("^Etc/GMT[+-]\\d+$"));
        QString note;
        if (etc.match(text).hasMatch())
            note = QCoreApplication::translate("ZoneNames",
                                               "%1 is %2 (the database's Etc/GMT names count hours west of Greenwich)")
                       .arg(text,
                            QString::fromStdString(OffsetId(zone.standardTimeOffset(QDateTime::currentDateTimeUtc()))));
        return Taken(zone, name.toStdString(), note);
    }
    // The database's name in other letter case ("europe/berlin").
    for (const QSet<QByteArray> *names : {&SourceNames(), &QtZoneNames()})
        for (const QByteArray &known : *names)
            if (known.compare(name, Qt::CaseInsensitive) == 0)
                if (const QTimeZone zone = DatabaseZone(known); zone.isValid())
                    return Taken(zone, known.toStdString(),
                                 QCoreApplication::translate("ZoneNames", "%1: taken as %2")
                                     .arg(text, QString::fromUtf8(known)));
    return ofCity();
}

namespace {

double LongitudeOfZone(const std::string &id)
{
    // An offset or one of the database's Etc zones has no city.
    if (!FixedOffset(QString::fromStdString(id)) && !id.starts_with("Etc/")) {
        std::optional<sky::Place> city = ZoneTablePlace(id);
        // An older name: the city of the zone it links to.
        std::string name = id;
        for (int step = 0; !city && step < 4; ++step) {
            const std::optional<TSourceEntry> entry = SourceEntryOf(name);
            if (!entry || entry->target == entry->name)
                break;
            name = std::string(entry->target);
            city = ZoneTablePlace(name);
        }
        if (city)
            return city->longitude;
    }
    const QTimeZone zone = ZoneOfId(id);
    if (!zone.isValid())
        return 0.0;
    // Beyond 12 hours from Greenwich (UTC+14), across the date line.
    const double longitude = zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 240.0;
    return longitude > 180 ? longitude - 360 : longitude < -180 ? longitude + 360 : longitude;
}

} // namespace

double ZoneLongitude(const std::string &id)
{
    // The default place asks it of the system's zone many times a start:
    // the last answer is kept.
    static std::mutex guard;
    static std::string lastId;
    static double lastLongitude = 0;
    const std::lock_guard lock(guard);
    if (lastId.empty() || id != lastId) {
        lastLongitude = LongitudeOfZone(id);
        lastId = id;
    }
    return lastLongitude;
}
