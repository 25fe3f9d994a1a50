// Night colours on the offscreen platform: every window the program can show
// is red on black, mostly dark, and what a person must read in it reads (the
// marks, menu texts and edges, the list's chosen row, dialog fields, the ring
// of a star, the sky window's outline and sky at every place); the sky
// window's stars brightest; switching back gives the day's pixels exactly;
// the choice is kept.
#include "DateTimeDialog.h"
#include "GraphicControl.h"
#include "MessageBox.h"
#include "NightColours.h"
#include "NightStyle.h"
#include "PlaceDialog.h"
#include "PlaceSettings.h"
#include "Planisphere.h"
#include "Settings.h"
#include "quorvel1.h"
#include "support/ImageDifference.h"
#include "support/NightReading.h"
#include "support/SettingsSandbox.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <optional>

namespace {

// The first pixel with green or blue, or an empty text.
QString Coloured(const QImage &image)
{
    // Conversion to RGB32 gives opaque pixels of one layout, so the text shows eight hex digits:
    // ff400000 passes, while ff400100 is reported for its green.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (const QRgb pixel = rgb.pixel(x, y); qGreen(pixel) || qBlue(pixel))
                return QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 8, 16, QChar('0'));
    return {};
}

// The mean of the red channel, 0 to 255, over the whole picture. An empty picture gives 0/0, which
// is not a number and so fails the caller's "at most" test instead of slipping through.
double MeanRed(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            sum += qRed(rgb.pixel(x, y));
    return sum / (rgb.width() * rgb.height());
}

// Takes a picture of a widget that need not be shown. Polishing comes first so that the size
// chosen by adjustSize() already reckons with the style and font. The widget keeps its new size
// afterwards.
QImage Grab(QWidget &widget)
{
    widget.ensurePolished();
    widget.adjustSize();
    return widget.grab().toImage();
}

// Where a child lies in the picture of `window`.
QRect In(const QWidget &window, const QWidget &child)
{
    // mapTo() needs `window` to be an ancestor of `child`. The result is in widget coordinates,
    // which match image pixels at a device pixel ratio of 1.
    return QRect(child.mapTo(&window, QPoint(0, 0)), child.size());
}

} // namespace

// Each test builds its own TForm1, but the night colours and the settings are shared by the whole
// program, so what one test leaves behind would reach the next. Qt Test runs the slots in the
// order declared here, with cleanup() after each test and each data row.
class TestNight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindowIsRedOnBlack();
    void skyWindowShowsAtEveryPlace_data();
    void skyWindowShowsAtEveryPlace();
    void skyWindowStarsAreTheBrightest();
    void switchingBackRestoresTheDay();
    void theChoiceIsKept();
    void deepSkyIsAChoiceKeptInEveryColour();
    void picturesMadeAheadAreTheOnesAsked();

private:
    TSettingsSandbox mConfig;
};

void TestNight::initTestCase()
{
    // The program's own settings file, in a folder of this run's own (tests
    // run side by side).
    QVERIFY(mConfig.IsValid());
    // Nothing stored may decide how the first window starts, and a fixed style keeps sizes and
    // pixels independent of the desktop's own style.
    QSettings().clear();
    QApplication::setStyle("Fusion");
}

void TestNight::cleanup()
{
    // A failing QVERIFY returns from its test at once and skips the switch back at the test's end,
    // so the day colours are restored here as well. This is the program-wide function, not the
    // form's method of the same name.
    SetNightColours(false);
    QSettings().clear();
}

