// The chart is a true planisphere: its geometry against known values and an
// independent sidereal time, the sky window against the real sky for every
// whole Angle, the committed picture against the catalogue, and the window
// showing the stars that are up.
#include "Assets.h"
#include "Catalogue.h"
#include "Planisphere.h"
#include "quorvel1.h"
#include "support/GreyGround.h"

#include <QApplication>
#include <QDate>
#include <QTest>

#include <cmath>

namespace {

// Shortest way round a circle of the given length, so values either side of the wrap count as
// close: 23.9 and 0.1 with period 24 give 23.8, then min(23.8, 0.2) = 0.2.
double Difference(double a, double b, double period)
{
    const double d = std::fmod(std::fabs(a - b), period);
    return std::min(d, period - d);
}

// Greenwich mean sidereal time at 0h UT of a date, in hours, from the
// standard formula in days since J2000.0.
double GreenwichSiderealTime(const QDate &date)
{
    // Qt's Julian day number belongs to noon of the date, so half a day comes off to reach 0h: 1
    // January 2000 gives -0.5. fmod below keeps the sign, so dates after J2000 come out within 0
    // to 24 hours.
    const double daysSinceJ2000 = double(date.toJulianDay()) - 0.5 - 2451545.0;
    return std::fmod(18.697374558 + 24.06570982441908 * daysSinceJ2000, 24.0);
}

// The built-in chart's planisphere.
const sky::Planisphere kDefault;

// Projects the star onto the unturned picture, then turns that point by the angle into client
// coordinates, the ones InsideSkyWindow and the grabbed pixels use.
sky::Point ClientPositionOf(const sky::Star &star, double angle)
{
    return kDefault.ClientPosition(kDefault.Project(star.rightAscension, star.declination), angle);
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometryKnownValues();
    void dateRingFollowsSiderealTime();
    void skyWindowIsWhereTheWindowDrawsIt();
    void skyWindowIsTheHorizon();
    void pictureShowsTheBrightestStars();
    void windowShowsTheStarsThatAreUp_data();
    void windowShowsTheStarsThatAreUp();

private:
    // Filled once by initTestCase, which Qt Test runs before the other slots; the tests only read
    // it.
    sky::Catalogue mCatalogue;
};

void TestChart::initTestCase()
{
    QApplication::setStyle("Fusion");
    mCatalogue = sky::BuiltInCatalogue();
    QVERIFY(mCatalogue.stars.size() > 5000);
}

void TestChart::geometryKnownValues()
{
    const sky::Point pole = kDefault.Project(3, 90);
    QCOMPARE(pole.x, 222.5);
    QCOMPARE(pole.y, 221.5);
    const std::pair<double, double> circles[] = {{60, 53.2}, {30, 102.7}, {0, 145.2}, {-30, 177.9}, {-45, 189.8}};
    // The radii are given to one decimal, so 0.05 is the rounding they allow.
    for (auto [declination, radius] : circles)
        QVERIFY2(std::fabs(kDefault.RadiusOfDeclination(declination) - radius) < 0.05,
                 qPrintable(QString::number(declination)));
    // 6.703 h straight up, 0 h just below the left end, 1 h just above it.
    const sky::Point top = kDefault.Project(6.703, 0);
    // y grows downward, so a point above the pole has the smaller y.
    QVERIFY(std::fabs(top.x - 222.5) < 0.05 && top.y < 221.5);
    QVERIFY(kDefault.Project(0, 0).y > 221.5 && kDefault.Project(0, 0).x < 100);
    QVERIFY(kDefault.Project(1, 0).y < 221.5 && kDefault.Project(1, 0).x < 100);
    // The chart's pivot shows at client (315.5, 268.5) at every angle.
    for (double angle : {0.0, 90.0, 233.0}) {
        const sky::Point pivot = kDefault.ClientPosition(sky::kPivot, angle);
        QVERIFY(std::fabs(pivot.x - 315.5) < 1e-9 && std::fabs(pivot.y - 268.5) < 1e-9);
    }
    // Turning counter-clockwise by 90 degrees brings the right side to the top.
    const sky::Point right = kDefault.ClientPosition({322.5, 221.5}, 90);
    // The point lies 100 pixels right of the pole at (222.5, 221.5); after a quarter turn it must
    // show 100 above the pivot, at 268.5 - 100 = 168.5.
    QVERIFY(std::fabs(right.x - 315.5) < 1e-9 && std::fabs(right.y - 168.5) < 1e-9);
    QCOMPARE(sky::AngleForDateAndHour(1, 0), 0.0);
    // Six hours before midnight is -90 degrees, and the result is expected wrapped to 270.
    QVERIFY(std::fabs(sky::AngleForDateAndHour(1, -6) - 270) < 1e-9);
}

void TestChart::dateRingFollowsSiderealTime()
{
    double worst = 0;
    for (QDate date(2025, 1, 1); date <= QDate(2028, 12, 31); date = date.addDays(1)) {
        // The ring knows only the day of the year, so one position serves several years whose
        // sidereal times differ slightly. Four years including the leap year 2028 cover that
        // spread; the factor 15 turns hours into degrees.
        const double angle = sky::AngleForDateAndHour(date.dayOfYear(), 0);
        worst = std::max(worst, 15 * Difference(sky::SiderealTimeAt(angle), GreenwichSiderealTime(date), 24));
    }
    qInfo("worst difference from sidereal time over 2025-2028: %.3f degrees", worst);
    QVERIFY(worst < 0.5);
}

// The geometric sky window agrees with the pixels the window's ellipse
// covers, but for pixels on its very edge.
void TestChart::skyWindowIsWhereTheWindowDrawsIt()
{
    const QImage shown = SkyWindowOverGrey({630, 538}, {160, 80, 313, 273});
    int compared = 0;
    for (int y = 70; y < 364; ++y)
        for (int x = 150; x < 484; ++x) {
            // Measured at pixel centres and scaled by the half-axes, so u² + v² is 1 on the
            // ellipse. Skipping values within 0.015 of 1 leaves out a band of about one pixel
            // either side of the edge, where rounding decides.
            const double u = (x + 0.5 - 316.5) / 156, v = (y + 0.5 - 216.5) / 136;
            if (std::fabs(u * u + v * v - 1) < 0.015)
                continue;
            // A pixel still in the ground's grey 120 was not covered. Setting the alpha bits makes
            // the comparison depend on colour alone, as qRgb is opaque.
            const bool covered = (shown.pixel(x, y) | 0xFF000000u) != qRgb(120, 120, 120);
            QVERIFY2(covered == sky::InsideSkyWindow({x + 0.5, y + 0.5}), qPrintable(QString("%1,%2").arg(x).arg(y)));
            ++compared;
        }
    // The loops visit 294 × 334 = 98196 pixels, so this fails if the edge band ever swallowed a
    // large share of them.
    QVERIFY(compared > 90000);
}

void TestChart::skyWindowIsTheHorizon()
{
    int starTimes = 0, wrongBeyondMargin = 0, wrongBeyondTwo = 0, wrongAnywhere = 0;
    double worstWrong = 0;
    for (int angle = 0; angle < 360; ++angle) {
        const double lst = sky::SiderealTimeAt(angle);
        for (const sky::Star &star : mCatalogue.stars) {
            if (star.magnitude > 4.5)
                continue;
            const double altitude = kDefault.Altitude(star.rightAscension, star.declination, lst);
            const bool inside = sky::InsideSkyWindow(ClientPositionOf(star, angle));
            ++starTimes;
            // The ellipse and the computed altitude disagree about this star. The two sums add a
            // bool, 0 or 1; only errors more than 2.5 degrees from the horizon fail the test, the
            // others are just reported.
            if (inside != (altitude > 0)) {
                ++wrongAnywhere;
                worstWrong = std::max(worstWrong, std::fabs(altitude));
                wrongBeyondMargin += std::fabs(altitude) > 2.5;
                wrongBeyondTwo += std::fabs(altitude) > 2;
            }
        }
    }
    qInfo("%d star-times, %d misclassified (%d more than 2 degrees from the horizon), the worst %.2f degrees away",
          starTimes, wrongAnywhere, wrongBeyondTwo, worstWrong);
    QCOMPARE(wrongBeyondMargin, 0);
}

void TestChart::pictureShowsTheBrightestStars()
{
    std::vector<sky::Star> bright;
    for (const sky::Star &star : mCatalogue.stars)
        if (star.declination > kDefault.FieldLimit())
            bright.push_back(star);
    std::sort(bright.begin(), bright.end(), [](auto &a, auto &b) { return a.magnitude < b.magnitude; });
    // Depends on the sort above: lower magnitudes are brighter, so the first thirty are the
    // brightest within the chart's field.
    bright.resize(30);
    const auto picture = LoadAssetBitmap("chart.bmp");
    for (const sky::Star &star : bright) {
        const sky::Point at = kDefault.Project(star.rightAscension, star.declination);
        const int x = int(at.x), y = int(at.y);
        int darkest = 255;
        // Takes the darkest low byte of the 3 by 3 pixels about the place, so a dot drawn one
        // pixel off still counts.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, int(picture->Pixel(x + dx, y + dy) & 0xFF));
        QVERIFY2(darkest < 60, qPrintable(QString("HIP %1 at %2,%3").arg(star.hip).arg(x).arg(y)));
    }
}

// Each row runs the test below once, with its values picked up by QFETCH under the column names.
void TestChart::windowShowsTheStarsThatAreUp_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hour"); // after midnight: -6 is 6PM
    QTest::newRow("15 February, 9PM") << QDate(2026, 2, 15) << -3;
    QTest::newRow("1 July, 11PM") << QDate(2026, 7, 1) << -1;
    QTest::newRow("20 October, 4AM") << QDate(2026, 10, 20) << 4;
}

