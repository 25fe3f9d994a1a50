// Names for what the window shows, on the offscreen platform: the chart's
// tooltip at window positions of a fixed place and moment, the "what is up"
// list against an independent computation of the sky, and the ring that
// marks a listed star on the chart as it turns.
#include "Beside.h"
#include "ChartAccessible.h"
#include "DayOfSky.h"
#include "Language.h"
#include "Observer.h"
#include "SkyList.h"
#include "SkyNames.h"
#include "SkyWords.h"
#include "quorvel1.h"
#include "support/IndependentSky.h"
#include "support/ShownForm.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <set>

namespace {

// 47 degrees north, 8.5 east, 2026-01-15 21:00 in Zurich: Orion high in the
// south-east, Arcturus and Altair below the horizon.
const sky::Place kZurich{"Zurich", "Europe/Zurich", 47, 8.5};
const QDateTime kEvening(QDate(2026, 1, 15), QTime(20, 0), Qt::UTC);

const sky::Star &Hip(int hip)
{
    for (const sky::Star &star : sky::BuiltInCatalogue().stars)
        if (star.hip == hip)
            return star;
    throw std::invalid_argument("no such star");
}

// The local apparent sidereal time, and a J2000 place's altitude and
// azimuth of date (precession, nutation, aberration) at an instant.
double IndependentLst(const QDateTime &utc, double longitude)
{
    const double gast = independent::GastHours(2440587.5 + utc.toMSecsSinceEpoch() / 86400000.0);
    return std::fmod(gast + longitude / 15 + 24, 24);
}

independent::AltAz IndependentOfDate(double rightAscension, double declination, const QDateTime &utc, double latitude,
                                     double longitude)
{
    const independent::Equatorial at =
        independent::ApparentPlace({rightAscension, declination}, 2440587.5 + utc.toMSecsSinceEpoch() / 86400000.0);
    return independent::Horizontal(at.rightAscension, at.declination, IndependentLst(utc, longitude), latitude);
}

// The whole degrees the tooltip gives for altitude and azimuth.
std::pair<int, int> SaidAltitudeAzimuth(const QString &said)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("alt (\u2212?\\d+)\u00b0, az (\\d+)\u00b0")).match(said);
    if (!match.hasMatch())
        return {999, 999};
    return {match.captured(1).replace(QChar(0x2212), '-').toInt(), match.captured(2).toInt()};
}

// The centre of the star drawn nearest `near` on the chart: the mean of its
// ink pixels within a few pixels.
QPointF DrawnCentre(const TRotateImage &chart, QPointF near)
{
    const QImage image = const_cast<TRotateImage &>(chart).grab().toImage();
    double x = 0, y = 0;
    int count = 0;
    for (int j = int(near.y()) - 4; j <= int(near.y()) + 4; ++j)
        for (int i = int(near.x()) - 4; i <= int(near.x()) + 4; ++i)
            if (std::hypot(i + 0.5 - near.x(), j + 0.5 - near.y()) <= 4 && qGray(image.pixel(i, j)) < 60) {
                x += i + 0.5;
                y += j + 0.5;
                ++count;
            }
    return count ? QPointF(x / count, y / count) : QPointF(-100, -100);
}

// The window at that place and moment, on screen, the title panel gone.
bool ShowZurichEvening(TForm1 &form)
{
    return ShowAt(form, kZurich, kEvening);
}

} // namespace

class TestSkyNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tooltipAtWindowPositions_data();
    void tooltipAtWindowPositions();
    void tooltipOffTheStarFieldReadsBack();
    void listHoldsWhatIsUp_data();
    void listHoldsWhatIsUp();
    void listFollowsTheButtonAndFilters();
    void ringMarksTheDrawnStarAsTheChartTurns();
    void pointerAndRingFindTheStarAtThePixelRatio_data();
    void pointerAndRingFindTheStarAtThePixelRatio();
    void listShowsItsTextWhole();
    void listBesideAWindow_data();
    void listBesideAWindow();
    void listOpensBesideTheWindow();
    void listByKeysAlone();
    void tooltipWhileTheListIsActive();
    void findingInWords_data();
    void findingInWords();
    void skyNamesInTheLanguage_data();
    void skyNamesInTheLanguage();
};

