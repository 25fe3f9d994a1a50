// The real program's command line: good and bad invocations with their exit
// status and output, and screenshots of a few places against the same window
// drawn here on the offscreen platform. No display is needed.
#include "Catalogue.h"
#include "DeepSky.h"
#include "PlaceSettings.h"
#include "Settings.h"
#include "quorvel1.h"
#include "support/ImageDifference.h"
#include "support/IndependentSky.h"
#include "support/NightReading.h"
#include "support/SettingsSandbox.h"
#include "support/UnevenBlocks.h"
#include "support/VisibleSkip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Runs the built program as a child process and judges it by what leaves that process: exit
// status, the two output streams and the files it writes. Most slots go through Start, which gives
// the child a display-free environment and hands back one Run. The expected side is computed in
// the test process, either as a window of the same form or as positions from the independent
// astronomy helpers. Both sides share one temporary settings folder, which initTestCase must set
// up before a form is built or a setting is read here.
struct Run {
    // Stays -1 when the program timed out or crashed. The tests expect 0, 1 or 2, so such a run
    // cannot pass for an ordinary refusal.
    int exitCode = -1;
    QString out;
    QString err;
};

// A table as a script reads it: without the lines starting with '#'.
QStringList TableLines(const QString &out)
{
    QStringList lines;
    for (const QString &line : out.split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('#'))
            lines << line;
    return lines;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void invocations_data();
    void invocations();
    void screenshotsShowThePlace_data();
    void screenshotsShowThePlace();
    void optionsChangeNoSetting();
    void listIsTheIndependentSky();
    void deepSkyListIsTheIndependentSky();
    void almanacIsTheIndependentSky();
    void tablesSayWhatTheyAreFor();
    void almanacTellsUpAllDayFromDownAllDay();
    void screenshotsHonourThePixelRatioAndNightColours();
    void aListThatCannotBeWrittenFails();
    void zonesByNameAndOffset();
    void timesAreReadInTheChosenZoneOnAnyMachine();
    void aZoneAloneStandsForItsCitysLongitude();
    void aScreenshotOnAFullDiskLeavesTheFileThatWasThere_data();
    void aScreenshotOnAFullDiskLeavesTheFileThatWasThere();
    void aKitOnAFullDiskLeavesTheFileThatWasThere_data();
    void aKitOnAFullDiskLeavesTheFileThatWasThere();
    void aFileNameThatIsNotUtf8IsRefused_data();
    void aFileNameThatIsNotUtf8IsRefused();
    void withoutADisplayOneLineSaysHowToRun_data();
    void withoutADisplayOneLineSaysHowToRun();
    void theKitSaysWhatItWasMadeFor();
    void aScreenshotSaysNothingWithoutARuntimeFolder();
    void noLibraryIsLoadedFromTheWorkingFolder();

private:
    Run Start(const QStringList &arguments, const QStringList &environment = {});
    std::optional<QStringList> InSmallDisk(const QString &size, const QString &script, QString &said, QString &why);

    TSettingsSandbox mHome{"config"};
};

void TestCommandLine::initTestCase()
{
    QApplication::setStyle("Fusion");
    QVERIFY(mHome.IsValid());
}

Run TestCommandLine::Start(const QStringList &arguments, const QStringList &extraEnvironment)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display: only what needs none may work.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("XDG_CONFIG_HOME", mHome.Home());
    environment.insert("XDG_RUNTIME_DIR", mHome.Path());
    // NAME=VALUE sets a variable, NAME alone removes it.
    for (const QString &variable : extraEnvironment)
        if (variable.contains('='))
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        else
            environment.remove(variable);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

