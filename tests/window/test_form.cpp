// The main window on the offscreen platform, driven as a user drives it:
// clicks, keys, the slider, the menu and the about box; and what it shows.
#include "Assets.h"
#include "Fonts.h"
#include "RotateBitmap.h"
#include "quorvel1.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QRawFont>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for its namesake. Each test after initTestCase builds its own TForm1, so no angle or slider
// position carries over from one row to the next.
class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAsStored();
    void onlyTheButtonAndSliderTakeTheFocus();
    void turningSequences_data();
    void turningSequences();
    void sliderKeys_data();
    void sliderKeys();
    void clickOnTheTrackMovesAPage_data();
    void clickOnTheTrackMovesAPage();
    void aboutBoxIsModalAndLeavesTheAngle_data();
    void aboutBoxIsModalAndLeavesTheAngle();
    void creditsNameTheDataAndLibraries();
    void closeEndsTheProgram();
    void showsTheChartWhereItMustBe();
    void textsComeFromTheBuiltInFont_data();
    void textsComeFromTheBuiltInFont();
    void menusOpenFromTheKeyboard_data();
    void menusOpenFromTheKeyboard();

private:
    void Run(TForm1 &form, const QStringList &steps);
};

void TestForm::initTestCase()
{
    // The style decides how widgets are measured and what a press on the slider's track does, so
    // it is fixed before the first form is built.
    QApplication::setStyle("Fusion");
}

