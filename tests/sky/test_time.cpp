// Sidereal time and the observer's sky without a window system: the program's
// formula against published values and against a second formula, the chart's
// angle against the sidereal time it stands for, and altitudes and azimuths
// against an independent computation.
#include "Catalogue.h"
#include "Observer.h"
#include "Planisphere.h"
#include "support/IndependentSky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Seconds of time between two sidereal times in hours, the nearer way round.
double SecondsApart(double a, double b)
{
    return std::fabs(std::remainder(a - b, 24.0)) * 3600;
}

TEST(SiderealTime, PublishedValues)
{
    const struct {
        double julianDate;
        double hours, minutes, seconds;
    } rows[] = {
        {2451545.0, 18, 41, 50.5484},    // 2000 January 1, 12h UT (J2000.0)
        {2446895.5, 13, 10, 46.3668},    // 1987 April 10, 0h UT (Meeus, example 12.a)
        {2446896.30625, 8, 34, 57.0896}, // 1987 April 10, 19h 21m UT (Meeus, example 12.b)
    };
    for (const auto &row : rows)
        EXPECT_LT(SecondsApart(sky::GreenwichMeanSiderealTime(row.julianDate),
                               row.hours + row.minutes / 60 + row.seconds / 3600),
                  0.001)
            << row.julianDate;
    // The Unix epoch is Julian date 2440587.5; milliseconds keep their digits.
    EXPECT_EQ(sky::JulianDate(0), 2440587.5);
    EXPECT_DOUBLE_EQ(sky::JulianDate(946728000000), 2451545.0);
    EXPECT_DOUBLE_EQ(sky::JulianDate(-86400000), 2440586.5);
}

// Seeded instants from 1900 to 2100: the program's sidereal time against the
// Earth-rotation-angle formula, and the chart's angle for it against the
// sidereal time the chart then shows on the meridian.
TEST(SiderealTime, SecondFormulaAndTheChartsAngle)
{
    const std::int64_t from = -2208988800000, to = 4133980800000; // 1900-01-01, 2101-01-01
    double worstFormula = 0, worstAngle = 0;
    for (int n = 0; n < 20000; ++n) {
        std::mt19937_64 rng(n);
        const std::int64_t ms = from + std::int64_t(rng() % std::uint64_t(to - from));
        const double jd = sky::JulianDate(ms);
        worstFormula =
            std::max(worstFormula, SecondsApart(sky::GreenwichMeanSiderealTime(jd), independent::GmstHours(jd)));
        const double longitude = double(rng() % 36000) / 100 - 180;
        const double lst = sky::LocalSiderealTime(jd, longitude);
        EXPECT_LT(SecondsApart(lst, sky::GreenwichMeanSiderealTime(jd) + longitude / 15), 1e-6);
        const double angle = sky::TimeAngleOfSiderealTime(lst);
        ASSERT_GE(angle, 0);
        ASSERT_LT(angle, 360);
        worstAngle = std::max(worstAngle, SecondsApart(sky::SiderealTimeAt(angle), lst));
    }
    std::printf("worst: %.4f s between the formulas, %.2g s between the chart's angle and its sidereal time\n",
                worstFormula, worstAngle);
    // As docs/accuracy.md states them: 0.02 s between the formulas, 2e-11 s
    // between the angle and the sidereal time it stands for.
    EXPECT_LT(worstFormula, 0.02);
    EXPECT_LT(worstAngle, 2e-11);
}

TEST(Observer, AltitudeAndAzimuthAgainstTheIndependentComputation)
{
    double worst = 0;
    for (int n = 0; n < 5000; ++n) {
        std::mt19937 rng(n);
        const double ra = double(rng() % 24000) / 1000, dec = double(rng() % 17800) / 100 - 89;
        const double lst = double(rng() % 24000) / 1000, latitude = double(rng() % 18000) / 100 - 90;
        const sky::Horizontal ours = sky::HorizontalPosition(ra, dec, lst, latitude);
        const independent::AltAz theirs = independent::Horizontal(ra, dec, lst, latitude);
        worst = std::max(worst, std::fabs(ours.altitude - theirs.altitude));
        EXPECT_NEAR(ours.altitude, theirs.altitude, 1e-6) << "case " << n;
        if (std::fabs(ours.altitude) < 89.9) { // the azimuth is undefined at the zenith
            EXPECT_NEAR(std::remainder(ours.azimuth - theirs.azimuth, 360.0), 0, 1e-5) << "case " << n;
        }
    }
    // Known directions: a star on the meridian south of the zenith, and one
    // rising due east.
    EXPECT_NEAR(sky::HorizontalPosition(6, 0, 6, 47).azimuth, 180, 1e-9);
    EXPECT_NEAR(sky::HorizontalPosition(6, 0, 6, 47).altitude, 43, 1e-9);
    EXPECT_NEAR(sky::HorizontalPosition(12, 0, 6, 47).azimuth, 90, 1e-9);
    EXPECT_NEAR(sky::HorizontalPosition(12, 0, 6, 47).altitude, 0, 1e-9);
}

TEST(Observer, StarsAboveTheHorizonBrightestFirst)
{
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    const auto visible = sky::StarsAboveHorizon(catalogue, 52.5, 5.0, 4.5);
    ASSERT_GT(visible.size(), 100u);
    for (std::size_t i = 1; i < visible.size(); ++i)
        EXPECT_LE(visible[i - 1].star->magnitude, visible[i].star->magnitude);
    std::size_t expected = 0;
    for (const sky::Star &star : catalogue.stars)
        expected += star.magnitude <= 4.5 &&
                    independent::Horizontal(star.rightAscension, star.declination, 5.0, 52.5).altitude > 0;
    EXPECT_EQ(visible.size(), expected);
}

TEST(Catalogue, StarNames)
{
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    const auto named = [&](int hip) {
        for (const sky::Star &star : catalogue.stars)
            if (star.hip == hip)
                return sky::StarName(catalogue, star) + " / " + sky::StarDesignation(catalogue, star);
        return std::string("missing");
    };
    EXPECT_EQ(named(27989), "Betelgeuse / \u03b1 Orionis");
    EXPECT_EQ(named(32349), "Sirius / \u03b1 Canis Majoris");
    EXPECT_EQ(named(145), "29 Piscium / 29 Piscium"); // Flamsteed alone
    EXPECT_EQ(named(207), " / ");                     // neither name nor designation
}

} // namespace
