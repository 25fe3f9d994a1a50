// The sky of a moment over the chart, on the offscreen platform: the Sun,
// Moon and planets drawn where an independent projection of their places
// puts them, the Moon lit on the Sun's side, their names and days under the
// pointer, the night's twilight by the hour ring at the hours an independent
// sunset gives, night colours, the "tonight" view, and "what is up" finding
// what is down. The plain start shows none of it. With the deep sky shown,
// its objects under the pointer, in the list and in tonight's best.
#include "DayOfSky.h"
#include "DeepSky.h"
#include "Fonts.h"
#include "Language.h"
#include "NightColours.h"
#include "NightStyle.h"
#include "Tonight.h"
#include "quorvel1.h"
#include "support/IndependentSky.h"
#include "support/SettingsSandbox.h"
#include "support/ShownForm.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

const sky::Place kBerlin{"Berlin", "Europe/Berlin", 52.52, 13.40};
constexpr double kDegree = std::numbers::pi / 180;

QDateTime Utc(const char *text)
{
    QDateTime utc = QDateTime::fromString(text, "yyyy-MM-dd HH:mm");
    utc.setTimeZone(QTimeZone::utc());
    return utc;
}

double Jd(const QDateTime &utc)
{
    return 2440587.5 + utc.toMSecsSinceEpoch() / 86400000.0;
}

// Local mean sidereal time, hours.
double Lst(double jd, double longitude)
{
    return std::fmod(independent::GmstHours(jd) + longitude / 15 + 24, 24);
}

// The Sun's place of date, low precision (the Astronomical Almanac's
// formulae, good to about 0.01 degrees).
independent::Equatorial SunOfDate(double jd)
{
    const double n = jd - 2451545.0;
    const double L = 280.460 + 0.9856474 * n, g = (357.528 + 0.9856003 * n) * kDegree;
    const double lambda = (L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kDegree;
    const double epsilon = (23.439 - 0.0000004 * n) * kDegree;
    const double ra = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) / kDegree / 15;
    return {std::fmod(ra + 24, 24), std::asin(std::sin(epsilon) * std::sin(lambda)) / kDegree};
}

// A J2000 star on the mean equator of date (precession; nutation and
// aberration, under half an arcminute, left out).
independent::Equatorial StarOfDate(double ra, double dec, double jd)
{
    return independent::Precess({ra, dec}, independent::kJ2000, jd);
}

// The instants within [start, end) where `altitude` (of a Julian date)
// crosses `level` upward and downward, to a second.
struct Crossings {
    std::vector<double> rises, sets;
};
Crossings Cross(const std::function<double(double)> &altitude, double level, double start, double end)
{
    Crossings found;
    const double step = 5.0 / 1440;
    double t = start, before = altitude(t) - level;
    while (t < end) {
        const double next = std::min(t + step, end), after = altitude(next) - level;
        if ((before < 0) != (after < 0)) {
            double a = t, b = next;
            while (b - a > 0.5 / 86400) {
                const double m = (a + b) / 2;
                ((altitude(m) - level < 0) == (before < 0) ? a : b) = m;
            }
            (before < 0 ? found.rises : found.sets).push_back((a + b) / 2);
        }
        t = next;
        before = after;
    }
    return found;
}

std::function<double(double)> SunAltitude(const sky::Place &place)
{
    return [place](double jd) {
        const independent::Equatorial sun = SunOfDate(jd);
        return independent::Horizontal(sun.rightAscension, sun.declination, Lst(jd, place.longitude), place.latitude)
            .altitude;
    };
}

// "17:24" on the zone's clocks.
QString Clock(double jd, const QTimeZone &zone)
{
    return QDateTime::fromMSecsSinceEpoch(std::llround((jd - 2440587.5) * 86400000), QTimeZone::utc())
        .addSecs(30)
        .toTimeZone(zone)
        .toString("HH:mm");
}

// Minutes between two clock readings of the same day.
int MinutesApart(const QString &a, const QString &b)
{
    const QTime ta = QTime::fromString(a, "HH:mm"), tb = QTime::fromString(b, "HH:mm");
    return ta.isValid() && tb.isValid() ? std::abs(ta.secsTo(tb)) / 60 : 9999;
}

// Where a point of the sky (J2000) shows in the window, by the published
// projection: Lambert's equal-area about the pole scaled per latitude, the
// chart turned counter-clockwise by the time angle about its pivot.
QPointF IndependentClientPoint(double ra, double dec, double latitude, double timeAngle)
{
    const double K = 188.37 / std::sin((180 - std::fabs(latitude)) / 2 * kDegree);
    const double r = K * std::sin((90 - dec) / 2 * kDegree);
    const double theta = (15 * ra - 100.54) * kDegree;
    const double dx = r * std::sin(theta), dy = -r * std::cos(theta);
    const double a = timeAngle * kDegree;
    return {315.5 + dx * std::cos(a) + dy * std::sin(a), 268.5 - dx * std::sin(a) + dy * std::cos(a)};
}

const TBodyMark *MarkOf(const TForm1 &form, sky::Body body)
{
    for (const TBodyMark &mark : form.BodyLayer1->Bodies())
        if (mark.body == body)
            return &mark;
    return nullptr;
}

bool ShowBerlin(TForm1 &form, const QDateTime &utc)
{
    return ShowAt(form, kBerlin, utc);
}

QString TooltipAt(TForm1 &form, QPoint client)
{
    QHelpEvent help(QEvent::ToolTip, client, form.RotateImage1->mapToGlobal(client));
    QApplication::sendEvent(form.RotateImage1, &help);
    return QToolTip::text();
}

QPoint Pixel(QPointF edge)
{
    return {int(std::floor(edge.x())), int(std::floor(edge.y()))};
}

// The client pixel where the form shows a J2000 point of the sky.
QPoint ClientPixelOf(TForm1 &form, double ra, double dec)
{
    const sky::Point picture = form.SkyState1->Planisphere().Project(ra, dec);
    const double ratio = form.PixelRatio();
    const TPlanePoint at = form.RotateImage1->ShownAt({picture.x * ratio, picture.y * ratio});
    return Pixel(form.RotateImage1->mapTo(form.ClientArea, QPointF(at.x, at.y)));
}

// Altitude and azimuth of a J2000 place at an instant, independently: the
// apparent place of date at the apparent sidereal time.
independent::AltAz IndependentAltAz(double ra, double dec, double jd, const sky::Place &place)
{
    const independent::Equatorial of = independent::ApparentPlace({ra, dec}, jd);
    return independent::Horizontal(of.rightAscension, of.declination,
                                   std::fmod(independent::GastHours(jd) + place.longitude / 15 + 24, 24),
                                   place.latitude);
}

} // namespace

class TestBodies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void thePlainStartShowsNoBodies();
    void aStartShowsTheBodiesAfterTheFirstPaint();
    void theMoonStandsWhereTheProjectionPutsIt();
    void theMoonIsLitOnTheSunsSide();
    void namesAndDaysUnderThePointer();
    void theNightByTheHourRing();
    void nightColoursRecolourTheLayer();
    void tonightListsEveryBody();
    void tonightAtTheMidnightSunAndThePolarNight_data();
    void tonightAtTheMidnightSunAndThePolarNight();
    void theFilterFindsWhatIsDown();
    void theSkyWindowTakesTheSkysTone();
    void theDaySkyShowsOnlyTheBrightest();
    void deepSkyUnderThePointer();
    void deepSkyInTheList();
    void tonightsBestDeepSky_data();
    void tonightsBestDeepSky();
    void deepSkyNamesInTheLanguage();
    void hourMarksClearTheTwilight_data();
    void hourMarksClearTheTwilight();
    void planetLettersReadAtRatioOne_data();
    void planetLettersReadAtRatioOne();

private:
    TSettingsSandbox mConfig;
};