void TestCommandLine::invocations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // what standard output holds
    QTest::addColumn<QString>("err"); // the one line on standard error
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--latitude <DEG>"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "quorvel800x600 0.1b\n"
                             << "";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 2 << ""
                                    << "quorvel800x600: Unknown option 'colour'. (see --help)";
    QTest::newRow("an argument") << QStringList{"chart.bmp"} << 2 << ""
                                 << "quorvel800x600: chart.bmp: the program takes no file or other argument";
    QTest::newRow("latitude out of range")
        << QStringList{"--latitude", "91"} << 2 << ""
        << "quorvel800x600: --latitude 91: expected a latitude from -90 to 90 degrees";
    QTest::newRow("latitude malformed") << QStringList{"--latitude", "4x"} << 2 << ""
                                        << "quorvel800x600: --latitude 4x: expected a latitude";
    QTest::newRow("latitude with a sign and a letter") << QStringList{"--latitude=-33.9S"} << 2 << ""
                                                       << "quorvel800x600: --latitude -33.9S: expected a latitude";
    QTest::newRow("longitude out of range") << QStringList{"--longitude", "-181"} << 2 << ""
                                            << "quorvel800x600: --longitude -181: expected a longitude from -180";
    QTest::newRow("longitude with a latitude's letter") << QStringList{"--longitude", "10N"} << 2 << ""
                                                        << "quorvel800x600: --longitude 10N: expected a longitude";
    QTest::newRow("missing value") << QStringList{"--latitude"} << 2 << ""
                                   << "quorvel800x600: Missing value after '--latitude'.";
    QTest::newRow("unknown place") << QStringList{"--place", "Hyperborea"} << 2 << ""
                                   << "quorvel800x600: --place Hyperborea: no such city or time zone";
    QTest::newRow("no place") << QStringList{"--place", "", "--list"} << 2 << ""
                              << "quorvel800x600: --place : no such city or time zone";
    QTest::newRow("a blank place") << QStringList{"--place", "  ", "--list"} << 2 << ""
                                   << "quorvel800x600: --place   : no such city or time zone";
    QTest::newRow("a city in a country that has none of that name")
        << QStringList{"--place", "Sydney, Germany"} << 2 << ""
        << "quorvel800x600: --place Sydney, Germany: no such city or time zone; expected one of ";
    QTest::newRow("screenshot into no folder")
        << QStringList{"--screenshot", "/no/such/folder/shot.png"} << 2 << ""
        << "quorvel800x600: --screenshot /no/such/folder/shot.png: /no/such/folder is not a folder";
    QTest::newRow("screenshot not a png") << QStringList{"--screenshot", "shot.jpg"} << 2 << ""
                                          << "quorvel800x600: --screenshot shot.jpg: the file must be a .png file";
    QTest::newRow("unknown zone") << QStringList{"--zone", "Mars/Olympus"} << 2 << ""
                                  << "quorvel800x600: --zone Mars/Olympus: not a time zone";
    // Only the database's names, offsets and cities are zones: never a
    // word read as a POSIX rule (in UTC), nor a path out of the database.
    const QString notAZone = ": not a time zone of the system's database: give an IANA name such as Europe/Berlin";
    for (const QString zone : {"abc", "Mars", "QQQ", "../../../etc/localtime", "/usr/share/zoneinfo/Europe/Berlin",
                               "EST5EDT,M3.2.0,M11.1.0", "UTC+15"})
        QTest::newRow(qPrintable("zone " + zone)) << QStringList{"--zone", zone, "--list"} << 2 << ""
                                                  << "quorvel800x600: --zone " + zone + notAZone;
    // A country and an abbreviation as their zones, said; one of several
    // offsets refused with them.
    QTest::newRow("zone India") << QStringList{"--zone", "India", "--list"} << 0 << "# place: "
                                << "quorvel800x600: --zone India: the time zone of India, Asia/Kolkata\n";
    QTest::newRow("zone EST") << QStringList{"--zone", "EST", "--list"} << 0 << "# place: "
                              << "quorvel800x600: --zone EST: taken as America/New_York, which keeps summer time";
    QTest::newRow("zone PST") << QStringList{"--zone", "PST", "--list"} << 2 << ""
                              << "quorvel800x600: --zone PST: PST names the clocks of more than one offset: ";
    QTest::newRow("zone United States") << QStringList{"--zone", "United States", "--list"} << 2 << ""
                                        << "quorvel800x600: --zone United States: United States has ";
    QTest::newRow("empty zone") << QStringList{"--zone", "", "--list"} << 2 << ""
                                << "quorvel800x600: --zone \"\": no time zone given: give an IANA name";
    QTest::newRow("malformed time") << QStringList{"--at", "2026-02-30 9pm"} << 2 << ""
                                    << "quorvel800x600: --at 2026-02-30 9pm: expected a date and time";
    QTest::newRow("a day that does not exist")
        << QStringList{"--at", "2100-02-29 21:00"} << 2 << ""
        << "quorvel800x600: --at 2100-02-29 21:00: 2100-02-29 does not exist: February 2100 has 28 days";
    QTest::newRow("skipped hour") << QStringList{"--zone", "Europe/Berlin", "--at", "2026-03-29 02:30"} << 2 << ""
                                  << "quorvel800x600: --at 2026-03-29 02:30: 2026-03-29 02:30 does not exist in "
                                     "Europe/Berlin: the clocks jump ahead 1 hour, from 02:00 to 03:00";
    QTest::newRow("repeated hour") << QStringList{"--zone", "Europe/Berlin", "--at", "2026-10-25T02:30", "--list"} << 2
                                   << ""
                                   << "quorvel800x600: --at 2026-10-25T02:30: 2026-10-25 02:30 happens twice in "
                                      "Europe/Berlin: first at UTC+02:00 (2026-10-25 00:30 UTC), then at UTC+01:00 "
                                      "(2026-10-25 01:30 UTC)";
    QTest::newRow("two moments") << QStringList{"--now", "--at", "2026-01-01 00:00"} << 2 << ""
                                 << "quorvel800x600: --at and --now: give one moment, not both";
    QTest::newRow("a sign after a sign") << QStringList{"--latitude", "+-47"} << 2 << ""
                                         << "quorvel800x600: --latitude +-47: expected a latitude";
    QTest::newRow("a list and a screenshot") << QStringList{"--list", "--screenshot", "shot.png"} << 2 << ""
                                             << "quorvel800x600: --list and --screenshot: ";
    QTest::newRow("an almanac and a list") << QStringList{"--almanac", "--list"} << 2 << ""
                                           << "quorvel800x600: --almanac and --list: ";
    QTest::newRow("an almanac and a screenshot") << QStringList{"--screenshot", "shot.png", "--almanac"} << 2 << ""
                                                 << "quorvel800x600: --almanac and --screenshot: ";
    QTest::newRow("an almanac in night colours") << QStringList{"--almanac", "--night"} << 2 << ""
                                                 << "quorvel800x600: --almanac and --night: ";
    QTest::newRow("an almanac at a skipped hour")
        << QStringList{"--zone", "Europe/Berlin", "--at", "2026-03-29 02:30", "--almanac"} << 2 << ""
        << "quorvel800x600: --at 2026-03-29 02:30: 2026-03-29 02:30 does not exist";
    QTest::newRow("a list in night colours") << QStringList{"--night", "--list"} << 2 << ""
                                             << "quorvel800x600: --list and --night: ";
    QTest::newRow("a newline and a terminal escape in a value")
        << QStringList{"--place", "Oslo\n\x1b[31mred"} << 2 << ""
        << "quorvel800x600: --place Oslo\\n\\x1b[31mred: no such city";
    QTest::newRow("a 100 kB value") << QStringList{"--place", QString(100000, 'a')} << 2 << ""
                                    << "quorvel800x600: --place " + QString(60, 'a') + "\u2026: no such city";
    // A long value of short words: cut short, and the reason still follows.
    const QString words = QString("a ").repeated(50000);
    QTest::newRow("a 100 kB value of words") << QStringList{"--place", words} << 2 << ""
                                             << "quorvel800x600: --place " + words.left(100) + "\u2026: no such city";
    QTest::newRow("text turned round and hidden in a value")
        << QStringList{"--place", "Oslo\u202eolsO\u200b\u2028"} << 2 << ""
        << "quorvel800x600: --place Oslo\\u202eolsO\\u200b\\u2028: no such city";
    QTest::newRow("the year 0") << QStringList{"--at", "0000-01-01 12:00"} << 2 << ""
                                << "quorvel800x600: --at 0000-01-01 12:00: 0000-01-01 does not exist: years run from "
                                   "0001 to 9999";
    QTest::newRow("an almanac of the year 1000")
        << QStringList{"--zone", "UTC", "--at", "1000-06-01 12:00", "--almanac"} << 0 << "body\taltitude"
        << "quorvel800x600: --at 1000-06-01 12:00: outside the years 1900 to 2100 the places and times are less "
           "certain than stated";
    QTest::newRow("a zone with no clocks") << QStringList{"--zone", "Factory", "--list"} << 2 << ""
                                           << "quorvel800x600: --zone Factory: not a time zone";
    QTest::newRow("an offset of three digits") << QStringList{"--zone", "UTC+030", "--list"} << 2 << ""
                                               << "quorvel800x600: --zone UTC+030: not a time zone";
    QTest::newRow("kit not a pdf or svg") << QStringList{"--kit", "kit.png"} << 2 << ""
                                          << "quorvel800x600: --kit kit.png: the file must be a .pdf or .svg file";
    QTest::newRow("kit into no folder")
        << QStringList{"--kit", "/no/such/folder/kit.pdf"} << 2 << ""
        << "quorvel800x600: --kit /no/such/folder/kit.pdf: /no/such/folder is not a folder";
    QTest::newRow("kit on unknown paper") << QStringList{"--kit", "kit.pdf", "--paper", "a5"} << 2 << ""
                                          << "quorvel800x600: --paper a5: expected a4 or letter";
    QTest::newRow("paper without a kit") << QStringList{"--paper", "a4"} << 2 << ""
                                         << "quorvel800x600: --paper a4: the paper is for --kit";
    QTest::newRow("no deep sky without a kit")
        << QStringList{"--no-deep-sky", "--screenshot", "shot.png"} << 2 << ""
        << "quorvel800x600: --no-deep-sky: it leaves the deep sky off the kit, and --kit is not given";
    QTest::newRow("a kit and a list") << QStringList{"--kit", "kit.svg", "--list"} << 2 << ""
                                      << "quorvel800x600: --kit and --list: ";
    QTest::newRow("a kit and a screenshot") << QStringList{"--screenshot", "shot.png", "--kit", "kit.pdf"} << 2 << ""
                                            << "quorvel800x600: --kit and --screenshot: ";
    QTest::newRow("a kit in night colours") << QStringList{"--kit", "kit.pdf", "--night"} << 2 << ""
                                            << "quorvel800x600: --kit and --night: ";
    QTest::newRow("bad latitude beside a kit") << QStringList{"--latitude", "100", "--kit", "kit.pdf"} << 2 << ""
                                               << "quorvel800x600: --latitude 100";
    QTest::newRow("bad latitude beside a screenshot")
        << QStringList{"--latitude", "100", "--screenshot", "shot.png"} << 2 << ""
        << "quorvel800x600: --latitude 100";
    // The refusals in the language of the run.
    QTest::newRow("a latitude in German") << QStringList{"--language", "de", "--latitude", "91"} << 2 << ""
                                          << "quorvel800x600: --latitude 91: erwartet: eine Breite von -90 bis 90 Grad";
    QTest::newRow("a day that does not exist, in Russian")
        << QStringList{"--language", "ru", "--at", "2026-02-30 10:00"} << 2 << ""
        << "quorvel800x600: --at 2026-02-30 10:00: 2026-02-30 \u043d\u0435 \u0441\u0443\u0449\u0435\u0441\u0442\u0432"
           "\u0443\u0435\u0442: \u0432 \u043c\u0435\u0441\u044f\u0446\u0435 \u00ab\u0444\u0435\u0432\u0440\u0430\u043b"
           "\u044c\u00bb 2026";
    QTest::newRow("a kit's file in French") << QStringList{"--language", "fr", "--kit", "kit.txt"} << 2 << ""
                                            << "quorvel800x600: --kit kit.txt : le fichier doit \u00eatre un fichier "
                                               ".pdf ou .svg";
    QTest::newRow("no such zone, in Japanese") << QStringList{"--language", "ja", "--zone", "Nowhere"} << 2 << ""
                                               << "quorvel800x600: --zone Nowhere: \u30b7\u30b9\u30c6\u30e0\u306e";
    QTest::newRow("no such place, in Chinese")
        << QStringList{"--language", "zh_CN", "--place", "Xyzzyq"} << 2 << ""
        << "quorvel800x600: --place Xyzzyq\uff1a\u6ca1\u6709\u8fd9\u6837\u7684\u57ce\u5e02\u6216\u65f6\u533a\uff1b"
           "\u5e94\u4e3a";
}

