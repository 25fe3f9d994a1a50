#include "ZoneNames.h"

#include "NameFolding.h"
#include "PlaceSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The names of the system's time-zone database's own source (tzdata.zi):
// its zones and links, where the older names ("US/Eastern",
// "Asia/Calcutta") are links to the zones that replaced them. The file is
// mapped and only its zone and link lines are read: the start asks for the
// system zone's longitude through it, and the rules that fill most of the
// file are not wanted here.
struct TZoneDatabase {
    QSet<QByteArray> names;
    QHash<QByteArray, QByteArray> links; // older name -> the name it stands for
};

// The words of `line` as spaces and tabs part them.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

const TZoneDatabase &Database()
{
    static const TZoneDatabase database = [] {
        TZoneDatabase read;
        std::string folder = sky::ZoneTablePath();
        folder.erase(folder.find_last_of('/') + 1);
        QFile source(QString::fromStdString(folder + "tzdata.zi"));
        if (!source.open(QIODevice::ReadOnly))
            return read;
        QByteArray copy;
        const uchar *mapped = source.size() > 0 ? source.map(0, source.size()) : nullptr;
        if (!mapped)
            copy = source.readAll();
        const std::string_view text =
            mapped ? std::string_view(reinterpret_cast<const char *>(mapped), std::size_t(source.size()))
                   : std::string_view(copy.constData(), std::size_t(copy.size()));
        const auto bytes = [](std::string_view word) { return QByteArray(word.data(), qsizetype(word.size())); };
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            const std::string_view line = text.substr(at, end - at);
            at = end + 1;
            if (line.size() < 2 || (line[0] != 'Z' && line[0] != 'L') || (line[1] != ' ' && line[1] != '\t'))
                continue;
            const std::vector<std::string_view> words = Words(line);
            if (words.size() >= 2 && words[0] == "Z") {
                read.names.insert(bytes(words[1]));
            } else if (words.size() >= 3 && words[0] == "L") {
                read.names.insert(bytes(words[2]));
                read.links.insert(bytes(words[2]), bytes(words[1]));
            }
        }
        return read;
    }();
    return database;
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
    return Database().names.contains(name) || QtZoneNames().contains(name);
}

// A name as the database writes them: words of letters, digits, "_", "-"
// and "+" joined by "/"; so never a path that leaves the database's folder
// ("..", a leading "/") nor a POSIX rule ("EST5EDT,M3.2.0,M11.1.0").
bool IsProperName(const QString &text)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$"));
    return name.match(text).hasMatch();
}

// "UTC+3", "GMT-05:00", "UTC+5:30", "utc-0530": east of Greenwich positive,
// as people mean them (the database's Etc/GMT-3 counts the other way). The
// offset in seconds, within the 14 hours Qt takes.
std::optional<int> FixedOffset(const QString &text)
{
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
    const QString refusal = QStringLiteral(
        "not a time zone of the system's database: give an IANA name such as Europe/Berlin, a city such as "
        "Berlin, or an offset from UTC such as UTC+3 or UTC-05:30");
    if (text.isEmpty())
        return {{}, {}, {}, "no time zone given: " + refusal.section(": ", 1)};
    if (const std::optional<int> offset = FixedOffset(text))
        return Taken(QTimeZone(*offset), OffsetId(*offset));
    // A city's name may hold spaces or letters beyond ASCII.
    const auto ofCity = [&]() -> TZoneName {
        if (const auto city = CityZone(text))
            if (const QTimeZone zone = DatabaseZone(QByteArray::fromStdString(city->second)); zone.isValid())
                return Taken(zone, city->second,
                             QStringLiteral("%1: the time zone of %2, %3")
                                 .arg(text, QString::fromStdString(city->first), QString::fromStdString(city->second)));
        return {{}, {}, {}, refusal};
    };
    if (!IsProperName(text))
        return ofCity();
    const QByteArray name = text.toUtf8();
    if (const QTimeZone zone = DatabaseZone(name); zone.isValid()) {
        // The database's Etc/GMT-3 is three hours east: say so.
        static const QRegularExpression etc(QStringLiteral("^Etc/GMT[+-]\\d+$"));
        QString note;
        if (etc.match(text).hasMatch())
            note = QStringLiteral("%1 is %2 (the database's Etc/GMT names count hours west of Greenwich)")
                       .arg(text,
                            QString::fromStdString(OffsetId(zone.standardTimeOffset(QDateTime::currentDateTimeUtc()))));
        return Taken(zone, name.toStdString(), note);
    }
    // The database's name in other letter case ("europe/berlin").
    for (const QSet<QByteArray> *names : {&Database().names, &QtZoneNames()})
        for (const QByteArray &known : *names)
            if (known.compare(name, Qt::CaseInsensitive) == 0)
                if (const QTimeZone zone = DatabaseZone(known); zone.isValid())
                    return Taken(zone, known.toStdString(),
                                 QStringLiteral("%1: taken as %2").arg(text, QString::fromUtf8(known)));
    return ofCity();
}

double ZoneLongitude(const std::string &id)
{
    QByteArray name = QByteArray::fromStdString(id);
    for (int step = 0; step < 4 && Database().links.contains(name); ++step)
        name = Database().links.value(name);
    const std::vector<sky::Place> &places = ZonePlaces();
    const auto city = std::find_if(places.begin(), places.end(),
                                   [&](const sky::Place &place) { return place.zone == name.toStdString(); });
    if (city != places.end())
        return city->longitude;
    const QTimeZone zone = ZoneOfId(id);
    if (!zone.isValid())
        return 0.0;
    // Beyond 12 hours from Greenwich (UTC+14), across the date line.
    const double longitude = zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 240.0;
    return longitude > 180 ? longitude - 360 : longitude < -180 ? longitude + 360 : longitude;
}