void TestSkyNames::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void TestSkyNames::tooltipAtWindowPositions_data()
{
    QTest::addColumn<QPoint>("client");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("hip"); // 0: empty sky
    QTest::addColumn<bool>("up");
    // Positions read off the window at that moment.
    QTest::newRow("Betelgeuse") << QPoint(372, 145) << "Betelgeuse, \u03b1 Orionis" << 27989 << true;
    QTest::newRow("Rigel") << QPoint(355, 118) << "Rigel, \u03b2 Orionis" << 24436 << true;
    QTest::newRow("Sirius, a pixel off") << QPoint(416, 139) << "Sirius, \u03b1 Canis Majoris" << 32349 << true;
    QTest::newRow("Capella") << QPoint(335, 194) << "Capella, \u03b1 Aurigae" << 24608 << true;
    QTest::newRow("Vega, low in the north-west") << QPoint(263, 340) << "Vega, \u03b1 Lyrae" << 91262 << true;
    QTest::newRow("Arcturus, below") << QPoint(374, 371) << "Arcturus, \u03b1 Bo\u00f6tis" << 69673 << false;
    QTest::newRow("empty sky in Aries") << QPoint(277, 156) << "Aries (constellation)" << 0 << true;
    QTest::newRow("empty sky in Ursa Major") << QPoint(363, 291) << "Ursa Major (constellation)" << 0 << true;
    QTest::newRow("empty sky in Aquila, below") << QPoint(228, 367) << "Aquila (constellation)" << 0 << false;
}

void TestSkyNames::tooltipAtWindowPositions()
{
    QFETCH(QPoint, client);
    QFETCH(QString, named);
    QFETCH(int, hip);
    QFETCH(bool, up);
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));

    // The pointer there rests on the chart, through the sky window.
    QCOMPARE(form.ClientArea->childAt(client), form.RotateImage1);
    QHelpEvent help(QEvent::ToolTip, client, form.RotateImage1->mapToGlobal(client));
    QApplication::sendEvent(form.RotateImage1, &help);
    const QString said = QToolTip::text();
    QCOMPARE(said.section('\n', 0, 0), named);
    // The whole text for the star docs/guide.md shows at this place and moment.
    if (hip == 27989)
        // Its day: on the meridian when the sidereal time is its right
        // ascension of date (5 h 56 m, 1 h 41 m after 21:00's 4 h 15 m), at
        // 90 - 47 + 7.4 degrees.
        QCOMPARE(said, QStringLiteral("Betelgeuse, \u03b1 Orionis\nmagnitude 0.45\nalt 45\u00b0, az 143\u00b0 SE\n"
                                      "sets 05:20, rises 16:07, highest 22:41 at 50\u00b0"));
    QCOMPARE(said.contains("below the horizon"), !up);

    // Altitude and azimuth of date as the independent computation gives them.
    if (hip) {
        const sky::Star &star = Hip(hip);
        const independent::AltAz truth =
            IndependentOfDate(star.rightAscension, star.declination, kEvening, 47, kZurich.longitude);
        const auto [altitude, azimuth] = SaidAltitudeAzimuth(said);
        QVERIFY2(std::fabs(altitude - truth.altitude) <= 0.51, qPrintable(said));
        QVERIFY2(std::fabs(std::remainder(azimuth - truth.azimuth, 360.0)) <= 0.51, qPrintable(said));
        QVERIFY(
            said.contains(QStringLiteral("magnitude %1").arg(star.magnitude, 0, 'f', 2).replace('-', QChar(0x2212))));
    }
    QToolTip::hideText();
}

void TestSkyNames::tooltipOffTheStarFieldReadsBack()
{
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));
    // The instant in Zurich's time, the place, and the independent sidereal
    // time to the minute.
    const double lst = IndependentLst(kEvening, kZurich.longitude);
    const QString expected = QStringLiteral("The sky of Thu 15 Jan 2026 21:00 CET (UTC+01:00) at Zurich, 47.00\u00b0 N "
                                            "8.50\u00b0 E, sidereal time %1:%2")
                                 .arg(int(lst), 2, 10, QChar('0'))
                                 .arg(int(std::fmod(lst, 1.0) * 60), 2, 10, QChar('0'));
    for (const QPoint client : {QPoint(315, 62), QPoint(600, 500)}) { // the date ring, a corner
        QVERIFY(form.PointerText(client).isEmpty());
        QHelpEvent help(QEvent::ToolTip, client, form.RotateImage1->mapToGlobal(client));
        QApplication::sendEvent(form.RotateImage1, &help);
        // Then the night's state and times, which the bodies' tests check.
        QCOMPARE(QToolTip::text().section("; ", 0, 0), expected);
        QVERIFY2(QRegularExpression("^night \\(sunset \\d\\d:\\d\\d, dusk \\d\\d:\\d\\d, dawn \\d\\d:\\d\\d, "
                                    "sunrise \\d\\d:\\d\\d\\)$")
                     .match(QToolTip::text().section("; ", 1))
                     .hasMatch(),
                 qPrintable(QToolTip::text()));
        QToolTip::hideText();
    }
}

