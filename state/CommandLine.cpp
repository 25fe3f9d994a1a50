/*
 * Turns the typed arguments into one result: text and an exit code for a run that ends at once, or
 * options for a run that goes on. ParseCommandLine collects the choices into an override, has
 * ReadSettings lay them over the kept settings, then works out the moment in the resulting place's
 * zone and picks the branch that prints, writes the kit or draws the window. That order matters,
 * because the zone --at is read in comes from the merged settings. StarList and DeepSkyList make
 * the tables for two of those branches. UnspellableFileName works apart from the parser, on the
 * raw bytes of the arguments, where a name that does not survive decoding can still be seen.
 */
#include "CommandLine.h"

#include "Almanac.h"

#include "CivilTime.h"
#include "DayOfSky.h"
#include "DeepSky.h"
#include "Echo.h"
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

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// Why a file for `option` cannot be written to `path`, or nothing: it
// must end in one of `suffixes`, lie in a folder that can be written to and
// be no other thing than a regular file that can be written.
QString UnwritableFile(const QString &option, const QString &path, const QStringList &suffixes)
{
    // The tests go from the name to the folder to the file, and the first that fails gives the
    // message. Nothing is created or opened here, so a later write can still fail and needs its
    // own check.
    const QFileInfo file(path);
    const QString shown = Echoed(path);
    // The suffix is what follows the last dot, in lower case: "Wheel.PDF" passes as "pdf",
    // "wheel.svg.txt" is refused as "txt". The entries of `suffixes` must therefore be lower case
    // and without a dot. The message puts the first dot itself and the joining text brings the
    // others, so {"pdf", "svg"} reads ".pdf or .svg". All three values go into one arg call, so a
    // "%1" inside a path is not taken for a placeholder.
    if (!suffixes.contains(file.suffix().toLower()))
        return QCoreApplication::translate("CommandLine", "%1 %2: the file must be a .%3 file")
            .arg(option, shown,
                 //: Between two kinds of file: ".pdf or .svg".
                 suffixes.join(QCoreApplication::translate("CommandLine", " or .")));
    // The absolute path gives a bare name such as "kit.pdf" the current folder to be tested
    // against.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return QCoreApplication::translate("CommandLine", "%1 %2: %3 is not a folder that can be written to")
            .arg(option, shown, Echoed(folder.filePath()));
    // A file that does not exist yet passes, and so does a regular one that can be overwritten. A
    // folder named "kit.pdf" is caught here by isFile.
    if (file.exists() && (!file.isFile() || !file.isWritable()))
        return QCoreApplication::translate("CommandLine", "%1 %2: the file exists and cannot be written")
            .arg(option, shown);
    return {};
}

// An option and those it cannot be given with.
struct TExclusive {
    // Points at an option that lives in the caller, so a table must not outlive the options it
    // names.
    const QCommandLineOption *option;
    QString why;
    std::vector<const QCommandLineOption *> others;
};

// "--almanac and --kit: why": the first pair of the table given together,
// or nothing.
QString ClashingOptions(const QCommandLineParser &parser, std::span<const TExclusive> table)
{
    // Rows are tried in table order, not in the order typed. Both options of a pair are tested
    // whichever was typed first, so a pair needs to stand in one row only: "--list --almanac" is
    // found by the almanac row and told as "--almanac and --list". With three clashing options the
    // first pair found is the one named.
    for (const TExclusive &row : table)
        if (parser.isSet(*row.option))
            for (const QCommandLineOption *other : row.others)
                if (parser.isSet(*other))
                    return QCoreApplication::translate("CommandLine", "--%1 and --%2: %3")
                        .arg(row.option->names().first(), other->names().first(), row.why);
    return {};
}

} // namespace

