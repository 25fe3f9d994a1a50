// Places on the offscreen platform: the sky window is the horizon at every
// latitude, the south is the mirror of the north, the default place keeps the
// built-in window, and the place dialog and the settings keep the choice.
#include "Catalogue.h"
#include "CommandLine.h"
#include "PlaceDialog.h"
#include "PlaceSettings.h"
#include "Planisphere.h"
#include "Settings.h"
#include "quorvel1.h"
#include "support/GreyGround.h"
#include "support/ImageDifference.h"
#include "support/SettingsSandbox.h"
#include "support/ShownWindow.h"
#include "support/VisibleSkip.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

const QRgb kGrey = qRgb(120, 120, 120);

sky::Place PlaceAt(double latitude)
{
    return {"", "", latitude, 0};
}

// Which client pixels the window's sky window covers, drawn alone over grey.
QImage SkyWindowOf(const TForm1 &form)
{
    TWinControl parent;
    parent.resize(630, 538);
    parent.SetColor(kGreyGround);
    auto *shape = new TShape;
    const QRect box = form.Shape1->geometry();
    shape->SetBounds(box.x(), box.y(), box.width(), box.height());
    shape->SetPolygon(form.Shape1->Polygon());
    shape->SetParentControl(&parent);
    return parent.grab().toImage();
}