void TestBodies::initTestCase()
{
    QVERIFY(mConfig.IsValid());
    QSettings().clear();
    QApplication::setStyle("Fusion");
}

void TestBodies::cleanup()
{
    SetNightColours(false);
    QSettings().clear();
}

void TestBodies::thePlainStartShowsNoBodies()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    QCoreApplication::processEvents();
    QVERIFY(!form.BodyLayer1->isVisible());
    QVERIFY(form.BodyLayer1->Bodies().empty() && form.BodyLayer1->TwilightArcs().empty());
    // A place alone sets no moment: still nothing.
    form.SkyState1->SetPlace(kBerlin);
    QCoreApplication::processEvents();
    QVERIFY(!form.BodyLayer1->isVisible());
    QVERIFY(!form.ReadBack().contains("sunset"));
    // A moment shows them.
    form.SkyState1->SetInstant(Utc("2026-02-15 20:00"));
    QVERIFY(form.BodyLayer1->isVisible());
    QVERIFY(!form.BodyLayer1->Bodies().empty() && !form.BodyLayer1->TwilightArcs().empty());
}

// A start with a moment paints the chart turned to it first; the bodies,
// the twilight and the read-back's night follow once it has been painted.
void TestBodies::aStartShowsTheBodiesAfterTheFirstPaint()
{
    TForm1 form;
    form.PutOffTheMomentUntilPainted();
    form.SkyState1->SetPlace(kBerlin);
    form.SkyState1->SetInstant(Utc("2026-02-15 20:00"));
    const long double turned = form.RotateImage1->Angle();
    QVERIFY(turned != 0);
    QVERIFY(form.BodyLayer1->isHidden() && form.BodyLayer1->Bodies().empty());
    QVERIFY(!form.RotateImage1->toolTip().contains("sunset"));
    QVERIFY(ShowAndExpose(form));
    QTRY_VERIFY(form.BodyLayer1->isVisible());
    QVERIFY(!form.BodyLayer1->Bodies().empty() && !form.BodyLayer1->TwilightArcs().empty());
    QVERIFY(form.RotateImage1->toolTip().contains("sunset"));
    QCOMPARE(form.RotateImage1->Angle(), turned);
    // Later moments show at once.
    form.SkyState1->SetInstant(Utc("2026-02-15 12:00"));
    QVERIFY(form.BodyLayer1->isVisible() && form.RotateImage1->Angle() != turned);
}

// The full Moon of 3 March 2026 (11:38 UTC, the total lunar eclipse), that
// evening in Berlin: drawn round its projected place, lit all over.
void TestBodies::theMoonStandsWhereTheProjectionPutsIt()
{
    TForm1 form;
    const QDateTime utc = Utc("2026-03-03 20:00");
    QVERIFY(ShowBerlin(form, utc));
    const TBodyMark *moon = MarkOf(form, sky::Body::Moon);
    QVERIFY(moon);
    QVERIFY2(moon->illuminated > 0.98, qPrintable(QString::number(moon->illuminated)));
    const sky::BodyPlace place = sky::SkyOfDate(Jd(utc), {kBerlin.latitude, kBerlin.longitude}).Of(sky::Body::Moon);
    const double timeAngle = 15 * (Lst(Jd(utc), kBerlin.longitude) - 6.703);
    const QPointF expected =
        IndependentClientPoint(place.chart.rightAscension, place.chart.declination, kBerlin.latitude, timeAngle);
    QVERIFY2(std::hypot(moon->centre.x() - expected.x(), moon->centre.y() - expected.y()) < 2,
             qPrintable(QString("drawn at %1,%2, projected at %3,%4")
                            .arg(moon->centre.x())
                            .arg(moon->centre.y())
                            .arg(expected.x())
                            .arg(expected.y())));
    // Up in the east that evening: in the sky window, right of the pivot.
    QVERIFY(place.at.altitude > 10 && place.at.azimuth > 60 && place.at.azimuth < 130);
    QVERIFY(expected.x() > 315.5);
    // What the window shows there is the Moon's light.
    const QImage shown = form.ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor centre = shown.pixelColor(Pixel(expected));
    QVERIFY2(centre.red() > 200 && centre.green() > 200 && centre.blue() > 180, qPrintable(centre.name()));
}

// Four days after the new Moon of 17 February 2026 the Moon is a
// crescent after sunset, lit on the side toward the Sun below the horizon.
void TestBodies::theMoonIsLitOnTheSunsSide()
{
    TForm1 form;
    QVERIFY(ShowBerlin(form, Utc("2026-02-21 18:00")));
    const TBodyMark *moon = MarkOf(form, sky::Body::Moon), *sun = MarkOf(form, sky::Body::Sun);
    QVERIFY(moon && sun);
    QVERIFY2(moon->illuminated > 0.1 && moon->illuminated < 0.35, qPrintable(QString::number(moon->illuminated)));
    const QImage shown = form.ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The middle of the lit pixels of the disc, against its centre.
    double x = 0, y = 0;
    int lit = 0;
    const QPoint c = Pixel(moon->centre);
    for (int j = c.y() - 6; j <= c.y() + 6; ++j)
        for (int i = c.x() - 6; i <= c.x() + 6; ++i)
            if (std::hypot(i + 0.5 - moon->centre.x(), j + 0.5 - moon->centre.y()) < 6 &&
                qGray(shown.pixel(i, j)) > 160) {
                x += i + 0.5 - moon->centre.x();
                y += j + 0.5 - moon->centre.y();
                ++lit;
            }
    QVERIFY2(lit > 3 && lit < 60, qPrintable(QString::number(lit)));
    const double litAngle = std::atan2(y, x),
                 sunAngle = std::atan2(sun->centre.y() - moon->centre.y(), sun->centre.x() - moon->centre.x());
    const double apart = std::fabs(std::remainder(litAngle - sunAngle, 2 * std::numbers::pi)) / kDegree;
    QVERIFY2(apart < 35, qPrintable(QString("lit toward %1 degrees away from the Sun").arg(apart)));
}

