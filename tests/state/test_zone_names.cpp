// Time zones by their names: the names of the system's time-zone database,
// fixed offsets as people write them, cities taken as their zones, and
// everything else refused; the longitude a zone stands for when no place is
// given, the system's own zone included. Offsets and coordinates are the
// published ones (the zone's rules, zone1970.tab), not the program's.
#include "PlaceSettings.h"
#include "ZoneNames.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// A day in January 2026, when no zone below keeps summer time north of the
// equator.
const QDateTime kJanuary(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);

// Degrees from the zone table's degrees, minutes and seconds.
double Degrees(int degrees, int minutes, int seconds = 0)
{
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

// The machine's zone set for one scope, as TZ does for a program.
class MachineZone
{
public:
    explicit MachineZone(const char *zone)
    {
        if (const char *was = std::getenv("TZ"))
            mWas = was;
        setenv("TZ", zone, 1);
    }
    ~MachineZone()
    {
        if (mWas)
            setenv("TZ", mWas->c_str(), 1);
        else
            unsetenv("TZ");
    }

private:
    std::optional<std::string> mWas;
};

} // namespace

TEST(ZoneNames, TakesTheDatabasesNamesOffsetsAndCities)
{
    if (ZonePlaces().empty())
        GTEST_FAIL() << "this system has no time-zone table";
    struct Case {
        const char *typed;
        const char *id;        // the name kept
        int offset;            // seconds east of UTC in January 2026
        const char *noteHolds; // what the note says; nullptr: no note
    };
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin", 3600, nullptr},
        {" America/New_York ", "America/New_York", -5 * 3600, nullptr},
        {"UTC", "UTC", 0, nullptr},
        {"Etc/UTC", "Etc/UTC", 0, nullptr},
        // Older names the database keeps as links.
        {"Asia/Calcutta", "Asia/Calcutta", 5 * 3600 + 1800, nullptr},
        {"US/Pacific", "US/Pacific", -8 * 3600, nullptr},
        // The database's Etc/GMT-3 is three hours east of Greenwich.
        {"Etc/GMT-3", "Etc/GMT-3", 3 * 3600, "Etc/GMT-3 is UTC+03:00"},
        // Offsets as people mean them: east positive.
        {"UTC+3", "UTC+03:00", 3 * 3600, nullptr},
        {"GMT-5", "UTC-05:00", -5 * 3600, nullptr},
        {"UTC-05:30", "UTC-05:30", -(5 * 3600 + 1800), nullptr},
        {"utc+0545", "UTC+05:45", 5 * 3600 + 45 * 60, nullptr},
        {"UTC+14", "UTC+14:00", 14 * 3600, nullptr},
        // Cities and other letter case, said.
        {"Berlin", "Europe/Berlin", 3600, "Berlin: the time zone of Berlin, Europe/Berlin"},
        {"buenos aires", "America/Argentina/Buenos_Aires", -3 * 3600, "the time zone of Buenos Aires"},
        {"Sydney", "Australia/Sydney", 11 * 3600, "Australia/Sydney"},
        {"Zürich", "Europe/Zurich", 3600, "the time zone of Zurich"},
        {"europe/berlin", "Europe/Berlin", 3600, "europe/berlin: taken as Europe/Berlin"},
    };
    for (const Case &c : cases) {
        const TZoneName named = ReadZoneName(QString::fromUtf8(c.typed));
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(named.problem.toStdString(), "");
        EXPECT_EQ(named.id, c.id);
        ASSERT_TRUE(named.zone.isValid());
        EXPECT_EQ(named.zone.offsetFromUtc(kJanuary), c.offset);
        if (c.noteHolds)
            EXPECT_TRUE(named.note.contains(QString::fromUtf8(c.noteHolds))) << named.note.toStdString();
        else
            EXPECT_EQ(named.note.toStdString(), "");
        // What is kept names the same zone again.
        EXPECT_EQ(ZoneOfId(named.id).offsetFromUtc(kJanuary), c.offset);
    }
}