void TestSkyNames::listHoldsWhatIsUp_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QDateTime>("utc");
    QTest::newRow("Zurich, January evening") << 47.0 << 8.5 << kEvening;
    QTest::newRow("Sydney, June midnight") << -33.87 << 151.21 << QDateTime(QDate(2026, 6, 21), QTime(14, 0), Qt::UTC);
    QTest::newRow("Tromso, polar night") << 69.65 << 18.96 << QDateTime(QDate(2026, 12, 15), QTime(6, 30), Qt::UTC);
    QTest::newRow("Quito, the equator") << -0.18 << -78.47 << QDateTime(QDate(2026, 9, 1), QTime(3, 0), Qt::UTC);
}

// The list against the sky of date computed independently: the same stars
// (a star within a hundredth of a degree of the horizon may go either way)
// and the same constellations.
void CheckListIsUp(const TForm1 &form, const QDateTime &utc)
{
    const double longitude = form.SkyState1->Place().longitude, latitude = form.SkyState1->Place().latitude;
    std::set<int> listed, expected, either;
    std::set<QString> listedConstellations, expectedConstellations;
    const TSkyListModel &model = *form.SkyList1->Model;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.At(row).body) // the Sun, Moon and planets beside them
            continue;
        if (model.At(row).star)
            listed.insert(model.At(row).star->hip);
        else
            listedConstellations.insert(model.At(row).name);
    }
    for (const sky::Star &star : sky::BuiltInCatalogue().stars) {
        if (star.magnitude > 4.5)
            continue;
        const double altitude =
            IndependentOfDate(star.rightAscension, star.declination, utc, latitude, longitude).altitude;
        if (std::fabs(altitude) < 0.01)
            either.insert(star.hip);
        else if (altitude > 0)
            expected.insert(star.hip);
    }
    for (const int hip : either)
        listed.erase(hip);
    QCOMPARE(listed, expected);
    for (const sky::Constellation &constellation : sky::BuiltInCatalogue().constellations)
        if (IndependentOfDate(constellation.label.rightAscension, constellation.label.declination, utc, latitude,
                              longitude)
                .altitude > 0)
            expectedConstellations.insert(QString::fromStdString(constellation.name) + " (constellation)");
    QCOMPARE(listedConstellations, expectedConstellations);
}

void TestSkyNames::listHoldsWhatIsUp()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QDateTime, utc);
    TForm1 form;
    form.SkyState1->SetPlace({"", "UTC", latitude, longitude});
    form.SkyState1->SetInstant(utc);
    form.whatisup1->trigger();
    QVERIFY(form.SkyList1 && form.SkyList1->isVisible());
    QVERIFY(form.SkyList1->Model->rowCount() > 0);
    CheckListIsUp(form, utc);
}

void TestSkyNames::listFollowsTheButtonAndFilters()
{
    TForm1 form;
    form.SkyState1->SetPlace(kZurich);
    form.SkyState1->SetInstant(kEvening);
    form.show();
    form.whatisup1->trigger();
    // Two degrees of turn: eight minutes of sidereal time later.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.SkyState1->Instant());
    QTRY_VERIFY(!form.ListTimer->isActive());
    CheckListIsUp(form, *form.SkyState1->Instant());

    // Filtered by constellation, Orion's stars stay; sorted by altitude.
    QTest::keyClicks(form.SkyList1->Filter, "orion");
    const QAbstractItemModel &shown = *form.SkyList1->Table->model();
    QVERIFY(shown.rowCount() > 5);
    QStringList names;
    for (int row = 0; row < shown.rowCount(); ++row)
        names << shown.index(row, TSkyListModel::Name).data().toString();
    QVERIFY2(names.contains("Betelgeuse") && names.contains("Orion (constellation)"), qPrintable(names.join(", ")));
    QVERIFY(!names.contains("Sirius"));
    form.SkyList1->Table->sortByColumn(TSkyListModel::Altitude, Qt::DescendingOrder);
    for (int row = 1; row < shown.rowCount(); ++row)
        QVERIFY(shown.index(row - 1, TSkyListModel::Altitude).data(TSkyListModel::SortRole).toDouble() >=
                shown.index(row, TSkyListModel::Altitude).data(TSkyListModel::SortRole).toDouble());
    QVERIFY(!form.SkyList1->Table->accessibleName().isEmpty());
}