void TestForm::startsAsStored()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    QCOMPARE(form.windowTitle(), QString("Quorvel 0.1b"));
    QCOMPARE(form.centralWidget(), form.ClientArea);
    QCOMPARE(form.ClientArea->size(), QSize(630, 538));
    // Only view sizes: the size shown, or the largest that fits by maximising.
    QCOMPARE(form.minimumSize(), form.size());
    QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!form.windowIcon().isNull());
    // Each of the icon's sizes, decoded when the program was built, is its
    // picture's every pixel.
    QCOMPARE(form.windowIcon().availableSizes(), QList<QSize>({{32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    // Asking for a pixmap at ratio 1.0 in a size the icon holds gives that picture unscaled. Only
    // the 32 pixel file has no size in its name: 48 gives icon-48.png.
    for (const QSize &size : form.windowIcon().availableSizes()) {
        const QString name =
            size.width() == 32 ? QString(":/assets/icon.png") : QString(":/assets/icon-%1.png").arg(size.width());
        // Both sides are brought to one format first, because QImage takes images of different
        // formats as unequal even when they look the same.
        QCOMPARE(form.windowIcon().pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(name).convertToFormat(QImage::Format_ARGB32));
    }

    QCOMPARE(form.RotateImage1->geometry(), QRect(0, 0, 630, 538));
    QVERIFY(form.RotateImage1->Angle() == 0);
    // The turned bitmap is a square that holds the picture at every angle: the diagonal of 444 by
    // 443 is about 627.2, which fits in 630. The control is only 538 high, so the square reaches
    // beyond it above and below.
    QCOMPARE(form.RotateImage1->RotatedBitmap().Width(), 630);
    QCOMPARE(form.RotateImage1->RotatedBitmap().Height(), 630);
    QCOMPARE(form.RotateImage1->Picture().Width(), 444);
    QCOMPARE(form.RotateImage1->Picture().Height(), 443);

    QCOMPARE(form.Button1->geometry(), QRect(8, 8, 145, 25));
    QCOMPARE(form.Button1->text(), QString("move 1 degree at a time"));
    // QFontInfo tells which font is really used, where QFont would only repeat what was asked for.
    const QFontInfo buttonFont(form.Button1->font());
    QCOMPARE(buttonFont.family(), QString("Liberation Sans"));
    QCOMPARE(buttonFont.pixelSize(), 11);
    QVERIFY(!buttonFont.bold());

    QCOMPARE(form.TrackBar1->geometry(), QRect(480, 16, 137, 33));
    QCOMPARE(form.TrackBar1->minimum(), 0);
    // The slider stops at 359, so an angle of 360 can only come from the button.
    QCOMPARE(form.TrackBar1->maximum(), 359);
    QCOMPARE(form.TrackBar1->value(), 0);
    QCOMPARE(form.TrackBar1->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(form.TrackBar1->tickInterval(), 1);

    const auto menus = form.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    // File and Help carry no ampersand, so their text gives them no Alt key. That Alt+F and Alt+H
    // open them all the same is tested in menusOpenFromTheKeyboard.
    QCOMPARE(menus[0]->text(), QString("File"));
    QCOMPARE(menus[1]->text(), QString("&Sky"));
    QCOMPARE(menus[2]->text(), QString("Help"));
    // close first, then the printed kit's items.
    const QList<QAction *> file = form.File1->actions();
    QCOMPARE(file.size(), 4);
    QCOMPARE(file[0], form.close1);
    QVERIFY(file[1]->isSeparator());
    QCOMPARE(file.mid(2), (QList<QAction *>{form.print1, form.exportkit1}));
    QCOMPARE(form.print1->text(), QString("&print\u2026"));
    QCOMPARE(form.exportkit1->text(), QString("&export kit\u2026"));
    const QList<QAction *> sky = form.Sky1->actions();
    // The 14 entries are four for place and time, a separator, four more items, the language
    // submenu at 9, a separator at 10 and three view sizes. An item added in between shifts every
    // index after it.
    QCOMPARE(sky.size(), 14);
    QCOMPARE(sky.mid(0, 4), (QList<QAction *>{form.place1, form.dateandtime1, form.now1, form.followtheclock1}));
    QVERIFY(sky[4]->isSeparator());
    QCOMPARE(sky[5], form.whatisup1);
    QCOMPARE(form.whatisup1->text(), QString("&what is up\u2026"));
    QCOMPARE(sky[6], form.nightcolours1);
    // The marked letters differ among the texts checked here: N belongs to now, so night colours
    // has C, and D belongs to date and time, so deep sky has K. If two items shared a letter,
    // pressing it would only move between them and choose neither.
    QCOMPARE(form.nightcolours1->text(), QString("night &colours"));
    QVERIFY(form.nightcolours1->isCheckable() && !form.nightcolours1->isChecked());
    QCOMPARE(sky[7], form.tonight1);
    QCOMPARE(form.tonight1->text(), QString("&tonight\u2026"));
    QCOMPARE(sky[8], form.deepsky1);
    QCOMPARE(form.deepsky1->text(), QString("deep s&ky"));
    QVERIFY(form.deepsky1->isCheckable() && !form.deepsky1->isChecked());
    // The language submenu last.
    QCOMPARE(sky[9], form.language1->menuAction());
    QCOMPARE(form.language1->title(), QString("&language"));
    // Then the view sizes.
    QVERIFY(sky[10]->isSeparator());
    QCOMPARE(sky.mid(11), (QList<QAction *>{form.zoomin1, form.zoomout1, form.actualsize1}));
    // ZoomIn stands for the platform's own key, so no fixed key is written here.
    QCOMPARE(form.zoomin1->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    QCOMPARE(form.actualsize1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(form.place1->text(), QString("&place\u2026"));
    QCOMPARE(form.dateandtime1->text(), QString("&date and time\u2026"));
    QCOMPARE(form.now1->text(), QString("&now"));
    QCOMPARE(form.followtheclock1->text(), QString("&follow the clock"));
    // Desktop conventions: Ctrl+F finds; the place is a location (Ctrl+L),
    // the moment a date (Ctrl+D).
    QCOMPARE(form.whatisup1->shortcut(), QKeySequence("Ctrl+F"));
    QCOMPARE(form.place1->shortcut(), QKeySequence("Ctrl+L"));
    QCOMPARE(form.dateandtime1->shortcut(), QKeySequence("Ctrl+D"));
    QVERIFY(form.followtheclock1->isCheckable() && !form.followtheclock1->isChecked());
    // The credits come below the described about.
    QCOMPARE(form.Help1->actions(), (QList<QAction *>{form.about1, form.credits1}));
    QCOMPARE(form.credits1->text(), QString("&credits and licences\u2026"));
    QCOMPARE(form.close1->text(), QString("close"));
    QCOMPARE(form.about1->text(), QString("about"));
    QVERIFY(form.close1->shortcut().isEmpty());
    QVERIFY(form.about1->shortcut().isEmpty());
    // The menu bar keeps the system's font.
    QCOMPARE(form.menuBar()->font(), QApplication::font(form.menuBar()));
}

void TestForm::onlyTheButtonAndSliderTakeTheFocus()
{
    TForm1 form;
    form.show();
    // focusWidget gives null until the window is active, so the test waits for that and not just
    // for the window to show.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QList<QWidget *> focusable;
    // The search goes through all levels of children. isVisibleTo leaves out widgets that are
    // hidden on their own account, which Tab would skip as well.
    for (QWidget *widget : form.findChildren<QWidget *>())
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(&form))
            focusable << widget;
    QCOMPARE(focusable.size(), 2);
    QVERIFY(focusable.contains(form.Button1) && focusable.contains(form.TrackBar1));
    // Each key goes to whichever widget has the focus at that moment. Two Tabs lead back to the
    // button, which shows that the chain holds nothing else, and Backtab goes round it the other
    // way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.TrackBar1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.TrackBar1);
    // Enter on the slider does not click the button.
    QTest::keyClick(form.TrackBar1, Qt::Key_Return);
    // Angle 0 also shows that moving the focus did not turn the picture.
    QVERIFY(form.RotateImage1->Angle() == 0);
}

// Steps: "click" (the mouse on Button1), "slider N" (the slider moved to N),
// "Button1 KEY" or "TrackBar1 KEY" (a key pressed and released there).
void TestForm::Run(TForm1 &form, const QStringList &steps)
{
    // A key name that is not in this table would give key 0 and no error, so a new step needs its
    // key added here.
    const QHash<QString, Qt::Key> keys = {{"Return", Qt::Key_Return}, {"Space", Qt::Key_Space},
                                          {"Right", Qt::Key_Right},   {"Home", Qt::Key_Home},
                                          {"Left", Qt::Key_Left},     {"End", Qt::Key_End}};
    for (const QString &step : steps) {
        // A click step is a single word. words[1] is read only in the branches whose steps have
        // two words.
        const QStringList words = step.split(' ');
        if (words[0] == "click")
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        else if (words[0] == "slider")
            form.TrackBar1->setValue(words[1].toInt());
        else
            QTest::keyClick(words[0] == "Button1" ? static_cast<QWidget *>(form.Button1) : form.TrackBar1,
                            keys.value(words[1]));
    }
}

void TestForm::turningSequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("slider");
    // The button adds one to the angle and leaves the slider where it is, so the two expected
    // columns may differ.
    QTest::newRow("first click turns one degree") << QStringList{"click"} << 1 << 0;
    // 359 and one click stays at 360 and is not folded to 0. The next click, in the row below,
    // gives 1.
    QTest::newRow("slider 359, then a click gives 360") << QStringList{"slider 359", "click"} << 360 << 359;
    QTest::newRow("360 is followed by 1") << QStringList{"slider 359", "click", "click"} << 1 << 359;
    // The clicks go 200, 201, 202 while the slider stays at 200. Right then moves the slider to
    // 201, and the angle takes that value, not 203.
    QTest::newRow("slider 200, two clicks") << QStringList{"slider 200", "click", "click"} << 202 << 200;
    QTest::newRow("then Right takes the slider's position")
        << QStringList{"slider 200", "click", "click", "TrackBar1 Right"} << 201 << 201;
    // The slider does not move, yet the angle falls from 2 to 0, because the end of a key press is
    // reported as a change too.
    QTest::newRow("Home at 0 still reports 0") << QStringList{"click", "click", "TrackBar1 Home"} << 0 << 0;
    QTest::newRow("End at 359 still reports 359") << QStringList{"slider 359", "click", "TrackBar1 End"} << 359 << 359;
    QTest::newRow("slider back to 0") << QStringList{"slider 10", "slider 0"} << 0 << 0;
    QTest::newRow("Enter and Space click the button") << QStringList{"Button1 Return", "Button1 Space"} << 2 << 0;
    // Click 360 reaches 360 and click 361 gives 1, so the wrap comes after 360 and not at it.
    QTest::newRow("361 clicks wrap once") << QStringList(361, QString("click")) << 1 << 0;
}

void TestForm::turningSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(int, angle);
    QFETCH(int, slider);
    TForm1 form;
    // The form is never shown: the events go straight to the widgets, and the angle and cache must
    // follow without any painting.
    Run(form, steps);
    QVERIFY2(form.RotateImage1->Angle() == angle,
             qPrintable(QString("angle %1").arg(double(form.RotateImage1->Angle()))));
    QCOMPARE(form.TrackBar1->value(), slider);
    // The cache always shows the current angle: whole turns unturned.
    const TBitmap &cache = form.RotateImage1->RotatedBitmap();
    // This covers 0 and 360. The picture is centred in the 630 square, (630 - 444) / 2 = 93 across
    // and (630 - 443) / 2 = 93.5, cut to 93, down, so its first pixel lies at (93, 93).
    if (angle % 360 == 0)
        QCOMPARE(cache.Pixel(93, 93), form.RotateImage1->Picture().Bitmap()->Pixel(0, 0));
}

void TestForm::sliderKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // From 100: toward 0 by Left, Up and Page Up; toward 359 by the others.
    QTest::newRow("Left") << int(Qt::Key_Left) << 99;
    // A plain QSlider counts upward on Up and Page Up. Here both count down, as Left does.
    QTest::newRow("Up") << int(Qt::Key_Up) << 99;
    QTest::newRow("Right") << int(Qt::Key_Right) << 101;
    QTest::newRow("Down") << int(Qt::Key_Down) << 101;
    // A page is two degrees, so 100 becomes 98, twice the step of the arrow keys.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 98;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 102;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 359;
}

void TestForm::sliderKeys()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    TForm1 form;
    form.TrackBar1->setValue(100);
    // The spy starts after the slider is set to 100, so it counts only what the key causes.
    QSignalSpy changes(form.TrackBar1, &TTrackBar::Change);
    // Press and release are sent apart so that the angle can be checked while the key is still
    // down.
    QTest::keyPress(form.TrackBar1, Qt::Key(key));
    QCOMPARE(form.TrackBar1->value(), expected);
    QVERIFY2(form.RotateImage1->Angle() == expected, "the angle follows at once");
    QTest::keyRelease(form.TrackBar1, Qt::Key(key));
    QCOMPARE(changes.count(), 2); // the step, then the end of the key press
}

void TestForm::clickOnTheTrackMovesAPage_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    // At 100 of 359 the thumb stands a little under a third of the way along the 137 pixel slider,
    // so x 4 is well to its left and x 132 well to its right.
    QTest::newRow("left of the thumb") << 4 << 98;
    QTest::newRow("right of the thumb") << 132 << 102;
}