TEST(ZoneNames, RefusesEverythingElse)
{
    for (const char *typed :
         {"", "   ", "abc", "Mars", "Mars/Olympus", "../../../etc/localtime", "/usr/share/zoneinfo/Europe/Berlin",
          "Europe/../Europe/Berlin", "Europe//Berlin", "localtime", "right/Europe/Berlin", "posix/Europe/Berlin",
          "EST5EDT,M3.2.0,M11.1.0", "<+03>-3", "UTC+15", "UTC+3:60", "UTC+", "Europe/Berlin\n/x",
          // three digits are neither hours nor hours and minutes; a zone with no clocks
          "UTC+003", "UTC+030", "GMT-130", "Factory"}) {
        SCOPED_TRACE(typed);
        const TZoneName named = ReadZoneName(QString::fromUtf8(typed));
        EXPECT_FALSE(named.zone.isValid());
        EXPECT_FALSE(named.problem.isEmpty());
        EXPECT_TRUE(named.id.empty());
        // Nor is any of them taken from what was kept.
        EXPECT_FALSE(ZoneOfId(typed).isValid());
    }
    EXPECT_TRUE(ReadZoneName("").problem.startsWith("no time zone given"));
    EXPECT_TRUE(ReadZoneName("Mars").problem.startsWith("not a time zone"));
    // A kept zone that is none tells times in the system's zone.
    EXPECT_EQ(ZoneOf({"", "../../../etc/localtime", 10, 20}), QTimeZone::systemTimeZone());
    EXPECT_EQ(ZoneOf({"", "Mars", 10, 20}), QTimeZone::systemTimeZone());
    EXPECT_EQ(ZoneOf({"", "UTC+03:00", 10, 20}).offsetFromUtc(kJanuary), 3 * 3600);
}