void TestCommandLine::invocations()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString folder = QDir::currentPath();
    QDir::setCurrent(mHome.Path());
    const Run run = Start(arguments);
    QDir::setCurrent(folder);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    if (err.isEmpty()) {
        QCOMPARE(run.err, QString());
    } else {
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err.left(500)));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.size() <= 500, qPrintable(QString::number(run.err.size())));
        QVERIFY(!run.err.contains(QChar(0x1b)));
    }
    QVERIFY2(!QFile::exists(mHome.FilePath("shot.png")), "a refused run wrote a file");
    for (const char *kit : {"kit.pdf", "kit.svg", "kit.png"})
        QVERIFY2(!QFile::exists(mHome.FilePath(kit)), kit);
}

void TestCommandLine::screenshotsShowThePlace_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("latitude");
    QTest::newRow("no options") << QStringList{} << 47.0;
    // Sydney at 33°52′04″ S (its published place; the gazetteer's is 0.0001° away).
    QTest::newRow("Sydney") << QStringList{"--place", "Sydney"} << -(33 + 52 / 60.0 + 4 / 3600.0);
    QTest::newRow("Tromsø, typed without its accent") << QStringList{"--place", "Tromso"} << 69.6492;
    QTest::newRow("Sydney, Canada") << QStringList{"--place", "Sydney, CA"} << 46.1368;
    QTest::newRow("Singapore by zone") << QStringList{"--place", "Asia/Singapore"} << 1 + 17 / 60.0;
    QTest::newRow("latitude with a letter") << QStringList{"--latitude", "60.17N", "--longitude", "24.97E"} << 60.17;
    QTest::newRow("a place's latitude overridden") << QStringList{"--place", "Sydney", "--latitude=-20"} << -20.0;
}

