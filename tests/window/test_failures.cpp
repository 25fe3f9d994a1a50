// A failure inside a handler on the offscreen platform: a message box says
// what went wrong, the window is as it was before the action, and the
// program goes on.
#include "Failures.h"
#include "NightColours.h"
#include "quorvel1.h"
#include "support/ShownWindow.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <new>
#include <stdexcept>

namespace {

// Watches for the failure box while it runs its own event loop, notes its
// text and closes it.
class FailureBoxWatcher : public QObject
{
public:
    // The timer fires in whichever event loop is running, the modal box's own loop included. The
    // watcher must therefore exist before the action that fails: the test is then held inside that
    // action and cannot close the box itself.
    FailureBoxWatcher()
    {
        connect(&mTimer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no modal widget, or one of another kind, the cast gives null. A box with
            // another object name is left open and its text is not noted.
            if (!box || box->objectName() != "FailureBox")
                return;
            // The fields are copied before accept, which ends the box and may let it be destroyed.
            // A filled mText is what the tests wait for.
            mText = box->text();
            mIcon = box->icon();
            mCaption = box->windowTitle();
            box->accept();
        });
        mTimer.start(5);
    }
    QString mText;
    QString mCaption;
    QMessageBox::Icon mIcon = QMessageBox::NoIcon;

private:
    QTimer mTimer;
};

class ThrowingObject : public QObject
{
protected:
    // Any event sent here throws, whatever its type.
    bool event(QEvent *) override { throw std::runtime_error("The receiver gave up."); }
};

} // namespace

class TestFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failedTurnLeavesTheWindowAsItWas_data();
    void failedTurnLeavesTheWindowAsItWas();
    void whatAnEventHandlerThrowsIsReported();
    void everyActionIsAllOrNothing_data();
    void everyActionIsAllOrNothing();
};

void TestFailures::initTestCase()
{
    QApplication::setStyle("Fusion");
}

void TestFailures::failedTurnLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("said");
    QTest::newRow("button, out of memory") << "button"
                                           << "That could not be done: there is not enough memory.";
    QTest::newRow("slider key, too large") << "slider"
                                           << "That could not be done: the turn is too large.";
}

void TestFailures::failedTurnLeavesTheWindowAsItWas()
{
    QFETCH(QString, action);
    QFETCH(QString, said);
    TForm1 form;
    // With Timer1 stopped, its ticks play no part in the comparison of the grabs.
    form.Timer1->stop();
    form.ProPanel1->hide();
    QVERIFY(ShowAndExpose(form));
    // The starting angle is 1 and not 0, so that a window put back to its first state would not
    // pass for one left as it was.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.RotateImage1->Angle() == 1);
    // The chart with its sky window and marks, below the button and slider.
    const QRect chart(0, 60, 630, 478);
    // The 478 rows from y 60 reach the bottom of the 538 high client area. The slider ends at y
    // 49, so its moved thumb and focus frame stay out of the comparison.
    const QImage before = form.ClientArea->grab(chart).toImage();
    const int rebuilds = form.RotateImage1->RebuildCount();

    // The hook throws at each rebuild for as long as it is set, so it has to be cleared before the
    // action that must work.
    form.RotateImage1->BeforeRebuild = [&] {
        if (action == "button")
            throw std::bad_alloc();
        throw std::length_error("The turn is too large.");
    };
    FailureBoxWatcher watcher;
    if (action == "button") {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    } else {
        // The button has not moved the slider, so End takes it from 0 to 359 and asks for a turn.
        form.TrackBar1->setFocus();
        QTest::keyClick(form.TrackBar1, Qt::Key_End);
    }
    QTRY_VERIFY(!watcher.mText.isEmpty());
    // Only the start and the end of the text are fixed; the button and slider rows may differ in
    // what stands between.
    QVERIFY2(watcher.mText.startsWith(said), qPrintable(watcher.mText));
    QVERIFY(watcher.mText.endsWith("The window is as it was before."));
    QCOMPARE(watcher.mIcon, QMessageBox::Critical);
    QCOMPARE(watcher.mCaption, QString("Quorvel 0.1b"));

    QVERIFY(form.RotateImage1->Angle() == 1);
    QCOMPARE(form.RotateImage1->RebuildCount(), rebuilds);
    QCOMPARE(form.ClientArea->grab(chart).toImage(), before);

    // The program goes on: the next action works.
    form.RotateImage1->BeforeRebuild = nullptr;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The turn goes from 1 to 2, so it builds on the angle that was kept.
    QVERIFY(form.RotateImage1->Angle() == 2);
    QVERIFY(form.ClientArea->grab(chart).toImage() != before);
}