void TestNight::everyWindowIsRedOnBlack()
{
    TForm1 form;
    // A fixed place and instant give the same sky in every run. The later steps count on it:
    // Sirius must be in the list, and Betelgeuse must lie at a known point.
    form.SkyState1->SetPlace({"Zurich", "Europe/Zurich", 47, 8.5});
    form.SkyState1->SetInstant(QDateTime(QDate(2026, 1, 15), QTime(20, 0), Qt::UTC));
    QVERIFY(ShowAndExpose(form));
    // Going through the menu action tests the whole path, from the click to the program-wide
    // colours and the check mark.
    form.nightcolours1->trigger();
    QVERIFY(NightColours() && form.nightcolours1->isChecked());

    QList<QPair<QString, QImage>> shown;
    // What a person could not read, and why.
    QStringList unread;
    // Faults are gathered rather than failing at the first one, so a single run names everything
    // that cannot be read. An empty text means no fault.
    const auto read = [&](const QString &fault) {
        if (!fault.isEmpty())
            unread << fault;
    };
    using night::EdgeFault, night::TextFault;

    const QImage panel = form.grab().toImage();
    shown << qMakePair(QString("the window with the title panel"), panel);
    for (TLabel *title : {form.ProLabel1, form.RxLabel1})
        read(TextFault(panel, In(form, *title), "the title panel's " + title->Caption()));
    form.ProPanel1->hide();
    const QImage window = form.grab().toImage();
    shown << qMakePair(QString("the window"), window);
    for (TLabel *mark : form.HourLabels)
        read(TextFault(window, In(form, *mark), "the hour mark " + mark->Caption()));
    for (TLabel *mark : form.CompassLabels)
        read(TextFault(window, In(form, *mark), "the compass mark " + mark->Caption()));
    read(TextFault(window, In(form, *form.Button1), "the button"));
    // actionGeometry() is relative to the menu bar, so the bar's own position is added to reach
    // the window's coordinates.
    for (QAction *menu : form.menuBar()->actions())
        read(TextFault(window, form.menuBar()->actionGeometry(menu).translated(form.menuBar()->pos()),
                       "the menu bar's " + menu->text()));
    // The horizon is given in the client area's coordinates, while this picture is of the whole
    // window with its menu bar. The last argument is the client area's origin in that picture.
    read(night::SkyWindowFault(window, night::DefaultHorizon(), form.ClientArea->mapTo(&form, QPoint(0, 0))));

    const QImage menu = Grab(*form.Sky1);
    shown << qMakePair(QString("the Sky menu"), menu);
    read(EdgeFault(menu, menu.rect(), "the Sky menu"));
    for (QAction *item : form.Sky1->actions())
        if (!item->isSeparator())
            read(TextFault(menu, form.Sky1->actionGeometry(item), "the menu item " + item->text()));

    form.whatisup1->trigger();
    TSkyList &list = *form.SkyList1;
    list.Filter->setText("Sirius");
    QTest::qWait(400); // the filter's clear button fades in
    list.Table->selectRow(0);
    // Choosing a row in the list marks that star in the form. 32349 is the Hipparcos number of
    // Sirius, so this also proves that the filter brought the right star to the first row.
    QCOMPARE(form.MarkedStar()->hip, 32349);
    const QImage listed = list.grab().toImage();
    shown << qMakePair(QString("what is up"), listed);
    // visualRect() covers one cell in viewport coordinates. Just its top and height are used, and
    // the viewport's width stretches the rectangle over the entire row.
    const QModelIndex first = list.Table->model()->index(0, 0);
    const QRect row(list.Table->viewport()->mapTo(&list, QPoint(0, list.Table->visualRect(first).top())),
                    QSize(list.Table->viewport()->width(), list.Table->visualRect(first).height()));
    read(TextFault(listed, row, "the chosen row"));
    read(EdgeFault(listed, In(list, *list.Filter), "the filter"));
    read(TextFault(listed, In(list, *list.Table->horizontalHeader()), "the list's headers"));

    const QImage ringed = form.grab().toImage();
    shown << qMakePair(QString("the window with a star ringed"), ringed);
    read(night::RingFault(ringed, form.ClientArea->mapTo(&form, QPoint(0, 0)) + form.StarRing1->Centre(),
                          TStarRing::kRadius, 255));

    // The help event is sent straight to the picture, which avoids moving a pointer and waiting
    // for the tooltip delay. It needs the point twice, in the widget's coordinates and in the
    // screen's.
    const QPoint betelgeuse(372, 145);
    QHelpEvent help(QEvent::ToolTip, betelgeuse, form.RotateImage1->mapToGlobal(betelgeuse));
    QApplication::sendEvent(form.RotateImage1, &help);
    // Qt's tooltip is a private top-level widget without a public type, so it is found by its
    // class name. If none is visible the loop adds no picture, and the count of nine below fails.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible()) {
            shown << qMakePair(QString("the tooltip"), window->grab().toImage());
            read(TextFault(shown.back().second, shown.back().second.rect(), "the tooltip"));
        }

    TPlaceDialog place(form.SkyState1->Place(), &form);
    const QImage placed = Grab(place);
    shown << qMakePair(QString("the place dialog"), placed);
    for (QLineEdit *field : {place.Filter, place.Latitude, place.Longitude})
        read(EdgeFault(placed, In(place, *field), "the place dialog's " + field->objectName()));
    for (QLineEdit *field : {place.Latitude, place.Longitude})
        read(TextFault(placed, In(place, *field), "the place dialog's " + field->objectName()));
    // visualItemRect() is relative to the list's viewport, so it is shifted by the viewport's
    // place in the dialog.
    read(TextFault(
        placed,
        place.Cities->visualItemRect(place.Cities->item(0)).translated(In(place, *place.Cities->viewport()).topLeft()),
        "the first city"));
    for (QPushButton *button : place.findChildren<QPushButton *>())
        read(TextFault(placed, In(place, *button), "the place dialog's button " + button->text()));

    TDateTimeDialog moment(*form.SkyState1->Instant(), form.SkyState1->Zone(), form.SkyState1->Clock, &form);
    const QImage dated = Grab(moment);
    shown << qMakePair(QString("the date and time dialog"), dated);
    // The list's type is spelled out so that fields of different widget classes can share one
    // loop.
    for (QWidget *field : std::initializer_list<QWidget *>{moment.Date, moment.Time, moment.Zone}) {
        read(EdgeFault(dated, In(moment, *field), "the field " + field->objectName()));
        read(TextFault(dated, In(moment, *field), "the field " + field->objectName()));
    }

    TMessageBox about(QMessageBox::Information, "Information", "Quorvel 0.1b (c) 2026 The Quorvel team", form.screen());
    const QImage told = Grab(about);
    shown << qMakePair(QString("the about box"), told);
    read(TextFault(told, told.rect(), "the about box"));
    // Guards against a picture silently left out, above all the tooltip, which is added under a
    // condition.
    QVERIFY(shown.size() == 9);

    // Every picture must be free of green and blue, with a mean red of at most 63.75. A picture
    // with a fifth of its pixels at full red and the rest black has a mean of 51 and passes; with
    // half of them it has 127.5 and fails.
    for (const auto &[what, image] : shown) {
        const QString coloured = Coloured(image);
        QVERIFY2(coloured.isEmpty(), qPrintable(what + ": " + coloured));
        QVERIFY2(MeanRed(image) <= 255 / 4.0, qPrintable(what + ": mean red " + QString::number(MeanRed(image))));
    }
    QVERIFY2(unread.isEmpty(), qPrintable(unread.join("\n")));
    QToolTip::hideText();
    form.SetNightColours(false);
}