void TestCommandLine::screenshotsShowThePlace()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, latitude);
    if (arguments.contains("--place") && ZonePlaces().empty())
        SKIP_VISIBLY("this system has no time-zone table");
    const QString shot = mHome.FilePath("shot.png");
    const Run run = Start(arguments + QStringList{"--screenshot", shot});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QImage written(shot);
    QFile::remove(shot);
    QVERIFY(!written.isNull());

    TForm1 form;
    form.Timer1->stop();
    form.ProPanel1->hide();
    // The place named, found here as the program finds it, is where its
    // published figures put it.
    double drawn = latitude;
    if (const qsizetype named = arguments.indexOf("--place");
        named >= 0 && !arguments.join(' ').contains("--latitude")) {
        const std::optional<sky::Place> place = FindNamedPlace(arguments[named + 1]);
        QVERIFY(place);
        QVERIFY2(std::fabs(place->latitude - latitude) < 0.01, qPrintable(QString::number(place->latitude)));
        drawn = place->latitude;
    }
    form.SkyState1->SetPlace({"", "", drawn, 0});
    QVERIFY(std::fabs(form.SkyState1->Place().latitude - drawn) < 1e-9);
    const QImage expected = form.grab().toImage().convertToFormat(written.format());
    const QString difference = ImageDifference(expected, written);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Options apply to their run alone.
void TestCommandLine::optionsChangeNoSetting()
{
    const Run run = Start({"--latitude", "-30", "--screenshot", mHome.FilePath("shot.png")});
    QCOMPARE(run.exitCode, 0);
    QFile::remove(mHome.FilePath("shot.png"));
    QVERIFY(!QFile::exists(mHome.FilePath("config/Quorvel/Quorvel800x600.conf")));
}

// Berlin, 15 February 2026 at 21:00 (20:00 UTC): every star of magnitude 4.5
// or brighter above the horizon by the independent computation, and no other,
// brightest first, each altitude and azimuth within 0.02 degrees: places of
// date (precession, nutation, aberration) at the apparent sidereal time.
void TestCommandLine::listIsTheIndependentSky()
{
    const Run run = Start({"--latitude", "52.52", "--longitude", "13.405", "--zone", "Europe/Berlin", "--at",
                           "2026-02-15 21:00", "--list"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QStringList lines = TableLines(run.out);
    QCOMPARE(lines.takeFirst(), QString("hip\tname\tmagnitude\taltitude\tazimuth"));

    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    const double jd =
        2440587.5 + double(QDateTime(QDate(2026, 2, 15), QTime(20, 0), Qt::UTC).toSecsSinceEpoch()) / 86400;
    const double lst = independent::GastHours(jd) + 13.405 / 15;
    const auto ofDate = [&](const sky::Star &star) {
        const independent::Equatorial at = independent::ApparentPlace({star.rightAscension, star.declination}, jd);
        return independent::Horizontal(at.rightAscension, at.declination, lst, 52.52);
    };
    QMap<int, independent::AltAz> expected;
    QMap<int, const sky::Star *> stars;
    for (const sky::Star &star : catalogue.stars)
        if (star.magnitude <= 4.5) {
            stars[star.hip] = &star;
            const independent::AltAz at = ofDate(star);
            if (at.altitude > 0.02)
                expected[star.hip] = at;
        }
    double previousMagnitude = -10;
    int listed = 0;
    for (const QString &line : lines) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 5);
        const int hip = fields[0].toInt();
        QVERIFY2(stars.contains(hip), qPrintable(line));
        const double magnitude = fields[2].toDouble(), altitude = fields[3].toDouble(), azimuth = fields[4].toDouble();
        QVERIFY(magnitude >= previousMagnitude);
        previousMagnitude = magnitude;
        const independent::AltAz at = ofDate(*stars[hip]);
        QVERIFY2(std::fabs(altitude - at.altitude) < 0.02 &&
                     std::fabs(std::remainder(azimuth - at.azimuth, 360.0)) < 0.02,
                 qPrintable(line + QString(" against %1 %2").arg(at.altitude).arg(at.azimuth)));
        QVERIFY(at.altitude > -0.02);
        listed += expected.contains(hip);
    }
    QCOMPARE(listed, expected.size());
    QVERIFY(lines.first().startsWith("32349\tSirius\t-1.44\t"));
    QVERIFY(run.out.contains("\tBetelgeuse\t"));
    QVERIFY(run.out.contains("\t\u03b3 Orionis\t") || run.out.contains("\tBellatrix\t"));
}

// The deep-sky objects up over Berlin on an autumn evening, each within 1'
// of its place of date by an independent precession, nutation and
// aberration, and every one that is up listed.
void TestCommandLine::deepSkyListIsTheIndependentSky()
{
    const Run run = Start({"--latitude", "52.52", "--longitude", "13.405", "--zone", "Europe/Berlin", "--at",
                           "2026-11-15 21:00", "--list-deep-sky"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.takeFirst(), QString("label\tname\ttype\tmagnitude\tsize\taltitude\tazimuth"));
    const double jd =
        2440587.5 + double(QDateTime(QDate(2026, 11, 15), QTime(20, 0), Qt::UTC).toSecsSinceEpoch()) / 86400;
    const double lst = independent::GastHours(jd) + 13.405 / 15;
    int up = 0;
    for (const sky::DeepSkyObject &object : sky::DeepSkyObjects()) {
        const independent::Equatorial of = independent::ApparentPlace({object.rightAscension, object.declination}, jd);
        const independent::AltAz at = independent::Horizontal(of.rightAscension, of.declination, lst, 52.52);
        const auto row = std::find_if(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith(QString::fromUtf8(object.label) + "\t");
        });
        if (row == lines.end()) {
            QVERIFY2(at.altitude < 1.0 / 60, object.label);
            continue;
        }
        ++up;
        const QStringList fields = row->split('\t');
        QCOMPARE(fields.size(), 7);
        // Two decimals round by up to 0.005 degrees; 1' is 0.0167.
        QVERIFY2(std::fabs(fields[5].toDouble() - at.altitude) < 1.0 / 60 &&
                     std::fabs(std::remainder(fields[6].toDouble() - at.azimuth, 360.0)) *
                             std::cos(at.altitude * std::numbers::pi / 180) <
                         1.0 / 60,
                 qPrintable(*row + QString(" against %1 %2").arg(at.altitude).arg(at.azimuth)));
    }
    QCOMPARE(up, lines.size());
    QVERIFY(up > 30);
    QVERIFY(run.out.contains("M31\tAndromeda Galaxy\tgalaxy\t3.4\t190x60\t"));
    QVERIFY2(lines.first().startsWith("Mel 25\tHyades\topen cluster\t0.5\t330\t"), qPrintable(lines.first()));
}