// How far a client point lies from the horizon's outline, in pixels.
double DistanceToOutline(const std::vector<sky::Point> &horizon, sky::Point p)
{
    double nearest = 1e9;
    for (std::size_t i = 0; i < horizon.size(); ++i) {
        const sky::Point a = horizon[i], b = horizon[(i + 1) % horizon.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0;
        nearest = std::min(nearest, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return nearest;
}

bool Covered(const QImage &window, sky::Point client)
{
    const int x = int(std::floor(client.x)), y = int(std::floor(client.y));
    return x >= 0 && y >= 0 && x < window.width() && y < window.height() && (window.pixel(x, y) | 0xFF000000u) != kGrey;
}

// Runs `keys` in the place dialog once it shows and has the keyboard.
void InPlaceDialog(const std::function<void(TPlaceDialog *)> &keys)
{
    WhenModal([keys](QWidget *modal) {
        auto *dialog = qobject_cast<TPlaceDialog *>(modal);
        QVERIFY(dialog);
        keys(dialog);
    });
}

} // namespace

class TestPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void skyWindowIsTheHorizonAtEveryLatitude();
    void southIsTheMirrorOfTheNorth();
    void southClickMovesTheSkyWestward();
    void defaultPlaceKeepsTheBuiltInWindow();
    void dialogChoosesACityAndTheSettingsKeepIt();
    void dialogRefusesABadLatitude();
    void dialogByKeysAlone();
    void dialogAndCommandLineAgree_data();
    void dialogAndCommandLineAgree();
    void dialogOffersNearNames();
    void badSettingsGiveTheDefault_data();
    void badSettingsGiveTheDefault();
    void aKeptPlaceThatCannotBeReadIsKeptAndSaid_data();
    void aKeptPlaceThatCannotBeReadIsKeptAndSaid();
    void aKeptCityIsShownEscapedInTheCaption();

private:
    TSettingsSandbox mConfig;
};

void TestPlaces::initTestCase()
{
    QApplication::setStyle("Fusion");
    // The settings of this test alone.
    QVERIFY(mConfig.IsValid());
}

void TestPlaces::init()
{
    QSettings().clear();
}

// Over every whole Angle, every star of magnitude 4.5 or brighter more than
// 2.5 degrees from the horizon is inside the drawn sky window exactly when
// it is above the horizon. Near the rim at low latitudes the equal-area
// projection packs several degrees of altitude into a pixel, so there a star
// the window misjudges must at least lie within a pixel and a half of the
// horizon's outline: no drawn window can tell more.
void TestPlaces::skyWindowIsTheHorizonAtEveryLatitude()
{
    TForm1 form;
    QString report;
    for (double latitude : {-90.0, -89.0, -70.0, -60.0, -47.0, -35.0, -20.0, -10.0, -1.0, 0.0,
                            1.0,   10.0,  20.0,  35.0,  46.0,  48.0,  60.0,  70.0,  89.0, 90.0}) {
        form.SkyState1->SetPlace(PlaceAt(latitude));
        const QImage window = SkyWindowOf(form);
        const sky::Planisphere &planisphere = form.SkyState1->Planisphere();
        const std::vector<sky::Point> horizon = planisphere.HorizonInClient();
        std::vector<std::pair<const sky::Star *, sky::Point>> stars;
        for (const sky::Star &star : sky::BuiltInCatalogue().stars)
            if (star.magnitude <= 4.5)
                stars.emplace_back(&star, planisphere.Project(star.rightAscension, star.declination));
        int starTimes = 0, wrong = 0, wrongBeyondMargin = 0;
        double worstDegrees = 0, worstPixels = 0;
        for (int angle = 0; angle < 360; ++angle) {
            const double lst = sky::SiderealTimeAt(angle);
            for (const auto &[star, picture] : stars) {
                const double altitude = planisphere.Altitude(star->rightAscension, star->declination, lst);
                const sky::Point client = planisphere.ClientPosition(picture, angle);
                ++starTimes;
                if (Covered(window, client) == (altitude > 0) || std::fabs(altitude) <= 2.5)
                    continue;
                ++wrong;
                const double pixels = DistanceToOutline(horizon, client);
                worstDegrees = std::max(worstDegrees, std::fabs(altitude));
                worstPixels = std::max(worstPixels, pixels);
                wrongBeyondMargin += pixels > 1.5;
            }
        }
        report += QString("\n  %1: %2 of %3 star-times beyond 2.5 degrees misjudged, the worst %4 degrees and %5 px "
                          "from the horizon")
                      .arg(latitude, 5)
                      .arg(wrong)
                      .arg(starTimes)
                      .arg(worstDegrees, 0, 'f', 2)
                      .arg(worstPixels, 0, 'f', 2);
        QVERIFY2(wrongBeyondMargin == 0, qPrintable(QString("%1 misjudged more than 1.5 px inside or outside the "
                                                            "horizon at latitude %2")
                                                        .arg(wrongBeyondMargin)
                                                        .arg(latitude)));
        // From 35 degrees to the poles, where a degree of altitude spans a
        // pixel or more, the margin is the full 2.5 degrees.
        if (std::fabs(latitude) >= 35)
            QVERIFY2(wrong == 0, qPrintable(QString("%1 misjudged at latitude %2").arg(wrong).arg(latitude)));
    }
    qInfo("sky window against the horizon, stars of magnitude 4.5 or brighter, every whole Angle:%s",
          qPrintable(report));
}

// The window of -latitude is the mirror image of the window of latitude,
// but for pixels on the outline's very edge.
void TestPlaces::southIsTheMirrorOfTheNorth()
{
    TForm1 north, south;
    for (double latitude : {1.0, 20.0, 34.0, 60.0, 89.0}) {
        north.SkyState1->SetPlace(PlaceAt(latitude));
        south.SkyState1->SetPlace(PlaceAt(-latitude));
        const QImage northWindow = SkyWindowOf(north), southWindow = SkyWindowOf(south);
        const auto covered = [](const QImage &image, int x, int y) {
            return (image.pixel(std::clamp(x, 0, 629), std::clamp(y, 0, 537)) | 0xFF000000u) != kGrey;
        };
        int differing = 0;
        for (int y = 0; y < 538; ++y)
            for (int x = 0; x < 630; ++x) {
                const int mirrored = 630 - x; // about the pivot's centre line, x = 315.5
                if (mirrored > 629 || covered(southWindow, x, y) == covered(northWindow, mirrored, y))
                    continue;
                ++differing;
                bool edge = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        edge = edge || covered(northWindow, mirrored + dx, y + dy) != covered(northWindow, mirrored, y);
                QVERIFY2(edge, qPrintable(QString("latitude %1: pixel %2, %3").arg(latitude).arg(x).arg(y)));
            }
        qInfo("latitude %g: %d pixels on the outline differ from the mirrored north", latitude, differing);
        // The marks of the south: N at the top, E on the left, 6PM on the right.
        QCOMPARE(south.CompassLabels[3]->Caption(), QString("N"));
        QCOMPARE(south.CompassLabels[2]->Caption(), QString("E"));
        QCOMPARE(south.HourLabels[6]->Caption(), QString("6AM"));
        QCOMPARE(south.HourLabels[12]->Caption(), QString("6PM"));
        QCOMPARE(north.HourLabels[6]->Caption(), QString("6PM"));
    }
}

// In the south the chart turns clockwise as time goes on: a click moves a
// star on the meridian westward, which is to the right there. The star is
// seen where it is drawn before and after.
void TestPlaces::southClickMovesTheSkyWestward()
{
    TForm1 form;
    form.Timer1->stop();
    form.ProPanel1->hide();
    form.SkyState1->SetPlace(PlaceAt(-34));
    form.TrackBar1->setValue(90);
    QVERIFY(form.TimeAngle() == 90);
    QVERIFY(form.RotateImage1->Angle() == -90);
    const sky::Planisphere &planisphere = form.SkyState1->Planisphere();
    // The brightest star above the horizon, high in the north of the window.
    const sky::Star *chosen = nullptr;
    for (const sky::Star &star : sky::BuiltInCatalogue().stars) {
        const double altitude = planisphere.Altitude(star.rightAscension, star.declination, sky::SiderealTimeAt(90));
        if (altitude > 20 && (!chosen || star.magnitude < chosen->magnitude))
            chosen = &star;
    }
    QVERIFY(chosen);
    const sky::Point picture = planisphere.Project(chosen->rightAscension, chosen->declination);
    const auto shownAt = [&](sky::Point at) {
        const QImage shown = form.ClientArea->grab().toImage();
        int brightest = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                brightest = std::max(brightest, qGreen(shown.pixel(int(at.x) + dx, int(at.y) + dy)));
        return brightest > 200; // aqua in the sky window
    };
    const sky::Point before = planisphere.ClientPosition(picture, 90);
    QVERIFY(shownAt(before));
    form.Button1Click();
    QVERIFY(form.TimeAngle() == 91);
    const sky::Point after = planisphere.ClientPosition(picture, 91);
    QVERIFY(shownAt(after));
    // Westward: the hour angle grows; the window's west is on its right.
    const double turned = std::atan2(after.x - sky::kPivotInClient.x, sky::kPivotInClient.y - after.y) -
                          std::atan2(before.x - sky::kPivotInClient.x, sky::kPivotInClient.y - before.y);
    QVERIFY2(turned > 0, qPrintable(QString("the star turned %1 radians").arg(turned)));
}

// Going to another place and back to the default gives today's window again,
// pixel for pixel.
void TestPlaces::defaultPlaceKeepsTheBuiltInWindow()
{
    TForm1 fresh, travelled;
    for (TForm1 *form : {&fresh, &travelled}) {
        form->Timer1->stop();
        form->TrackBar1->setValue(123);
    }
    travelled.SkyState1->SetPlace(PlaceAt(-34));
    travelled.SkyState1->SetPlace(DefaultPlace());
    QVERIFY(travelled.RotateImage1->Angle() == 123);
    const QString difference =
        ImageDifference(fresh.ClientArea->grab().toImage(), travelled.ClientArea->grab().toImage());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPlaces::dialogChoosesACityAndTheSettingsKeepIt()
{
    TForm1 form;
    WhenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<TPlaceDialog *>(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->Filter, "sydney");
        QListWidgetItem *first = nullptr;
        for (int row = 0; row < dialog->Cities->count() && !first; ++row)
            if (!dialog->Cities->item(row)->isHidden())
                first = dialog->Cities->item(row);
        QVERIFY(first);
        // The search shows its match highlighted; a click chooses it.
        QCOMPARE(dialog->Cities->currentItem(), first);
        QTest::mouseClick(dialog->Cities->viewport(), Qt::LeftButton, {},
                          dialog->Cities->visualItemRect(first).center());
        QCOMPARE(dialog->Latitude->text().left(6), QString("-33.86"));
        dialog->accept();
    });
    form.place1->trigger();
    QCOMPARE(form.SkyState1->Place().city, std::string("Sydney"));
    QVERIFY(form.SkyState1->Planisphere().South());
    // A restart reads the place back.
    const sky::Place kept = ReadSettings().Place();
    QCOMPARE(kept.city, std::string("Sydney"));
    QCOMPARE(kept.zone, std::string("Australia/Sydney"));
    QCOMPARE(kept.latitude, form.SkyState1->Place().latitude);
    QCOMPARE(kept.longitude, form.SkyState1->Place().longitude);

    // The default place offered back.
    WhenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<TPlaceDialog *>(modal);
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>("DefaultPlace")->click();
        dialog->accept();
    });
    form.place1->trigger();
    QVERIFY(IsDefaultChart(form.SkyState1->Place()));
    QVERIFY(form.Shape1->Polygon().isEmpty());
}