// The sky window at night at the default place (the ellipse), far south and
// far north (the horizon as a polygon): outlined all along the horizon, its
// sky dark yet plainly apart from the paper outside.
void TestNight::skyWindowShowsAtEveryPlace_data()
{
    // The test below runs once for each row, with the latitude fetched by this column's name.
    QTest::addColumn<double>("latitude");
    QTest::newRow("the default place") << 47.0;
    QTest::newRow("Sydney") << -33.87;
    QTest::newRow("Tromso") << 69.65;
    QTest::newRow("Quito") << -0.22;
}

void TestNight::skyWindowShowsAtEveryPlace()
{
    QFETCH(double, latitude);
    TForm1 form;
    // Stopped so that no tick can change the window while it is being tested.
    form.Timer1->stop();
    form.ProPanel1->hide();
    // The longitude is the same for all rows, because the horizon's outline is worked out from the
    // latitude alone.
    form.SkyState1->SetPlace({"", "", latitude, 151.21});
    form.SetNightColours(true);
    QPolygonF horizon = night::DefaultHorizon();
    // An exact comparison is sound here: 47 has an exact double value and comes unchanged from the
    // data row. The other rows take their outline from the planisphere for their latitude.
    if (latitude != 47) {
        horizon.clear();
        for (const sky::Point &point : sky::Planisphere(latitude).HorizonInClient())
            horizon << QPointF(point.x, point.y);
    }
    // The client area is grabbed by itself, so its coordinates are already those of the horizon
    // and no offset is passed.
    const QString fault = night::SkyWindowFault(form.ClientArea->grab().toImage(), horizon);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    form.SetNightColours(false);
}

void TestNight::skyWindowStarsAreTheBrightest()
{
    TForm1 form;
    form.Timer1->stop();
    form.ProPanel1->hide();
    form.SetNightColours(true);
    const QImage shown = form.ClientArea->grab().toImage();
    int inside = 0, outside = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // A pixel clear of the window's outline either way.
            const double u = (x + 0.5 - 316.5) / 156, v = (y + 0.5 - 216.5) / 136, r = u * u + v * v;
            // r is the squared distance from the centre of the ellipse, scaled to be 1 on the
            // outline. In the row y = 216, x = 469 gives (153/156)² = 0.962 and counts as inside,
            // x = 475 gives (159/156)² = 1.039 and counts as outside, and 470 to 474 are skipped,
            // so the outline itself decides nothing.
            if (r < 0.97)
                inside = std::max(inside, qRed(shown.pixel(x, y)));
            else if (r > 1.03)
                outside = std::max(outside, qRed(shown.pixel(x, y)));
        }
    // Two conditions: the brightest pixel inside beats every one outside, and it is full red, so
    // the stars are not dimmed along with the rest.
    QVERIFY2(inside > outside, qPrintable(QStringLiteral("inside %1, outside %2").arg(inside).arg(outside)));
    QCOMPARE(inside, 255);
    form.SetNightColours(false);
}

