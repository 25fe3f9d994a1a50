// The sky of the moment with no window: worked out when first asked for,
// kept while the moment stays near, worked out again once the queued events
// have run within the hour and at once beyond it, and for the zone the
// times are told in.
#include "SkyState.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

const sky::Place kBerlin{"Berlin", "Europe/Berlin", 52.52, 13.40};
const QDateTime kEvening(QDate(2026, 2, 15), QTime(20, 0), QTimeZone::utc());

// The deferred sky runs on a timer, which wants an application.
class MomentSky : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_moment_sky";
        static char *argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
};

// The sidereal turn, in degrees, that moves the moment on by `minutes`.
long double TurnOfMinutes(double minutes)
{
    return minutes / 60 * 15 * 1.00273790935L;
}

} // namespace

TEST_F(MomentSky, NoneWithoutAnInstantThenWorkedOutWhenFirstAskedFor)
{
    TSkyState state;
    state.SetPlace(kBerlin);
    EXPECT_EQ(state.MomentSky(), nullptr);
    EXPECT_EQ(state.Darkness(), std::nullopt);
    state.SetInstant(kEvening);
    const TMomentSky *moment = state.MomentSky();
    ASSERT_NE(moment, nullptr);
    EXPECT_NEAR(moment->julianDate, JulianDateOf(kEvening), 1e-9);
    EXPECT_EQ(moment->day, QDate(2026, 2, 15));
    // 21:00 in Berlin in February: night, after sunset and dusk.
    EXPECT_EQ(state.Darkness(), std::optional(4));
    EXPECT_TRUE(moment->nightTimes.startsWith("sunset 17:"));
    EXPECT_TRUE(state.ReadBack(state.TimeAngleOf(kEvening)).contains("; night (sunset 17:"));
}

TEST_F(MomentSky, KeptNearWorkedOutLaterWithinTheHourAndAtOnceBeyond)
{
    TSkyState state;
    state.SetPlace(kBerlin);
    state.SetInstant(kEvening);
    const double first = state.MomentSky()->julianDate;
    QSignalSpy changed(&state, &TSkyState::MomentSkyChanged);
    long double angle = state.TimeAngleOf(kEvening);

    // A minute on: the same sky, nothing to do.
    state.FollowTurn(angle, angle + TurnOfMinutes(1));
    angle += TurnOfMinutes(1);
    EXPECT_FALSE(state.MomentSkyPending());
    EXPECT_EQ(state.MomentSky()->julianDate, first);
    EXPECT_EQ(changed.count(), 0);

    // Ten minutes on: the old sky until the queued events have run, then
    // the new one, announced.
    state.FollowTurn(angle, angle + TurnOfMinutes(9));
    angle += TurnOfMinutes(9);
    EXPECT_TRUE(state.MomentSkyPending());
    EXPECT_EQ(state.MomentSky()->julianDate, first);
    QCoreApplication::processEvents();
    EXPECT_FALSE(state.MomentSkyPending());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NEAR(state.MomentSky()->julianDate, JulianDateOf(*state.Instant()), 1e-9);

    // Two hours on: at once.
    state.FollowTurn(angle, angle + TurnOfMinutes(120));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(state.MomentSkyPending());
    EXPECT_NEAR(state.MomentSky()->julianDate, JulianDateOf(*state.Instant()), 1e-9);
}

TEST_F(MomentSky, TheNightsTimesFollowTheZoneChosen)
{
    TSkyState state;
    state.SetPlace(kBerlin);
    state.SetInstant(kEvening);
    const QString berlinTimes = state.MomentSky()->nightTimes;
    // The same instant read in New York: Berlin's sunset at New York's
    // clocks, six hours earlier.
    state.SetInstant(kEvening, QTimeZone("America/New_York"));
    EXPECT_EQ(state.MomentSky()->zone, QTimeZone("America/New_York"));
    EXPECT_NE(state.MomentSky()->nightTimes, berlinTimes);
    EXPECT_TRUE(state.MomentSky()->nightTimes.startsWith("sunset 11:")) << state.MomentSky()->nightTimes.toStdString();
}

TEST_F(MomentSky, ThePlaceChangedGivesItsOwnSky)
{
    TSkyState state;
    state.SetPlace(kBerlin);
    state.SetInstant(kEvening);
    const double berlinSunAltitude = state.MomentSky()->Of(sky::Body::Sun).at.altitude;
    state.SetPlace({"Sydney", "Australia/Sydney", -33.87, 151.21});
    // 07:00 the next morning in Sydney: the Sun just up.
    const TMomentSky *sydney = state.MomentSky();
    ASSERT_NE(sydney, nullptr);
    EXPECT_NE(sydney->Of(sky::Body::Sun).at.altitude, berlinSunAltitude);
    EXPECT_GT(sydney->Of(sky::Body::Sun).at.altitude, -1);
    EXPECT_EQ(sydney->day, QDate(2026, 2, 16));
}