QString StarList(const sky::Place &place, const QDateTime &utc)
{
    // The catalogue is held by reference because the star names are looked up in it as well as the
    // stars.
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    // Altitudes and azimuths of date: the catalogue's J2000 places carried
    // to the moment (precession, nutation, aberration), airless.
    const sky::SkyOfDate sky(JulianDateOf(utc), {place.latitude, place.longitude});
    // The header and the row pattern below must keep the same five columns in the same order, as
    // the tabs are all that ties a value to its name.
    QString list = "hip\tname\tmagnitude\taltitude\tazimuth\n";
    // The rows keep the order StarsAboveHorizon gives them; nothing is sorted here. The 4.5 is the
    // faint limit that the help text of --list states, so the two must change together.
    for (const sky::VisibleStar &visible : sky::StarsAboveHorizon(catalogue, sky, 4.5))
        list += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(visible.star->hip)
                    .arg(QString::fromStdString(sky::StarName(catalogue, *visible.star)))
                    .arg(visible.star->magnitude, 0, 'f', 2)
                    .arg(visible.at.altitude, 0, 'f', 2)
                    .arg(visible.at.azimuth, 0, 'f', 2);
    return list;
}

// Works in two passes: it first gathers the objects that are up, each with its altitude and
// azimuth, then sorts them and writes the rows. The position is worked out once per object and
// carried along through the sort.
QString DeepSkyList(const sky::Place &place, const QDateTime &utc)
{
    const sky::SkyOfDate sky(sky::JulianDate(utc.toMSecsSinceEpoch()), {place.latitude, place.longitude});
    struct Up {
        // The pointer is used after the loop that fills `up`, so the objects DeepSkyObjects gives
        // must outlive that loop.
        const sky::DeepSkyObject *object;
        sky::Horizontal at;
    };
    std::vector<Up> up;
    // The position is made inside the condition, so that an object at or below the horizon is
    // dropped before it takes a row. An altitude of exactly 0 counts as not up.
    for (const sky::DeepSkyObject &object : sky::DeepSkyObjects())
        if (const sky::Horizontal at = sky.StarAt(object.rightAscension, object.declination); at.altitude > 0)
            up.push_back({&object, at});
    // Brightest first; those with no magnitude last.
    std::stable_sort(up.begin(), up.end(), [](const Up &a, const Up &b) {
        // A plain a < b will not do: NaN compares false both ways, so an object without a
        // magnitude would count as equal to each other one and break the ordering the sort
        // requires. Here NaN is never before anything, and a number is before NaN: 5.8, NaN, 3.4
        // becomes 3.4, 5.8, NaN. The stable sort leaves equal magnitudes, and the NaN rows among
        // themselves, in catalogue order.
        return !std::isnan(a.object->magnitude) &&
               (std::isnan(b.object->magnitude) || a.object->magnitude < b.object->magnitude);
    });
    QString list = "label\tname\ttype\tmagnitude\tsize\taltitude\tazimuth\n";
    for (const Up &row : up) {
        const sky::DeepSkyObject &object = *row.object;
        // A major axis of 0 stands for no size and gives an empty column. Equal axes give one
        // number, so 30 by 30 is "30", while 190 by 60 is "190x60".
        const QString size = object.major == 0 ? QString()
                             : object.minor == object.major
                                 ? QString::number(object.major)
                                 : QStringLiteral("%1x%2").arg(object.major).arg(object.minor);
        // A missing name part, magnitude or size still leaves its tab, so a row keeps its seven
        // columns under the header.
        list += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                    .arg(QString::fromUtf8(object.label), QString::fromUtf8(object.name),
                         QString::fromUtf8(sky::DeepSkyTypeName(object.type)),
                         std::isnan(object.magnitude) ? QString() : QString::number(object.magnitude, 'f', 1), size)
                    .arg(row.at.altitude, 0, 'f', 2)
                    .arg(row.at.azimuth, 0, 'f', 2);
    }
    return list;
}