// A latitude out of range says why and leaves the dialog open; nothing
// changes.
void TestPlaces::dialogRefusesABadLatitude()
{
    TForm1 form;
    bool refused = false, stayedOpen = false;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TPlaceDialog *>(modal);
        QVERIFY(dialog);
        dialog->Latitude->setText("95");
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            refused = box->objectName() == "PlaceError" && box->text().contains("\"95\"") &&
                      box->text().contains("-90 to 90");
            box->accept();
        });
        dialog->accept();
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    form.place1->trigger();
    QVERIFY(refused);
    QVERIFY(stayedOpen);
    QVERIFY(IsDefaultChart(form.SkyState1->Place()));
    QVERIFY(!QSettings().contains("place/latitude"));
}

// The dialog from the keyboard alone. Enter at once chooses nothing and
// keeps nothing; a search and Enter take its match, or the one the arrow
// keys select; a search that matches nothing says so over the dialog; the
// labels' letters reach the fields and Escape cancels. The cities are those
// of the gazetteer, found without regard to accents, the larger first
// (Sydney, Australia before Sydney, Nova Scotia), at their published
// places.
void TestPlaces::dialogByKeysAlone()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    const auto placeIs = [&form](const char *city, double latitude, double longitude) {
        const sky::Place place = ReadSettings().Place();
        return form.SkyState1->Place().city == city && place.city == city &&
               std::fabs(form.SkyState1->Place().latitude - latitude) < 0.01 &&
               std::fabs(form.SkyState1->Place().longitude - longitude) < 0.01 &&
               place.latitude == form.SkyState1->Place().latitude &&
               place.longitude == form.SkyState1->Place().longitude;
    };

    InPlaceDialog([](TPlaceDialog *) { Press(Qt::Key_Return); });
    form.place1->trigger();
    QVERIFY(IsDefaultChart(form.SkyState1->Place()));
    QVERIFY(!QSettings().contains("place/latitude"));

    InPlaceDialog([](TPlaceDialog *dialog) {
        QCOMPARE(QApplication::focusWidget(), dialog->Filter);
        Type("Sydney");
        Press(Qt::Key_Return);
    });
    form.place1->trigger();
    QVERIFY(placeIs("Sydney", -(33 + 52 / 60.0 + 4 / 3600.0), 151 + 12 / 60.0 + 36 / 3600.0));
    QCOMPARE(ReadSettings().Place().country, std::string("AU"));

    InPlaceDialog([](TPlaceDialog *) {
        Type("tromso");
        Press(Qt::Key_Return);
    });
    form.place1->trigger();
    QVERIFY(placeIs("Troms\u00f8", 69.6492, 18.9553));

    InPlaceDialog([](TPlaceDialog *dialog) {
        Type("sydney");
        // The row Enter would take shows highlighted as the list fills, and
        // Down goes on from it.
        QVERIFY(dialog->Cities->currentItem()->text().startsWith("Sydney, New South Wales, Australia"));
        QCOMPARE(dialog->Cities->selectedItems(), QList{dialog->Cities->currentItem()});
        Press(Qt::Key_Down);
        QVERIFY(dialog->Cities->currentItem()->text().startsWith("Sydney, Nova Scotia, Canada (America/Glace_Bay)"));
        Press(Qt::Key_Enter);
    });
    form.place1->trigger();
    QVERIFY(placeIs("Sydney", 46 + 8 / 60.0, -(60 + 11 / 60.0)));
    QCOMPARE(ReadSettings().Place().country, std::string("CA"));

    bool warned = false, stayedOpen = false;
    InPlaceDialog([&](TPlaceDialog *dialog) {
        dialog->move(40, 60);
        Type("Hyperborea");
        WhenModal([&, dialog](QWidget *box) {
            QCOMPARE(box->objectName(), QString("PlaceError"));
            QVERIFY(qobject_cast<QMessageBox *>(box)->text().contains("\"Hyperborea\""));
            const QPoint offCentre = box->frameGeometry().center() - dialog->frameGeometry().center();
            QVERIFY2(offCentre.manhattanLength() <= 2, "centred over the dialog");
            warned = true;
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        Press(Qt::Key_Escape);
    });
    form.place1->trigger();
    QVERIFY(warned);
    QVERIFY(stayedOpen);
    QVERIFY(placeIs("Sydney", 46 + 8 / 60.0, -(60 + 11 / 60.0)));

    InPlaceDialog([](TPlaceDialog *dialog) {
        Press(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->Latitude);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("33.9S");
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->Longitude);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("151.2E");
        Press(Qt::Key_Return);
    });
    form.place1->trigger();
    QVERIFY(placeIs("", -33.9, 151.2));

    // A city by the list's own keys, then the default place: Enter is OK.
    InPlaceDialog([](TPlaceDialog *dialog) {
        Press(Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->Cities);
        Press(Qt::Key_End);
        QVERIFY(!dialog->Cities->selectedItems().isEmpty());
        Press(Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(dialog->Latitude->text(), QString("47.0000"));
        Press(Qt::Key_Return);
    });
    form.place1->trigger();
    QVERIFY(IsDefaultChart(form.SkyState1->Place()));
    QVERIFY(!ReadSettings().place);

    InPlaceDialog([](TPlaceDialog *) {
        Type("Sydney");
        Press(Qt::Key_Escape);
    });
    form.place1->trigger();
    QVERIFY(IsDefaultChart(form.SkyState1->Place()));
}

void TestPlaces::dialogAndCommandLineAgree_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // Published figures.
    QTest::newRow("a name that only begins so") << "Frankfurt" << 50.1109 << 8.6821;
    QTest::newRow("another case") << "Mcmurdo" << -77.8419 << 166.6863;
    QTest::newRow("St for Saint") << "St Petersburg" << 59.9311 << 30.3609;
    QTest::newRow("another language") << "Praha" << 50.0755 << 14.4378;
    QTest::newRow("another script") << "Москва" << 55.7558 << 37.6173;
    QTest::newRow("a state after a comma") << "Portland, ME" << 43.6591 << -70.2568;
    QTest::newRow("degrees and minutes") << "51°30′N 0°7′W" << 51.5 << -0.1167;
}