void TestBodies::namesAndDaysUnderThePointer()
{
    TForm1 form;
    const QDateTime utc = Utc("2026-02-15 20:00"); // 21:00 in Berlin
    QVERIFY(ShowBerlin(form, utc));
    const QTimeZone zone("Europe/Berlin");
    // Jupiter, high in Gemini, named first with its day.
    const TBodyMark *jupiter = MarkOf(form, sky::Body::Jupiter);
    QVERIFY(jupiter);
    const QString said = TooltipAt(form, Pixel(jupiter->centre));
    QCOMPARE(said, form.PointerText(Pixel(jupiter->centre)));
    QCOMPARE(said.section('\n', 0, 0), QString("Jupiter"));
    QVERIFY2(QRegularExpression("^magnitude \u22122\\.\\d\\d$").match(said.section('\n', 1, 1)).hasMatch(),
             qPrintable(said));
    QVERIFY2(QRegularExpression("(rises|highest|sets) \\d\\d:\\d\\d").match(said.section('\n', 3, 3)).hasMatch(),
             qPrintable(said));

    // Sirius: its rising, culmination and setting on 15 February against an
    // independent computation of its place of date.
    const sky::Star *sirius = nullptr;
    for (const sky::Star &star : sky::BuiltInCatalogue().stars)
        if (star.hip == 32349)
            sirius = &star;
    QVERIFY(sirius);
    const sky::Point picture = form.SkyState1->Planisphere().Project(sirius->rightAscension, sirius->declination);
    const TPlanePoint at = form.RotateImage1->ShownAt({picture.x, picture.y});
    const QPoint client = Pixel(form.RotateImage1->mapTo(form.ClientArea, QPointF(at.x, at.y)));
    const QString star = TooltipAt(form, client);
    QVERIFY2(star.startsWith("Sirius"), qPrintable(star));
    const QString day = star.section('\n', 3, 3);
    const double start = Jd(QDateTime(QDate(2026, 2, 15), QTime(0, 0), zone).toUTC());
    const independent::Equatorial ofDate = StarOfDate(sirius->rightAscension, sirius->declination, start);
    const auto altitude = [&](double jd) {
        return independent::Horizontal(ofDate.rightAscension, ofDate.declination, Lst(jd, kBerlin.longitude),
                                       kBerlin.latitude)
            .altitude;
    };
    const Crossings horizon = Cross(altitude, -34.0 / 60, start, start + 1);
    QCOMPARE(horizon.rises.size(), std::size_t(1));
    QCOMPARE(horizon.sets.size(), std::size_t(1));
    // Highest where the hour angle passes zero.
    const auto hourAngle = [&](double jd) {
        return std::remainder(Lst(jd, kBerlin.longitude) - ofDate.rightAscension, 24.0);
    };
    const Crossings meridian = Cross(hourAngle, 0, start, start + 1);
    QCOMPARE(meridian.rises.size(), std::size_t(1));
    const QRegularExpressionMatch rises = QRegularExpression("rises (\\d\\d:\\d\\d)").match(day),
                                  highest = QRegularExpression("highest (\\d\\d:\\d\\d) at (\\d+)\u00b0").match(day),
                                  sets = QRegularExpression("sets (\\d\\d:\\d\\d)").match(day);
    QVERIFY2(rises.hasMatch() && highest.hasMatch() && sets.hasMatch(), qPrintable(day));
    QVERIFY2(MinutesApart(rises.captured(1), Clock(horizon.rises[0], zone)) <= 2, qPrintable(day));
    QVERIFY2(MinutesApart(sets.captured(1), Clock(horizon.sets[0], zone)) <= 2, qPrintable(day));
    QVERIFY2(MinutesApart(highest.captured(1), Clock(meridian.rises[0], zone)) <= 2, qPrintable(day));
    QCOMPARE(highest.captured(2).toInt(), int(std::lround(90 - kBerlin.latitude + ofDate.declination)));
}

// The hour ring shows local mean time: the hour marks stand where T hours
// after midnight is, 15 T degrees from the bottom; the night's marks stand
// there at the times an independent Sun gives.
void TestBodies::theNightByTheHourRing()
{
    TForm1 form;
    const QDateTime utc = Utc("2026-02-15 20:00");
    QVERIFY(ShowBerlin(form, utc));
    // The printed hour marks, 6PM (T = -6) to 6AM, where that reading puts them.
    const QPointF pivot(315.5, 268.5);
    for (int i = 0; i < int(form.HourLabels.size()); ++i) {
        const QString caption = form.HourLabels[i]->objectName();
        const QRectF box = form.HourLabels[i]->geometry();
        const QString text = form.HourLabels[i]->Caption();
        const int hour = text == "midnight" ? 0 : text.chopped(2).toInt();
        const double T = text.endsWith("PM") ? hour - 12 : hour;
        const QPointF d = box.center() - pivot;
        const double angle = std::fmod(std::atan2(d.x(), -d.y()) / kDegree + 360, 360);
        QVERIFY2(std::fabs(std::remainder(angle - (180 - 15 * T), 360)) < 6, qPrintable(text));
    }
    // Sunset and sunrise that night, and the end and start of astronomical
    // twilight, from the low-precision Sun.
    const QTimeZone zone("Europe/Berlin");
    const double noon = Jd(QDateTime(QDate(2026, 2, 15), QTime(12, 0), zone).toUTC());
    const Crossings sun = Cross(SunAltitude(kBerlin), -50.0 / 60, noon, noon + 1);
    const Crossings dark = Cross(SunAltitude(kBerlin), -18, noon, noon + 1);
    QVERIFY(sun.sets.size() == 1 && sun.rises.size() == 1 && dark.sets.size() == 1 && dark.rises.size() == 1);
    const auto ringAngle = [](double jd) {
        const double lmt = std::remainder(std::fmod(jd - 0.5 + kBerlin.longitude / 360, 1.0) * 24, 24.0);
        return 180 - 15 * lmt;
    };
    const auto marked = [&](double jd, TTimeMark::Kind kind) {
        for (const TTimeMark &mark : form.BodyLayer1->TimeMarks())
            if (mark.kind == kind && std::fabs(std::remainder(mark.angle - ringAngle(jd), 360)) < 0.5)
                return true;
        return false;
    };
    QVERIFY(marked(sun.sets[0], TTimeMark::SunEdge));
    QVERIFY(marked(sun.rises[0], TTimeMark::SunEdge));
    QVERIFY(marked(dark.sets[0], TTimeMark::NightEdge));
    QVERIFY(marked(dark.rises[0], TTimeMark::NightEdge));
    // The darkest stretch runs from dusk to dawn.
    bool night = false;
    for (const TTwilightArc &arc : form.BodyLayer1->TwilightArcs())
        if (arc.darkness == 4) {
            night = true;
            QVERIFY(std::fabs(std::remainder(arc.from - ringAngle(dark.sets[0]), 360)) < 0.5);
            QVERIFY(std::fabs(arc.span + 15 * 24 * (dark.rises[0] - dark.sets[0])) < 0.5);
        }
    QVERIFY(night);
    // Read back: night at 21:00, with the times.
    const QString said = form.ReadBack();
    const QRegularExpressionMatch times =
        QRegularExpression("; night \\(sunset (\\d\\d:\\d\\d), dusk (\\d\\d:\\d\\d), dawn (\\d\\d:\\d\\d), sunrise "
                           "(\\d\\d:\\d\\d)\\)$")
            .match(said);
    QVERIFY2(times.hasMatch(), qPrintable(said));
    QVERIFY2(MinutesApart(times.captured(1), Clock(sun.sets[0], zone)) <= 1, qPrintable(said));
    QVERIFY2(MinutesApart(times.captured(2), Clock(dark.sets[0], zone)) <= 1, qPrintable(said));
    QVERIFY2(MinutesApart(times.captured(3), Clock(dark.rises[0], zone)) <= 1, qPrintable(said));
    QVERIFY2(MinutesApart(times.captured(4), Clock(sun.rises[0], zone)) <= 1, qPrintable(said));
    // In the south the ring runs the other way round, 6PM on the right:
    // Sydney's sunset on Christmas Eve near 7PM local mean time, sunrise
    // near 5AM.
    const sky::Place sydney{"Sydney", "Australia/Sydney", -33.87, 151.21};
    form.SkyState1->SetPlace(sydney);
    form.SkyState1->SetInstant(Utc("2026-12-24 10:00"));
    const double sydneyNoon = Jd(QDateTime(QDate(2026, 12, 24), QTime(12, 0), QTimeZone("Australia/Sydney")).toUTC());
    const Crossings summer = Cross(SunAltitude(sydney), -50.0 / 60, sydneyNoon, sydneyNoon + 1);
    QVERIFY(summer.sets.size() == 1 && summer.rises.size() == 1);
    for (const double jd : {summer.sets[0], summer.rises[0]}) {
        const double lmt = std::remainder(std::fmod(jd - 0.5 + sydney.longitude / 360, 1.0) * 24, 24.0);
        QVERIFY(std::any_of(form.BodyLayer1->TimeMarks().begin(), form.BodyLayer1->TimeMarks().end(),
                            [&](const TTimeMark &mark) {
                                return mark.kind == TTimeMark::SunEdge &&
                                       std::fabs(std::remainder(mark.angle - (180 + 15 * lmt), 360)) < 0.5;
                            }));
    }
    QVERIFY(
        std::fmod(180 + 15 * std::remainder(std::fmod(summer.sets[0] - 0.5 + sydney.longitude / 360, 1.0) * 24, 24.0),
                  360) < 180); // on the right
}