void TestForm::clickOnTheTrackMovesAPage()
{
    QFETCH(int, x);
    QFETCH(int, expected);
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    form.TrackBar1->setValue(100);
    // The angle is now 101 with the slider at 100. Ending at 98 or 102 shows that the angle is
    // taken from the slider and not counted on from 101.
    form.Button1->click(); // the angle moves away from the slider
    QSignalSpy changes(form.TrackBar1, &TTrackBar::Change);
    QStyleOptionSlider option;
    // The slider's own option is out of reach of a test, so one is filled in by hand. It has to
    // match the slider's range, value and ticks, or the style would work out another groove.
    option.initFrom(form.TrackBar1);
    option.orientation = Qt::Horizontal;
    option.maximum = 359;
    option.sliderPosition = option.sliderValue = 100;
    option.tickPosition = QSlider::TicksBelow;
    // The ticks below push the groove away from the middle of the widget, so the height to click
    // is asked of the style.
    const int middle = form.TrackBar1->style()
                           ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, form.TrackBar1)
                           .center()
                           .y();
    QTest::mouseClick(form.TrackBar1, Qt::LeftButton, {}, QPoint(x, middle));
    QCOMPARE(form.TrackBar1->value(), expected);
    QVERIFY(form.RotateImage1->Angle() == expected);
    // The two reports are the page step and the end of the mouse press, the same pair a key gives.
    QCOMPARE(changes.count(), 2);
}

