// The astronomy without a window system: the planisphere of every latitude
// against the figures it is designed to, coordinates as people type them,
// and the time-zone table's places.
#include "Places.h"
#include "Planisphere.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Distance(sky::Point a, sky::Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The horizon's distance from the pivot straight up (away from the pole),
// sideways (east and west) and straight down (toward the pole).
struct Reach {
    // HorizonReach fills these by position, so their order matters; the table of rows below lists
    // its columns in the opposite order.
    double away, side, toward;
};

// Reads vertices by fixed index, (hour angle + 180) * 2, so a change in the horizon's spacing or
// starting angle breaks every reach. Only one of the two sides is measured.
Reach HorizonReach(const sky::Planisphere &planisphere)
{
    const std::vector<sky::Point> horizon = planisphere.HorizonInClient();
    // Vertices every half degree of hour angle from -180: 0 lies at 360, 90
    // at 540, 180 (toward the pole) at 0.
    return {Distance(horizon[360], sky::kPivotInClient), Distance(horizon[540], sky::kPivotInClient),
            Distance(horizon[0], sky::kPivotInClient)};
}

TEST(Planisphere, ScaleAndHorizonForEachLatitude)
{
    const struct {
        double latitude, scale, toward, side, away;
    } rows[] = {
        {0, 188.4, 0.0, NAN, 188.4},      {20, 191.3, 33.2, 135.2, 188.4},   {35, 197.5, 59.4, 139.7, 188.4},
        {47, 205.4, 81.9, 145.2, 188.4},  {60, 217.5, 108.8, 153.8, 188.4},  {90, 266.4, 188.4, 188.4, 188.4},
        {-35, 197.5, 59.4, 139.7, 188.4}, {-90, 266.4, 188.4, 188.4, 188.4},
    };
    for (const auto &row : rows) {
        const sky::Planisphere planisphere(row.latitude);
        EXPECT_NEAR(planisphere.Scale(), row.scale, 0.06) << row.latitude;
        const Reach reach = HorizonReach(planisphere);
        EXPECT_NEAR(reach.away, row.away, 0.15) << row.latitude;
        // At the equator the horizon runs along the east-west line itself.
        if (!std::isnan(row.side)) {
            EXPECT_NEAR(reach.side, row.side, 0.15) << row.latitude;
        }
        EXPECT_NEAR(reach.toward, row.toward, 0.15) << row.latitude;
    }
    // The built-in chart's own figures.
    EXPECT_EQ(sky::Planisphere().Scale(), 205.4);
    EXPECT_EQ(sky::Planisphere().FieldLimit(), -45);
    EXPECT_NEAR(sky::Planisphere(20).FieldLimit(), -76.8, 0.1);
    EXPECT_NEAR(sky::Planisphere(60).FieldLimit(), -31.7, 0.1);
}

// A southern chart is the northern one of the negated sky, mirrored left to
// right about the pivot: stars, horizon and the turn.
TEST(Planisphere, TheSouthIsTheMirrorOfTheNorth)
{
    // Zero is left out because -0.0 equals 0.0, which leaves no separate southern chart to
    // compare.
    for (double latitude : {1.0, 20.0, 34.0, 60.0, 89.0}) {
        const sky::Planisphere north(latitude), south(-latitude);
        for (double ra : {0.0, 5.5, 13.25, 23.9})
            for (double dec : {-60.0, -10.0, 0.0, 45.0, 80.0}) {
                const sky::Point n = north.Project(ra, -dec), s = south.Project(ra, dec);
                // A star 10 to the right of the pivot in the north must lie 10 to its left in the
                // south.
                EXPECT_NEAR(s.x, 2 * sky::kPivot.x - n.x, 1e-9);
                EXPECT_NEAR(s.y, n.y, 1e-9);
                for (double angle : {0.0, 37.0, 200.0}) {
                    // Both charts get the same angle, so the mirrored result means that they turn
                    // in opposite directions.
                    const sky::Point nc = north.ClientPosition(n, angle), sc = south.ClientPosition(s, angle);
                    EXPECT_NEAR(sc.x, 2 * sky::kPivotInClient.x - nc.x, 1e-9);
                    EXPECT_NEAR(sc.y, nc.y, 1e-9);
                }
            }
        const auto northHorizon = north.HorizonInClient(), southHorizon = south.HorizonInClient();
        // Vertices are compared pair by pair, so both horizons must also run in the same order;
        // unequal sizes stop the test before the loop can index past the end.
        ASSERT_EQ(northHorizon.size(), southHorizon.size());
        for (std::size_t i = 0; i < northHorizon.size(); ++i) {
            EXPECT_NEAR(southHorizon[i].x, 2 * sky::kPivotInClient.x - northHorizon[i].x, 1e-9);
            EXPECT_NEAR(southHorizon[i].y, northHorizon[i].y, 1e-9);
        }
    }
}

// The date against an hour mark, read back from the turn: at the start (0)
// 15 February stands at 9PM and 1 January at midnight.
TEST(Planisphere, TheDateAgainstAnHourMark)
{
    EXPECT_EQ(std::floor(sky::DayOfYearAtHour(0, -3)), 46); // 15 February
    EXPECT_EQ(std::floor(sky::DayOfYearAtHour(0, 0)), 1);
    EXPECT_EQ(std::floor(sky::DayOfYearAtHour(359, -3)), 45);
    for (double day : {1.0, 46.0, 59.5, 180.25, 365.0, 366.2})
        for (double hour : {-6.0, -3.0, 0.0, 2.5, 6.0})
            EXPECT_NEAR(sky::DayOfYearAtHour(sky::AngleForDateAndHour(day, hour), hour), day, 1e-9)
                << "day " << day << " at " << hour << " h";
}

