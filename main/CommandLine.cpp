/*
 * Turns the program's arguments into a TCommandLine that says either how to run or what to print
 * before ending. Reading stops at the first problem, and every refusal leaves through one lambda
 * that sets exit code 2 and the message. Help and version are answered before any option's value
 * is checked. The place is then built in layers, each overriding the one before, and the
 * screenshot path is tested last.
 */
#include "CommandLine.h"

#include "PlaceSettings.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

QString Refusal(const QString &what)
{
    return QStringLiteral("quorvel800x600: %1").arg(what);
}

// Why a screenshot cannot be written to `path`, or nothing.
QString UnwritableScreenshot(const QString &path)
{
    const QFileInfo file(path);
    // The suffix is what follows the last dot, in either case: "sky.PNG" passes, while "sky" and
    // "sky.png.bak" are refused.
    if (file.suffix().compare("png", Qt::CaseInsensitive) != 0)
        return QStringLiteral("--screenshot %1: the file must be a .png file").arg(path);
    // A relative name is resolved against the working directory, so a bare "sky.png" tests that
    // folder.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return QStringLiteral("--screenshot %1: %2 is not a folder that can be written to")
            .arg(path, folder.filePath());
    // A regular file that can be written may be replaced; a folder named "sky.png" is refused
    // here.
    if (file.exists() && (!file.isFile() || !file.isWritable()))
        return QStringLiteral("--screenshot %1: the file exists and cannot be written").arg(path);
    return {};
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &arguments, const sky::Place &start)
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
    parser.addOptions({help, version, latitude, longitude, place, screenshot});

    TCommandLine result;
    // Returns a copy of the result, so each caller can refuse and leave in one statement.
    const auto refuse = [&](const QString &what) {
        result.exitCode = 2;
        result.text = Refusal(what) + "\n";
        return result;
    };
    // parse() only reports an error, where process() would print it and end the program itself;
    // the exit code and text stay with the caller.
    if (!parser.parse(arguments))
        return refuse(parser.errorText() + " (see --help)");
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("%1: the program takes no file or other argument (see --help)")
                          .arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.text = "quorvel800x600 0.1b\n";
        return result;
    }

    // The layers: with `--place Sydney --latitude 10` the start place is replaced by Sydney, then
    // the latitude alone becomes 10, while Sydney's longitude and zone stay.
    result.options.place = start;
    if (parser.isSet(place)) {
        const QString name = parser.value(place);
        const sky::Place *found = sky::FindPlace(ZonePlaces(), name.toStdString());
        if (!found)
            return refuse(QStringLiteral("--place %1: no such city or time zone in %2")
                              .arg(name, QString::fromStdString(sky::ZoneTablePath())));
        result.options.place = *found;
    }
    const std::pair<const QCommandLineOption *, sky::Axis> coordinates[] = {{&latitude, sky::Axis::Latitude},
                                                                            {&longitude, sky::Axis::Longitude}};
    for (const auto &[option, axis] : coordinates) {
        if (!parser.isSet(*option))
            continue;
        const QString text = parser.value(*option);
        const auto degrees = sky::ParseCoordinate(text.toStdString(), axis);
        // Tests for a missing result, not for zero, so the equator and the zero meridian are
        // accepted.
        if (!degrees)
            return refuse(QStringLiteral("--%1 %2: expected %3")
                              .arg(option->names().first(), text, QString::fromStdString(sky::CoordinateRule(axis))));
        (axis == sky::Axis::Latitude ? result.options.place.latitude : result.options.place.longitude) = *degrees;
        // The point need no longer be the named city, so its name goes; the zone is kept.
        result.options.place.city.clear();
    }
    if (parser.isSet(screenshot)) {
        result.options.screenshot = parser.value(screenshot);
        if (const QString why = UnwritableScreenshot(result.options.screenshot); !why.isEmpty())
            return refuse(why);
    }
    // The exit code is still -1 here, which tells the caller to go on and run.
    return result;
}