void TestNight::switchingBackRestoresTheDay()
{
    TForm1 form;
    form.Timer1->stop();
    form.ProPanel1->hide();
    form.show();
    // Widgets may be drawn differently in an active window, so the day's pictures wait until the
    // window has become active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QImage window = form.grab().toImage(), menu = Grab(*form.Sky1);
    form.whatisup1->trigger();
    const QImage list = form.SkyList1->grab().toImage();
    form.SetNightColours(true);
    // Without this check the test would also pass if switching to night changed nothing.
    QVERIFY(form.grab().toImage() != window);
    form.SetNightColours(false);
    QVERIFY(!form.nightcolours1->isChecked());
    // The second pictures are made while this list is being built, after the switch back. Grab()
    // sizes the menu the same way both times, so the sizes can be compared too.
    for (const auto &[what, day, again] : {std::tuple{"what is up", list, form.SkyList1->grab().toImage()},
                                           std::tuple{"the Sky menu", menu, Grab(*form.Sky1)}}) {
        const QString difference = ImageDifference(day, again);
        QVERIFY2(difference.isEmpty(), qPrintable(QString(what) + ": " + difference));
    }
    // The day's picture of the window was taken before the list was opened and this one after, so
    // opening the list must leave the window's pixels alone as well.
    const QString difference = ImageDifference(window, form.grab().toImage());
    QVERIFY2(difference.isEmpty(), qPrintable("the window: " + difference));
}

void TestNight::theChoiceIsKept()
{
    {
        // The inner scope destroys the form before the settings are edited by hand. The choice is
        // read back straight after each click, so it must be stored at once and not when the
        // window closes.
        TForm1 form;
        form.nightcolours1->trigger();
        QVERIFY(ReadSettings().night);
        form.nightcolours1->trigger();
        QVERIFY(!ReadSettings().night);
        QVERIFY(!NightColours());
    }
    QSettings settings;
    // Near misses of the stored word must read as day. The value is also the failure message, so
    // the log tells which one was taken for night.
    for (const char *kept : {"yes", "1", "", "TRUE "}) {
        settings.setValue("display/night", kept);
        QVERIFY2(!ReadSettings().night, kept);
    }
    settings.setValue("display/night", "true");
    QVERIFY(ReadSettings().night);
    // sync() writes out the pending changes now, before the file is removed and a folder takes its
    // path.
    settings.clear();
    settings.sync();

    // Where nothing can be kept (a folder stands where the file goes), the
    // window switches all the same and says that the choice is not kept.
    const QString file = settings.fileName();
    QVERIFY(QFile::remove(file) || !QFile::exists(file));
    QVERIFY(QDir().mkpath(file));
    // Runs on every way out, a failing QVERIFY included. Otherwise the folder would still stand in
    // the file's path when cleanup() and the tests after it use the settings. rmdir() removes an
    // empty folder only.
    const auto cleanUp = qScopeGuard([&file] { QDir().rmdir(file); });
    QString said;
    QTimer watcher;
    // The message box appears while trigger() is still running, so the test cannot close it from
    // the next line. The timer fires within the box's own event loop, finds it by object name,
    // keeps its text and accepts it. It must be started before the click.
    QObject::connect(&watcher, &QTimer::timeout, [&said] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            box && box->objectName() == "NotKeptBox") {
            said = box->text();
            box->accept();
        }
    });
    watcher.start(10);
    {
        TForm1 form;
        form.nightcolours1->trigger();
        QVERIFY(NightColours());
        form.SetNightColours(false);
    }
    // `said` stays empty if no box came up, so this fails then too. The message must name the file
    // concerned.
    QVERIFY2(said.contains("could not be kept") && said.contains(file), qPrintable(said));
    // The attempt to save must not have replaced the folder with a file.
    QVERIFY(QFileInfo(file).isDir());
}