void TestSkyNames::ringMarksTheDrawnStarAsTheChartTurns()
{
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));
    form.whatisup1->trigger();
    const QImage unmarked = BitmapView(form.RotateImage1->RotatedBitmap()).copy();

    TSkyList &list = *form.SkyList1;
    const QModelIndexList betelgeuse =
        list.Table->model()->match(list.Table->model()->index(0, TSkyListModel::Name), Qt::DisplayRole, "Betelgeuse");
    QCOMPARE(betelgeuse.size(), 1);
    list.Table->selectRow(betelgeuse.front().row());
    QCOMPARE(form.MarkedStar(), &Hip(27989));
    QVERIFY(form.StarRing1->isVisible());

    for (const int turns : {0, 25, 90}) {
        for (int click = 0; click < turns; ++click)
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        QTRY_VERIFY(!form.ListTimer->isActive());
        QCOMPARE(form.MarkedStar(), &Hip(27989)); // still up, still selected
        const QPointF ring = form.StarRing1->Centre();
        const QPointF drawn = DrawnCentre(*form.RotateImage1, ring);
        QVERIFY2(std::hypot(ring.x() - drawn.x(), ring.y() - drawn.y()) <= 1,
                 qPrintable(QStringLiteral("after %1 turns the ring is at %2, %3 and the star at %4, %5")
                                .arg(turns)
                                .arg(ring.x())
                                .arg(ring.y())
                                .arg(drawn.x())
                                .arg(drawn.y())));
        // The pointer still reaches the chart under the ring.
        QCOMPARE(form.ClientArea->childAt(ring.toPoint()), form.RotateImage1);
    }
    // The ring is drawn over the chart, never into its picture.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    form.SkyState1->SetInstant(kEvening);
    QCOMPARE(BitmapView(form.RotateImage1->RotatedBitmap()), unmarked);

    list.Table->clearSelection();
    QCOMPARE(form.MarkedStar(), nullptr);
    QVERIFY(!form.StarRing1->isVisible());
}

void TestSkyNames::pointerAndRingFindTheStarAtThePixelRatio_data()
{
    QTest::addColumn<int>("hip");
    QTest::addColumn<QString>("named");
    QTest::newRow("Betelgeuse") << 27989 << "Betelgeuse, \u03b1 Orionis";
    QTest::newRow("Rigel") << 24436 << "Rigel, \u03b2 Orionis";
    QTest::newRow("Sirius") << 32349 << "Sirius, \u03b1 Canis Majoris";
    QTest::newRow("Capella") << 24608 << "Capella, \u03b1 Aurigae";
    QTest::newRow("Vega") << 91262 << "Vega, \u03b1 Lyrae";
}

// Run again at pixel ratios 1.25, 1.5 and 2 (QT_SCALE_FACTOR): the ring and
// the pointer's tooltip go through the ratio between logical and device
// pixels, and find the star where the chart's projection puts it.
void TestSkyNames::pointerAndRingFindTheStarAtThePixelRatio()
{
    QFETCH(int, hip);
    QFETCH(QString, named);
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));
    QCOMPARE(form.PixelRatio(), form.windowHandle()->devicePixelRatio());
    const sky::Star &star = Hip(hip);
    const sky::Planisphere &planisphere = form.SkyState1->Planisphere();
    const sky::Point ideal = planisphere.ClientPosition(planisphere.Project(star.rightAscension, star.declination),
                                                        double(form.TimeAngle()));
    // Where the star is drawn: the middle of its pixels inside the sky
    // window (aqua) near where the projection puts it, read off the device
    // pixels of the window and given in logical ones.
    const QImage shown = form.ClientArea->grab().toImage();
    const double ratio = form.PixelRatio();
    double sumX = 0, sumY = 0;
    int inked = 0;
    for (int y = int((ideal.y - 5) * ratio); y < int((ideal.y + 5) * ratio); ++y)
        for (int x = int((ideal.x - 5) * ratio); x < int((ideal.x + 5) * ratio); ++x)
            if (const QRgb pixel = shown.pixel(x, y); qRed(pixel) < 80 && qGreen(pixel) > 150) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++inked;
            }
    QVERIFY2(inked >= 9 * ratio * ratio, "the star is drawn near where the projection puts it");
    const QPointF expected(sumX / inked / ratio, sumY / inked / ratio);

    form.MarkStar(&star);
    const QPointF ring = form.StarRing1->Centre();
    QVERIFY2(std::hypot(ring.x() - expected.x(), ring.y() - expected.y()) < 1.5,
             qPrintable(QStringLiteral("ring at %1, %2; the star drawn at %3, %4 (ratio %5)")
                            .arg(ring.x())
                            .arg(ring.y())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(ratio)));

    // The pointer rests on the star: Qt hands the chart a help event at
    // the pointer's logical position.
    const QPoint pointer = expected.toPoint();
    QCOMPARE(form.ClientArea->childAt(pointer), form.RotateImage1);
    QHelpEvent help(QEvent::ToolTip, pointer, form.RotateImage1->mapToGlobal(pointer));
    QApplication::sendEvent(form.RotateImage1, &help);
    QCOMPARE(QToolTip::text().section('\n', 0, 0), named);
    QToolTip::hideText();
}

