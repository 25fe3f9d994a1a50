/*
 * Turns the arguments into either a finished answer, text with an exit code, or the options for a
 * run with a window. The checks go from the general to the particular: syntax, then help and
 * version, then the place, coordinates and zone, which are laid over the kept settings, and only
 * then the moment, since its civil time must be read in the zone that results. The printing modes
 * come after that because they need both place and moment. The first problem found ends the
 * parsing, so one refusal is reported per run.
 */
#include "CommandLine.h"

#include "Almanac.h"

#include "CivilTime.h"
#include "Observer.h"
#include "PlaceSettings.h"
#include "Settings.h"
#include "SolarSystem.h"

#include <QCommandLineParser>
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
        // A word ends at a space or a colon, so the limit falls on a typed value and not on the
        // message around it. Characters 1 to 60 are kept, the 61st becomes an ellipsis and the
        // rest of the word is dropped.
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
    // The limit counts the program's name and the escapes, which can make a line longer than what
    // was typed.
    if (line.size() > kLongestLine)
        line = line.left(kLongestLine) + QChar(0x2026);
    return line;
}

// Why a screenshot cannot be written to `path`, or nothing.
QString UnwritableScreenshot(const QString &path)
{
    // Looks without creating or opening the file, so a refused run leaves nothing behind. The
    // suffix is what follows the last dot, in either case: chart.PNG passes and chart.png.txt does
    // not.
    const QFileInfo file(path);
    if (file.suffix().compare("png", Qt::CaseInsensitive) != 0)
        return QStringLiteral("--screenshot %1: the file must be a .png file").arg(path);
    // A bare file name is resolved against the current folder, so that folder is the one tested.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return QStringLiteral("--screenshot %1: %2 is not a folder that can be written to")
            .arg(path, folder.filePath());
    // An existing plain file may be written over; a folder that happens to be named like a .png
    // file is refused.
    if (file.exists() && (!file.isFile() || !file.isWritable()))
        return QStringLiteral("--screenshot %1: the file exists and cannot be written").arg(path);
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
    // The rows keep the order they are given in, brightest first. The limit of 4.5 is also stated
    // in the help text of --list, and the two must change together.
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
    parser.setApplicationDescription("A planisphere: a turning star chart for any date, hour and latitude.");
    const QCommandLineOption help({"h", "help"}, "Shows this help and ends.");
    const QCommandLineOption version({"v", "version"}, "Shows the version and ends.");
    const QCommandLineOption latitude("latitude", "The latitude in degrees, negative south, or with N or S (33.9S).",
                                      "DEG");
    const QCommandLineOption longitude("longitude", "The longitude in degrees, negative west, or with E or W (151.2E).",
                                       "DEG");
    const QCommandLineOption place("place",
                                   "A city or time zone of the time-zone table (Sydney, Europe/Lisbon): its latitude, "
                                   "longitude and zone.",
                                   "NAME");
    const QCommandLineOption screenshot("screenshot",
                                        "Draws the window as it shows once the title panel has gone into a PNG file, "
                                        "shows nothing and ends.",
                                        "FILE.png");
    const QCommandLineOption zone("zone",
                                  "The IANA time zone times are read and told in (Europe/Berlin); without it the "
                                  "place's zone, else the system's.",
                                  "ID");
    const QCommandLineOption at("at", "Shows the sky of this civil date and time in the zone: \"YYYY-MM-DD HH:MM\".",
                                "TIME");
    const QCommandLineOption nowOption("now", "Shows the sky of the present moment.");
    const QCommandLineOption list("list",
                                  "Prints the stars of magnitude 4.5 or brighter above the horizon at the place and "
                                  "moment (--at or --now; now without either), brightest first, and ends.");
    const QCommandLineOption almanac(
        "almanac", "Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now "
                   "without either), their magnitudes and when they rise, culminate and set that day, and the day's "
                   "twilights, and ends.");
    const QCommandLineOption night("night", "Shows the window and every window it opens in night colours, red on "
                                            "black, for this run.");
    parser.addOptions(
        {help, version, latitude, longitude, place, zone, at, nowOption, list, almanac, screenshot, night});

    TCommandLine result;
    // Each refusal returns through here, so that the exit code and the text are set together. The
    // newline is added after Refusal, which would otherwise show it escaped. Options already
    // filled in stay in the result, so a caller must look at the exit code before using them.
    const auto refuse = [&](const QString &what) {
        result.exitCode = 2;
        result.text = Refusal(what) + "\n";
        return result;
    };
    // Unlike process(), parse() neither prints nor ends the program; it reports failure and leaves
    // the answer to this function. For the same reason help and version are ordinary options
    // handled below.
    if (!parser.parse(arguments))
        return refuse(parser.errorText() + " (see --help)");
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("%1: the program takes no file or other argument (see --help)")
                          .arg(parser.positionalArguments().first()));
    // Help and version come before any value is looked at, so --help with an unknown --place still
    // shows the help, and neither reads the kept settings.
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

    // Collects what was given on the command line; options left out stay unset here, apart from
    // night, which is assigned either way.
    TSettingsOverride chosen;
    if (parser.isSet(place)) {
        const QString name = parser.value(place);
        const sky::Place *found = sky::FindPlace(ZonePlaces(), name.toStdString());
        if (!found)
            return refuse(QStringLiteral("--place %1: no such city or time zone in %2")
                              .arg(name, QString::fromStdString(sky::ZoneTablePath())));
        chosen.place = *found;
    }
    const std::pair<const QCommandLineOption *, sky::Axis> coordinates[] = {{&latitude, sky::Axis::Latitude},
                                                                            {&longitude, sky::Axis::Longitude}};
    // Latitude and longitude share one check, with the axis choosing the rule, the wording and the
    // field to fill. Either can be given without the other, and both are kept beside a --place
    // rather than written into it.
    for (const auto &[option, axis] : coordinates) {
        if (!parser.isSet(*option))
            continue;
        const QString text = parser.value(*option);
        const auto degrees = sky::ParseCoordinate(text.toStdString(), axis);
        if (!degrees)
            return refuse(QStringLiteral("--%1 %2: expected %3")
                              .arg(option->names().first(), text, QString::fromStdString(sky::CoordinateRule(axis))));
        (axis == sky::Axis::Latitude ? chosen.latitude : chosen.longitude) = *degrees;
    }
    if (parser.isSet(zone)) {
        const QString id = parser.value(zone);
        // The id is tried as a zone before it is stored, so a misspelt one is refused here and not
        // met later as an invalid zone.
        if (!QTimeZone(id.toUtf8()).isValid())
            return refuse(QStringLiteral("--zone %1: not a time zone of the system's time-zone database (such as "
                                         "Europe/Berlin, America/New_York or UTC)")
                              .arg(id));
        chosen.zone = id.toStdString();
    }
    chosen.night = parser.isSet(night);
    // From here on the place and zone are the ones in force, with this run's choices already
    // applied. This must stay ahead of --at: the same "2026-12-24 21:00" is a different instant in
    // Berlin and in New York.
    result.options.settings = ReadSettings(chosen);
    const sky::Place shown = result.options.settings.Place();
    const QTimeZone timeZone = ZoneOf(shown);
    if (parser.isSet(at) && parser.isSet(nowOption))
        return refuse("--at and --now: give one moment, not both");
    if (parser.isSet(nowOption))
        result.options.instant = now.toUTC();
    if (parser.isSet(at)) {
        const QString text = parser.value(at);
        const std::optional<QDateTime> civil = ParseCivilTime(text);
        if (!civil)
            return refuse("--at " + text + ": " + CivilTimeTextProblem(text));
        const TCivilInstant resolved = ResolveCivilTime(*civil, timeZone);
        // A skipped time has no instant and a repeated one has two, so taking the first is right
        // only for an exact time. The refusal names the choices instead of picking one.
        if (resolved.kind != TCivilInstant::Kind::Exact)
            return refuse("--at " + text + ": " + CivilTimeProblem(*civil, timeZone, resolved));
        result.options.instant = resolved.instants.first();
    }
    if (parser.isSet(almanac)) {
        // These options either ask for other output or concern a window that will not open. The
        // loop names the first clash in this order, so --almanac with --list and --night complains
        // of --list.
        for (const QCommandLineOption *other : {&list, &screenshot, &night})
            if (parser.isSet(*other))
                return refuse(
                    QStringLiteral("--almanac and --%1: --almanac prints the Sun, the Moon and the planets and shows "
                                   "no window; give one")
                        .arg(other->names().first()));
        result.exitCode = 0;
        // Without --at or --now the moment is the clock's instant handed in by the caller, so the
        // whole run works from one reading of the clock.
        result.text = AlmanacTable(shown, timeZone, result.options.instant.value_or(now.toUTC()));
        return result;
    }
    if (parser.isSet(list)) {
        // When both are given, the message names --screenshot.
        if (parser.isSet(screenshot) || parser.isSet(night))
            return refuse(QStringLiteral("--list and --%1: --list prints the stars and shows no window; give one")
                              .arg(parser.isSet(screenshot) ? "screenshot" : "night"));
        result.exitCode = 0;
        result.text = StarList(shown, result.options.instant.value_or(now.toUTC()));
        return result;
    }
    // Reached only when nothing is printed; --night may go with it. The exit code stays -1, since
    // the picture is still to be drawn by the caller.
    if (parser.isSet(screenshot)) {
        result.options.screenshot = parser.value(screenshot);
        if (const QString why = UnwritableScreenshot(result.options.screenshot); !why.isEmpty())
            return refuse(why);
    }
    return result;
}