// Enter in the dialog's search takes the place --place takes for the same
// text.
void TestPlaces::dialogAndCommandLineAgree()
{
    QFETCH(QString, typed);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const TCommandLine line = ParseCommandLine({"quorvel800x600", "--place", typed}, QDateTime::currentDateTimeUtc());
    QCOMPARE(line.exitCode, -1);
    const sky::Place named = line.options.settings.Place();
    QVERIFY2(std::fabs(named.latitude - latitude) < 0.1 && std::fabs(named.longitude - longitude) < 0.1,
             qPrintable(QString("%1 %2").arg(named.latitude).arg(named.longitude)));
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    // Pasted: the test's keys type ASCII alone.
    InPlaceDialog([typed, named](TPlaceDialog *dialog) {
        const QString opened = dialog->Latitude->text();
        dialog->Filter->setText(typed);
        // The fields show the place Enter takes, before it is taken.
        QVERIFY2(std::fabs(dialog->Latitude->text().toDouble() - named.latitude) < 1e-4 &&
                     std::fabs(dialog->Longitude->text().toDouble() - named.longitude) < 1e-4,
                 qPrintable(dialog->Latitude->text() + " " + dialog->Longitude->text()));
        // A search cleared before anything was chosen shows the place the
        // dialog opened on again.
        dialog->Filter->clear();
        QCOMPARE(dialog->Latitude->text(), opened);
        dialog->Filter->setText(typed);
        Press(Qt::Key_Return);
    });
    form.place1->trigger();
    const sky::Place chosen = form.SkyState1->Place();
    QCOMPARE(chosen.city, named.city);
    QCOMPARE(chosen.country, named.country);
    QCOMPARE(chosen.latitude, named.latitude);
    QCOMPARE(chosen.longitude, named.longitude);
}