// The Milky Way and the deep-sky symbols drawn into the chart when chosen,
// red only by night, the choice kept; off again, the built-in chart exactly.
void TestNight::deepSkyIsAChoiceKeptInEveryColour()
{
    TForm1 form;
    // Copies the chart row by row into one vector, so the pixel at (x, y) has the index y * width
    // + x, which changedAround relies on. Being a copy, it outlasts later redrawing.
    const auto pixels = [&form] {
        const TBitmap &bitmap = *form.RotateImage1->Picture().Bitmap();
        std::vector<TPixel> all;
        for (int y = 0; y < bitmap.Height(); ++y)
            all.insert(all.end(), bitmap.Row(y).begin(), bitmap.Row(y).end());
        return all;
    };
    // The band in Cygnus and the Andromeda Galaxy's symbol, in the picture.
    const auto changedAround = [&form](const std::vector<TPixel> &before, double ra, double dec) {
        // Counts the changed pixels in a square of 9 by 9, 81 in all, around a place in the sky
        // given as right ascension in hours and declination in degrees. The point must lie at
        // least four pixels inside the chart, as the loops do not check the edges.
        const sky::Point at = sky::Planisphere().Project(ra, dec);
        const TBitmap &bitmap = *form.RotateImage1->Picture().Bitmap();
        int changed = 0;
        for (int y = int(at.y) - 4; y <= int(at.y) + 4; ++y)
            for (int x = int(at.x) - 4; x <= int(at.x) + 4; ++x)
                changed += bitmap.Row(y)[std::size_t(x)] != before[std::size_t(y * bitmap.Width() + x)];
        return changed;
    };
    QVERIFY(!form.deepsky1->isChecked() && !ReadSettings().deepSky);
    const std::vector<TPixel> plain = pixels();
    form.deepsky1->trigger();
    QVERIFY(form.DeepSky() && form.deepsky1->isChecked());
    QVERIFY(ReadSettings().deepSky);
    // More than 40 of 81 means that about half the square or more has changed, as a broad band
    // should do. A small symbol leaves most of its square untouched, so more than 10 is enough for
    // it.
    QVERIFY2(changedAround(plain, 20.7, 36) > 40, "no Milky Way in Cygnus");
    QVERIFY2(changedAround(plain, 0.712, 41.27) > 10, "no symbol at M31");
    form.nightcolours1->trigger();
    // The low 16 bits hold the two channels that must be dark at night: 400000 in hex passes,
    // 400100 does not.
    for (const TPixel pixel : pixels())
        QVERIFY2((pixel & 0xffff) == 0, qPrintable(QString::number(pixel, 16)));
    // Both choices are undone, since `plain` was taken by day without the deep sky. The whole
    // chart must then match it pixel for pixel.
    form.nightcolours1->trigger();
    form.deepsky1->trigger();
    QVERIFY(!ReadSettings().deepSky);
    QVERIFY(pixels() == plain);
}

// A start makes its pictures while the window is built. The window then shows
// what it would have made itself: for the place, colours and deep sky asked
// ahead, and for any other, when what was made ahead is let go.
void TestNight::picturesMadeAheadAreTheOnesAsked()
{
    struct Look {
        bool night, deepSky;
    };
    const sky::Place sydney{"Sydney", "Australia/Sydney", -33.87, 151.21};
    // Builds a window with the wanted look, with or without pictures started ahead, and returns
    // the chart and the picture of Image1. The start has to come before the form is constructed,
    // since the form is what takes up the pictures.
    const auto shown = [&sydney](std::optional<Look> ahead, Look look) {
        if (ahead)
            TForm1::StartMakingPictures(sydney, 1, ahead->night, ahead->deepSky);
        TForm1 form;
        form.SkyState1->SetPlace(sydney);
        form.SetNightColours(look.night);
        form.SetDeepSky(look.deepSky);
        // Drops what was made ahead and resets the program-wide colours, so that one call of this
        // function cannot influence the next.
        TForm1::ForgetPicturesMadeAhead();
        SetNightColours(false);
        // copy() gives the returned image its own pixels, because the form and its bitmap are
        // destroyed on return.
        return std::pair(BitmapView(*form.RotateImage1->Picture().Bitmap()).copy(), form.Image1->grab().toImage());
    };
    // For each of the four looks, the window built with nothing made ahead is the reference.
    // Pictures made ahead for the same look must equal it, and so must the result when the ones
    // made ahead have the opposite night setting and do not fit.
    for (const Look look : {Look{false, false}, Look{true, false}, Look{false, true}, Look{true, true}}) {
        const auto made = shown(std::nullopt, look);
        QVERIFY(shown(look, look) == made);
        QVERIFY(shown(Look{!look.night, look.deepSky}, look) == made);
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestNight)
#include "test_night.moc"