// Berlin, 15 February 2026 at 21:00 CET: the table's rows in order, and
// against the Astronomical Almanac's low-precision Sun (0.01°) at the
// independent sidereal time: the Sun's altitude and azimuth, and at each
// printed minute of sunrise, sunset and the twilights the Sun at the
// event's altitude to within half a minute's motion (0.1° here).
void TestCommandLine::almanacIsTheIndependentSky()
{
    const Run run = Start({"--latitude", "52.52", "--longitude", "13.405", "--zone", "Europe/Berlin", "--at",
                           "2026-02-15 21:00", "--almanac"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QStringList lines = TableLines(run.out);
    QCOMPARE(lines.takeFirst(), QString("body\taltitude\tazimuth\tmagnitude\trise\ttransit\tset"));
    const QStringList names = {"Sun",
                               "Moon",
                               "Mercury",
                               "Venus",
                               "Mars",
                               "Jupiter",
                               "Saturn",
                               "Uranus",
                               "Neptune",
                               "civil twilight",
                               "nautical twilight",
                               "astronomical twilight"};
    QCOMPARE(lines.size(), names.size());
    const QRegularExpression number("^-?\\d+\\.\\d\\d$"), clock("^([01]\\d|2[0-3]):[0-5]\\d$|^-$");
    QMap<QString, QStringList> rows;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split('\t');
        QCOMPARE(fields.size(), 7);
        QCOMPARE(fields[0], names[i]);
        rows[fields[0]] = fields;
        for (int k = 1; k <= 3; ++k)
            QVERIFY2(i >= 9 ? fields[k] == "-" : number.match(fields[k]).hasMatch(), qPrintable(lines[i]));
        for (int k = 4; k <= 6; ++k)
            QVERIFY2(clock.match(fields[k]).hasMatch(), qPrintable(lines[i]));
    }
    // 21:00 CET is 20:00 UTC.
    const auto julianDate = [](const QString &clock) {
        const QTime time = QTime::fromString(clock, "HH:mm");
        return 2440587.5 +
               double(QDateTime(QDate(2026, 2, 15), time, QTimeZone("Europe/Berlin")).toSecsSinceEpoch()) / 86400;
    };
    const auto sunAt = [](double jd) {
        double distance;
        const independent::Equatorial sun = independent::LowPrecisionSun(jd, &distance);
        const independent::AltAz at = independent::Horizontal(sun.rightAscension, sun.declination,
                                                              independent::GastHours(jd) + 13.405 / 15, 52.52);
        return std::pair{at, distance};
    };
    const independent::AltAz sun = sunAt(julianDate("21:00")).first;
    QVERIFY2(std::fabs(rows["Sun"][1].toDouble() - sun.altitude) < 0.02, qPrintable(rows["Sun"].join(' ')));
    QVERIFY2(std::fabs(rows["Sun"][2].toDouble() - sun.azimuth) < 0.03, qPrintable(rows["Sun"].join(' ')));
    const auto distance = sunAt(julianDate(rows["Sun"][4])).second;
    const std::tuple<QString, int, double> events[] = {{"Sun", 4, -34.0 / 60 - 0.2666 / distance},
                                                       {"Sun", 6, -34.0 / 60 - 0.2666 / distance},
                                                       {"civil twilight", 4, -6},
                                                       {"civil twilight", 6, -6},
                                                       {"nautical twilight", 4, -12},
                                                       {"nautical twilight", 6, -12},
                                                       {"astronomical twilight", 4, -18},
                                                       {"astronomical twilight", 6, -18}};
    for (const auto &[row, column, altitude] : events) {
        const double at = sunAt(julianDate(rows[row][column])).first.altitude;
        QVERIFY2(
            std::fabs(at - altitude) < 0.1,
            qPrintable(
                QStringLiteral("%1 %2: the Sun at %3°, not %4°").arg(row, rows[row][column]).arg(at).arg(altitude)));
    }
    // Jupiter high in the south-east, Venus and Mercury set with the Sun.
    QVERIFY(rows["Jupiter"][1].toDouble() > 50);
    QVERIFY(rows["Venus"][1].toDouble() < 0 && rows["Mercury"][1].toDouble() < 0);
}

// --list and --almanac open with the place, zone and moment they used, on
// lines a script skips ('#'): a kept place with another zone's clocks is
// said, not silently taken.
void TestCommandLine::tablesSayWhatTheyAreFor()
{
    for (const QString &table : QStringList{"--list", "--almanac"}) {
        const Run run = Start({"--latitude", "33.87S", "--longitude", "151.21E", "--zone", "Europe/Berlin", "--at",
                               "2026-02-15 21:00", table});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n');
        QVERIFY2(lines.size() > 4, qPrintable(run.out));
        QCOMPARE(lines[0], QString("# place: 33.87\u00b0 S 151.21\u00b0 E"));
        QCOMPARE(lines[1], QString("# zone: Europe/Berlin (UTC+01:00)"));
        QCOMPARE(lines[2], QString("# moment: 2026-02-15 21:00 UTC+01:00 = 2026-02-15 20:00 UTC"));
        QVERIFY(!lines[3].startsWith('#'));
    }
}

// A rise or set column tells a day up from a day down: Tromsø (69.65 N) at
// midsummer, where the Sun stays up and no twilight falls, and at midwinter,
// where it stays down but the twilights come and go.
void TestCommandLine::almanacTellsUpAllDayFromDownAllDay()
{
    const auto rows = [this](const QString &at) {
        const Run run =
            Start({"--latitude", "69.65", "--longitude", "18.96", "--zone", "Europe/Oslo", "--at", at, "--almanac"});
        QMap<QString, QStringList> byName;
        for (const QString &line : TableLines(run.out))
            byName[line.section('\t', 0, 0)] = line.split('\t');
        return byName;
    };
    const auto summer = rows("2026-06-21 12:00"), winter = rows("2026-12-21 12:00");
    for (const QString &name : QStringList{"Sun", "civil twilight", "astronomical twilight"}) {
        QCOMPARE(summer[name].value(4), QString("up"));
        QCOMPARE(summer[name].value(6), QString("up"));
    }
    QCOMPARE(winter["Sun"].value(4), QString("down"));
    QCOMPARE(winter["Sun"].value(6), QString("down"));
    QVERIFY2(QTime::fromString(winter["civil twilight"].value(4), "HH:mm").isValid(),
             qPrintable(winter["civil twilight"].join(' ')));
    QVERIFY(QTime::fromString(winter["astronomical twilight"].value(6), "HH:mm").isValid());
}

void TestCommandLine::screenshotsHonourThePixelRatioAndNightColours()
{
    const QString shot = mHome.FilePath("shot.png");
    Run run = Start({"--screenshot", shot}, {"QT_SCALE_FACTOR=2"});
    QCOMPARE(run.exitCode, 0);
    QImage written(shot);
    QCOMPARE(written.size(), QSize(1260, 2 * 557));
    // The chart drawn for the ratio, as the window shows it: the date and
    // hour rings across its top have edges one device pixel wide all over.
    const int menuBar = 557 - 538;
    const int uneven = UnevenBlocks(written, QRect(2 * 200, 2 * (menuBar + 50), 2 * 230, 2 * 40));
    QVERIFY2(uneven > 2000, qPrintable(QString::number(uneven)));

    // At night, at both ratios: red only, and the sky window outlined along
    // its ellipse, its sky apart from the paper.
    for (const int ratio : {1, 2}) {
        run = Start({"--night", "--screenshot", shot}, {QStringLiteral("QT_SCALE_FACTOR=%1").arg(ratio)});
        QCOMPARE(run.exitCode, 0);
        written = QImage(shot).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(written.size(), QSize(630, 557) * ratio);
        int withGreenOrBlue = 0;
        for (int y = 0; y < written.height(); ++y)
            for (int x = 0; x < written.width(); ++x)
                withGreenOrBlue += (written.pixel(x, y) & 0xFFFF) != 0;
        QCOMPARE(withGreenOrBlue, 0);
        // The client area lies under the menu bar.
        const QString fault =
            night::SkyWindowFault(written, night::DefaultHorizon(), QPointF(0, (557 - 538) * ratio), ratio);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("ratio %1: ").arg(ratio) + fault));
    }
    // For that run only.
    QVERIFY(!ReadSettings().night);
    QFile::remove(shot);
}