// Zones as people type them: a country of one zone (or of zones that all
// keep one clock) is that zone, and an abbreviation of the zones' own rules
// the clocks of the most people it names, with their summer time, said in a
// note; a country of several clocks and an abbreviation of several offsets
// are refused with the zones meant.
TEST(ZoneNames, ReadsCountriesAndAbbreviationsAsTheirZones)
{
    if (ZonePlaces().empty())
        GTEST_FAIL() << "this system has no time-zone table";
    const QDateTime july(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
    struct Case {
        const char *typed;
        const char *id;
        int january; // offsets from UTC, seconds east
        int july;
        const char *noteHolds;
    };
    const Case cases[] = {
        {"India", "Asia/Kolkata", 19800, 19800, "India: the time zone of India, Asia/Kolkata"},
        {"india ", "Asia/Kolkata", 19800, 19800, "the time zone of india, Asia/Kolkata"},
        {"Japan", "Asia/Tokyo", 9 * 3600, 9 * 3600, "Japan: the time zone of Japan, Asia/Tokyo"},
        // Germany's second zone, Busingen, keeps Berlin's clocks.
        {"Germany", "Europe/Berlin", 3600, 7200, "the time zone of Germany, Europe/Berlin"},
        {"France", "Europe/Paris", 3600, 7200, "Europe/Paris"},
        {"Britain", "Europe/London", 0, 3600, "Europe/London"},
        {"United Arab Emirates", "Asia/Dubai", 4 * 3600, 4 * 3600, "Asia/Dubai"},
        // Abbreviations: the region's zone, summer time and all.
        {"EST", "America/New_York", -5 * 3600, -4 * 3600, "EST: taken as America/New_York, which keeps summer time"},
        {"EDT", "America/New_York", -5 * 3600, -4 * 3600, "EDT, UTC-04:00"},
        {"est", "America/New_York", -5 * 3600, -4 * 3600, "keeps summer time"},
        {"PDT", "America/Los_Angeles", -8 * 3600, -7 * 3600, "keeps summer time (PST, UTC-08:00, and PDT"},
        {"CEST", nullptr, 3600, 7200, "keeps summer time (CET, UTC+01:00, and CEST, UTC+02:00)"},
        {"CET", nullptr, 3600, 7200, "keeps summer time"},
        {"GMT", "Europe/London", 0, 3600, "keeps summer time (GMT, UTC+00:00, and BST, UTC+01:00)"},
        {"BST", "Europe/London", 0, 3600, "Europe/London"},
        {"JST", "Asia/Tokyo", 9 * 3600, 9 * 3600, "keeps no summer time (JST, UTC+09:00)"},
        {"AEST", nullptr, 11 * 3600, 10 * 3600, "keeps summer time"},
        {"AEDT", nullptr, 11 * 3600, 10 * 3600, "AEDT, UTC+11:00"},
        {"NZST", "Pacific/Auckland", 13 * 3600, 12 * 3600, "keeps summer time"},
        {"MSK", "Europe/Moscow", 3 * 3600, 3 * 3600, "keeps no summer time"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const TZoneName named = ReadZoneName(QString::fromUtf8(c.typed));
        EXPECT_EQ(named.problem.toStdString(), "");
        ASSERT_TRUE(named.zone.isValid());
        if (c.id) {
            EXPECT_EQ(named.id, c.id);
        }
        EXPECT_EQ(named.zone.offsetFromUtc(kJanuary), c.january);
        EXPECT_EQ(named.zone.offsetFromUtc(july), c.july);
        EXPECT_TRUE(named.note.contains(QString::fromUtf8(c.noteHolds))) << named.note.toStdString();
        // What is kept is the zone, not the abbreviation.
        EXPECT_EQ(ZoneOfId(named.id).offsetFromUtc(july), c.july);
    }
    // The database's older names for a country of several clocks stay
    // theirs.
    EXPECT_EQ(ReadZoneName("Portugal").id, "Portugal");

    struct Refused {
        const char *typed;
        std::vector<const char *> hintHolds;
    };
    const Refused refused[] = {
        {"United States", {"United States has", "America/New_York", "America/Chicago", "America/Los_Angeles"}},
        {"Australia", {"Australia/Sydney"}},
        {"Russia", {"Europe/Moscow"}},
        {"Brazil", {"America/Sao_Paulo"}},
        // India, Israel and Ireland's summer.
        {"IST",
         {"IST names the clocks of more than one offset", "Asia/Kolkata (UTC+05:30)", "Asia/Jerusalem (UTC+02:00)",
          "Europe/Dublin (UTC+01:00)"}},
        // The Pacific's and the Philippines'.
        {"PST", {"America/Los_Angeles (UTC-08:00)", "Asia/Manila (UTC+08:00)"}},
        // The Americas' central time, China's and Cuba's.
        {"CST", {"(UTC-06:00)", "Asia/Shanghai (UTC+08:00)", "America/Havana (UTC-05:00)"}},
    };
    for (const Refused &c : refused) {
        SCOPED_TRACE(c.typed);
        const TZoneName named = ReadZoneName(QString::fromUtf8(c.typed));
        EXPECT_FALSE(named.zone.isValid());
        for (const char *hint : c.hintHolds)
            EXPECT_TRUE(named.problem.contains(QString::fromUtf8(hint))) << named.problem.toStdString();
    }
}

// With no place, a zone stands for its reference city's longitude in the
// zone table, through the database's links from older names; else for its
// standard offset at 15 degrees an hour.
TEST(ZoneNames, AZoneStandsForItsCitysLongitude)
{
    if (ZonePlaces().empty())
        GTEST_FAIL() << "this system has no time-zone table";
    struct Case {
        const char *zone;
        double longitude;
    };
    const Case cases[] = {
        {"Europe/Berlin", Degrees(13, 22)},
        {"Asia/Tokyo", Degrees(139, 44, 41)},
        {"Asia/Calcutta", Degrees(88, 22)},
        {"Pacific/Auckland", Degrees(174, 46)},
        {"America/New_York", -Degrees(74, 0, 23)},
        {"Etc/GMT-3", 45},
        {"UTC-05:30", -82.5},
        {"UTC", 0},
        // Beyond 12 hours from Greenwich, the longitude across the date line.
        {"UTC+14:00", -150},
        {"UTC-14:00", 150},
        {"Etc/GMT-14", -150},
        {"UTC+12:45", -168.75},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ZoneLongitude(c.zone), c.longitude, 1e-9) << c.zone;
}

// The default place stands at the longitude of the machine's zone's city.
TEST(ZoneNames, TheDefaultLongitudeIsTheMachineZonesCity)
{
    if (ZonePlaces().empty())
        GTEST_FAIL() << "this system has no time-zone table";
    struct Case {
        const char *zone;
        double longitude;
    };
    for (const Case &c : {Case{"Europe/Berlin", Degrees(13, 22)}, Case{"Pacific/Auckland", Degrees(174, 46)},
                          Case{"America/Argentina/Buenos_Aires", -Degrees(58, 27)}, Case{"Etc/GMT+4", -60}}) {
        const MachineZone machine(c.zone);
        const sky::Place place = DefaultPlace();
        EXPECT_EQ(place.zone, c.zone);
        EXPECT_NEAR(place.longitude, c.longitude, 1e-9) << c.zone;
        EXPECT_EQ(place.latitude, 47);
    }
}