void TestForm::aboutBoxIsModalAndLeavesTheAngle_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("closed by Escape") << int(Qt::Key_Escape);
    QTest::newRow("closed by Enter") << int(Qt::Key_Return);
}

void TestForm::aboutBoxIsModalAndLeavesTheAngle()
{
    QFETCH(int, key);
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    form.Button1->click();
    bool seen = false;
    // The trigger below does not return while the box is open. The checks are therefore queued
    // first and run inside the box's own loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // If the timer never ran or found no box, seen stays false and the test fails after the
        // trigger returns.
        seen = true;
        QCOMPARE(box->windowTitle(), QString("Information"));
        QVERIFY(box->text().startsWith("Quorvel 0.1b "));
        QVERIFY(!box->text().contains('\n'));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->buttons().size(), 1);
        // One button serves as both default and escape button, so Enter and Escape, the two rows,
        // close the box in the same way.
        QCOMPARE(box->defaultButton(), box->escapeButton());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // The distance is the sum of both offsets, with 2 pixels allowed because centres of even
        // and odd sizes are rounded.
        const QPoint offCentre = box->frameGeometry().center() - box->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, "centred on the screen");
        // The key comes last because it closes the box, which must not be read after that.
        QTest::keyClick(box, Qt::Key(key));
    });
    form.about1->trigger();
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
    // Enter was meant for the box. Had it reached the focused button as well, the angle would be
    // 2.
    QVERIFY(form.RotateImage1->Angle() == 1);
}