// Checks run in stages and the first failure ends the parse: syntax, help and version, the values
// that change the settings, clashing options, the moment, and last the branch for the kind of run.
// An exitCode left at -1 tells the caller to go on with `options`; 0 or 2 tells it to end with
// `text`. `now` is passed in, so one run uses one clock reading throughout.
TCommandLine ParseCommandLine(const QStringList &arguments, const QDateTime &now)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A planisphere: a turning star chart for any date, hour and latitude."));
    // Help and version are declared as ordinary options and looked up below, so their text comes
    // back in the result and the caller does the printing and ending.
    const QCommandLineOption help({"h", "help"},
                                  QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version({"v", "version"},
                                     QCoreApplication::translate("CommandLine", "Shows the version and ends."));
    // An option declared with a value name, here "DEG", takes a value; one declared without, such
    // as --now or --list, is a plain flag that is only asked for with isSet.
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
            "zone table (Europe/Berlin: Berlin, 13.37 E), else the zone's standard offset at 15 degrees an hour.") +
            ' ' +
            QCoreApplication::translate(
                "CommandLine", "A country whose zones keep one clock (India) or an abbreviation used at one offset "
                               "(EST: America/New_York, with its summer time) is taken as that zone, as standard "
                               "error says; one of several clocks or offsets (IST) is refused with the zones meant."),
        "ZONE");
    const QCommandLineOption at(
        "at",
        QCoreApplication::translate(
            "CommandLine", "Shows the sky of this civil date and time in the zone: \"YYYY-MM-DD HH:MM\", years 0001 "
                           "to 9999. Outside 1900 to 2100 the places and times are less certain than stated (a "
                           "model of the Earth's rotation), and a line on standard error says so."),
        "TIME");
    const QCommandLineOption nowOption(
        "now", QCoreApplication::translate("CommandLine", "Shows the sky of the present moment."));
    const QCommandLineOption list(
        "list",
        QCoreApplication::translate(
            "CommandLine", "Prints the stars of magnitude 4.5 or brighter above the horizon at the place and "
                           "moment (--at or --now; now without either), brightest first, as tab-separated lines "
                           "under a header, and ends. Lines starting with # "
                           "before it say the place, zone and moment used."));
    const QCommandLineOption almanac(
        "almanac",
        QCoreApplication::translate(
            "CommandLine",
            "Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now "
            "without either), their magnitudes and when they rise, culminate and set that day, and the day's "
            "twilights, and ends. Rise and set say \"up\" or \"down\" on a day the body (or, for a twilight, the Sun) "
            "stays above or below all day, \"-\" when it does not cross then; lines starting with # say the "
            "place, zone and moment used."));
    const QCommandLineOption night(
        "night", QCoreApplication::translate("CommandLine",
                                             "Shows the window and every window it opens in night colours, red on "
                                             "black, for this run."));
    const QCommandLineOption kit(
        "kit",
        QCoreApplication::translate("CommandLine",
                                    "Writes the printed planisphere, its star wheel and holder for the place and the "
                                    "year of the moment on the zone's clocks, into a PDF or SVG file, shows nothing "
                                    "and ends; lines starting with # on standard output say the place, zone, moment "
                                    "and year used."),
        "FILE.pdf|FILE.svg");
    const QCommandLineOption paper(
        "paper",
        QCoreApplication::translate("CommandLine", "The kit's paper: a4 or letter (without it, the locale's)."),
        "SIZE");
    const QCommandLineOption deepSkyList(
        "list-deep-sky",
        QCoreApplication::translate(
            "CommandLine", "Prints the Messier and bright deep-sky objects above the horizon at the place and moment "
                           "(--at or --now; now without either), brightest first, and ends."));
    const QCommandLineOption deepSky(
        "deep-sky",
        QCoreApplication::translate("CommandLine", "Shows the Milky Way and the clusters, nebulae and galaxies on the "
                                                   "chart, for this run."));
    const QCommandLineOption noDeepSky(
        "no-deep-sky",
        QCoreApplication::translate("CommandLine", "Leaves the Milky Way and the clusters, nebulae and galaxies "
                                                   "off the kit's star wheel."));
    // The languages named in the help come from Languages(), the list the refusal further down
    // also uses, so the two agree.
    const QCommandLineOption language(
        "language",
        QCoreApplication::translate(
            "CommandLine", "The language of the window, the kit and the messages for this run: %1 (without it, the one "
                           "chosen in the Sky menu, else the system's).")
            .arg(Languages().join(QStringLiteral(", "))),
        "LANG");
    // An option must be added here before the parse, or the parser reports it as unknown. The help
    // text lists the options in this order.
    parser.addOptions({help, version, latitude, longitude, place, zone, at, nowOption, list, almanac, screenshot, night,
                       kit, paper, deepSky, noDeepSky, deepSkyList, language});

    // Options that cannot be given together: the first option, what it does
    // that the others would undo, and the others.
    const TExclusive exclusive[] = {
        {&at, QCoreApplication::translate("CommandLine", "give one moment, not both"), {&nowOption}},
        {&almanac,
         QCoreApplication::translate(
             "CommandLine", "--almanac prints the Sun, the Moon and the planets and shows no window; give one"),
         {&list, &screenshot, &night, &kit, &deepSkyList}},
        {&kit,
         QCoreApplication::translate("CommandLine",
                                     "--kit writes the kit in print colours and shows no window; give one"),
         {&list, &screenshot, &night, &deepSkyList}},
        {&deepSkyList,
         QCoreApplication::translate("CommandLine",
                                     "--list-deep-sky prints the deep-sky objects and shows no window; give one"),
         {&list, &screenshot, &night}},
        {&list,
         QCoreApplication::translate("CommandLine", "--list prints the stars and shows no window; give one"),
         {&screenshot, &night}},
    };

    TCommandLine result;
    // Fills in the shared result and returns a copy, so that a check can end the parse with
    // `return refuse(...)`. Notes gathered before the refusal stay in that copy.
    const auto refuse = [&](const QString &what) {
        result.exitCode = 2;
        result.text = Refusal(what) + "\n";
        return result;
    };
    // parse reports an error by its return value, where QCommandLineParser's process would print a
    // message and end the program itself. It expects the program's name as the first argument and
    // skips it.
    if (!parser.parse(arguments))
        return refuse(Echoed(parser.errorText()) + QCoreApplication::translate("CommandLine", " (see --help)"));
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            QCoreApplication::translate("CommandLine", "%1: the program takes no file or other argument (see --help)")
                .arg(Echoed(parser.positionalArguments().first())));
    // Help and version are answered before any value is looked at, so "--help --place Nowhere"
    // still shows the help. An unknown option has been refused by then. With both given, help
    // wins.
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        // QUORVEL_VERSION has to be a string literal, as the compiler joins it to the text on
        // either side.
        result.text = "quorvel800x600 " QUORVEL_VERSION "\n";
        return result;
    }

    // Gathers what this run asks for. A field left alone here means the option was not given, and
    // ReadSettings sees them all together once each has been checked.
    TSettingsOverride chosen;
    if (parser.isSet(place)) {
        const QString name = parser.value(place);
        const std::optional<sky::Place> found = FindNamedPlace(name);
        if (!found) {
            // The suggestion is added only when there is one; otherwise the message ends with the
            // rule for names.
            const QString near = SuggestPlaces(name);
            QString refusal =
                QCoreApplication::translate("CommandLine", "--place %1: no such city or time zone; expected %2")
                    .arg(Echoed(name), NamedPlaceRule());
            if (!near.isEmpty())
                refusal += QCoreApplication::translate("CommandLine", "; did you mean %1?").arg(Echoed(near));
            return refuse(refusal);
        }
        chosen.place = *found;
    }
    // Each option is paired with its axis so that one loop reads, checks and stores both, and a
    // message names the right option and rule.
    const std::pair<const QCommandLineOption *, sky::Axis> coordinates[] = {{&latitude, sky::Axis::Latitude},
                                                                            {&longitude, sky::Axis::Longitude}};
    for (const auto &[option, axis] : coordinates) {
        if (!parser.isSet(*option))
            continue;
        const QString text = parser.value(*option);
        const auto degrees = sky::ParseCoordinate(text.toStdString(), axis);
        // This tests whether the text could be read, not the number itself, so 0 degrees, the
        // equator or the zero meridian, is accepted.
        if (!degrees)
            return refuse(QCoreApplication::translate("CommandLine", "--%1 %2: expected %3")
                              .arg(option->names().first(), Echoed(text), CoordinateRuleText(axis)));
        (axis == sky::Axis::Latitude ? chosen.latitude : chosen.longitude) = *degrees;
    }
    // ReadZoneName answers in three parts: a problem, which refuses the run; an id, which becomes
    // the choice; and a note on how the name was read, which lets the run go on and is told beside
    // it. An empty value is shown as "" so that the message does not seem to have lost a word.
    if (parser.isSet(zone)) {
        const QString id = parser.value(zone);
        const TZoneName named = ReadZoneName(id);
        if (!named.problem.isEmpty())
            return refuse(QCoreApplication::translate("CommandLine", "--zone %1: %2")
                              .arg(id.isEmpty() ? QStringLiteral("\"\"") : Echoed(id), named.problem));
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
    chosen.deepSky = parser.isSet(deepSky);
    // Comes after every override has been read and checked, since later changes to `chosen` would
    // not reach the settings. Problems with the settings themselves become notes and do not stop
    // the run, unlike a bad option.
    result.options.settings = ReadSettings(chosen);
    for (const QString &problem : std::as_const(result.options.settings.problems))
        result.notes += Refusal(problem) + "\n";
    // The place and zone in effect, taken from the merged settings. The rest must use these and
    // not the option values, because a run without --place or --zone still has both.
    const sky::Place shown = result.options.settings.Place();
    const QTimeZone timeZone = ZoneOf(shown);
    // Help and version have returned by now and single values have been checked, so a misspelt
    // place is told before a clash. From here on the branches may take it that no two options
    // paired in the table are both set.
    if (const QString clash = ClashingOptions(parser, exclusive); !clash.isEmpty())
        return refuse(clash);
    // At most one of --now and --at is set, as the table pairs them. With neither, `instant` stays
    // empty, and the tables below fall back on `now`.
    if (parser.isSet(nowOption))
        result.options.instant = now.toUTC();
    // A time can fail twice: ParseCivilTime gives nothing for text that is no date and time, and
    // ResolveCivilTime may find that the date and time do not settle one instant in this zone.
    // Where clocks go forward some civil times do not occur, and where they go back some occur
    // twice.
    if (parser.isSet(at)) {
        const QString text = parser.value(at);
        const std::optional<QDateTime> civil = ParseCivilTime(text);
        if (!civil)
            return refuse("--at " + Echoed(text) + ": " + CivilTimeTextProblem(text));
        const TCivilInstant resolved = ResolveCivilTime(*civil, timeZone);
        if (resolved.kind != TCivilInstant::Kind::Exact)
            return refuse("--at " + Echoed(text) + ": " + CivilTimeProblem(*civil, timeZone, resolved));
        // Reached for an Exact result alone, which must hold at least one instant.
        result.options.instant = resolved.instants.first();
    }
    // Far from the present the figures are less certain than stated: say so
    // beside what is printed or shown.
    if (result.options.instant)
        if (const QString doubt = OutsideCheckedYears(*result.options.instant); !doubt.isEmpty())
            result.notes += Refusal(QStringLiteral("--at %1: %2").arg(Echoed(parser.value(at)), doubt)) + "\n";
    // Stands ahead of the branches that return, so --no-deep-sky without --kit is refused with
    // --almanac or --list too, instead of being passed over.
    if (parser.isSet(noDeepSky) && !parser.isSet(kit))
        return refuse(QCoreApplication::translate(
            "CommandLine", "--no-deep-sky: it leaves the deep sky off the kit, and --kit is not given"));
    if (parser.isSet(almanac)) {
        result.exitCode = 0;
        result.text = AlmanacTable(shown, timeZone, result.options.instant.value_or(now.toUTC()));
        return result;
    }
    // Must come before the kit branch, which is where --paper is read; without --kit its value
    // would go unused.
    if (parser.isSet(paper) && !parser.isSet(kit))
        return refuse(
            QCoreApplication::translate("CommandLine", "--paper %1: the paper is for --kit, which is not given")
                .arg(Echoed(parser.value(paper))));
    // Leaves exitCode at -1, since the kit is still to be written by the caller from `options`.
    // Path and paper are checked here so that a bad one is told before any drawing.
    if (parser.isSet(kit)) {
        result.options.kitDeepSky = !parser.isSet(noDeepSky);
        result.options.kit = parser.value(kit);
        if (const QString why = UnwritableFile("--kit", result.options.kit, {"pdf", "svg"}); !why.isEmpty())
            return refuse(why);
        // The paper is compared in lower case, so "A4" and "Letter" are taken, and the lower-case
        // form is what the options carry. The refusal shows the value as it was typed.
        if (parser.isSet(paper)) {
            result.options.paper = parser.value(paper).toLower();
            if (result.options.paper != "a4" && result.options.paper != "letter")
                return refuse(QCoreApplication::translate("CommandLine", "--paper %1: expected a4 or letter")
                                  .arg(Echoed(parser.value(paper))));
        }
        return result;
    }
    if (parser.isSet(deepSkyList)) {
        result.exitCode = 0;
        result.text = DeepSkyList(shown, result.options.instant.value_or(now.toUTC()));
        return result;
    }
    // The heading and the stars are given the same `moment`, so the time stated above the table is
    // the one its altitudes belong to.
    if (parser.isSet(list)) {
        result.exitCode = 0;
        const QDateTime moment = result.options.instant.value_or(now.toUTC());
        result.text = TableHeading(shown, timeZone, moment) + StarList(shown, moment);
        return result;
    }
    // Tested last among the kinds of run. Like the kit it leaves exitCode at -1, because the
    // window has to be built before it can be drawn into the PNG.
    if (parser.isSet(screenshot)) {
        result.options.screenshot = parser.value(screenshot);
        if (const QString why = UnwritableFile("--screenshot", result.options.screenshot, {"png"}); !why.isEmpty())
            return refuse(why);
    }
    return result;
}