// Every column as wide as its widest cell and its title, rows one line high,
// the whole table in the window, and names in natural order: "2 Lyncis"
// before "10 Tauri".
void TestSkyNames::listShowsItsTextWhole()
{
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));
    form.whatisup1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(form.SkyList1));
    QTableView &table = *form.SkyList1->Table;
    const QHeaderView &header = *table.horizontalHeader();
    for (int column = 0; column < TSkyListModel::ColumnCount; ++column) {
        const QString title = header.model()->headerData(column, Qt::Horizontal).toString();
        // Qt's own measures of the cells and the title.
        QVERIFY2(static_cast<QAbstractItemView &>(table).sizeHintForColumn(column) <= table.columnWidth(column),
                 qPrintable(title));
        QVERIFY2(header.sectionSizeHint(column) <= header.sectionSize(column), qPrintable(title));
    }
    QVERIFY(!table.horizontalScrollBar()->isVisible());
    const int line = table.fontMetrics().height();
    QVERIFY2(table.rowHeight(0) >= line && table.rowHeight(0) <= line + 8,
             qPrintable(QString("rows of %1 px for a line of %2 px").arg(table.rowHeight(0)).arg(line)));

    table.sortByColumn(TSkyListModel::Name, Qt::AscendingOrder);
    QList<int> numbers;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        const QString name = table.model()->index(row, TSkyListModel::Name).data().toString();
        if (!name.isEmpty() && name[0].isDigit())
            numbers << name.section(' ', 0, 0).toInt();
    }
    QVERIFY2(numbers.contains(2) && numbers.contains(10), "the sky shows 2 Lyncis and 10 Tauri");
    QStringList said;
    for (const int number : numbers)
        said << QString::number(number);
    QVERIFY2(std::is_sorted(numbers.begin(), numbers.end()), qPrintable(said.join(' ')));
    QVERIFY(NaturalCompare(u"α² Librae", u"α¹ Librae") > 0);
    QVERIFY(NaturalCompare(u"HIP 007", u"hip 7") < 0); // equal but for case and zeros: a fixed order
    QVERIFY(NaturalCompare(u"9 Pegasi", u"10 Pegasi") < 0 && NaturalCompare(u"10 Pegasi", u"9 Pegasi") > 0);
}

void TestSkyNames::listBesideAWindow_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("list");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect wide(0, 0, 1920, 1050); // a 1920 x 1080 screen above a 30-pixel panel
    QTest::newRow("room on the right") << QRect(16, -1, 634, 561) << QSize(567, 424) << wide << QRect(650, 0, 567, 424);
    QTest::newRow("room on the left only")
        << QRect(1270, 100, 634, 561) << QSize(567, 424) << wide << QRect(703, 100, 567, 424);
    QTest::newRow("no room: over the nearer edge")
        << QRect(16, -1, 634, 561) << QSize(567, 424) << QRect(0, 0, 800, 600) << QRect(233, 0, 567, 424);
    QTest::newRow("no room, the window on the right")
        << QRect(150, 20, 634, 561) << QSize(567, 424) << QRect(0, 0, 800, 600) << QRect(0, 20, 567, 424);
    QTest::newRow("taller than the area")
        << QRect(16, -1, 634, 561) << QSize(567, 900) << QRect(0, 0, 1366, 700) << QRect(650, 0, 567, 700);
    QTest::newRow("a low window: above the area's bottom")
        << QRect(16, 700, 634, 561) << QSize(567, 424) << wide << QRect(650, 626, 567, 424);
    QTest::newRow("a second screen with a panel at its left")
        << QRect(2000, 50, 634, 561) << QSize(567, 424) << QRect(1968, 0, 1872, 1080) << QRect(2634, 50, 567, 424);
}