void TestFailures::whatAnEventHandlerThrowsIsReported()
{
    ThrowingObject receiver;
    FailureBoxWatcher watcher;
    QEvent event(QEvent::User);
    // sendEvent delivers at once, through the notify of the application object that main creates.
    // An exception that came out of it would end this test before the text is compared.
    QCoreApplication::sendEvent(&receiver, &event);
    QTRY_COMPARE(watcher.mText,
                 QString("That could not be done: the receiver gave up. The window is as it was before."));
}

void TestFailures::everyActionIsAllOrNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("failingRebuild"); // the rebuild of the action that fails, from 1
    // The two place rows differ only in which rebuild throws. In row 2 the first rebuild has
    // already succeeded when the second fails, so finished work has to be undone.
    QTest::newRow("place, its picture") << "place" << 1;
    QTest::newRow("place, its turn") << "place" << 2;
    QTest::newRow("moment") << "moment" << 1;
    QTest::newRow("night colours") << "night" << 1;
    QTest::newRow("pixel ratio, its turn") << "ratio" << 1;
    QTest::newRow("pixel ratio, its picture") << "ratio" << 2;
}

// The actions are called directly here, so the exception reaches the test itself and no box is
// waited for.
void TestFailures::everyActionIsAllOrNothing()
{
    QFETCH(QString, action);
    QFETCH(int, failingRebuild);
    TForm1 form;
    form.Timer1->stop();
    form.ProPanel1->hide();
    QVERIFY(ShowAndExpose(form));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const QImage before = form.ClientArea->grab().toImage();
    // Captions are read afresh at each call, hours first and then compass, so two lists can be
    // compared entry by entry.
    const auto captions = [&] {
        QStringList all;
        for (TLabel *label : form.HourLabels)
            all << label->Caption();
        for (TLabel *label : form.CompassLabels)
            all << label->Caption();
        return all;
    };
    const QStringList marks = captions();
    const QRect sky = form.Shape1->geometry();
    const double latitude = form.SkyState1->Place().latitude;
    const QString title = form.windowTitle();

    const auto act = [&] {
        if (action == "place")
            form.SkyState1->SetPlace({"Sydney", "Australia/Sydney", -33.87, 151.21});
        else if (action == "moment")
            form.SkyState1->SetInstant(QDateTime(QDate(2026, 2, 15), QTime(20, 0), Qt::UTC));
        else if (action == "night")
            form.SetNightColours(true);
        else
            form.UsePixelRatio(2);
    };
    int rebuilds = 0;
    form.RotateImage1->BeforeRebuild = [&] {
        // Only one rebuild fails. With failingRebuild 2 the first call counts 1 and passes, the
        // second throws, and a third, such as one made while putting things back, passes again.
        if (++rebuilds == failingRebuild)
            throw std::bad_alloc();
    };
    bool threw = false;
    try {
        act();
    } catch (const std::bad_alloc &) {
        threw = true;
    }
    form.RotateImage1->BeforeRebuild = nullptr;
    // Without this check, an action with fewer rebuilds than failingRebuild would go through
    // without testing anything.
    QVERIFY(threw);

    QCOMPARE(form.SkyState1->Place().latitude, latitude);
    QVERIFY(!form.SkyState1->Instant());
    // The setting is asked of a free function and the tick of the form's menu item, because both
    // must agree after a failure.
    QVERIFY(!NightColours());
    QVERIFY(!form.nightcolours1->isChecked());
    QCOMPARE(form.PixelRatio(), 1.0);
    QCOMPARE(captions(), marks);
    QCOMPARE(form.Shape1->geometry(), sky);
    QCOMPARE(form.windowTitle(), title);
    QVERIFY(form.RotateImage1->Angle() == 1);
    QCOMPARE(form.ClientArea->grab().toImage(), before);

    // And the action works once it can.
    act();
    QVERIFY(form.ClientArea->grab().toImage() != before);
    // NightColours() takes no form, so the setting is switched off here for the rows that follow.
    form.SetNightColours(false);
}

int main(int argc, char *argv[])
{
    // The failure box depends on this application class, so main is written out, and the object is
    // made before any widget.
    TApplication app(argc, argv);
    TestFailures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_failures.moc"