void TestBodies::nightColoursRecolourTheLayer()
{
    TForm1 form;
    QVERIFY(ShowBerlin(form, Utc("2026-02-15 20:00")));
    std::vector<QPoint> points;
    for (const TBodyMark &mark : form.BodyLayer1->Bodies())
        points.push_back(Pixel(mark.centre));
    // A point on the night's arc, at midnight.
    points.push_back(Pixel(QPointF(315.5, 268.5 + (TBodyLayer::kTwilightInner + TBodyLayer::kTwilightOuter) / 2)));
    // About each point, 5 by 5 pixels: the most red, green and blue there.
    const auto colours = [&] {
        QCoreApplication::processEvents();
        const QImage shown = form.ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<std::array<int, 3>> found;
        for (const QPoint &point : points) {
            std::array<int, 3> most{};
            for (int y = point.y() - 2; y <= point.y() + 2; ++y)
                for (int x = point.x() - 2; x <= point.x() + 2; ++x) {
                    const QRgb pixel = shown.pixel(x, y);
                    most = {std::max(most[0], qRed(pixel)), std::max(most[1], qGreen(pixel)),
                            std::max(most[2], qBlue(pixel))};
                }
            found.push_back(most);
        }
        return found;
    };
    // By day each symbol is in a colour of its own, neither the chart's
    // greys nor its aqua.
    {
        QCoreApplication::processEvents();
        const QImage day = form.ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QPoint &point : points) {
            const QRgb pixel = day.pixel(point);
            const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}),
                      low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            QVERIFY2(high - low >= 10 && qRed(pixel) > 0,
                     qPrintable(QString("%1 at %2,%3").arg(pixel, 8, 16).arg(point.x()).arg(point.y())));
        }
    }
    form.SetNightColours(true);
    const auto night = colours();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QString where = QString("at %1,%2").arg(points[i].x()).arg(points[i].y());
        QVERIFY2(night[i][1] == 0 && night[i][2] == 0, qPrintable(where));
        QVERIFY2(night[i][0] >= 50, qPrintable(where));
    }
}

void TestBodies::tonightListsEveryBody()
{
    TForm1 form;
    const QDateTime utc = Utc("2026-02-15 20:00");
    QVERIFY(ShowBerlin(form, utc));
    QVERIFY(form.tonight1->text().contains("&t"));
    bool checked = false;
    WhenModal([&](QWidget *modal) {
        auto *tonight = qobject_cast<TTonight *>(modal);
        QVERIFY(tonight);
        QStringList names;
        for (int row = 0; row < tonight->BodyTable->rowCount(); ++row)
            names << tonight->BodyTable->verticalHeaderItem(row)->text().section(' ', 0, 0);
        QCOMPARE(names, QStringList({"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"}));
        // Jupiter, a month after opposition, is up all evening; Venus, a
        // month after superior conjunction, sets in the twilight.
        QVERIFY(tonight->BodyTable->item(4, 3)->text().startsWith("visible"));
        QCOMPARE(tonight->BodyTable->item(2, 3)->text(), QString("not up after dark"));
        // Sunset that evening, from the independent Sun.
        const QTimeZone zone("Europe/Berlin");
        const double noon = Jd(QDateTime(QDate(2026, 2, 15), QTime(12, 0), zone).toUTC());
        const Crossings sun = Cross(SunAltitude(kBerlin), -50.0 / 60, noon, noon + 1);
        QVERIFY(sun.sets.size() == 1);
        QVERIFY2(tonight->SunTable->item(0, 0)->text().startsWith("Sun "),
                 qPrintable(tonight->SunTable->item(0, 0)->text()));
        QVERIFY2(MinutesApart(tonight->SunTable->item(0, 0)->text().section(' ', 1), Clock(sun.sets[0], zone)) <= 1,
                 qPrintable(tonight->SunTable->item(0, 0)->text()));
        // Each time says its day: the evening of Sunday 15th or the
        // morning of Monday 16th; the zone is named by its offset.
        static const QRegularExpression dayAndTime(QStringLiteral("^(Sun|Mon) \\d\\d:\\d\\d"));
        for (int row = 0; row < tonight->BodyTable->rowCount(); ++row)
            for (int column = 0; column < 3; ++column) {
                const QString cell = tonight->BodyTable->item(row, column)->text();
                QVERIFY2(cell == QString("\u2013") || dayAndTime.match(cell).hasMatch(), qPrintable(cell));
            }
        QVERIFY2(tonight->Heading->text().endsWith("Europe/Berlin (UTC+01:00)"), qPrintable(tonight->Heading->text()));
        // What "visible" means is said under the table; Uranus and Neptune
        // are for binoculars and a telescope.
        QVERIFY2(tonight->Visible->text().startsWith("After dark: at least 5° above the horizon while the Sun is more "
                                                     "than 12° below it"),
                 qPrintable(tonight->Visible->text()));
        QVERIFY2(tonight->BodyTable->item(6, 3)->text().startsWith("in binoculars"),
                 qPrintable(tonight->BodyTable->item(6, 3)->text()));
        QVERIFY2(tonight->BodyTable->item(7, 3)->text().startsWith("in a telescope") ||
                     tonight->BodyTable->item(7, 3)->text() == "not up after dark",
                 qPrintable(tonight->BodyTable->item(7, 3)->text()));
        // Every column shows whole.
        for (const QTableWidget *table : {tonight->SunTable, tonight->BodyTable}) {
            int columns = 0;
            for (int column = 0; column < table->columnCount(); ++column)
                columns += table->columnWidth(column);
            QVERIFY2(table->viewport()->width() >= columns,
                     qPrintable(QString("%1 of %2 pixels").arg(table->viewport()->width()).arg(columns)));
        }
        Press(Qt::Key_Escape);
        checked = true;
    });
    form.tonight1->trigger();
    QVERIFY(checked);
    QVERIFY(!QApplication::activeModalWidget());
}

// Where the Sun does not set the Sun's table says so in every row rather
// than naming a twilight; where it does not rise, the sunset row says that
// and the twilights keep their own answers (civil twilight at noon).
void TestBodies::tonightAtTheMidnightSunAndThePolarNight_data()
{
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QStringList>("rows"); // the evening column, row by row
    QTest::newRow("Tromsø, June") << Utc("2026-06-21 19:00")
                                  << QStringList{"the Sun does not set", "the Sun does not set", "the Sun does not set",
                                                 "the Sun does not set"};
    QTest::newRow("Tromsø, December") << Utc("2026-12-21 15:00")
                                      << QStringList{"the Sun does not rise", "Mon ", "Mon ", "Mon "};
}

void TestBodies::tonightAtTheMidnightSunAndThePolarNight()
{
    QFETCH(QDateTime, utc);
    QFETCH(QStringList, rows);
    const TTonight tonight({"Tromsø", "Europe/Oslo", 69.65, 18.96}, QTimeZone("Europe/Oslo"), utc);
    for (int row = 0; row < tonight.SunTable->rowCount(); ++row)
        QVERIFY2(tonight.SunTable->item(row, 0)->text().startsWith(rows[row]),
                 qPrintable(tonight.SunTable->item(row, 0)->text()));
}

// Sirius and Mars at 04:00 in Berlin are both down: the filter finds them,
// says so and when they rise; choosing Mars rings it on the chart.
// The names the list shows, row by row.
QStringList ListedNames(const TSkyList &list)
{
    const QAbstractItemModel &shown = *list.Table->model();
    QStringList found;
    for (int row = 0; row < shown.rowCount(); ++row)
        found << shown.index(row, TSkyListModel::Name).data().toString();
    return found;
}