void TestSkyNames::listBesideAWindow()
{
    QFETCH(QRect, window);
    QFETCH(QSize, list);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(BesideRect(window, list, available), placed);
}

// On the screen the tests run on: within its available area, and beside the
// window when there is room (ctest runs this once more on a wide screen
// with window frames).
void TestSkyNames::listOpensBesideTheWindow()
{
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));
    form.whatisup1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(form.SkyList1));
    const QRect list = form.SkyList1->frameGeometry(), window = form.frameGeometry();
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(available.contains(list),
             qPrintable(QString("%1 %2 %3 %4").arg(list.x()).arg(list.y()).arg(list.width()).arg(list.height())));
    const bool room =
        available.right() - window.right() >= list.width() || window.left() - available.left() >= list.width();
    qInfo("screen %dx%d: %s", available.width(), available.height(),
          room ? "room beside the window" : "no room beside the window");
    if (room)
        QVERIFY(!list.intersects(window));
}

// The list from the keyboard alone: the filter has the keyboard, its arrow
// keys and Enter select in the table, Tab reaches the table, whose arrow
// keys move the selection, and each selected star is ringed; Escape closes.
// By magnitude, Orion's brightest are Rigel, Betelgeuse and Bellatrix.
void TestSkyNames::listByKeysAlone()
{
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));
    form.whatisup1->trigger();
    TSkyList &list = *form.SkyList1;
    QVERIFY(QTest::qWaitFor([&list] { return QApplication::activeWindow() == &list; }));
    QCOMPARE(QApplication::focusWidget(), list.Filter);
    Type("orion");
    Press(Qt::Key_Down);
    QCOMPARE(form.MarkedStar(), &Hip(24436));
    QVERIFY(form.StarRing1->isVisible());
    Press(Qt::Key_Down);
    QCOMPARE(form.MarkedStar(), &Hip(27989));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list.Table);
    Press(Qt::Key_Down);
    QCOMPARE(form.MarkedStar(), &Hip(25336));
    Press(Qt::Key_Up);
    QCOMPARE(form.MarkedStar(), &Hip(27989));

    Press(Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), list.Filter);
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("vega");
    QVERIFY(!list.Table->selectionModel()->hasSelection());
    Press(Qt::Key_Return);
    QCOMPARE(form.MarkedStar(), &Hip(91262));
    Press(Qt::Key_Escape);
    QVERIFY(!list.isVisible());
    QCOMPARE(form.MarkedStar(), &Hip(91262));
}

// The chart names the star under the pointer while the list has the
// keyboard, as it does while the window has it.
void TestSkyNames::tooltipWhileTheListIsActive()
{
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));
    form.whatisup1->trigger();
    QVERIFY(QTest::qWaitFor([&form] { return QApplication::activeWindow() == form.SkyList1; }));
    QToolTip::hideText();
    const QPoint betelgeuse(372, 145);
    QTest::mouseMove(form.windowHandle(), form.ClientArea->mapTo(&form, betelgeuse));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text().section('\n', 0, 0), QString("Betelgeuse, \u03b1 Orionis"));
    QCOMPARE(QApplication::activeWindow(), form.SkyList1);
    QToolTip::hideText();
}