// A name a letter off is answered with the nearest names, over the dialog,
// and nothing changes.
void TestPlaces::dialogOffersNearNames()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    QString said;
    InPlaceDialog([&said](TPlaceDialog *dialog) {
        dialog->Filter->setText("Münchn");
        WhenModal([&said](QWidget *box) {
            said = qobject_cast<QMessageBox *>(box)->text();
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_Return);
        Press(Qt::Key_Escape);
    });
    form.place1->trigger();
    QVERIFY2(said.contains("did you mean München (Munich), Germany"), qPrintable(said));
    QVERIFY(IsDefaultChart(form.SkyState1->Place()));
}

void TestPlaces::badSettingsGiveTheDefault_data()
{
    QTest::addColumn<QVariant>("latitude");
    QTest::addColumn<QVariant>("longitude");
    QTest::addColumn<double>("expectedLatitude");
    QTest::addColumn<double>("expectedLongitude"); // NaN: the default longitude
    QTest::newRow("good") << QVariant("-33.5") << QVariant("151.25") << -33.5 << 151.25;
    QTest::newRow("missing") << QVariant() << QVariant() << 47.0 << qQNaN();
    QTest::newRow("latitude out of range") << QVariant("91") << QVariant("10") << 47.0 << qQNaN();
    QTest::newRow("latitude not a number") << QVariant("north") << QVariant("10") << 47.0 << qQNaN();
    QTest::newRow("latitude infinite") << QVariant("inf") << QVariant("10") << 47.0 << qQNaN();
    QTest::newRow("longitude out of range") << QVariant("10") << QVariant("-181") << 10.0 << qQNaN();
    QTest::newRow("longitude malformed") << QVariant("10") << QVariant("1e") << 10.0 << qQNaN();
}