void TestBodies::theFilterFindsWhatIsDown()
{
    TForm1 form;
    const QDateTime utc = Utc("2026-02-15 03:00");
    QVERIFY(ShowBerlin(form, utc));
    form.whatisup1->trigger();
    TSkyList &list = *form.SkyList1;
    const QAbstractItemModel &shown = *list.Table->model();
    const auto names = [&list] { return ListedNames(list); };
    QVERIFY(!names().contains("Mars") && !names().contains("Sirius"));
    for (const QString &name : {QString("Sirius"), QString("Mars")}) {
        list.Filter->clear();
        QTest::keyClicks(list.Filter, name);
        QVERIFY2(names().contains(name), qPrintable(names().join(", ")));
        const int row = int(names().indexOf(name));
        QVERIFY(shown.index(row, TSkyListModel::Altitude).data(TSkyListModel::SortRole).toDouble() < 0);
        list.Table->selectRow(row);
        QVERIFY2(list.Said->text().contains("below the horizon") && list.Said->text().contains("rises next today"),
                 qPrintable(list.Said->text()));
        QCOMPARE(shown.index(row, TSkyListModel::Name).data(Qt::ToolTipRole).toString(), list.Said->text());
    }
    // Mars, a month after conjunction, rises a little before the Sun.
    const QRegularExpressionMatch next =
        QRegularExpression("rises next today (\\d\\d:\\d\\d)").match(list.Said->text());
    QVERIFY(next.hasMatch());
    const QTime rises = QTime::fromString(next.captured(1), "HH:mm");
    QVERIFY2(rises > QTime(6, 0) && rises < QTime(8, 0), qPrintable(next.captured(1)));
    const TBodyMark *mars = MarkOf(form, sky::Body::Mars);
    QVERIFY(mars);
    QVERIFY(form.StarRing1->isVisible());
    QCOMPARE(form.StarRing1->Centre(), mars->centre);
    // A constellation below the horizon, rung at its name's place.
    list.Filter->clear();
    QTest::keyClicks(list.Filter, "Orion");
    const int orion = int(names().indexOf("Orion (constellation)"));
    QVERIFY2(orion >= 0, qPrintable(names().join(", ")));
    list.Table->selectRow(orion);
    QVERIFY(list.Said->text().contains("below the horizon"));
    const sky::Constellation *constellation = sky::FindConstellation(sky::BuiltInCatalogue(), "Ori");
    QVERIFY(constellation);
    const QPointF label = IndependentClientPoint(constellation->label.rightAscension, constellation->label.declination,
                                                 kBerlin.latitude, double(form.TimeAngle()));
    QVERIFY(form.StarRing1->isVisible());
    QVERIFY2(std::hypot(form.StarRing1->Centre().x() - label.x(), form.StarRing1->Centre().y() - label.y()) < 2,
             qPrintable(QString("%1,%2").arg(form.StarRing1->Centre().x()).arg(form.StarRing1->Centre().y())));
    // Up things are listed without a filter beside the stars.
    list.Filter->clear();
    form.SkyState1->SetInstant(Utc("2026-02-15 20:00"));
    QTRY_VERIFY(!form.ListTimer->isActive());
    QVERIFY2(names().contains("Jupiter") && !names().contains("Mars"), qPrintable(names().join(", ")));
}

QTEST_MAIN(TestBodies)
// The sky window's tone by the Sun's altitude: the median colour of the
// sky at the zenith, by day and in night colours, and the black night
// sky of the plain start.
void TestBodies::theSkyWindowTakesTheSkysTone()
{
    TForm1 form;
    QVERIFY(ShowBerlin(form, Utc("2026-02-15 11:00")));
    const auto zenithOf = [](TForm1 &shown) {
        const QImage image = shown.grab().toImage();
        const QPoint centre = shown.Shape1->geometry().center() + shown.ClientArea->pos();
        std::array<std::vector<int>, 3> channels;
        for (int y = -20; y <= 20; ++y)
            for (int x = -20; x <= 20; ++x) {
                const QRgb pixel = image.pixel(centre + QPoint(x, y));
                channels[0].push_back(qRed(pixel));
                channels[1].push_back(qGreen(pixel));
                channels[2].push_back(qBlue(pixel));
            }
        for (std::vector<int> &channel : channels)
            std::nth_element(channel.begin(), channel.begin() + channel.size() / 2, channel.end());
        return std::array<int, 3>{channels[0][channels[0].size() / 2], channels[1][channels[1].size() / 2],
                                  channels[2][channels[2].size() / 2]};
    };
    const auto zenith = [&] { return zenithOf(form); };
    const auto at = [&form](const QDateTime &utc) {
        form.SkyState1->SetInstant(utc);
        QCoreApplication::processEvents();
    };
    // Noon in Berlin: a day sky, blue.
    QCOMPARE(form.Shape1->Darkness(), std::optional(0));
    auto colour = zenith();
    QVERIFY2(colour[2] > 180 && colour[2] > colour[0] + 60,
             qPrintable(QString("%1 %2 %3").arg(colour[0]).arg(colour[1]).arg(colour[2])));
    // Either side of the end of civil twilight that evening (the Sun's
    // centre at -6 degrees).
    const std::optional<double> civilEnd = form.SkyState1->MomentSky()->night.crossings[TNight::Civil].set;
    QVERIFY(civilEnd);
    const auto utcOf = [](double julianDate) {
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((julianDate - 2440587.5) * 86400000)),
                                              QTimeZone::utc());
    };
    at(utcOf(*civilEnd - 2.0 / 1440));
    QCOMPARE(form.Shape1->Darkness(), std::optional(1));
    const auto civil = zenith();
    QVERIFY2(civil[2] > 80 && civil[2] < 150, qPrintable(QString::number(civil[2])));
    at(utcOf(*civilEnd + 2.0 / 1440));
    QCOMPARE(form.Shape1->Darkness(), std::optional(2));
    QVERIFY(zenith()[2] < civil[2] - 40);
    // Midnight: the night's black.
    at(Utc("2026-02-15 23:00"));
    QCOMPARE(form.Shape1->Darkness(), std::optional(4));
    QVERIFY(zenith()[2] < 10);
    // Tromsø's midnight Sun at 23:30 in late June: a day sky; by night
    // colours, a red one.
    form.SkyState1->SetPlace({"Troms\u00f8", "Europe/Oslo", 69.65, 18.96});
    at(Utc("2026-06-25 21:30"));
    QCOMPARE(form.Shape1->Darkness(), std::optional(0));
    QVERIFY(zenith()[2] > 180);
    form.SetNightColours(true);
    colour = zenith();
    QVERIFY2(colour[0] > 120 && colour[1] == 0 && colour[2] == 0,
             qPrintable(QString("%1 %2 %3").arg(colour[0]).arg(colour[1]).arg(colour[2])));
    form.SetNightColours(false);
    // No moment: the black window of the plain start.
    TForm1 plain;
    plain.ProPanel1->hide();
    QVERIFY(ShowAndExpose(plain));
    QCOMPARE(plain.Shape1->Darkness(), std::nullopt);
    QVERIFY(zenithOf(plain)[2] < 10);
}