TEST(RefreshOf, ThePolicyOfTheSkyOfTheMoment)
{
    const QTimeZone berlin("Europe/Berlin");
    const std::unique_ptr<TMomentSky> known = WorkOutMomentSky(kBerlin, berlin, kEvening);
    const struct {
        const char *name;
        sky::Place place;
        QTimeZone zone;
        QDateTime utc;
        TMomentRefresh refresh;
    } rows[] = {
        {"the same moment", kBerlin, berlin, kEvening, TMomentRefresh::Keep},
        {"a minute on", kBerlin, berlin, kEvening.addSecs(60), TMomentRefresh::Keep},
        {"ten minutes back", kBerlin, berlin, kEvening.addSecs(-600), TMomentRefresh::Later},
        {"59 minutes on", kBerlin, berlin, kEvening.addSecs(59 * 60), TMomentRefresh::Later},
        {"61 minutes on", kBerlin, berlin, kEvening.addSecs(61 * 60), TMomentRefresh::Now},
        {"another place", {"Potsdam", "Europe/Berlin", 52.40, 13.07}, berlin, kEvening, TMomentRefresh::Now},
        {"another zone", kBerlin, QTimeZone("Europe/London"), kEvening, TMomentRefresh::Now},
    };
    for (const auto &row : rows)
        EXPECT_EQ(RefreshOf(known.get(), row.place, row.zone, row.utc), row.refresh) << row.name;
    EXPECT_EQ(RefreshOf(nullptr, kBerlin, berlin, kEvening), TMomentRefresh::Now);
    // Past the night's end (noon), even within the hour.
    const QDateTime beforeNoon(QDate(2026, 2, 16), QTime(10, 50), QTimeZone::utc());
    const std::unique_ptr<TMomentSky> morning = WorkOutMomentSky(kBerlin, berlin, beforeNoon);
    EXPECT_EQ(RefreshOf(morning.get(), kBerlin, berlin, beforeNoon.addSecs(20 * 60)), TMomentRefresh::Now);
}

TEST_F(MomentSky, WhatTheTooltipsSay)
{
    TSkyState state;
    state.SetPlace(kBerlin);
    state.SetInstant(kEvening);
    const TMomentSky &moment = *state.MomentSky();
    // The Sun at 21:00 in February: below the horizon, its day, and when it
    // rises next on Berlin's clocks.
    const QStringList sun = moment.DescribeBody(sky::Body::Sun, kEvening).split('\n');
    ASSERT_EQ(sun.size(), 5) << sun.join(" | ").toStdString();
    EXPECT_EQ(sun[0], "Sun");
    EXPECT_TRUE(sun[1].startsWith("magnitude \u221226.")) << sun[1].toStdString();
    EXPECT_TRUE(sun[2].startsWith("below the horizon (alt \u2212")) << sun[2].toStdString();
    EXPECT_TRUE(sun[3].contains("rises 07:") && sun[3].contains("sets 17:")) << sun[3].toStdString();
    EXPECT_TRUE(sun[4].startsWith("rises next tomorrow 07:")) << sun[4].toStdString();
    // The Moon is named with its phase.
    EXPECT_TRUE(moment.DescribeBody(sky::Body::Moon, kEvening).startsWith("Moon, ")) << "with its phase";
    // Sirius in February: it sets after midnight, rises in the afternoon
    // and is highest in the evening, in the order of the day.
    const QString sirius = moment.StarDay(6.7525, -16.716);
    EXPECT_TRUE(sirius.startsWith("sets 0") && sirius.contains(", rises 1") && sirius.contains(", highest 2"))
        << sirius.toStdString();
    // Canopus never rises at Berlin.
    EXPECT_EQ(moment.StarDay(6.399, -52.696), "never rises");
    EXPECT_EQ(moment.StarRisesNext(6.399, -52.696, kEvening), QString());

    const struct {
        double altitude, azimuth;
        bool up;
        const char *said;
    } places[] = {
        {23.4, 141.2, true, "alt 23°, az 141° SE"},
        {-5.2, 290.0, false, "below the horizon (alt \u22125°, az 290° WNW)"},
        // Rounded: no minus on a nought, north for 359.6°.
        {-0.4, 359.6, false, "below the horizon (alt 0°, az 0° N)"},
    };
    for (const auto &row : places)
        EXPECT_EQ(PlaceInTheSky({row.altitude, row.azimuth}, row.up).toStdString(), row.said);
    EXPECT_EQ(DarknessName(0), "day");
    EXPECT_EQ(DarknessName(4), "night");
}