// Standard output on a full device: the list is not written, and the
// program says so and ends with a failure.
void TestCommandLine::aListThatCannotBeWrittenFails()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", mHome.Home());
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile("/dev/full");
    program.start(QStringLiteral(QUORVEL_PROGRAM), {"--list"});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(said.startsWith("quorvel800x600: the output could not be written: ") && said.count('\n') == 1,
             qPrintable(said));
}

// Started in a folder that holds files named as the libraries it loads (a
// downloads folder, a shared one), the program loads the system's: the
// loader is never told to look in the working folder.
void TestCommandLine::noLibraryIsLoadedFromTheWorkingFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *library : {"libQt6Core.so.6", "libz.so.1", "liberfa.so.1", "libc.so.6"}) {
        QFile planted(folder.filePath(library));
        QVERIFY(planted.open(QIODevice::WriteOnly) && planted.write("not a library") > 0);
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", mHome.Home());
    environment.remove("LD_LIBRARY_PATH");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(QUORVEL_PROGRAM), {"--version"});
    QVERIFY(program.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0 && said.isEmpty(), qPrintable(said));
    QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput()).startsWith("quorvel800x600 "));
}

// A city is taken as its zone and the program says so on standard error; an
// offset from UTC is east positive, as people mean it: UTC+3 is the
// database's Etc/GMT-3, GMT-5 its Etc/GMT+5.
void TestCommandLine::zonesByNameAndOffset()
{
    if (ZonePlaces().empty())
        QFAIL("this system has no time-zone table");
    const QStringList at{"--latitude", "52.52", "--longitude", "13.405", "--at", "2026-02-15 21:00", "--list"};
    const auto listIn = [&](const QString &zone) { return Start(QStringList{"--zone", zone} + at); };
    const Run berlin = listIn("Europe/Berlin");
    QCOMPARE(berlin.exitCode, 0);
    QCOMPARE(berlin.err, QString());
    const Run city = listIn("Berlin");
    QCOMPARE(city.exitCode, 0);
    QCOMPARE(city.err, QString("quorvel800x600: --zone Berlin: the time zone of Berlin, Europe/Berlin\n"));
    QCOMPARE(city.out, berlin.out);
    const std::pair<QString, QString> same[] = {
        {"UTC+3", "Etc/GMT-3"}, {"GMT-5", "Etc/GMT+5"}, {"UTC+01:00", "Etc/GMT-1"}};
    for (const auto &[offset, database] : same) {
        const Run typed = listIn(offset), named = listIn(database);
        QCOMPARE(typed.exitCode, 0);
        QCOMPARE(typed.err, QString());
        QCOMPARE(named.exitCode, 0);
        QVERIFY2(TableLines(typed.out) == TableLines(named.out), qPrintable(offset));
    }
    // An hour east is not an hour west.
    QVERIFY(TableLines(listIn("UTC+3").out) != TableLines(listIn("Etc/GMT+3").out));
    QCOMPARE(TableLines(listIn("UTC+01:00").out), TableLines(berlin.out));
}

// A civil time is read in the zone chosen, whatever the machine's own zone:
// 02:30 on 29 March 2026 exists in New York (on summer time since 8 March,
// UTC-4) though Berlin skips it, and 02:30 on 8 March in Berlin (UTC+1)
// though New York skips that one.
void TestCommandLine::timesAreReadInTheChosenZoneOnAnyMachine()
{
    struct Case {
        QString machine, zone, at, utc;
    };
    const Case cases[] = {{"Europe/Berlin", "America/New_York", "2026-03-29 02:30", "2026-03-29 06:30"},
                          {"America/New_York", "Europe/Berlin", "2026-03-08 02:30", "2026-03-08 01:30"},
                          {"Pacific/Auckland", "UTC", "2026-09-27 02:30", "2026-09-27 02:30"}};
    for (const Case &c : cases) {
        const QStringList place{"--latitude", "40", "--longitude", "-74", "--list"};
        const Run there = Start(QStringList{"--zone", c.zone, "--at", c.at} + place, {"TZ=" + c.machine});
        QVERIFY2(there.exitCode == 0 && there.err.isEmpty(), qPrintable(c.machine + ": " + there.err));
        const Run utc = Start(QStringList{"--zone", "UTC", "--at", c.utc} + place);
        QCOMPARE(TableLines(there.out), TableLines(utc.out));
    }
}