// By day the sky window shows the Sun, the Moon, the planets bright enough
// to be seen by day (Jupiter), not Mars or Saturn, which the night shows,
// and faintly the stars of magnitude 0.5 or brighter, the chart's other
// stars and lines gone under the day sky; in the polar night at Longyearbyen
// the noon sky is a nautical twilight's, near the pole a night's, and the
// read-back says the same.
void TestBodies::theDaySkyShowsOnlyTheBrightest()
{
    TForm1 form;
    QVERIFY(ShowBerlin(form, Utc("2026-02-15 11:00")));
    const auto shown = [&form] {
        QStringList bodies;
        for (const TBodyMark &mark : form.BodyLayer1->Bodies())
            bodies << QString::fromUtf8(sky::BodyName(mark.body));
        bodies.sort();
        return bodies;
    };
    QCOMPARE(form.Shape1->Darkness(), std::optional(0));
    QVERIFY2(shown().contains("Jupiter") && shown().contains("Sun"), qPrintable(shown().join(", ")));
    QVERIFY2(!shown().contains("Mars") && !shown().contains("Saturn"), qPrintable(shown().join(", ")));
    QVERIFY(form.ReadBack().contains("; day ("));
    // The stars of magnitude 0.5 or brighter that are up, by the independent
    // sky, drawn faintly over the day sky (none within 0.2 degrees of the
    // horizon, where the two may differ).
    int brightUp = 0;
    for (const sky::Star &star : sky::BuiltInCatalogue().stars)
        if (star.magnitude <= 0.5) {
            const double altitude =
                IndependentAltAz(star.rightAscension, star.declination, Jd(Utc("2026-02-15 11:00")), kBerlin).altitude;
            QVERIFY(std::fabs(altitude) > 0.2);
            brightUp += altitude > 0 ? 1 : 0;
        }
    QVERIFY(brightUp >= 3);
    QCOMPARE(int(form.BodyLayer1->DayStars().size()), brightUp);
    // Every other star and line of the chart is gone under the day sky:
    // about the zenith, every pixel farther than 3 pixels from a bright star
    // or a body is the sky's one tone.
    const QImage day = form.grab().toImage();
    const QPoint middle = form.Shape1->geometry().center() + form.ClientArea->pos();
    // A body's picture and letter reach 20 pixels from its centre.
    std::vector<std::pair<QPointF, double>> drawn;
    for (const QPointF &star : form.BodyLayer1->DayStars())
        drawn.emplace_back(star, 3);
    for (const TBodyMark &mark : form.BodyLayer1->Bodies())
        drawn.emplace_back(mark.centre, 20);
    const QRgb tone = TShape::SkyTone(0, false).rgb();
    int patch = 0, other = 0;
    for (int y = -100; y <= 100; ++y)
        for (int x = -100; x <= 100; ++x) {
            const QPointF client = QPointF(middle + QPoint(x, y) - form.ClientArea->pos()) + QPointF(0.5, 0.5);
            if (std::any_of(drawn.begin(), drawn.end(), [&](const std::pair<QPointF, double> &at) {
                    return std::hypot(at.first.x() - client.x(), at.first.y() - client.y()) < at.second;
                }))
                continue;
            ++patch;
            other += day.pixel(middle + QPoint(x, y)) != tone ? 1 : 0;
        }
    QVERIFY(patch > 30000);
    QCOMPARE(other, 0);
    // In night colours the bright stars are red only, like all else.
    form.SetNightColours(true);
    const QImage red = form.grab().toImage();
    form.SetNightColours(false);
    for (const QPointF &star : form.BodyLayer1->DayStars())
        for (int y = -2; y <= 2; ++y)
            for (int x = -2; x <= 2; ++x) {
                const QRgb pixel = red.pixel(Pixel(star + form.ClientArea->pos()) + QPoint(x, y));
                QVERIFY2(qGreen(pixel) == 0 && qBlue(pixel) == 0, qPrintable(QString::number(pixel, 16)));
            }
    form.SkyState1->SetInstant(Utc("2026-02-15 23:00"));
    QCoreApplication::processEvents();
    QCOMPARE(form.Shape1->Darkness(), std::optional(4));
    QVERIFY(form.BodyLayer1->DayStars().empty());
    QVERIFY2(shown().contains("Mars") && shown().contains("Saturn"), qPrintable(shown().join(", ")));

    // Noon at Longyearbyen at the winter solstice: the Sun 11.6 degrees down.
    const sky::Place longyearbyen{"Longyearbyen", "Arctic/Longyearbyen", 78.22, 15.65};
    form.SkyState1->SetPlace(longyearbyen);
    form.SkyState1->SetInstant(Utc("2026-12-21 11:00"));
    QCoreApplication::processEvents();
    const double sun = SunAltitude(longyearbyen)(Jd(Utc("2026-12-21 11:00")));
    QVERIFY2(sun < -6 && sun > -12, qPrintable(QString::number(sun)));
    QCOMPARE(form.Shape1->Darkness(), std::optional(2));
    QVERIFY2(form.ReadBack().contains("; nautical twilight"), qPrintable(form.ReadBack()));
    QVERIFY2(form.windowTitle().contains("Longyearbyen") && form.windowTitle().contains("12:00"),
             qPrintable(form.windowTitle()));
    QVERIFY2(shown().contains("Mars") || shown().contains("Saturn") || shown().contains("Mercury"),
             qPrintable(shown().join(", ")));

    // Beyond 85.5 degrees north the winter's noon is a true night: at 89° N
    // the Sun stays more than 18 degrees down all day, and the window is the
    // night's black at noon, every planet up shown.
    const sky::Place nearThePole{"", "Etc/UTC", 89.0, 0.0};
    form.SkyState1->SetPlace(nearThePole);
    form.SkyState1->SetInstant(Utc("2026-12-21 12:00"));
    QCoreApplication::processEvents();
    const double noonSun = SunAltitude(nearThePole)(Jd(Utc("2026-12-21 12:00")));
    QVERIFY2(noonSun < -18, qPrintable(QString::number(noonSun)));
    QCOMPARE(form.Shape1->Darkness(), std::optional(4));
    QVERIFY2(form.ReadBack().contains("; night"), qPrintable(form.ReadBack()));
    QVERIFY(form.BodyLayer1->DayStars().empty());
}

// The Orion Nebula and the Andromeda Galaxy under the pointer, with the deep
// sky shown: their names, numbers, kind, magnitude and size, where they
// stand against the independent apparent place, and their day against the
// independent crossings of the place of date. Without the deep sky the
// pointer names no object.
void TestBodies::deepSkyUnderThePointer()
{
    TForm1 form;
    form.SetDeepSky(true);
    const QDateTime utc = Utc("2026-01-15 20:00"); // 21:00 in Berlin
    QVERIFY(ShowBerlin(form, utc));
    const QTimeZone zone("Europe/Berlin");
    const double start = Jd(QDateTime(QDate(2026, 1, 15), QTime(0, 0), zone).toUTC());
    struct Case {
        const char *label, *title, *numbers, *kind;
    };
    for (const Case &expected :
         {Case{"M42", "Orion Nebula", "M42, NGC 1976", "nebula, magnitude 4.0, 66′ × 60′"},
          Case{"M31", "Andromeda Galaxy", "M31, NGC 224", "galaxy, magnitude 3.4, 190′ × 60′"}}) {
        const sky::DeepSkyObject *object = sky::FindDeepSkyObject(expected.label);
        QVERIFY(object);
        const QPoint client = ClientPixelOf(form, object->rightAscension, object->declination);
        const QString said = TooltipAt(form, client);
        QCOMPARE(said, form.PointerText(client));
        const QStringList lines = said.split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString(expected.title));
        QCOMPARE(lines[1], QString(expected.numbers));
        QCOMPARE(lines[2], QString::fromUtf8(expected.kind));
        const independent::AltAz at = IndependentAltAz(object->rightAscension, object->declination, Jd(utc), kBerlin);
        const QRegularExpressionMatch where = QRegularExpression("^alt (\\d+)°, az (\\d+)° \\w+$").match(lines[3]);
        QVERIFY2(where.hasMatch(), qPrintable(lines[3]));
        // Whole degrees, rounded.
        QVERIFY2(std::fabs(where.captured(1).toDouble() - at.altitude) <= 0.51 &&
                     std::fabs(std::remainder(where.captured(2).toDouble() - at.azimuth, 360.0)) <= 0.51,
                 qPrintable(lines[3] + QString(" against %1 %2").arg(at.altitude).arg(at.azimuth)));
        // Its day: rising, culmination and setting of the place of date.
        const independent::Equatorial ofDate = StarOfDate(object->rightAscension, object->declination, start);
        const auto altitude = [&](double jd) {
            return independent::Horizontal(ofDate.rightAscension, ofDate.declination, Lst(jd, kBerlin.longitude),
                                           kBerlin.latitude)
                .altitude;
        };
        const Crossings horizon = Cross(altitude, -34.0 / 60, start, start + 1);
        const Crossings meridian =
            Cross([&](double jd) { return std::remainder(Lst(jd, kBerlin.longitude) - ofDate.rightAscension, 24.0); },
                  0, start, start + 1);
        QCOMPARE(meridian.rises.size(), std::size_t(1));
        const QString &day = lines[4];
        const QRegularExpressionMatch highest = QRegularExpression("highest (\\d\\d:\\d\\d) at (\\d+)°").match(day);
        QVERIFY2(highest.hasMatch(), qPrintable(day));
        QVERIFY2(MinutesApart(highest.captured(1), Clock(meridian.rises[0], zone)) <= 2, qPrintable(day));
        QCOMPARE(highest.captured(2).toInt(), int(std::lround(90 - kBerlin.latitude + ofDate.declination)));
        if (horizon.rises.empty() && horizon.sets.empty()) {
            // The Andromeda Galaxy never sets from Berlin.
            QVERIFY2(day.startsWith("never sets"), qPrintable(day));
            continue;
        }
        const QRegularExpressionMatch rises = QRegularExpression("rises (\\d\\d:\\d\\d)").match(day),
                                      sets = QRegularExpression("sets (\\d\\d:\\d\\d)").match(day);
        QVERIFY2(rises.hasMatch() && sets.hasMatch() && horizon.rises.size() == 1 && horizon.sets.size() == 1,
                 qPrintable(day));
        QVERIFY2(MinutesApart(rises.captured(1), Clock(horizon.rises[0], zone)) <= 2, qPrintable(day));
        QVERIFY2(MinutesApart(sets.captured(1), Clock(horizon.sets[0], zone)) <= 2, qPrintable(day));
    }
    // Without the deep sky the pixel of the Andromeda Galaxy names a star or
    // the constellation.
    const sky::DeepSkyObject *andromeda = sky::FindDeepSkyObject("M31");
    form.SetDeepSky(false);
    const QString plain = TooltipAt(form, ClientPixelOf(form, andromeda->rightAscension, andromeda->declination));
    QVERIFY2(!plain.contains("Andromeda Galaxy") && !plain.contains("NGC"), qPrintable(plain));
}