void TestForm::creditsNameTheDataAndLibraries()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    QString said;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->objectName(), QString("CreditsBox"));
        // The text is copied out while the box is open, since the checks on it run after the box
        // has gone.
        said = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    form.credits1->trigger();
    // Each source with its licence, in the same paragraph.
    const QStringList paragraphs = said.split("\n\n");
    const std::pair<const char *, const char *> credited[] = {
        {"GeoNames", "CC BY 4.0"},      {"d3-celestial", "BSD-3-Clause"}, {"XHIP", "BSD-3-Clause"},
        {"ERFA", "BSD-3-Clause"},       {"libnova", "LGPL-2.0-or-later"}, {"Qt 6", "LGPL-3.0"},
        {"Liberation Sans", "OFL-1.1"},
    };
    for (const auto &[name, licence] : credited) {
        // Name and licence must stand in one paragraph. BSD-3-Clause is expected three times, so a
        // search through the whole text would accept a source whose own licence is missing.
        const auto holds = [&](const QString &paragraph) {
            return paragraph.contains(name) && paragraph.contains(licence);
        };
        QVERIFY2(std::any_of(paragraphs.begin(), paragraphs.end(), holds), qPrintable(QString(name) + ": " + said));
    }
    QVERIFY(!QApplication::activeModalWidget());
}

void TestForm::closeEndsTheProgram()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    // The program's own event loop ends when the menu closes the window.
    QTimer::singleShot(0, form.close1, &QAction::trigger);
    QTimer timeout;
    timeout.setSingleShot(true);
    // If closing the window did not end the loop, exec would never return. After five seconds this
    // ends it with 1, which the comparison with 0 reports as a failure.
    connect(&timeout, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    timeout.start(5000);
    // Qt leaves exec with 0 when the last visible window closes, so no other window may be open
    // here.
    QCOMPARE(QApplication::exec(), 0);
    timeout.stop();
    QVERIFY(!form.isVisible());
}

// The chart control fills the client area and paints its 630 x 630 square at
// (0, -46): at angle 0
// picture pixel (x, y) shows at (x + 93, y + 47); after one click the 451 x
// 450 turn shows from (89, 44).
void TestForm::showsTheChartWhereItMustBe()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    auto chart = LoadAssetBitmap("chart.bmp");
    // The expected turn is computed from the asset and not read from the control, so a wrong
    // picture in the control cannot confirm itself.
    const auto turned = RotateBitmap(*chart, clWhite, 1);
    for (int clicks = 0; clicks < 2; ++clicks) {
        const TBitmap &shown = clicks == 0 ? *chart : *turned;
        // Both points come from centring in the square and moving up by 46. Unturned, that is 93
        // and 93 - 46 = 47. Turned, it is (630 - 451) / 2 = 89.5, cut to 89, and (630 - 450) / 2 -
        // 46 = 44.
        const QPoint origin = clicks == 0 ? QPoint(93, 47) : QPoint(89, 44);
        // grab draws the control and its own children, and leaves out widgets that merely lie over
        // it.
        const QImage grab = form.RotateImage1->grab().toImage();
        QCOMPARE(grab.size(), QSize(630, 538));
        int compared = 0;
        for (int y = 0; y < 538; y += 3) {
            for (int x = 0; x < 630; x += 3) {
                // Client pixel (93, 48) is picture pixel (0, 1) before the click. At (0, 0) px is
                // -93, which is outside the picture, so white is expected there.
                const int px = x - origin.x(), py = y - origin.y();
                const bool inPicture = px >= 0 && py >= 0 && px < shown.Width() && py < shown.Height();
                const TPixel expected = inPicture ? shown.Pixel(px, py) : PixelFromColor(clWhite);
                // The alpha byte is set on the grabbed pixel so that only the colours are
                // compared, whatever format the grab has.
                QVERIFY2((grab.pixel(x, y) | 0xFF000000u) == expected,
                         qPrintable(QString("after %1 clicks, client pixel %2,%3").arg(clicks).arg(x).arg(y)));
                ++compared;
            }
        }
        // Every third pixel gives 210 columns and 180 rows, 37800 points. The limit catches a loop
        // that was narrowed until it checked little.
        QVERIFY(compared > 35000);
        if (clicks == 0)
            form.Button1->click();
    }
}