// With a zone and no place, the chart stands at the zone's reference city's
// longitude in zone1970.tab (Tokyo 139 44 41 E), else at its offset at 15
// degrees an hour; with neither, at the machine zone's city (Berlin 13 22 E).
void TestCommandLine::aZoneAloneStandsForItsCitysLongitude()
{
    if (ZonePlaces().empty())
        QFAIL("this system has no time-zone table");
    const QStringList at{"--at", "2026-01-15 21:00", "--list"};
    struct Case {
        QStringList alone;
        QString longitude;
        QString machine;
    };
    const Case cases[] = {
        {{"--zone", "Asia/Tokyo"}, QString::number(139 + 44 / 60.0 + 41 / 3600.0, 'g', 17), "Europe/Berlin"},
        {{"--zone", "Etc/GMT+4"}, "-60", "Europe/Berlin"},
        {{"--zone", "UTC+05:30"}, "82.5", "Pacific/Auckland"},
        {{}, QString::number(13 + 22 / 60.0, 'g', 17), "Europe/Berlin"},
        {{}, QString::number(174 + 46 / 60.0, 'g', 17), "Pacific/Auckland"},
    };
    for (const Case &c : cases) {
        const Run alone = Start(c.alone + at, {"TZ=" + c.machine});
        QCOMPARE(alone.exitCode, 0);
        const Run placed =
            Start(c.alone + QStringList{"--latitude", "47", "--longitude", c.longitude} + at, {"TZ=" + c.machine});
        QCOMPARE(placed.exitCode, 0);
        QVERIFY2(TableLines(alone.out) == TableLines(placed.out), qPrintable(c.alone.join(' ') + " on " + c.machine));
        // A sky a quarter of the way round differs: the longitude matters.
        const Run elsewhere =
            Start(c.alone + QStringList{"--latitude", "47", "--longitude", "0"} + at, {"TZ=" + c.machine});
        QVERIFY(TableLines(elsewhere.out) != TableLines(alone.out));
    }
}

// Runs `script` (sh) in a namespace of the test's own, with a tmpfs of
// `size` mounted on $FOLDER, where it vanishes with the run; $PROGRAM is the
// program and $SAID a file for its standard error. What the script prints,
// or nothing when no small file system can be mounted here (the case is
// then skipped, saying why in `why`).
std::optional<QStringList> TestCommandLine::InSmallDisk(const QString &size, const QString &script, QString &said,
                                                        QString &why)
{
    if (QStandardPaths::findExecutable("unshare").isEmpty()) {
        why = "no unshare(1) to make a small file system with";
        return std::nullopt;
    }
    QTemporaryDir mountPoint;
    if (!mountPoint.isValid())
        return QStringList{"no temporary folder"};
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", mHome.Home());
    environment.insert("XDG_RUNTIME_DIR", mHome.Path());
    environment.insert("PROGRAM", QStringLiteral(QUORVEL_PROGRAM));
    environment.insert("FOLDER", mountPoint.path());
    environment.insert("SAID", mHome.FilePath("said"));
    shell.setProcessEnvironment(environment);
    const QString mount = QStringLiteral("mount -t tmpfs -o size=%1 quorvel-full \"$FOLDER\" || exit 1\n").arg(size);
    shell.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", mount + script});
    if (!shell.waitForFinished(120000))
        return QStringList{"the script did not end"};
    const QString out = QString::fromLocal8Bit(shell.readAllStandardOutput());
    // Without the rights to mount (in a namespace or not) the case cannot be
    // made here.
    if (shell.exitCode() != 0 && out.isEmpty()) {
        why = "a small file system cannot be mounted here: " + QString::fromLocal8Bit(shell.readAllStandardError());
        return std::nullopt;
    }
    QFile saidFile(mHome.FilePath("said"));
    said = saidFile.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(saidFile.readAll()) : QString();
    said.replace(mountPoint.path(), "$FOLDER");
    QStringList lines = out.split('\n');
    lines.prepend(QStringLiteral("exit %1").arg(shell.exitCode()));
    return lines;
}

// On a file system with no room left, a screenshot over an existing file
// fails with one line that says why and leaves that file as it was, with
// nothing beside it.
void TestCommandLine::aScreenshotOnAFullDiskLeavesTheFileThatWasThere_data()
{
    QTest::addColumn<QString>("filling"); // dd's arguments
    QTest::newRow("to the last byte") << "bs=1k";
    QTest::newRow("with 16 kB left") << "bs=1k count=72";
}

void TestCommandLine::aScreenshotOnAFullDiskLeavesTheFileThatWasThere()
{
    QFETCH(QString, filling);
    // The old picture, then the disk filled; the program's status and what
    // the folder holds afterwards.
    QString said, why;
    const std::optional<QStringList> lines = InSmallDisk("96k",
                                                         QStringLiteral(R"sh(
        printf 'an older picture' > "$FOLDER/shot.png"
        dd if=/dev/zero of="$FOLDER/filling" %1 2>/dev/null
        "$PROGRAM" --screenshot "$FOLDER/shot.png" 2> "$SAID"
        echo "status $?"
        echo "holds $(cat "$FOLDER/shot.png")"
        echo "files $(cd "$FOLDER" && ls -A | tr '\n' ' ')"
    )sh")
                                                             .arg(filling),
                                                         said, why);
    if (!lines)
        SKIP_VISIBLY(qPrintable(why));
    QVERIFY2(lines->size() >= 4, qPrintable(lines->join('\n')));
    QCOMPARE(lines->at(0), QString("exit 0"));
    QCOMPARE(lines->at(1), QString("status 2"));
    QCOMPARE(lines->at(2), QString("holds an older picture"));
    QCOMPARE(lines->at(3), QString("files filling shot.png "));
    QCOMPARE(said, QString("quorvel800x600: --screenshot $FOLDER/shot.png: the file cannot be written: No space left "
                           "on device\n"));
}