// With the deep sky shown, "what is up" lists the objects that are up; the
// filter finds one that is down by a catalogue number, says so, and
// choosing it rings it where the published projection puts it. Hidden
// again, the list holds none until a name is looked for.
void TestBodies::deepSkyInTheList()
{
    TForm1 form;
    form.SetDeepSky(true);
    QVERIFY(ShowBerlin(form, Utc("2026-01-15 20:00")));
    form.whatisup1->trigger();
    TSkyList &list = *form.SkyList1;
    const QAbstractItemModel &shown = *list.Table->model();
    const auto names = [&list] { return ListedNames(list); };
    QVERIFY2(names().contains("Andromeda Galaxy (M31)") && names().contains("Orion Nebula (M42)"),
             qPrintable(names().join(", ")));
    // The Hercules cluster is down on a winter evening.
    QVERIFY(!names().contains("Great Star Cluster in Hercules (M13)"));
    QTest::keyClicks(list.Filter, "NGC 6205");
    const int row = int(names().indexOf("Great Star Cluster in Hercules (M13)"));
    QVERIFY2(row >= 0, qPrintable(names().join(", ")));
    QCOMPARE(shown.index(row, TSkyListModel::Magnitude).data().toString(), QString("5.9"));
    list.Table->selectRow(row);
    QVERIFY2(list.Said->text().startsWith("Great Star Cluster in Hercules; M13, NGC 6205; globular cluster") &&
                 list.Said->text().contains("below the horizon"),
             qPrintable(list.Said->text()));
    const sky::DeepSkyObject *m13 = sky::FindDeepSkyObject("M13");
    const QPointF ring =
        IndependentClientPoint(m13->rightAscension, m13->declination, kBerlin.latitude, double(form.TimeAngle()));
    QVERIFY(form.StarRing1->isVisible());
    QVERIFY(std::hypot(form.StarRing1->Centre().x() - ring.x(), form.StarRing1->Centre().y() - ring.y()) < 2);
    list.Filter->clear();
    form.SetDeepSky(false);
    QVERIFY(!names().contains("Andromeda Galaxy (M31)"));
    // Found by name all the same.
    QTest::keyClicks(list.Filter, "andromeda");
    QVERIFY2(names().contains("Andromeda Galaxy (M31)"), qPrintable(names().join(", ")));
}

void TestBodies::tonightsBestDeepSky_data()
{
    QTest::addColumn<sky::Place>("place");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QStringList>("among");
    QTest::addColumn<QStringList>("notAmong");
    // A moonless winter night in Berlin, and a summer night in Sydney.
    QTest::newRow("Berlin") << kBerlin << Utc("2026-01-15 20:00") << QStringList{"M45", "M42", "M31"}
                            << QStringList{"LMC", "SMC", "ω Cen"};
    QTest::newRow("Sydney") << sky::Place{"Sydney", "Australia/Sydney", -33.87, 151.21} << Utc("2026-01-15 11:00")
                            << QStringList{"LMC", "SMC", "\u03b7 Car"} << QStringList{"M31", "M13"};
    QTest::newRow("Troms\u00f8 at midsummer") << sky::Place{"Troms\u00f8", "Europe/Oslo", 69.65, 18.96}
                                              << Utc("2026-06-25 21:30") << QStringList{} << QStringList{};
}

// Tonight's best deep-sky objects: each stands at least 20 degrees high in
// the dark by an independent reckoning of its place through the night, the
// rows go by the stated rule, none left out that the rule puts before the
// last, and each is marked for the eye, binoculars or a telescope.
void TestBodies::tonightsBestDeepSky()
{
    QFETCH(sky::Place, place);
    QFETCH(QDateTime, utc);
    QFETCH(QStringList, among);
    QFETCH(QStringList, notAmong);
    TForm1 form;
    form.SkyState1->SetPlace(place);
    form.SkyState1->SetInstant(utc);
    form.ProPanel1->hide();
    QVERIFY(ShowAndExpose(form));
    bool checked = false;
    WhenModal([&](QWidget *modal) {
        auto *tonight = qobject_cast<TTonight *>(modal);
        QVERIFY(tonight);
        const std::vector<TDeepSkyNight> &best = tonight->BestDeepSky();
        if (among.isEmpty()) {
            // The midnight Sun: no dark, no list, and the line says so.
            QVERIFY(best.empty());
            QVERIFY(!tonight->DeepSkyTable->isVisibleTo(tonight));
            QCOMPARE(tonight->DeepSkyRule->text(), QString("No dark night for the deep sky."));
            Press(Qt::Key_Escape);
            checked = true;
            return;
        }
        QVERIFY(best.size() >= 8);
        QCOMPARE(tonight->DeepSkyTable->rowCount(), int(best.size()));
        QVERIFY(tonight->DeepSkyRule->text().startsWith("Deep-sky objects at least 20° high"));
        // The dark for the deep sky: the Sun below -18 degrees, by the
        // independent Sun.
        const std::optional<TSpan> dark = DeepSkyDark(tonight->Table());
        QVERIFY(dark);
        const std::function<double(double)> sun = SunAltitude(place);
        QVERIFY(std::fabs(sun(dark->start) + 18) < 0.1 && std::fabs(sun(dark->end) + 18) < 0.1);
        // Each object's greatest altitude in the dark, every two minutes.
        const auto highest = [&](const sky::DeepSkyObject &object) {
            double top = -90;
            for (double jd = dark->start; jd <= dark->end; jd += 2.0 / 1440)
                top = std::max(top, IndependentAltAz(object.rightAscension, object.declination, jd, place).altitude);
            return top;
        };
        QStringList labels;
        for (std::size_t i = 0; i < best.size(); ++i) {
            const TDeepSkyNight &row = best[i];
            labels << QString::fromUtf8(row.object->label);
            const double top = highest(*row.object);
            QVERIFY2(std::fabs(top - row.highest) < 0.3 && top >= 20, qPrintable(labels.last()));
            QVERIFY(i == 0 || best[i - 1].score <= row.score);
            const QString aid = tonight->DeepSkyTable->item(int(i), 3)->text();
            QCOMPARE(aid, row.object->magnitude <= 5   ? QString("the eye")
                          : row.object->magnitude <= 8 ? QString("binoculars")
                                                       : QString("a telescope"));
        }
        // None that the rule ranks before the last is left out.
        for (const sky::DeepSkyObject &object : sky::DeepSkyObjects()) {
            if (std::isnan(object.magnitude) || labels.contains(QString::fromUtf8(object.label)))
                continue;
            const double top = highest(object);
            if (top < 20.5)
                continue;
            QVERIFY2(object.magnitude + 1 / std::sin(top * kDegree) - 1 >= best.back().score - 0.05, object.label);
        }
        for (const QString &label : among)
            QVERIFY2(labels.contains(label), qPrintable(labels.join(", ")));
        for (const QString &label : notAmong)
            QVERIFY2(!labels.contains(label), qPrintable(labels.join(", ")));
        QVERIFY2(tonight->DeepSkyTable->verticalHeaderItem(int(labels.indexOf(among.first())))
                     ->text()
                     .endsWith("(" + among.first() + ")"),
                 qPrintable(among.first()));
        Press(Qt::Key_Escape);
        checked = true;
    });
    form.tonight1->trigger();
    QVERIFY(checked);
}