TEST(Places, CoordinatesAsPeopleTypeThem)
{
    const struct {
        const char *text;
        sky::Axis axis;
        // Empty where the text must be refused: out of range (the limits themselves pass), a
        // letter of the other axis, a minus sign together with a letter, a doubled or detached
        // sign, a decimal comma, or a number that is not finite.
        std::optional<double> degrees;
    } rows[] = {
        {"47", sky::Axis::Latitude, 47},         {"-33.87", sky::Axis::Latitude, -33.87},
        {"33.87S", sky::Axis::Latitude, -33.87}, {" 33.87 s ", sky::Axis::Latitude, -33.87},
        {"+1.3", sky::Axis::Latitude, 1.3},      {"60.2N", sky::Axis::Latitude, 60.2},
        {"90", sky::Axis::Latitude, 90},         {"-90", sky::Axis::Latitude, -90},
        {"151.2E", sky::Axis::Longitude, 151.2}, {"9.14W", sky::Axis::Longitude, -9.14},
        {"-180", sky::Axis::Longitude, -180},    {"180", sky::Axis::Longitude, 180},
        {"90.01", sky::Axis::Latitude, {}},      {"-91", sky::Axis::Latitude, {}},
        {"180.5", sky::Axis::Longitude, {}},     {"33.9E", sky::Axis::Latitude, {}},
        {"33.9N", sky::Axis::Longitude, {}},     {"-33.9S", sky::Axis::Latitude, {}},
        {"", sky::Axis::Latitude, {}},           {"north", sky::Axis::Latitude, {}},
        {"12,5", sky::Axis::Longitude, {}},      {"nan", sky::Axis::Latitude, {}},
        {"inf", sky::Axis::Longitude, {}},       {"1e400", sky::Axis::Latitude, {}},
        {"S", sky::Axis::Latitude, {}},          {"--5", sky::Axis::Latitude, {}},
        {"+-47", sky::Axis::Latitude, {}},       {"-+47", sky::Axis::Latitude, {}},
        {"++47", sky::Axis::Longitude, {}},      {"+ 47", sky::Axis::Longitude, {}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(sky::ParseCoordinate(row.text, row.axis), row.degrees) << '"' << row.text << '"';
    // The sign becomes the letter, and two decimals are kept even when the last is zero.
    EXPECT_EQ(sky::FormatCoordinate(-33.8667, sky::Axis::Latitude), "33.87\u00b0 S");
    EXPECT_EQ(sky::FormatCoordinate(151.2, sky::Axis::Longitude), "151.20\u00b0 E");
}

TEST(Places, TheTimeZoneTable)
{
    const std::string_view table("# a comment\n"
                                 "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
                                 "PT\t+3843-00908\tEurope/Lisbon\tPortugal (mainland)\n"
                                 "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
                                 "XX\t+404251-0740023\tAmerica/New_York\n"
                                 "bad line without tabs\n"
                                 "YY\t+99\tNowhere/Odd\n"
                                 "ZZ\t+6000+01000\tEurope/Nearby\tEurope/London\n"
                                 "GB\t+513030-0000731\tEurope/London\r\n");
    const std::vector<sky::Place> places = sky::ReadZoneTable(table);
    ASSERT_EQ(places.size(), 6u);
    // One zone looked up alone (as a start asks for its zone's city) is the
    // same place; a name in a comment, part of a zone's name or on a line
    // that does not parse is none.
    for (const sky::Place &place : places) {
        const std::optional<sky::Place> alone = sky::FindZoneInTable(table, place.zone);
        ASSERT_TRUE(alone) << place.zone;
        EXPECT_EQ(alone->city, place.city);
        EXPECT_EQ(alone->latitude, place.latitude);
        EXPECT_EQ(alone->longitude, place.longitude);
    }
    EXPECT_EQ(sky::FindZoneInTable(table, "Europe/London")->longitude, -(7 / 60.0 + 31 / 3600.0));
    for (const char *none : {"America/Argentina", "Buenos_Aires", "Portugal (mainland)", "Nowhere/Odd", "AU", ""})
        EXPECT_FALSE(sky::FindZoneInTable(table, none)) << none;
    const sky::Place *sydney = sky::FindPlace(places, "sydney");
    ASSERT_TRUE(sydney);
    EXPECT_EQ(sydney->zone, "Australia/Sydney");
    EXPECT_NEAR(sydney->latitude, -(33 + 52 / 60.0), 1e-9);
    EXPECT_NEAR(sydney->longitude, 151 + 13 / 60.0, 1e-9);
    EXPECT_EQ(sky::FindPlace(places, "Europe/Lisbon")->city, "Lisbon");
    EXPECT_NEAR(sky::FindPlace(places, "Europe/Lisbon")->longitude, -(9 + 8 / 60.0), 1e-9);
    EXPECT_EQ(sky::FindPlace(places, "Buenos Aires")->zone, "America/Argentina/Buenos_Aires");
    EXPECT_NEAR(sky::FindPlace(places, "New York")->latitude, 40 + 42 / 60.0 + 51 / 3600.0, 1e-9);
    EXPECT_EQ(sky::FindPlace(places, "Atlantis"), nullptr);
    EXPECT_EQ(sky::FindPlace(places, ""), nullptr);
}

} // namespace