// The kit over an older file on a disk with room for only part of it: one
// line says why, the older file stays as it was and nothing is left beside
// it. The room left lets the first writes through, so that only checking
// every write and the last flush catches it.
void TestCommandLine::aKitOnAFullDiskLeavesTheFileThatWasThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size"); // the file system's, with 150 kB of it the older file's
    QTest::newRow("a PDF with 250 kB free") << "old.pdf"
                                            << "400k";
    QTest::newRow("a PDF with 50 kB free") << "old.pdf"
                                           << "200k";
    QTest::newRow("an SVG with 450 kB free") << "old.svg"
                                             << "600k";
    QTest::newRow("a name with a newline and an escape") << "old\n\x1b[31m.svg"
                                                         << "600k";
}

void TestCommandLine::aKitOnAFullDiskLeavesTheFileThatWasThere()
{
    QFETCH(QString, name);
    QFETCH(QString, size);
    QString said, why;
    const std::optional<QStringList> lines = InSmallDisk(size,
                                                         QStringLiteral(R"sh(
        head -c 153600 /dev/urandom > "$FOLDER/%1"
        sum=$(sha256sum < "$FOLDER/%1")
        "$PROGRAM" --kit "$FOLDER/%1" --paper a4 --place Helsinki 2> "$SAID"
        echo "status $?"
        [ "$(sha256sum < "$FOLDER/%1")" = "$sum" ] && echo "kept whole" || echo "changed"
        echo "files $(cd "$FOLDER" && ls -Aq | wc -l)"
    )sh")
                                                             .arg(name),
                                                         said, why);
    if (!lines)
        SKIP_VISIBLY(qPrintable(why));
    QVERIFY2(lines->size() >= 4, qPrintable(lines->join('\n')));
    QCOMPARE(lines->at(0), QString("exit 0"));
    QCOMPARE(lines->at(1), QString("status 2"));
    QCOMPARE(lines->at(2), QString("kept whole"));
    QCOMPARE(lines->at(3), QString("files 1"));
    const QString shown = QString(name).replace("\n", "\\n").replace("\x1b", "\\x1b");
    QCOMPARE(said,
             "quorvel800x600: --kit $FOLDER/" + shown + ": the file cannot be written: No space left on device\n");
}

// Bytes that are not UTF-8 in the name would be written under another name
// (with U+FFFD): the name is refused, and no file is written.
void TestCommandLine::aFileNameThatIsNotUtf8IsRefused_data()
{
    QTest::addColumn<QString>("typed"); // for sh, after the program's name
    QTest::addColumn<QString>("said");
    QTest::newRow("a screenshot") << R"sh(--screenshot "$(printf 'sky\377\303\251.png')")sh"
                                  << QStringLiteral(
                                         "quorvel800x600: --screenshot sky\\xff\u00e9.png: the name is not UTF-8");
    QTest::newRow("a kit") << R"sh(--kit "$(printf '\377.pdf')")sh"
                           << QStringLiteral("quorvel800x600: --kit \\xff.pdf: the name is not UTF-8");
    QTest::newRow("a kit, with =") << R"sh(--place Oslo "--kit=$(printf 'a\376.svg')")sh"
                                   << QStringLiteral("quorvel800x600: --kit a\\xfe.svg: the name is not UTF-8");
}

void TestCommandLine::aFileNameThatIsNotUtf8IsRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("XDG_CONFIG_HOME", mHome.Home());
    environment.insert("XDG_RUNTIME_DIR", mHome.Path());
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(folder.path());
    shell.start("sh", {"-c", R"sh(exec "$0" )sh" + typed, QUORVEL_PROGRAM});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 2);
    const QString err = QString::fromUtf8(shell.readAllStandardError());
    QVERIFY2(err.startsWith(said) && err.count('\n') == 1, qPrintable(err));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The window started with no display to show on: one line says so and how
// to run without one, and the program ends with a failure, not an abort.
void TestCommandLine::withoutADisplayOneLineSaysHowToRun_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said");
    QTest::newRow("no display named") << QStringList{}
                                      << "quorvel800x600: no display found (DISPLAY and WAYLAND_DISPLAY are unset); ";
    QTest::newRow("a display that is not there")
        << QStringList{"DISPLAY=:65431"} << "quorvel800x600: the X display :65431 cannot be reached; ";
}

// The kit says, as --almanac does, the place, zone and moment it was made
// for, and the year of that moment on the zone's clocks: 1 January 2027
// 01:00 UTC is still 2026 in New York.
void TestCommandLine::theKitSaysWhatItWasMadeFor()
{
    if (ZonePlaces().empty())
        SKIP_VISIBLY("this system has no time-zone table");
    const QString kit = mHome.FilePath("made-for.svg");
    const Run run =
        Start({"--kit", kit, "--place", "Berlin", "--zone", "America/New_York", "--at", "2026-12-31 20:00"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(kit));
    QFile::remove(kit);
    QVERIFY2(run.out.startsWith("# place: Berlin"), qPrintable(run.out));
    QVERIFY2(run.out.contains("\n# zone: America/New_York (UTC-05:00)\n"
                              "# moment: 2026-12-31 20:00 UTC-05:00 = 2027-01-01 01:00 UTC\n# year: 2026\n"),
             qPrintable(run.out));
}

void TestCommandLine::withoutADisplayOneLineSaysHowToRun()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    const Run run = Start({"--latitude", "50"}, environment);
    QCOMPARE(run.exitCode, 1); // -1 for a crash
    QVERIFY2(run.err.startsWith(said) && run.err.count('\n') == 1, qPrintable(run.err));
    QVERIFY2(run.err.contains("--screenshot") && run.err.contains("--list"), qPrintable(run.err));
}

// A screenshot that succeeds says nothing, though the session's runtime
// folder is not named.
void TestCommandLine::aScreenshotSaysNothingWithoutARuntimeFolder()
{
    const Run run = Start({"--screenshot", mHome.FilePath("shot.png")}, {"XDG_RUNTIME_DIR"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(!QImage(mHome.FilePath("shot.png")).isNull());
    QFile::remove(mHome.FilePath("shot.png"));
}

QUORVEL_TEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