void TestSkyNames::findingInWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("hip"); // 0: empty sky; -1: a star with neither name nor designation
    QTest::addColumn<QString>("constellation");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<QString>("said");
    QTest::newRow("Betelgeuse") << "en" << 27989 << "Ori" << 35.4 << 152.3
                                << "Betelgeuse, \u03b1 Orionis\nmagnitude 0.45\nalt 35\u00b0, az 152\u00b0 SSE";
    QTest::newRow("Rigel, below") << "en" << 24436 << "Ori" << -12.2 << 289.6
                                  << "Rigel, \u03b2 Orionis\nmagnitude 0.18\nbelow the horizon (alt \u221212\u00b0, az "
                                     "290\u00b0 WNW)";
    QTest::newRow("empty sky, azimuth rounding to 0")
        << "en" << 0 << "Ori" << 20.0 << 359.7 << "Orion (constellation)\nalt 20\u00b0, az 0\u00b0 N";
    QTest::newRow("Sirius, altitude rounding to 0") << "en" << 32349 << "CMa" << -0.4 << 142.0
                                                    << "Sirius, \u03b1 Canis Majoris\nmagnitude \u22121.44\nbelow the "
                                                       "horizon (alt 0\u00b0, az 142\u00b0 SE)";
    QTest::newRow("Acrux, a raised number") << "en" << 60718 << "Cru" << -40.2 << 180.0
                                            << "Acrux, \u03b1\u00b9 Crucis\nmagnitude 0.77\nbelow the horizon (alt "
                                               "\u221240\u00b0, az 180\u00b0 S)";
    QTest::newRow("a star by its number")
        << "en" << -1 << "Ori" << 1.0 << 90.0 << "HIP 4242 in Orion\nmagnitude 4.40\nalt 1\u00b0, az 90\u00b0 E";
    QTest::newRow("German")
        << "de" << 27989 << "Ori" << 35.4 << 152.3
        << "Beteigeuze, \u03b1 Orionis\nHelligkeit 0,45 mag\nH\u00f6he 35\u00b0, Azimut 152\u00b0 SSO";
    QTest::newRow("German, the constellation's Latin name beside")
        << "de" << 0 << "UMa" << 20.0 << 0.0
        << "Sternbild Gro\u00dfer B\u00e4r (Ursa Major)\nH\u00f6he 20\u00b0, Azimut 0\u00b0 N";
    QTest::newRow("Russian, below")
        << "ru" << 32349 << "CMa" << -10.0 << 142.0
        << "\u0421\u0438\u0440\u0438\u0443\u0441, \u03b1 Canis Majoris\n\u0437\u0432\u0451\u0437"
           "\u0434\u043d\u0430\u044f \u0432\u0435\u043b\u0438\u0447\u0438\u043d\u0430 \u22121,44\n"
           "\u043f\u043e\u0434 \u0433\u043e\u0440\u0438\u0437\u043e\u043d\u0442\u043e\u043c "
           "(\u0432\u044b\u0441\u043e\u0442\u0430 \u221210\u00b0, \u0430\u0437\u0438\u043c\u0443\u0442 "
           "142\u00b0 \u042e\u0412)";
    QTest::newRow("Chinese, a number in a constellation")
        << "zh_CN" << -1 << "UMa" << 1.0 << 90.0
        << "HIP 4242\uff0c\u4f4d\u4e8e\u5927\u718a\u5ea7\uff08Ursa Major\uff09\n"
           "\u661f\u7b49 4.40\n\u9ad8\u5ea6 1\u00b0\uff0c\u65b9\u4f4d 90\u00b0 \u4e1c";
}

void TestSkyNames::findingInWords()
{
    QFETCH(QString, language);
    QFETCH(int, hip);
    QFETCH(QString, constellation);
    QFETCH(double, altitude);
    QFETCH(double, azimuth);
    QFETCH(QString, said);
    InstallLanguage(language);
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    const sky::Star plain{4242, 5.6, -6, 4.4};
    sky::ChartFinding finding;
    finding.star = hip > 0 ? &Hip(hip) : hip < 0 ? &plain : nullptr;
    finding.constellation = sky::FindConstellation(catalogue, constellation.toStdString());
    const QString text = FindingText(catalogue, finding, {altitude, azimuth});
    InstallLanguage(QStringLiteral("en"));
    QCOMPARE(text, said);
}

void TestSkyNames::skyNamesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // What the tooltip, the list and the screen reader call Betelgeuse, the
    // empty sky in Ursa Major and the Moon.
    QTest::addColumn<QString>("star");
    QTest::addColumn<QString>("constellation");
    QTest::addColumn<QString>("moon");
    // The marks of Mercury, Venus, Mars, Jupiter, Saturn, Uranus and Neptune.
    QTest::addColumn<QString>("letters");
    QTest::newRow("de") << "de"
                        << "Beteigeuze"
                        << "Gro\u00dfer B\u00e4r (Ursa Major)"
                        << "Mond"
                        << "Me V Ma J S U N";
    QTest::newRow("fr") << "fr"
                        << "B\u00e9telgeuse"
                        << "Grande Ourse (Ursa Major)"
                        << "Lune"
                        << "Me V Ma J S U N";
    QTest::newRow("es") << "es"
                        << "Betelgeuse"
                        << "Osa Mayor (Ursa Major)"
                        << "Luna"
                        << "Me V Ma J S U N";
    QTest::newRow("ru") << "ru"
                        << "\u0411\u0435\u0442\u0435\u043b\u044c\u0433\u0435\u0439\u0437\u0435"
                        << "\u0411\u043e\u043b\u044c\u0448\u0430\u044f "
                           "\u041c\u0435\u0434\u0432\u0435\u0434\u0438\u0446\u0430 (Ursa Major)"
                        << "\u041b\u0443\u043d\u0430"
                        << "\u041c\u0435 \u0412 \u041c\u0430 \u042e \u0421 \u0423 \u041d";
    QTest::newRow("ja") << "ja"
                        << "\u30d9\u30c6\u30eb\u30ae\u30a6\u30b9"
                        << "\u304a\u304a\u3050\u307e\u5ea7\uff08Ursa Major\uff09"
                        << "\u6708"
                        << "\u6c34 \u91d1 \u706b \u6728 \u571f \u5929 \u6d77";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "\u53c2\u5bbf\u56db"
                           << "\u5927\u718a\u5ea7\uff08Ursa Major\uff09"
                           << "\u6708\u7403"
                           << "\u6c34 \u91d1 \u706b \u6728 \u571f \u5929 \u6d77";
}