void TestPlaces::badSettingsGiveTheDefault()
{
    QFETCH(QVariant, latitude);
    QFETCH(QVariant, longitude);
    QFETCH(double, expectedLatitude);
    QFETCH(double, expectedLongitude);
    {
        QSettings settings;
        if (latitude.isValid())
            settings.setValue("place/latitude", latitude);
        if (longitude.isValid())
            settings.setValue("place/longitude", longitude);
    }
    const sky::Place place = ReadSettings().Place();
    QCOMPARE(place.latitude, expectedLatitude);
    QCOMPARE(place.longitude, std::isnan(expectedLongitude) ? DefaultPlace().longitude : expectedLongitude);
}

// A kept place with a value that cannot be read: the start says so (one
// line for standard error), and changing another setting (night colours)
// keeps the place's group in the file as it was, city, zone, country and
// the unreadable value with them.
void TestPlaces::aKeptPlaceThatCannotBeReadIsKeptAndSaid_data()
{
    QTest::addColumn<QString>("line"); // in place of its key's line in [place]
    QTest::addColumn<QString>("said");
    QTest::newRow("a latitude with a decimal comma") << "latitude=52,52"
                                                     << "the kept place cannot be read: latitude=52, 52 in ";
    QTest::newRow("a latitude beyond the pole") << "latitude=91"
                                                << "the kept place cannot be read: latitude=91 in ";
    QTest::newRow("a longitude beyond the date line") << "longitude=181"
                                                      << "the kept longitude cannot be read: longitude=181 in ";
    QTest::newRow("a zone with no clocks") << "zone=Factory"
                                           << "the kept time zone cannot be read: zone=Factory in ";
    QTest::newRow("a path for a zone") << "zone=../../../etc/passwd"
                                       << "the kept time zone cannot be read: zone=../../../etc/passwd in ";
    QTest::newRow("a rule for a zone") << "zone=\"EST5EDT,M3.2.0,M11.1.0\""
                                       << "the kept time zone cannot be read: zone=EST5EDT,M3.2.0,M11.1.0 in ";
}