void TestChart::windowShowsTheStarsThatAreUp()
{
    QFETCH(QDate, date);
    QFETCH(int, hour);
    TForm1 form;
    // Calls the timer's handler directly, so the test need not wait for real ticks.
    for (int tick = 0; tick < 10; ++tick)
        form.Timer1Timer();
    // The slider takes whole degrees; the remainder turns a 359.6 that rounds to 360 back into 0.
    const int angle = int(std::lround(sky::AngleForDateAndHour(date.dayOfYear(), hour))) % 360;
    form.TrackBar1->setValue(angle);
    QVERIFY(form.RotateImage1->Angle() == angle);
    const QImage shown = form.ClientArea->grab().toImage();
    int checked = 0;
    for (const sky::Star &star : mCatalogue.stars) {
        const double altitude = kDefault.Altitude(star.rightAscension, star.declination, sky::SiderealTimeAt(angle));
        // Leaves out stars of magnitude 2 or fainter, and those under 8 degrees up, well clear of
        // the 2.5 degree margin allowed at the horizon, so the rest must lie inside the window.
        if (star.magnitude >= 2 || altitude < 8)
            continue;
        const sky::Point at = ClientPositionOf(star, angle);
        QVERIFY(sky::InsideSkyWindow(at));
        int brightest = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb pixel = shown.pixel(int(at.x) + dx, int(at.y) + dy);
                // Aqua has no red and strong green and blue. Taking the smaller of the two rejects
                // a pure green: (0, 255, 0) scores 0, (0, 255, 255) scores 255.
                if (qRed(pixel) == 0)
                    brightest = std::max(brightest, std::min(qGreen(pixel), qBlue(pixel)));
            }
        QVERIFY2(brightest > 200, qPrintable(QString("HIP %1 shows aqua").arg(star.hip)));
        ++checked;
    }
    // Keeps the test from passing when the filter above leaves hardly any stars to look at.
    QVERIFY(checked >= 5);
}

QTEST_MAIN(TestChart)
#include "test_chart.moc"