void TestForm::textsComeFromTheBuiltInFont_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("button caption") << "Button1" << false << false;
    QTest::newRow("hour mark") << "Label2" << true << false;
    QTest::newRow("compass letter") << "Label19" << true << false;
    QTest::newRow("title") << "ProLabel1" << true << true;
    QTest::newRow("credit") << "RxLabel1" << true << true;
}

// Qt draws each text from the font file built into the program, whichever
// fonts of the same family the machine has: the files' 'head' tables (their
// version, checksum and dates) are compared.
void TestForm::textsComeFromTheBuiltInFont()
{
    QFETCH(QString, widget);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    TForm1 form;
    // The rows name widgets by object name, so renaming one in the form makes the lookup give null
    // and the next line fail.
    const auto *shown = form.findChild<QWidget *>(widget);
    QVERIFY(shown);
    const QByteArray used = QRawFont::fromFont(shown->font()).fontTable("head");
    // The size of 12 has no effect on the result: a font table is read from the file and is the
    // same at every size.
    const QByteArray builtIn = QRawFont(ProgramFontFile(bold, italic), 12).fontTable("head");
    // A font that fails to load gives an empty table, and two empty tables would compare as equal.
    QVERIFY(!builtIn.isEmpty());
    QVERIFY2(used == builtIn, qPrintable("the font drawn from has 'head' " + used.toHex()));
}

void TestForm::menusOpenFromTheKeyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("opened"); // the menu's object name
    QTest::newRow("Alt+S") << "Alt+S"
                           << "Sky1";
    QTest::newRow("Alt+F") << "Alt+F"
                           << "File1";
    QTest::newRow("Alt+H") << "Alt+H"
                           << "Help1";
    QTest::newRow("F10") << "F10"
                         << "File1";
    // Pressing and releasing Alt with no other key between opens the first menu, as F10 does.
    QTest::newRow("Alt alone") << "Alt"
                               << "File1";
}

void TestForm::menusOpenFromTheKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QString, opened);
    TForm1 form;
    form.Timer1->stop();
    form.show();
    QApplication::setActiveWindow(&form);
    // Menu keys work through the active window, so nothing is sent before the form is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (keys == "Alt") {
        // Alt must be seen going down and coming up by itself, so it is sent as two events and not
        // read from a key sequence like the others.
        QTest::keyPress(form.Button1, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(form.Button1, Qt::Key_Alt);
    } else {
        // The text is split into key and modifiers: Alt+S gives S with Alt, and F10 gives a key
        // with no modifier.
        const QKeyCombination key = QKeySequence(keys)[0];
        QTest::keyClick(form.Button1, key.key(), key.keyboardModifiers());
    }
    if (opened.isEmpty()) {
        QTRY_VERIFY(!form.isVisible());
        return;
    }
    // The menu may open only after further events, so the test waits for it before reading its
    // name.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), opened);
    // Down and Enter choose from it: in the File menu, close.
    if (opened == "File1") {
        // This relies on close being the first item of the File menu, the order startsAsStored
        // checks.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QTRY_VERIFY(!form.isVisible());
    } else {
        // The menu is closed before the form that owns it is destroyed at the end of the test.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
    QVERIFY(form.RotateImage1->Angle() == 0);
}

// This macro makes an ordinary QApplication, so these tests run without the TApplication that the
// failure tests create in their own main.
QTEST_MAIN(TestForm)
#include "test_form.moc"
