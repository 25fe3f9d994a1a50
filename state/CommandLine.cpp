#include "CommandLine.h"

#include "Almanac.h"

#include "CivilTime.h"
#include "Language.h"
#include "Observer.h"
#include "PlaceSettings.h"
#include "Settings.h"
#include "SolarSystem.h"
#include "ZoneNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// A refusal echoes what was typed: control characters are shown escaped,
// so that the line stays one line and reaches the terminal as text, and an
// overlong value is cut.
QString Refusal(const QString &what)
{
    constexpr int kLongestWord = 60, kLongestLine = 400;
    QString line = QStringLiteral("quorvel800x600: ");
    int word = 0;
    for (const QChar c : what) {
        word = c.isSpace() || c == QLatin1Char(':') ? 0 : word + 1;
        if (word > kLongestWord) {
            if (word == kLongestWord + 1)
                line += QChar(0x2026);
            continue;
        }
        if (c == '\n')
            line += QStringLiteral("\\n");
        else if (c == '\t')
            line += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else
            line += c;
    }
    if (line.size() > kLongestLine)
        line = line.left(kLongestLine) + QChar(0x2026);
    return line;
}

// Why a screenshot cannot be written to `path`, or nothing.
QString UnwritableScreenshot(const QString &path)
{
    const QFileInfo file(path);
    if (file.suffix().compare("png", Qt::CaseInsensitive) != 0)
        return QCoreApplication::translate("CommandLine", "--screenshot %1: the file must be a .png file").arg(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return QCoreApplication::translate("CommandLine", "--screenshot %1: %2 is not a folder that can be written to")
            .arg(path, folder.filePath());
    if (file.exists() && (!file.isFile() || !file.isWritable()))
        return QCoreApplication::translate("CommandLine", "--screenshot %1: the file exists and cannot be written")
            .arg(path);
    return {};
}

// Why the kit cannot be written to `path`, or nothing.
QString UnwritableKit(const QString &path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().toLower();
    if (suffix != "pdf" && suffix != "svg")
        return QCoreApplication::translate("CommandLine", "--kit %1: the file must be a .pdf or .svg file").arg(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return QCoreApplication::translate("CommandLine", "--kit %1: %2 is not a folder that can be written to")
            .arg(path, folder.filePath());
    if (file.exists() && (!file.isFile() || !file.isWritable()))
        return QCoreApplication::translate("CommandLine", "--kit %1: the file exists and cannot be written").arg(path);
    return {};
}

} // namespace

QString StarList(const sky::Place &place, const QDateTime &utc)
{
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    // Altitudes and azimuths of date: the catalogue's J2000 places carried
    // to the moment (precession, nutation, aberration), airless.
    const sky::SkyOfDate sky(sky::JulianDate(utc.toMSecsSinceEpoch()), {place.latitude, place.longitude});
    QString list = "hip\tname\tmagnitude\taltitude\tazimuth\n";
    for (const sky::VisibleStar &visible : sky::StarsAboveHorizon(catalogue, sky, 4.5))
        list += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(visible.star->hip)
                    .arg(QString::fromStdString(sky::StarName(catalogue, *visible.star)))
                    .arg(visible.star->magnitude, 0, 'f', 2)
                    .arg(visible.at.altitude, 0, 'f', 2)
                    .arg(visible.at.azimuth, 0, 'f', 2);
    return list;
}

TCommandLine ParseCommandLine(const QStringList &arguments, const QDateTime &now)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A planisphere: a turning star chart for any date, hour and latitude."));
    const QCommandLineOption help({"h", "help"},
                                  QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version({"v", "version"},
                                     QCoreApplication::translate("CommandLine", "Shows the version and ends."));
    const QCommandLineOption latitude(
        "latitude",
        QCoreApplication::translate("CommandLine", "The latitude in degrees, negative south, or with N or S (33.9S)."),
        "DEG");
    const QCommandLineOption longitude(
        "longitude",
        QCoreApplication::translate("CommandLine", "The longitude in degrees, negative west, or with E or W (151.2E)."),
        "DEG");
    const QCommandLineOption place(
        "place",
        QCoreApplication::translate(
            "CommandLine", "A city or town, the largest of that name, or with its country to tell namesakes "
                           "apart (\"Sydney, Canada\" or \"Sydney, CA\"), or a time zone (Europe/Lisbon): "
                           "its latitude, longitude and zone. Case and accents do not matter (Zurich, tromso)."),
        "NAME");
    const QCommandLineOption screenshot(
        "screenshot",
        QCoreApplication::translate("CommandLine",
                                    "Draws the window as it shows once the title panel has gone into a PNG file, "
                                    "shows nothing and ends."),
        "FILE.png");
    const QCommandLineOption zone(
        "zone",
        QCoreApplication::translate(
            "CommandLine",
            "The time zone times are read and told in: an IANA name of the system's database (Europe/Berlin), a city "
            "(Berlin: its zone) or an offset from UTC, east positive (UTC+3, UTC-05:30). Without it the place's zone, "
            "else the system's. Given with no place, the chart's longitude is that of the zone's reference city in the "
            "zone table (Europe/Berlin: Berlin, 13.37 E), else the zone's standard offset at 15 degrees an hour."),
        "ZONE");
    const QCommandLineOption at(
        "at",
        QCoreApplication::translate("CommandLine",
                                    "Shows the sky of this civil date and time in the zone: \"YYYY-MM-DD HH:MM\"."),
        "TIME");
    const QCommandLineOption nowOption(
        "now", QCoreApplication::translate("CommandLine", "Shows the sky of the present moment."));
    const QCommandLineOption list(
        "list", QCoreApplication::translate(
                    "CommandLine", "Prints the stars of magnitude 4.5 or brighter above the horizon at the place and "
                                   "moment (--at or --now; now without either), brightest first, and ends."));
    const QCommandLineOption almanac(
        "almanac",
        QCoreApplication::translate(
            "CommandLine",
            "Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now "
            "without either), their magnitudes and when they rise, culminate and set that day, and the day's "
            "twilights, and ends."));
    const QCommandLineOption night(
        "night", QCoreApplication::translate("CommandLine",
                                             "Shows the window and every window it opens in night colours, red on "
                                             "black, for this run."));
    const QCommandLineOption kit(
        "kit",
        QCoreApplication::translate("CommandLine",
                                    "Writes the printed planisphere, its star wheel and holder for the place and the "
                                    "year of the moment, into a PDF or SVG file, shows nothing and ends."),
        "FILE.pdf|FILE.svg");
    const QCommandLineOption language(
        "language",
        QCoreApplication::translate(
            "CommandLine", "The language of the window, the kit and the messages for this run: %1 (without it, the one "
                           "chosen in the Sky menu, else the system's).")
            .arg(Languages().join(QStringLiteral(", "))),
        "LANG");
    const QCommandLineOption paper(
        "paper",
        QCoreApplication::translate("CommandLine", "The kit's paper: a4 or letter (without it, the locale's)."),
        "SIZE");
    parser.addOptions({help, version, latitude, longitude, place, zone, at, nowOption, list, almanac, screenshot, night,
                       kit, paper, language});

    TCommandLine result;
    const auto refuse = [&](const QString &what) {
        result.exitCode = 2;
        result.text = Refusal(what) + "\n";
        return result;
    };
    if (!parser.parse(arguments))
        return refuse(QCoreApplication::translate("CommandLine", "%1 (see --help)").arg(parser.errorText()));
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            QCoreApplication::translate("CommandLine", "%1: the program takes no file or other argument (see --help)")
                .arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.text = "quorvel800x600 " QUORVEL_VERSION "\n";
        return result;
    }

    TSettingsOverride chosen;
    if (parser.isSet(place)) {
        const QString name = parser.value(place);
        const std::optional<sky::Place> found = FindNamedPlace(name);
        if (!found)
            return refuse(
                QCoreApplication::translate("CommandLine", "--place %1: no such city or time zone; expected %2")
                    .arg(name, NamedPlaceRule()));
        chosen.place = *found;
    }
    const std::pair<const QCommandLineOption *, sky::Axis> coordinates[] = {{&latitude, sky::Axis::Latitude},
                                                                            {&longitude, sky::Axis::Longitude}};
    for (const auto &[option, axis] : coordinates) {
        if (!parser.isSet(*option))
            continue;
        const QString text = parser.value(*option);
        const auto degrees = sky::ParseCoordinate(text.toStdString(), axis);
        if (!degrees)
            return refuse(QCoreApplication::translate("CommandLine", "--%1 %2: expected %3")
                              .arg(option->names().first(), text, QString::fromStdString(sky::CoordinateRule(axis))));
        (axis == sky::Axis::Latitude ? chosen.latitude : chosen.longitude) = *degrees;
    }
    if (parser.isSet(zone)) {
        const QString id = parser.value(zone);
        const TZoneName named = ReadZoneName(id);
        if (!named.problem.isEmpty())
            return refuse(QCoreApplication::translate("CommandLine", "--zone %1: %2")
                              .arg(id.isEmpty() ? QStringLiteral("\"\"") : id, named.problem));
        chosen.zone = named.id;
        if (!named.note.isEmpty())
            result.notes += Refusal("--zone " + named.note) + "\n";
    }
    if (parser.isSet(language)) {
        chosen.language = ReadLanguage(parser.value(language));
        if (chosen.language.isEmpty())
            return refuse(QCoreApplication::translate("CommandLine", "--language %1: expected one of %2")
                              .arg(parser.value(language), Languages().join(QStringLiteral(", "))));
    }
    chosen.night = parser.isSet(night);
    result.options.settings = ReadSettings(chosen);
    const sky::Place shown = result.options.settings.Place();
    const QTimeZone timeZone = ZoneOf(shown);
    if (parser.isSet(at) && parser.isSet(nowOption))
        return refuse(QCoreApplication::translate("CommandLine", "--at and --now: give one moment, not both"));
    if (parser.isSet(nowOption))
        result.options.instant = now.toUTC();
    if (parser.isSet(at)) {
        const QString text = parser.value(at);
        const std::optional<QDateTime> civil = ParseCivilTime(text);
        if (!civil)
            return refuse(QStringLiteral("--at %1: %2").arg(text, CivilTimeTextProblem(text)));
        const TCivilInstant resolved = ResolveCivilTime(*civil, timeZone);
        if (resolved.kind != TCivilInstant::Kind::Exact)
            return refuse(QStringLiteral("--at %1: %2").arg(text, CivilTimeProblem(*civil, timeZone, resolved)));
        result.options.instant = resolved.instants.first();
    }
    if (parser.isSet(almanac)) {
        for (const QCommandLineOption *other : {&list, &screenshot, &night, &kit})
            if (parser.isSet(*other))
                return refuse(QCoreApplication::translate(
                                  "CommandLine",
                                  "--almanac and --%1: --almanac prints the Sun, the Moon and the planets and shows "
                                  "no window; give one")
                                  .arg(other->names().first()));
        result.exitCode = 0;
        result.text = AlmanacTable(shown, timeZone, result.options.instant.value_or(now.toUTC()));
        return result;
    }
    if (parser.isSet(paper) && !parser.isSet(kit))
        return refuse(
            QCoreApplication::translate("CommandLine", "--paper %1: the paper is for --kit, which is not given")
                .arg(parser.value(paper)));
    if (parser.isSet(kit)) {
        for (const auto *other : {&list, &screenshot, &night})
            if (parser.isSet(*other))
                return refuse(QCoreApplication::translate(
                                  "CommandLine", "--kit and --%1: --kit writes the kit in print colours and shows no "
                                                 "window; give one")
                                  .arg(other->names().first()));
        result.options.kit = parser.value(kit);
        if (const QString why = UnwritableKit(result.options.kit); !why.isEmpty())
            return refuse(why);
        if (parser.isSet(paper)) {
            result.options.paper = parser.value(paper).toLower();
            if (result.options.paper != "a4" && result.options.paper != "letter")
                return refuse(QCoreApplication::translate("CommandLine", "--paper %1: expected a4 or letter")
                                  .arg(parser.value(paper)));
        }
        return result;
    }
    if (parser.isSet(list)) {
        if (parser.isSet(screenshot) || parser.isSet(night))
            return refuse(QCoreApplication::translate(
                              "CommandLine", "--list and --%1: --list prints the stars and shows no window; give one")
                              .arg(parser.isSet(screenshot) ? "screenshot" : "night"));
        result.exitCode = 0;
        result.text = StarList(shown, result.options.instant.value_or(now.toUTC()));
        return result;
    }
    if (parser.isSet(screenshot)) {
        result.options.screenshot = parser.value(screenshot);
        if (const QString why = UnwritableScreenshot(result.options.screenshot); !why.isEmpty())
            return refuse(why);
    }
    return result;
}