// Every constellation, the Sun, the Moon and the planets have their own name
// in each language (none left as the catalogue's English or Latin), in simplified
// characters in Chinese; and the window says them: the tooltip, the list of
// what is up, tonight's table and the screen reader's words.
void TestSkyNames::skyNamesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, star);
    QFETCH(QString, constellation);
    QFETCH(QString, moon);
    QFETCH(QString, letters);
    const std::string code = language.toStdString();
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    QStringList missing;
    for (const sky::Constellation &each : catalogue.constellations)
        if (sky::ConstellationNameIn(code, each.id).empty())
            missing << QString::fromStdString(each.id);
    for (const sky::Body body : sky::kBodies)
        if (sky::BodyNameIn(code, body).empty())
            missing << QString::fromUtf8(sky::BodyName(body).data());
    for (const sky::Star &each : catalogue.stars)
        // The brightest named stars have their own names in these languages.
        if (each.magnitude < 1 && !each.name.empty() && (code == "ru" || code == "ja" || code == "zh_CN") &&
            sky::StarNameIn(code, each.hip).empty())
            missing << QString::fromStdString(each.name);
    QVERIFY2(missing.isEmpty(), qPrintable("no name in " + language + ": " + missing.join(", ")));
    if (code == "zh_CN")
        for (const sky::Constellation &each : catalogue.constellations)
            for (const QChar traditional : {QChar(0x5bf6), QChar(0x7375), QChar(0x96d9), QChar(0x9be8), QChar(0x8655)})
                QVERIFY2(!QString::fromUtf8(sky::ConstellationNameIn(code, each.id).data()).contains(traditional),
                         sky::ConstellationNameIn(code, each.id).data());

    InstallLanguage(language);
    TForm1 form;
    QVERIFY(ShowZurichEvening(form));
    const auto tooltipAt = [&form](QPoint client) {
        QHelpEvent help(QEvent::ToolTip, client, form.RotateImage1->mapToGlobal(client));
        QApplication::sendEvent(form.RotateImage1, &help);
        const QString said = QToolTip::text().section('\n', 0, 0);
        QToolTip::hideText();
        return said;
    };
    const QString betelgeuse = tooltipAt({372, 145}), bear = tooltipAt({363, 291});
    const QStringList up = WhatIsUpInWords(form);
    TSkyList list;
    list.Fill(catalogue, 47, sky::SiderealTimeAt(double(form.TimeAngle())), nullptr, {});
    QStringList rows;
    for (int row = 0; row < list.Model->rowCount(); ++row)
        rows << list.Model->At(row).name;
    const QString moonNow = BodyText(sky::Body::Moon);
    QStringList marks;
    for (const sky::Body body : sky::kBodies)
        if (!BodyLetter(body).isEmpty())
            marks << BodyLetter(body);
    InstallLanguage(QStringLiteral("en"));
    QVERIFY2(betelgeuse.startsWith(star + QStringLiteral(", \u03b1 Orionis")), qPrintable(betelgeuse));
    QVERIFY2(bear.contains(constellation), qPrintable(bear));
    QVERIFY2(rows.contains(star), qPrintable(rows.mid(0, 20).join(", ")));
    QVERIFY2(std::any_of(rows.begin(), rows.end(), [&](const QString &row) { return row.contains(constellation); }),
             qPrintable(rows.filter("Ursa").join(", ")));
    QVERIFY2(up.filter(star).size() == 1, qPrintable(up.join("; ")));
    QCOMPARE(moonNow, moon);
    QCOMPARE(marks.join(' '), letters);
}

QTEST_MAIN(TestSkyNames)
#include "test_sky_names.moc"