void TestPlaces::aKeptPlaceThatCannotBeReadIsKeptAndSaid()
{
    QFETCH(QString, line);
    QFETCH(QString, said);
    const QString path = QSettings().fileName();
    QStringList lines{"[place]", "latitude=52.52", "longitude=13.4", "city=Berlin", "zone=Europe/Berlin", "country=DE"};
    for (QString &kept : lines)
        if (kept.section('=', 0, 0) == line.section('=', 0, 0))
            kept = line;
    {
        QFile file(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join('\n') + '\n').toUtf8());
    }
    QSettings().sync();
    QMap<QString, QVariant> before;
    {
        const QSettings kept(path, QSettings::IniFormat);
        for (const QString &key : kept.allKeys())
            before[key] = kept.value(key);
    }
    const TSettings read = ReadSettings();
    QVERIFY2(read.problems.size() == 1 && read.problems[0].startsWith(said) && read.problems[0].contains(path) &&
                 !read.problems[0].contains('\n'),
             qPrintable(read.problems.join('\n')));

    TForm1 form;
    form.SkyState1->SetPlace(read.Place());
    form.nightcolours1->trigger();
    QVERIFY(form.nightcolours1->isChecked());
    QSettings().sync();
    const QSettings kept(path, QSettings::IniFormat);
    QCOMPARE(kept.value("display/night").toString(), QString("true"));
    for (auto value = before.cbegin(); value != before.cend(); ++value)
        QVERIFY2(kept.value(value.key()) == value.value(), qPrintable(value.key()));
}

// A city name kept with a newline, an escape, a tab and a character that
// turns text round: the caption shows them escaped, on one line.
void TestPlaces::aKeptCityIsShownEscapedInTheCaption()
{
    {
        QSettings kept;
        kept.setValue("place/latitude", 59.91);
        kept.setValue("place/longitude", 10.75);
        kept.setValue("place/city", QStringLiteral("Oslo\n\x1b[31m\tred\u202e"));
        kept.setValue("place/zone", "Europe/Oslo");
    }
    TForm1 form;
    form.SkyState1->SetPlace(ReadSettings().Place());
    QVERIFY2(form.windowTitle().startsWith(QStringLiteral("Quorvel 0.1b \u2014 Oslo\\n\\x1b[31m\\tred\\u202e")),
             qPrintable(form.windowTitle()));
}

QUORVEL_TEST_MAIN(TestPlaces)
#include "test_places.moc"