QString UnspellableScreenshot(const QList<QByteArray> &typedArguments)
{
    std::optional<QByteArray> typed;
    for (qsizetype i = 1; i < typedArguments.size(); ++i) {
        const QByteArray &argument = typedArguments[i];
        if (argument == "--")
            break;
        if (argument == "--screenshot" && i + 1 < typedArguments.size())
            typed = typedArguments[++i];
        else if (argument.startsWith("--screenshot="))
            typed = argument.mid(qsizetype(sizeof "--screenshot=") - 1);
    }
    if (!typed || QFile::encodeName(QFile::decodeName(*typed)) == *typed)
        return {};
    // The name as text where it is UTF-8, each other byte as \xNN.
    QString shown;
    for (qsizetype at = 0; at < typed->size();) {
        qsizetype length = 1;
        const auto lead = uchar(typed->at(at));
        if (lead >= 0xC0)
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const QByteArray sequence = typed->mid(at, length);
        const QString decoded = QString::fromUtf8(sequence);
        if (lead < 0x80 || decoded.toUtf8() == sequence) {
            shown += decoded;
            at += length;
        } else {
            shown += QStringLiteral("\\x%1").arg(lead, 2, 16, QChar('0'));
            ++at;
        }
    }
    return Refusal(QCoreApplication::translate(
                       "CommandLine", "--screenshot %1: the name is not UTF-8 text and would be written as another; "
                                      "give a name in UTF-8")
                       .arg(shown)) +
           "\n";
}
