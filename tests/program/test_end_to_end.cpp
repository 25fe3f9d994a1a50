// The real program under a virtual X server, driven with real input events:
// it opens where it must with the start-up panel, a click on the button turns
// the chart one degree, the panel goes after ten seconds, and File > close
// ends it. What the screen shows is compared with the same window drawn here
// on the offscreen platform.
#include "Xwd.h"
#include "quorvel1.h"
#include "support/NightReading.h"
#include "support/RunTool.h"
#include "support/VirtualScreen.h"
#include "support/XSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>

namespace {

constexpr int kClientWidth = 630, kClientHeight = 538;

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clickTurnsTheChartAndTheMenuCloses();
    void hammeringLeavesItResponsive();
    void nightColoursOnTheRealScreen();
    void dateAndTimeTypedOverByKeys();

private:
    void StartProgram(const QStringList &arguments = {});
    // Runs a command on the virtual display; its standard output or, when it
    // fails, nothing.
    std::optional<QString> Tool(const QStringList &command, int timeoutMs = 10000);
    QImage WindowImage(const QString &window = {});
    // Clicks the menu bar at `x` and, once the menu's popup is on screen,
    // chooses its first item with the keyboard.
    bool ChooseFirstItem(int x, int menuBarHeight);
    int VisibleWindows(const QString &name = {});
    // Where a window lies on the screen, as the X server has it.
    QRect WindowGeometry(const QString &window);
    QImage ClientArea();
    // Compares the client area with the reference window's, away from the
    // button and the slider.
    bool Shows(const QImage &client, QString *where);

    TVirtualScreen mXvfb;
    QProcess mProgram;
    QProcessEnvironment mEnvironment = QProcessEnvironment::systemEnvironment();
    // The settings and charts of the program and the reference window: a
    // home of the test's own, never the user's.
    QTemporaryDir mHome;
    QString mWindow;
    QElapsedTimer mSinceStart;
    TForm1 *mReference = nullptr;
};

std::optional<QString> TestEndToEnd::Tool(const QStringList &command, int timeoutMs)
{
    return RunTool(mEnvironment, command, timeoutMs);
}