// In German the deep sky is named from the list of names: the Andromeda
// Galaxy's tooltip and row, and its kind.
void TestBodies::deepSkyNamesInTheLanguage()
{
    InstallLanguage("de");
    const sky::DeepSkyObject *andromeda = sky::FindDeepSkyObject("M31");
    QVERIFY(andromeda);
    QCOMPARE(DeepSkyText(*andromeda), QString("Andromeda-Galaxie"));
    QCOMPARE(DeepSkyTypeText(andromeda->type), QString("Galaxie"));
    // One the data names in English only keeps that name.
    const sky::DeepSkyObject *m13 = sky::FindDeepSkyObject("M13");
    QCOMPARE(DeepSkyText(*m13), QString("Großer Sternhaufen im Herkules"));
    {
        TForm1 form;
        form.SetDeepSky(true);
        QVERIFY(ShowBerlin(form, Utc("2026-01-15 20:00")));
        const QString said = form.PointerText(ClientPixelOf(form, andromeda->rightAscension, andromeda->declination));
        InstallLanguage("en");
        QVERIFY2(said.startsWith("Andromeda-Galaxie\nM31, NGC 224\nGalaxie, "), qPrintable(said));
    }
    InstallLanguage("en");
    QCOMPARE(DeepSkyText(*andromeda), QString("Andromeda Galaxy"));
}

void TestBodies::hourMarksClearTheTwilight_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("language");
    QTest::newRow("Berlin") << "Berlin" << 52.52 << 13.40 << "en";
    QTest::newRow("Sydney") << "Sydney" << -33.87 << 151.21 << "en";
    // The wider 24-hour marks ("05:00") beside a letter's white box.
    QTest::newRow("Sydney, in German") << "Sydney" << -33.87 << 151.21 << "de";
}

// Once a moment is set, the ring of twilight lies outside the chart's rim:
// every pixel of every hour mark's text lies beyond it, and no mark moves
// onto a compass letter or under its white box. (The plain start keeps the
// marks where they stand: the window's pixels are checked whole.)
void TestBodies::hourMarksClearTheTwilight()
{
    QFETCH(QString, city);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, language);
    InstallLanguage(language);
    const auto english = qScopeGuard([] { InstallLanguage("en"); });
    TForm1 form;
    form.SkyState1->SetPlace(
        {city.toStdString(), city == "Berlin" ? "Europe/Berlin" : "Australia/Sydney", latitude, longitude});
    form.SkyState1->SetInstant(QDateTime(QDate(2026, 2, 15), QTime(20, 0), Qt::UTC));
    // What a label draws, alone, in the client area: its box (a white one
    // hides what is under it) or, `text`, the green of its text.
    const auto ink = [](const TLabel &label, bool text) {
        QImage drawn(label.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        const_cast<TLabel &>(label).render(&drawn, {}, {}, QWidget::RenderFlags());
        QList<QPointF> pixels;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (const QRgb pixel = drawn.pixel(x, y);
                    qAlpha(pixel) > 40 && (!text || qGreen(pixel) > qRed(pixel) + 40))
                    pixels << QPointF(label.geometry().topLeft()) + QPointF(x + 0.5, y + 0.5);
        return pixels;
    };
    QList<QPointF> letters;
    for (const TLabel *compass : form.CompassLabels)
        letters << ink(*compass, true);
    for (const TLabel *mark : form.HourLabels) {
        const QList<QPointF> pixels = ink(*mark, false);
        QVERIFY(pixels.size() > 20);
        double nearest = 1e9;
        for (const QPointF &pixel : pixels)
            nearest =
                std::min(nearest, std::hypot(pixel.x() - sky::kPivotInClient.x, pixel.y() - sky::kPivotInClient.y));
        QVERIFY2(nearest >= TBodyLayer::kTwilightOuter + 1.5,
                 qPrintable(QStringLiteral("%1 comes within %2 of the pivot").arg(mark->Caption()).arg(nearest)));
        QVERIFY(form.ClientArea->rect().contains(mark->geometry()));
        for (const QPointF &pixel : ink(*mark, true)) {
            for (const QPointF &letter : letters)
                QVERIFY2(std::hypot(pixel.x() - letter.x(), pixel.y() - letter.y()) > 2,
                         qPrintable(mark->Caption() + " runs into a compass letter"));
            for (const TLabel *compass : form.CompassLabels)
                QVERIFY2(compass->Clear() || !QRectF(compass->geometry()).contains(pixel),
                         qPrintable(mark->Caption() + " lies under the white box of " + compass->Caption()));
        }
    }
}

void TestBodies::planetLettersReadAtRatioOne_data()
{
    QTest::addColumn<int>("body");
    QTest::newRow("Jupiter") << int(sky::Body::Jupiter);
    QTest::newRow("Venus") << int(sky::Body::Venus);
    QTest::newRow("Saturn") << int(sky::Body::Saturn);
}

// At ratio 1, over a constellation's name (grey ink on the sky), a planet's
// letter has strokes of full ink, not a one-pixel line smoothed grey, and a
// halo of paper round it that sets it off the name.
void TestBodies::planetLettersReadAtRatioOne()
{
    QFETCH(int, body);
    // In the window's own font, as on the window.
    QWidget parent;
    parent.setFont(ArialCyr(11));
    TBodyLayer layer(&parent);
    layer.resize(60, 40);
    layer.SetLetters({{sky::Body(body), BodyLetter(sky::Body(body))}});
    layer.SetBodies({{sky::Body(body), {15, 24}}});
    QImage shown(layer.size(), QImage::Format_RGB32);
    shown.fill(QColor(110, 110, 110));
    layer.render(&shown, {}, {}, QWidget::DrawChildren);
    // The letter stands to the right of the disc, above its middle.
    int ink = 0, paper = 0;
    for (int y = 8; y < 26; ++y)
        for (int x = 19; x < 40; ++x) {
            ink += qGray(shown.pixel(x, y)) < 50;
            paper += qGray(shown.pixel(x, y)) > 235;
        }
    QVERIFY2(ink >= 12, qPrintable(QStringLiteral("%1 pixels of full ink").arg(ink)));
    QVERIFY2(paper >= 2 * ink, qPrintable(QStringLiteral("%1 pixels of halo").arg(paper)));
}

#include "test_bodies.moc"