// Takes bytes because a QString argument has already been decoded, and what did not fit is lost by
// then. It first collects the file names the two options were given, then refuses the first that
// does not come back unchanged from decoding and encoding.
QString UnspellableFileName(const QList<QByteArray> &typedArguments)
{
    // The last value of each, as the parser takes it.
    QList<std::pair<QByteArray, QByteArray>> typed;
    // Starts at 1 to pass over the program's name, and stops at "--", after which the parser takes
    // nothing for an option.
    for (qsizetype i = 1; i < typedArguments.size(); ++i) {
        const QByteArray &argument = typedArguments[i];
        if (argument == "--")
            break;
        // Both spellings are covered, "--kit wheel.pdf" and "--kit=wheel.pdf". The first moves `i`
        // on past the value, so that a value which looks like an option, or is "--", is not read
        // again as an argument. A bare option at the very end has no value and adds nothing.
        for (const QByteArray &option : {QByteArray("--screenshot"), QByteArray("--kit")}) {
            if (argument == option && i + 1 < typedArguments.size())
                typed.append({option, typedArguments[++i]});
            else if (argument.startsWith(option + "="))
                typed.append({option, argument.mid(option.size() + 1)});
        }
    }
    // std::as_const keeps the loop from detaching, and so copying, the Qt list.
    for (const auto &[option, name] : std::as_const(typed)) {
        // The round trip is the test: a name that comes back byte for byte can be written as
        // typed.
        if (QFile::encodeName(QFile::decodeName(name)) == name)
            continue;
        // The name as text where it is UTF-8, each other byte as \xNN.
        QString shown;
        for (qsizetype at = 0; at < name.size();) {
            qsizetype length = 1;
            const auto lead = uchar(name.at(at));
            // The lead byte tells how long a UTF-8 sequence claims to be: 0xC3 two bytes, 0xE2
            // three, 0xF0 four. Anything below 0xC0, ASCII or a stray continuation byte, is taken
            // as one.
            if (lead >= 0xC0)
                length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            const QByteArray sequence = name.mid(at, length);
            const QString decoded = QString::fromUtf8(sequence);
            // A sequence counts as text when it encodes back to the same bytes. Otherwise one byte
            // is shown as a number and the scan resumes at the next, so good characters after it
            // are kept: the bytes 63 61 66 E9 2E 70 64 66 become "caf\xe9.pdf". A sequence cut
            // short by the end of the name fails the same test.
            if (lead < 0x80 || decoded.toUtf8() == sequence) {
                shown += decoded;
                at += length;
            } else {
                shown += QCoreApplication::translate("CommandLine", "\\x%1").arg(lead, 2, 16, QChar('0'));
                ++at;
            }
        }
        return Refusal(QString::fromLatin1(option) + " " + Echoed(shown) +
                       ": the name is not UTF-8 text and would be written as another; give a name in UTF-8") +
               "\n";
    }
    return {};
}