void TestEndToEnd::initTestCase()
{
    QVERIFY(mHome.isValid());
    for (const auto &[variable, folder] :
         {std::pair{"HOME", ""}, {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"}}) {
        const QString path = *folder ? mHome.filePath(folder) : mHome.path();
        QVERIFY(QDir().mkpath(path));
        qputenv(variable, QFile::encodeName(path));
        mEnvironment.insert(variable, path);
    }
    QApplication::setStyle("Fusion");
    mReference = new TForm1;
    mReference->Timer1->stop();
    mReference->show();
    QVERIFY(QTest::qWaitForWindowExposed(mReference));

    const QString failed = mXvfb.Start("1024x768x24");
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    mEnvironment.insert("DISPLAY", mXvfb.Display());
    mEnvironment.remove("QT_QPA_PLATFORM");

    StartProgram();
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");

    const QRect geometry = WindowGeometry(mWindow);
    QCOMPARE(geometry.topLeft(), QPoint(16, -1));
    QCOMPARE(geometry.width(), kClientWidth);

    // Desktops group the window under its own class and show its icon.
    const QString properties = Tool({"xprop", "-id", mWindow, "WM_CLASS", "_NET_WM_ICON"}).value_or("");
    QVERIFY2(properties.contains("WM_CLASS(STRING) = \"quorvel800x600\", \"Quorvel800x600\""),
             qPrintable(properties.left(200)));
    QVERIFY(properties.contains("Icon (32 x 32)"));
}

QRect TestEndToEnd::WindowGeometry(const QString &window)
{
    QHash<QString, int> values;
    for (const QString &line : Tool({"xdotool", "getwindowgeometry", "--shell", window}).value_or("").split('\n'))
        if (line.contains('='))
            values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    return {values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT")};
}

void TestEndToEnd::StartProgram(const QStringList &arguments)
{
    mProgram.setProcessEnvironment(mEnvironment);
    mProgram.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    mSinceStart.start();
    if (!mProgram.waitForStarted())
        return;
    mWindow = Tool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quorvel 0.1b$"}, 20000)
                  .value_or("")
                  .split('\n')
                  .first();
}

QImage TestEndToEnd::WindowImage(const QString &window)
{
    QProcess xwd;
    xwd.setProcessEnvironment(mEnvironment);
    xwd.start("xwd", {"-silent", "-id", window.isEmpty() ? mWindow : window});
    return xwd.waitForFinished(10000) ? ReadXwd(xwd.readAllStandardOutput()) : QImage();
}

void TestEndToEnd::cleanupTestCase()
{
    if (mProgram.state() != QProcess::NotRunning) {
        mProgram.kill();
        mProgram.waitForFinished();
    }
    mXvfb.Stop();
    delete mReference;
}

int TestEndToEnd::VisibleWindows(const QString &name)
{
    const QStringList search = name.isEmpty() ? QStringList{"--class", "Quorvel800x600"} : QStringList{"--name", name};
    QProcess process;
    process.setProcessEnvironment(mEnvironment);
    process.start("xdotool", QStringList{"search", "--onlyvisible"} + search);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size();
}

bool TestEndToEnd::ChooseFirstItem(int x, int menuBarHeight)
{
    const int before = VisibleWindows();
    if (!Tool({"xdotool", "mousemove", "--window", mWindow, QString::number(x), QString::number(menuBarHeight / 2),
               "click", "1"}))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (VisibleWindows() <= before) {
        if (waited.elapsed() > 5000)
            return false;
        QTest::qWait(50);
    }
    return Tool({"xdotool", "key", "Down", "Return"}).has_value();
}

// The client area is the bottom of the window, below the menu bar.
QImage TestEndToEnd::ClientArea()
{
    const QImage window = WindowImage();
    return window.copy(0, window.height() - kClientHeight, kClientWidth, kClientHeight);
}

bool TestEndToEnd::Shows(const QImage &client, QString *where)
{
    if (client.size() != QSize(kClientWidth, kClientHeight)) {
        *where = "no screenshot";
        return false;
    }
    const QImage expected = mReference->ClientArea->grab().toImage();
    for (int y = 0; y < kClientHeight; ++y)
        for (int x = 0; x < kClientWidth; ++x) {
            const QPoint point(x, y);
            if (mReference->Button1->geometry().contains(point) || mReference->TrackBar1->geometry().contains(point))
                continue;
            if ((client.pixel(point) | 0xFF000000u) != (expected.pixel(point) | 0xFF000000u)) {
                *where = QString("client pixel %1,%2").arg(x).arg(y);
                return false;
            }
        }
    return true;
}

void TestEndToEnd::clickTurnsTheChartAndTheMenuCloses()
{
    QString where;
    QTRY_VERIFY2_WITH_TIMEOUT(Shows(ClientArea(), &where), qPrintable("at start, " + where), 10000);
    QVERIFY(mSinceStart.elapsed() < 9000);
    const int menuBarHeight = WindowImage().height() - kClientHeight;
    QVERIFY2(menuBarHeight > 10 && menuBarHeight < 40, "one menu bar above the client area");

    QVERIFY(Tool({"xdotool", "mousemove", "--window", mWindow, "80", QString::number(menuBarHeight + 20), "click", "1"})
                .has_value());
    mReference->Button1->click();
    QTRY_VERIFY2_WITH_TIMEOUT(Shows(ClientArea(), &where), qPrintable("after a click, " + where), 10000);
    QVERIFY(mSinceStart.elapsed() < 9000);

    // The panel goes on the tenth tick of a one-second timer.
    mReference->ProPanel1->hide();
    QTRY_VERIFY2_WITH_TIMEOUT(Shows(ClientArea(), &where), qPrintable("without the panel, " + where), 20000);
    QVERIFY(mSinceStart.elapsed() >= 9500);

    // File, then its first item.
    QVERIFY(ChooseFirstItem(15, menuBarHeight));
    QVERIFY2(mProgram.waitForFinished(10000), "the program did not end");
    QVERIFY2(mProgram.exitStatus() == QProcess::NormalExit, mProgram.readAllStandardError().right(3000).constData());
    QCOMPARE(mProgram.exitCode(), 0);
}

// The about box held open over the panel's last tick, then a thousand mixed
// real input actions (clicks, key presses with repeat, drags of the slider,
// the about box opened and closed), then the window closed in the middle of
// a drag: the program answers every input event at once, keeps showing what
// it must and ends cleanly.
void TestEndToEnd::hammeringLeavesItResponsive()
{
    StartProgram();
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");
    const int menuBar = WindowImage().height() - kClientHeight;

    // Help > about, open across the tenth tick of the panel's timer.
    // The Help menu's title, where the reference window has it.
    const int help = mReference->menuBar()->actionGeometry(mReference->Help1->menuAction()).center().x();
    QVERIFY(ChooseFirstItem(help, menuBar));
    QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows("^Information$"), 1, 5000);
    // Centred on the 1024 x 768 screen by the size it has on it.
    const QString aboutBox = Tool({"xdotool", "search", "--onlyvisible", "--name", "^Information$"}).value_or("");
    const QRect aboutGeometry = WindowGeometry(aboutBox.split('\n').first());
    const QPointF aboutCentre = QRectF(aboutGeometry).center();
    QVERIFY2(std::abs(aboutCentre.x() - 512) <= 1 && std::abs(aboutCentre.y() - 384) <= 1,
             qPrintable(QString("the about box lies at %1, %2, %3 x %4")
                            .arg(aboutGeometry.x())
                            .arg(aboutGeometry.y())
                            .arg(aboutGeometry.width())
                            .arg(aboutGeometry.height())));
    QTest::qWait(int(std::max<qint64>(0, 11000 - mSinceStart.elapsed())));
    QVERIFY(Tool({"xdotool", "key", "Escape"}).has_value());
    QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows("^Information$"), 0, 5000);
    mReference->ProPanel1->hide();
    mReference->RotateImage1->SetAngle(0); // the fresh program: unturned
    QString where;
    QTRY_VERIFY2_WITH_TIMEOUT(Shows(ClientArea(), &where), qPrintable("after the about box, " + where), 5000);

    XSession x(mEnvironment.value("DISPLAY").toLatin1());
    QVERIFY2(x.Error().isEmpty(), x.Error().constData());
    const unsigned long window = mWindow.toULong();
    // Each input event's response time: from sending it until the program
    // has answered a ping sent after it and then a second one, which it
    // takes only once its event loop has come round again (and painted).
    std::vector<double> responses;
    bool answered = true;
    const auto send = [&](const std::function<void()> &input) {
        QElapsedTimer timer;
        timer.start();
        input();
        answered = answered && x.Ping(window, 5000) && x.Ping(window, 5000);
        responses.push_back(timer.nsecsElapsed() / 1e6);
    };
    const auto moveTo = [&](int px, int py) { send([&] { x.MoveTo(window, px, menuBar + py); }); };
    const auto button = [&](bool down) { send([&] { x.Button(1, down); }); };
    const auto key = [&](const char *name, bool down) { send([&] { x.Key(name, down); }); };
    const auto type = [&](const char *name) {
        key(name, true);
        key(name, false);
    };
    // Pings until the keyboard focus leaves `from` (the about box took it
    // or gave it back), for five seconds at the most.
    const auto focusLeaves = [&](unsigned long from) {
        QElapsedTimer waited;
        waited.start();
        while (answered && waited.elapsed() < 5000)
            if (x.FocusWindow() != from)
                return true;
            else
                answered = x.Ping(window, 5000).has_value();
        return false;
    };

    std::mt19937 rng(1);
    const char *const keys[] = {"Left", "Right", "Up",     "Down",  "Prior", "Next",
                                "Home", "End",   "Return", "space", "Tab"};
    for (int action = 0; action < 1000 && answered; ++action) {
        const unsigned kind = rng() % 10;
        if (kind < 4) {
            moveTo(80, 20);
            button(true);
            button(false);
        } else if (kind < 7) { // held down: the key repeats
            const char *name = keys[rng() % std::size(keys)];
            for (unsigned repeat = 1 + rng() % 5; repeat > 0; --repeat)
                key(name, true);
            key(name, false);
        } else if (kind < 9) {
            const int from = 485 + int(rng() % 125), to = 485 + int(rng() % 125);
            moveTo(from, 28);
            button(true);
            moveTo((from + to) / 2, 30);
            moveTo(to, 28);
            button(false);
        } else { // Help > about, then Escape
            moveTo(help, -menuBar / 2);
            button(true);
            button(false);
            type("Down");
            const unsigned long focus = x.FocusWindow();
            type("Return");
            QVERIFY2(focusLeaves(focus), "the about box did not take the keyboard");
            const unsigned long aboutBox = x.FocusWindow();
            type("Escape");
            QVERIFY2(focusLeaves(aboutBox), "the about box did not close");
        }
    }
    QVERIFY2(answered, "the program stopped answering");
    QVERIFY(mProgram.state() == QProcess::Running);
    std::sort(responses.begin(), responses.end());
    const auto over100 = responses.end() - std::upper_bound(responses.begin(), responses.end(), 100.0);
    qInfo("%zu input events: response median %.2f ms, 99th percentile %.2f ms, worst %.2f ms, %td over 100 ms",
          responses.size(), responses[responses.size() / 2], responses[responses.size() * 99 / 100], responses.back(),
          over100);
    // Speed is the benchmarks' business; a second without an answer is a
    // freeze anyone would notice, not noise.
    QVERIFY2(responses.back() < 1000, "an input event took a second or more");
    // Still the right picture: a click gives the slider the keyboard, End
    // and Home take it to its far ends, the chart follows it to 0.
    moveTo(560, 28);
    button(true);
    button(false);
    type("End");
    type("Home");
    QVERIFY2(answered, "the program stopped answering");
    QTRY_VERIFY2_WITH_TIMEOUT(Shows(ClientArea(), &where), qPrintable("after the hammering, " + where), 5000);

    // Closed while the slider's thumb is being dragged.
    moveTo(500, 28);
    button(true);
    moveTo(560, 28);
    x.AskToClose(window);
    QVERIFY2(mProgram.waitForFinished(10000), "the program did not end");
    x.Button(1, false);
    QVERIFY2(mProgram.exitStatus() == QProcess::NormalExit, mProgram.readAllStandardError().right(3000).constData());
    QCOMPARE(mProgram.exitCode(), 0);
}

// Started with --night, the window, its open Sky menu and the tooltip of a
// star under the pointer, read back from the X server: not one pixel with
// green or blue, and what a person must read reads: the sky window outlined
// along its ellipse and its sky apart from the paper, the menu's edge and
// items, the tooltip's text. The tooltip is the star's, three lines high, not
// the chart's one-line read-back.
void TestEndToEnd::nightColoursOnTheRealScreen()
{
    if (mProgram.state() != QProcess::NotRunning) {
        mProgram.kill();
        mProgram.waitForFinished();
    }
    StartProgram({"--night"});
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");
    const auto coloured = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb pixel = image.pixel(x, y); qGreen(pixel) || qBlue(pixel))
                    return QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 8, 16, QChar('0'));
        return QString();
    };
    const auto shown = [&] {
        return Tool({"xdotool", "search", "--onlyvisible", "--class", "Quorvel800x600"})
            .value_or("")
            .split('\n', Qt::SkipEmptyParts);
    };
    // The window that comes up after `act`, read back.
    const auto cameUp = [&](const std::function<bool()> &act) {
        const QStringList before = shown();
        if (!act())
            return QImage();
        QStringList now;
        QElapsedTimer waited;
        waited.start();
        while ((now = shown()).size() <= before.size() && waited.elapsed() < 5000)
            QTest::qWait(50);
        for (const QString &id : now)
            if (!before.contains(id))
                return WindowImage(id);
        return QImage();
    };

    // Shown on screen is not yet painted: a slow build (the sanitizers) maps
    // the window a moment before its first frame, all black in night colours.
    const auto blank = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return false;
        return true;
    };
    QImage window = WindowImage();
    QElapsedTimer waited;
    waited.start();
    while (!window.isNull() && blank(window) && waited.elapsed() < 10000) {
        QTest::qWait(100);
        window = WindowImage();
    }
    QVERIFY(!window.isNull());
    QString found = coloured(window);
    QVERIFY2(found.isEmpty(), qPrintable("the window: " + found));
    const int menuBar = window.height() - kClientHeight;
    found = night::SkyWindowFault(window, night::DefaultHorizon(), QPointF(0, menuBar), 1,
                                  mReference->ProPanel1->geometry());
    QVERIFY2(found.isEmpty(), qPrintable("the window: " + found));

    const int sky = mReference->menuBar()->actionGeometry(mReference->Sky1->menuAction()).center().x();
    const QImage menu = cameUp([&] {
        return Tool({"xdotool", "mousemove", "--window", mWindow, QString::number(sky), QString::number(menuBar / 2),
                     "click", "1"})
            .has_value();
    });
    QVERIFY2(menu.width() > 50 && menu.height() > 50, "the Sky menu did not open");
    found = coloured(menu);
    QVERIFY2(found.isEmpty(), qPrintable("the Sky menu: " + found));
    found = night::EdgeFault(menu, menu.rect(), "the Sky menu");
    QVERIFY2(found.isEmpty(), qPrintable(found));
    for (QAction *item : mReference->Sky1->actions())
        if (!item->isSeparator()) {
            found = night::TextFault(menu, mReference->Sky1->actionGeometry(item), "the menu item " + item->text());
            QVERIFY2(found.isEmpty(), qPrintable(found));
        }
    QVERIFY(Tool({"xdotool", "key", "Escape"}));

    // A bright star clear of the title panel, on the unturned chart.
    const sky::Planisphere &planisphere = mReference->SkyState1->Planisphere();
    QPoint star(-1, -1);
    for (const sky::Star &candidate : sky::BuiltInCatalogue().stars) {
        const sky::Point picture = planisphere.Project(candidate.rightAscension, candidate.declination);
        const TPlanePoint at = mReference->RotateImage1->ShownAt({picture.x, picture.y});
        const QPoint client(int(at.x), int(at.y));
        if (candidate.magnitude < 1 && planisphere.Charts(candidate) &&
            !mReference->ProPanel1->geometry().adjusted(-10, -10, 10, 10).contains(client) &&
            mReference->ClientArea->childAt(client) == mReference->RotateImage1) {
            star = client;
            break;
        }
    }
    QVERIFY(star.x() >= 0);
    const QImage tip = cameUp([&] {
        return Tool({"xdotool", "mousemove", "--window", mWindow, QString::number(star.x()),
                     QString::number(star.y() + menuBar)})
            .has_value();
    });
    QVERIFY2(tip.height() >= 40,
             qPrintable(QStringLiteral("the tooltip is %1 x %2").arg(tip.width()).arg(tip.height())));
    found = coloured(tip);
    QVERIFY2(found.isEmpty(), qPrintable("the tooltip: " + found));
    found = night::TextFault(tip, tip.rect(), "the tooltip");
    QVERIFY2(found.isEmpty(), qPrintable(found));
    mProgram.kill();
    mProgram.waitForFinished();
}

