// The sky's state with no window and no application: a place change keeps
// the instant, a turn by hand moves it at the sidereal rate, the south turns
// the other way, a failed place change leaves the state as it was, and the
// kept settings with the command line over them.
#include "Settings.h"
#include "SkyState.h"
#include "support/IndependentSky.h"
#include "support/SettingsSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include <sys/stat.h>

namespace {

const sky::Place kSydney{"Sydney", "Australia/Sydney", -33.87, 151.21};
const sky::Place kBerlin{"Berlin", "Europe/Berlin", 52.52, 13.40};

QDateTime Utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// The time angle that shows an instant at a longitude, by the second way to
// sidereal time; the chart puts 6.703 h at the top at angle 0.
double IndependentTimeAngle(const QDateTime &utc, double longitude)
{
    const double julianDate = 2440587.5 + double(utc.toMSecsSinceEpoch()) / 86400000.0;
    const double lst = independent::GmstHours(julianDate) + longitude / 15;
    return std::fmod(std::fmod(15 * (lst - sky::kTopRightAscension), 360) + 360, 360);
}

double AngleApart(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

} // namespace

TEST(SkyState, APlaceChangeKeepsTheInstantAndShowsItsSkyThere)
{
    TSkyState state;
    const QDateTime instant = Utc(2026, 2, 15, 20, 0);
    int instantChanges = 0;
    QObject::connect(&state, &TSkyState::InstantChanged, [&] { ++instantChanges; });
    state.SetInstant(instant);
    EXPECT_EQ(instantChanges, 1);
    EXPECT_LT(AngleApart(double(state.TimeAngleOf(instant)), IndependentTimeAngle(instant, state.Place().longitude)),
              0.01);

    for (const sky::Place &place : {kSydney, kBerlin}) {
        state.SetPlace(place);
        ASSERT_TRUE(state.Instant());
        EXPECT_EQ(*state.Instant(), instant);
        EXPECT_LT(AngleApart(double(state.TimeAngleOf(instant)), IndependentTimeAngle(instant, place.longitude)), 0.01)
            << place.city;
    }
    EXPECT_EQ(instantChanges, 1);
}

TEST(SkyState, ATurnByHandMovesTheInstantAtTheSiderealRateTheNearerWayRound)
{
    struct Turn {
        long double from, to;
        qint64 milliseconds; // a degree is 86164.0905 s / 360 = 239.3447 s
    } const turns[] = {
        {10, 11, 239345}, {11, 10, -239345}, {359, 1, 478689}, {1, 359, -478689}, {0, 180, 43082045},
    };
    for (const Turn &turn : turns) {
        TSkyState state;
        state.FollowTurn(turn.from, turn.to); // no instant: nothing moves
        EXPECT_FALSE(state.Instant());
        const QDateTime start = Utc(2026, 7, 4, 22, 0);
        state.SetInstant(start);
        state.FollowTurn(turn.from, turn.to);
        EXPECT_NEAR(double(start.msecsTo(*state.Instant())), double(turn.milliseconds), 1)
            << double(turn.from) << " to " << double(turn.to);
    }
}

TEST(SkyState, TheSouthTurnsTheOtherWay)
{
    TSkyState state;
    EXPECT_EQ(state.ChartTurn(10), 10);
    state.SetPlace(kSydney);
    EXPECT_EQ(state.ChartTurn(10), -10);
    EXPECT_EQ(state.ChartTurn(state.ChartTurn(37.5L)), 37.5L);
}

TEST(SkyState, AFailedPlaceChangeLeavesTheStateAsItWas)
{
    TSkyState state;
    state.SetPlace(kBerlin);
    const QDateTime instant = Utc(2026, 12, 24, 10, 0);
    state.SetInstant(instant);
    std::string previousCity;
    bool fail = true;
    QObject::connect(&state, &TSkyState::PlaceChanged, [&](const sky::Place &previous) {
        previousCity = previous.city;
        if (fail)
            throw std::bad_alloc();
    });
    EXPECT_THROW(state.SetPlace(kSydney), std::bad_alloc);
    EXPECT_EQ(previousCity, "Berlin");
    EXPECT_EQ(state.Place().city, "Berlin");
    EXPECT_FALSE(state.Planisphere().South());
    EXPECT_EQ(state.Zone().id(), QByteArray("Europe/Berlin"));
    EXPECT_EQ(*state.Instant(), instant);

    fail = false;
    state.SetPlace(kSydney);
    EXPECT_TRUE(state.Planisphere().South());
    EXPECT_EQ(state.Zone().id(), QByteArray("Australia/Sydney"));
}

TEST(SkyState, APlaceWithoutAKnownZoneUsesTheSystemZone)
{
    TSkyState state;
    state.SetPlace({"", "", 10, 20});
    EXPECT_EQ(state.Zone(), QTimeZone::systemTimeZone());
    state.SetPlace({"", "Not/AZone", 10, 20});
    EXPECT_EQ(state.Zone(), QTimeZone::systemTimeZone());
}

class Settings : public testing::Test
{
protected:
    static TSettingsSandbox &Home()
    {
        static TSettingsSandbox home;
        return home;
    }
    static QString File() { return Home().File(); }
    static void SetUpTestSuite() { Home(); }
    void SetUp() override
    {
        QDir(Home().FilePath("Quorvel")).removeRecursively();
        QDir().mkpath(Home().FilePath("Quorvel"));
    }
};

TEST_F(Settings, TheCommandLineIsAnOverrideOfWhatIsKept)
{
    EXPECT_EQ(WriteSettings({.place = kSydney}), QString());
    struct Case {
        const char *name;
        TSettingsOverride override;
        std::string city;
        double latitude, longitude;
        std::string zone;
    } const cases[] = {
        {"nothing", {}, "Sydney", -33.87, 151.21, "Australia/Sydney"},
        {"a place", {.place = kBerlin}, "Berlin", 52.52, 13.40, "Europe/Berlin"},
        {"a latitude", {.latitude = 10.0}, "", 10, 151.21, "Australia/Sydney"},
        {"a longitude over a place", {.place = kBerlin, .longitude = -70.0}, "", 52.52, -70, "Europe/Berlin"},
        {"a zone", {.zone = "UTC"}, "Sydney", -33.87, 151.21, "UTC"},
    };
    for (const Case &c : cases) {
        const sky::Place place = ReadSettings(c.override).Place();
        EXPECT_EQ(place.city, c.city) << c.name;
        EXPECT_EQ(place.latitude, c.latitude) << c.name;
        EXPECT_EQ(place.longitude, c.longitude) << c.name;
        EXPECT_EQ(place.zone, c.zone) << c.name;
    }
    // An override is for the run: what is kept is unchanged.
    EXPECT_EQ(ReadSettings().Place().city, "Sydney");
}

TEST_F(Settings, NightForOneRunAndNoPlaceKeptWhenNoneWasChosen)
{
    EXPECT_FALSE(ReadSettings().place);
    EXPECT_FALSE(ReadSettings().night);
    EXPECT_TRUE(ReadSettings({.night = true}).night);
    EXPECT_FALSE(ReadSettings().night);

    // Keeping night colours keeps no place: the default one stays the
    // default wherever the machine's zone moves.
    WriteSettings({.night = true});
    EXPECT_TRUE(ReadSettings().night);
    EXPECT_FALSE(QSettings(File(), QSettings::IniFormat).contains("place/latitude"));
    WriteSettings({.place = kBerlin, .night = true});
    WriteSettings({});
    EXPECT_FALSE(ReadSettings().place);
}

// What lies where the settings are kept: a link to a regular file is read
// and written through (the link stays a link); a FIFO, a folder, a link to a
// FIFO or to nothing is never opened (reading would block on a FIFO) and
// never replaced, and writing says why.
TEST_F(Settings, OnlyRegularFilesAreReadAndWritten)
{
    const QString elsewhere = Home().FilePath("dotfiles/quorvel.conf");
    QDir().mkpath(Home().FilePath("dotfiles"));
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("[display]\nnight=true\n");
    target.close();
    ASSERT_TRUE(QFile::link(elsewhere, File()));
    EXPECT_TRUE(ReadSettings().night);
    EXPECT_EQ(WriteSettings({.place = kBerlin}), QString());
    EXPECT_TRUE(QFileInfo(File()).isSymLink());
    EXPECT_EQ(ReadSettings().Place().city, "Berlin");
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_TRUE(target.readAll().contains("city=Berlin"));
    target.close();

    const QString fifo = Home().FilePath("fifo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    struct Case {
        const char *name;
        std::function<bool()> make;
    } const cases[] = {
        {"a FIFO", [&] { return mkfifo(File().toLocal8Bit().constData(), 0600) == 0; }},
        {"a folder", [&] { return QDir().mkpath(File()); }},
        {"a link to a FIFO", [&] { return QFile::link(fifo, File()); }},
        {"a link to nothing", [&] { return QFile::link(Home().FilePath("gone"), File()); }},
    };
    for (const Case &c : cases) {
        QFile::remove(File());
        QDir().rmdir(File());
        ASSERT_TRUE(c.make()) << c.name;
        const QFileInfo before(File());
        EXPECT_FALSE(ReadSettings().place) << c.name;
        const QString refused = WriteSettings({.place = kBerlin, .night = true});
        EXPECT_TRUE(refused.startsWith(File())) << c.name << ": " << refused.toStdString();
        const QFileInfo after(File());
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.name;
        EXPECT_EQ(after.isDir(), before.isDir()) << c.name;
        EXPECT_FALSE(QFileInfo(File()).isFile() && !before.isFile()) << c.name;
    }
    EXPECT_FALSE(QFileInfo(Home().FilePath("gone")).exists());
}