// The date and time dialog with real keys: each field selected whole and
// typed over, a country for the zone and one Enter take what was typed; the
// caption then tells the moment on India's clocks.
void TestEndToEnd::dateAndTimeTypedOverByKeys()
{
    if (mProgram.state() != QProcess::NotRunning) {
        mProgram.kill();
        mProgram.waitForFinished();
    }
    StartProgram();
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");
    const auto key = [&](const QStringList &keys) {
        return Tool(QStringList{"xdotool", "key", "--delay", "60"} + keys);
    };
    const auto type = [&](const QString &text) { return Tool({"xdotool", "type", "--delay", "60", text}); };
    // The Sky menu opened with a click, its item by its letter.
    const int menuBar = WindowImage().height() - kClientHeight;
    const int sky = mReference->menuBar()->actionGeometry(mReference->Sky1->menuAction()).center().x();
    const int before = VisibleWindows();
    QVERIFY(Tool({"xdotool", "mousemove", "--window", mWindow, QString::number(sky), QString::number(menuBar / 2),
                  "click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(VisibleWindows() > before, 5000);
    QVERIFY(key({"d"}));
    QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows("^date and time$"), 1, 5000);
    QVERIFY(key({"ctrl+a"}));
    QVERIFY(type("2026-07-04"));
    QVERIFY(key({"alt+t", "ctrl+a"}));
    QVERIFY(type("18:45"));
    QVERIFY(key({"alt+z", "ctrl+a"}));
    QVERIFY(type("India"));
    QVERIFY(key({"Return"}));
    QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows("^date and time$"), 0, 5000);
    QString caption;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (caption = Tool({"xdotool", "getwindowname", mWindow}).value_or("")).contains("Sat 4 Jul 2026 18:45 IST"),
        qPrintable(caption), 5000);
    mProgram.kill();
    mProgram.waitForFinished();
}

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
