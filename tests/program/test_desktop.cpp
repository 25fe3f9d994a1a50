// The real program as a person meets it on a desktop: under a window manager
// (openbox) in Xvfb, at the pixel ratio QT_SCALE_FACTOR gives (the test runs
// at 1 and at 2), driven by the keyboard alone through real input events
// (XTEST): the window's title bar on the screen, then a place, a moment,
// what is up, night colours and close, and the choices kept for the next
// start.
#include "Catalogue.h"
#include "Xwd.h"
#include "quorvel1.h"
#include "support/RunTool.h"
#include "support/ShownWindow.h"
#include "support/VirtualScreen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theTitleBarIsOnTheScreen();
    void aKeyboardOnlyJourney();
    void whatWasChosenIsThereAtTheNextStart();
    void theRealPointerNamesAStar();
    void theWindowZoomsByKeys();
    void theMaximiseButtonZooms();

private:
    void StartProgram();
    // Runs a command on the virtual display: its standard output, or
    // nothing when it fails.
    std::optional<QString> Tool(const QStringList &command, int timeoutMs = 10000);
    // The visible windows named by `pattern` (a regular expression).
    QStringList Windows(const QString &pattern);
    QString Title(const QString &window) { return Tool({"xdotool", "getwindowname", window}).value_or("").trimmed(); }
    bool Keys(const QStringList &keys);
    QImage WindowImage(const QString &window);
    // Where `window` stands on the screen, as the X server has it.
    QRect ScreenRect(const QString &window);

    double mRatio = 1;
    QTemporaryDir mHome;
    TVirtualScreen mXvfb;
    QProcess mWindowManager;
    QProcess mProgram;
    QProcessEnvironment mEnvironment = QProcessEnvironment::systemEnvironment();
    QString mWindow;
};

std::optional<QString> TestDesktop::Tool(const QStringList &command, int timeoutMs)
{
    return RunTool(mEnvironment, command, timeoutMs);
}

QStringList TestDesktop::Windows(const QString &pattern)
{
    return Tool({"xdotool", "search", "--onlyvisible", "--name", pattern}, 5000)
        .value_or("")
        .split('\n', Qt::SkipEmptyParts);
}

bool TestDesktop::Keys(const QStringList &keys)
{
    return Tool(QStringList{"xdotool", "key", "--delay", "120"} + keys).has_value();
}

QImage TestDesktop::WindowImage(const QString &window)
{
    QProcess xwd;
    xwd.setProcessEnvironment(mEnvironment);
    xwd.start("xwd", {"-silent", "-id", window});
    return xwd.waitForFinished(10000) ? ReadXwd(xwd.readAllStandardOutput()) : QImage();
}

QRect TestDesktop::ScreenRect(const QString &window)
{
    const QString info = Tool({"xwininfo", "-id", window}).value_or("");
    const auto number = [&info](const char *field) {
        return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(field)).match(info).captured(1).toInt();
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

void TestDesktop::initTestCase()
{
    mRatio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QVERIFY(mHome.isValid());
    // The user's own settings stay out of it.
    mEnvironment.insert("HOME", mHome.path());
    mEnvironment.insert("XDG_CONFIG_HOME", mHome.filePath("config"));
    mEnvironment.insert("XDG_CACHE_HOME", mHome.filePath("cache"));
    mEnvironment.remove("QT_QPA_PLATFORM");

    // A screen with room for the window at the ratio.
    const QString screen = mRatio > 1 ? "3840x3400x24" : "2560x1600x24";
    const QString failed = mXvfb.Start(screen);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    mEnvironment.insert("DISPLAY", mXvfb.Display());

    mWindowManager.setProcessEnvironment(mEnvironment);
    mWindowManager.start("openbox", {});
    QVERIFY2(mWindowManager.waitForStarted(), "openbox is not installed: scripts/test installs it");
    // The window manager has taken the screen once it names itself there. On
    // a loaded machine that can take a while; should it end instead, its own
    // words say why.
    QElapsedTimer waiting;
    waiting.start();
    bool managed = false;
    while (!(managed = Tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).value_or("").contains("window id")) &&
           mWindowManager.state() == QProcess::Running && waiting.elapsed() < 60000)
        QTest::qWait(200);
    QVERIFY2(managed, qPrintable("openbox did not take the screen: " +
                                 QString::fromLocal8Bit(mWindowManager.readAllStandardError())));
    StartProgram();
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");
}

void TestDesktop::StartProgram()
{
    mProgram.setProcessEnvironment(mEnvironment);
    mProgram.start(QStringLiteral(QUORVEL_PROGRAM), {});
    if (!mProgram.waitForStarted())
        return;
    // xdotool gives up on a window that goes while it looks (the last
    // run's, or its tooltip, being taken down): it looks again.
    QElapsedTimer waiting;
    waiting.start();
    std::optional<QString> found;
    while (!(found = Tool({"xdotool", "search", "--sync", "--onlyvisible", "--class", "Quorvel800x600"},
                          int(std::max<qint64>(1000, 60000 - waiting.elapsed())))) &&
           waiting.elapsed() < 60000 && mProgram.state() == QProcess::Running)
        QTest::qWait(100);
    mWindow = found.value_or("").split('\n').first();
}

void TestDesktop::cleanupTestCase()
{
    if (mProgram.state() != QProcess::NotRunning) {
        mProgram.kill();
        mProgram.waitForFinished();
    }
    mWindowManager.terminate();
    mWindowManager.waitForFinished();
    mXvfb.Stop();
}

void TestDesktop::theTitleBarIsOnTheScreen()
{
    QCOMPARE(Title(mWindow), QString("Quorvel 0.1b"));
    // The frame's outer corner where the window is stored, (16, -1) in
    // logical pixels, the title bar above the client area and on the screen.
    const QString extents = Tool({"xprop", "-id", mWindow, "_NET_FRAME_EXTENTS"}).value_or("");
    const QRegularExpressionMatch frame = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)").match(extents);
    QVERIFY2(frame.hasMatch(), qPrintable(extents));
    const int left = frame.captured(1).toInt(), top = frame.captured(3).toInt();
    QVERIFY2(top >= 10, "a title bar");
    // The client area's corner on the screen, as the X server has it.
    const QRect client = ScreenRect(mWindow);
    const QPoint outer(client.x() - left, client.y() - top);
    QVERIFY2(outer.x() == qRound(16 * mRatio) && outer.y() >= qRound(-1 * mRatio) && outer.y() <= 0,
             qPrintable(QStringLiteral("the frame at %1, %2").arg(outer.x()).arg(outer.y())));
    QCOMPARE(client.width(), qRound(630 * mRatio));
}

void TestDesktop::aKeyboardOnlyJourney()
{
    // The place: Alt+S opens the Sky menu, P its place item; the city typed
    // and Enter take it.
    QVERIFY(Keys({"alt+s"}));
    QVERIFY(Keys({"p"}));
    QTRY_COMPARE_WITH_TIMEOUT(Windows("^place$").size(), 1, 15000);
    QVERIFY(Tool({"xdotool", "type", "--delay", "60", "Sydney"}));
    QVERIFY(Keys({"Return"}));
    QTRY_COMPARE_WITH_TIMEOUT(Windows("^place$").size(), 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(Title(mWindow).startsWith("Quorvel 0.1b \u2014 Sydney"), 15000);

    // The moment: Ctrl+D, and Enter takes the time the dialog opens on.
    QVERIFY(Keys({"ctrl+d"}));
    QTRY_COMPARE_WITH_TIMEOUT(Windows("^date and time$").size(), 1, 15000);
    QVERIFY(Keys({"Return"}));
    QTRY_COMPARE_WITH_TIMEOUT(Windows("^date and time$").size(), 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        Title(mWindow).contains(QRegularExpression(" \u00b7 \\w{3} \\d+ \\w{3} \\d{4} \\d\\d:\\d\\d ")), 15000);

    // What is up: Ctrl+F opens the list; Escape closes it again.
    QVERIFY(Keys({"ctrl+f"}));
    QTRY_COMPARE_WITH_TIMEOUT(Windows("^what is up$").size(), 1, 15000);
    QVERIFY(Keys({"Escape"}));
    QTRY_COMPARE_WITH_TIMEOUT(Windows("^what is up$").size(), 0, 15000);

    // Tonight: Alt+S, T opens the night's table, beside the chart rather
    // than over it; Escape closes it.
    QVERIFY(Keys({"alt+s"}));
    QVERIFY(Keys({"t"}));
    QTRY_COMPARE_WITH_TIMEOUT(Windows("^tonight$").size(), 1, 15000);
    const QRect table = ScreenRect(Windows("^tonight$").first()), chart = ScreenRect(mWindow);
    QVERIFY2(!table.intersects(chart), qPrintable(QStringLiteral("tonight at %1,%2 %3x%4 over the window")
                                                      .arg(table.x())
                                                      .arg(table.y())
                                                      .arg(table.width())
                                                      .arg(table.height())));
    QVERIFY(Keys({"Escape"}));
    QTRY_COMPARE_WITH_TIMEOUT(Windows("^tonight$").size(), 0, 15000);

    // Night colours from the Sky menu by its mnemonic: red on black, the
    // hour marks still to be read.
    QVERIFY(Keys({"alt+s"}));
    QVERIFY(Keys({"c"}));
    QImage night;
    int greenOrBlue = 1, brightRed = 0;
    QElapsedTimer waited;
    waited.start();
    while ((greenOrBlue || brightRed < 200) && waited.elapsed() < 5000) {
        QTest::qWait(200);
        night = WindowImage(mWindow).convertToFormat(QImage::Format_RGB32);
        greenOrBlue = brightRed = 0;
        for (int y = 0; y < night.height(); ++y)
            for (int x = 0; x < night.width(); ++x) {
                const QRgb pixel = night.pixel(x, y);
                greenOrBlue += (qGreen(pixel) | qBlue(pixel)) != 0;
                brightRed += qRed(pixel) >= 128;
            }
    }
    QVERIFY2(!night.isNull(), "no picture of the window");
    QCOMPARE(greenOrBlue, 0);
    QVERIFY2(brightRed >= 200, qPrintable(QString::number(brightRed)));

    // Close: Ctrl+Q.
    QVERIFY(Keys({"ctrl+q"}));
    QVERIFY2(mProgram.waitForFinished(10000), "the program did not end");
    QCOMPARE(mProgram.exitStatus(), QProcess::NormalExit);
    QCOMPARE(mProgram.exitCode(), 0);
}

void TestDesktop::whatWasChosenIsThereAtTheNextStart()
{
    const QSettings kept(mHome.filePath("config/Quorvel/Quorvel800x600.conf"), QSettings::IniFormat);
    QCOMPARE(kept.value("place/city").toString(), QString("Sydney"));
    QCOMPARE(kept.value("display/night").toString(), QString("true"));

    StartProgram();
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");
    QTRY_VERIFY_WITH_TIMEOUT(Title(mWindow).startsWith("Quorvel 0.1b \u2014 Sydney"), 15000);
    QVERIFY(Keys({"alt+F4"}));
    QVERIFY2(mProgram.waitForFinished(10000), "the program did not end");
    QCOMPARE(mProgram.exitCode(), 0);
}

// The pointer, moved by the X server, rests on a bright star of a fresh
// start: a tooltip of three lines (the star's name, its magnitude and where
// it stands) comes up, not the chart's one-line read-back.
void TestDesktop::theRealPointerNamesAStar()
{
    QTemporaryDir fresh;
    mEnvironment.insert("XDG_CONFIG_HOME", fresh.path());
    StartProgram();
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");

    // Where the star lies, from the same window drawn here at the same ratio.
    QApplication::setStyle("Fusion");
    TForm1 reference;
    QVERIFY(ShowAndExpose(reference));
    QCOMPARE(reference.PixelRatio(), mRatio);
    QPointF star(-1, -1);
    for (const sky::Star &candidate : sky::BuiltInCatalogue().stars) {
        if (candidate.magnitude >= 1 || !reference.SkyState1->Planisphere().Charts(candidate))
            continue;
        reference.MarkStar(&candidate);
        const QPointF at = reference.StarRing1->Centre();
        if (!reference.ProPanel1->geometry().adjusted(-10, -10, 10, 10).contains(at.toPoint()) &&
            reference.ClientArea->childAt(at.toPoint()) == reference.RotateImage1) {
            star = at;
            break;
        }
    }
    QVERIFY(star.x() >= 0);

    const int windowHeight = WindowImage(mWindow).height();
    const double menuBar = windowHeight / mRatio - 538;
    const int before = Tool({"xdotool", "search", "--onlyvisible", "--class", "Quorvel800x600"})
                           .value_or("")
                           .split('\n', Qt::SkipEmptyParts)
                           .size();
    QVERIFY(Tool({"xdotool", "mousemove", "--window", mWindow, QString::number(qRound(star.x() * mRatio)),
                  QString::number(qRound((star.y() + menuBar) * mRatio))}));
    QStringList shown;
    QTRY_VERIFY_WITH_TIMEOUT((shown = Tool({"xdotool", "search", "--onlyvisible", "--class", "Quorvel800x600"})
                                          .value_or("")
                                          .split('\n', Qt::SkipEmptyParts))
                                     .size() > before,
                             5000);
    int tallest = 0;
    for (const QString &window : shown)
        if (window != mWindow)
            tallest = std::max(tallest, WindowImage(window).height());
    QVERIFY2(tallest >= 40 * mRatio, qPrintable(QStringLiteral("the tooltip is %1 pixels high").arg(tallest)));
    mProgram.kill();
    mProgram.waitForFinished();
}

// Ctrl+plus, pressed twice, shows the whole window at 2x: the frame grows to
// match and the client area shows whole down to its N at the bottom; Ctrl+0
// brings the window as designed back.
void TestDesktop::theWindowZoomsByKeys()
{
    QTemporaryDir fresh;
    mEnvironment.insert("XDG_CONFIG_HOME", fresh.path());
    StartProgram();
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");
    const auto width = [this] { return ScreenRect(mWindow).width(); };
    QCOMPARE(width(), qRound(630 * mRatio));
    QVERIFY(Keys({"Escape", "ctrl+plus"}));
    QTRY_COMPARE_WITH_TIMEOUT(width(), qRound(945 * mRatio), 15000);
    QVERIFY(Keys({"ctrl+plus"}));
    QTRY_COMPARE_WITH_TIMEOUT(width(), qRound(1260 * mRatio), 15000);
    QTest::qWait(500);
    const QImage shown = WindowImage(mWindow).convertToFormat(QImage::Format_RGB32);
    const int menuBar = shown.height() - qRound(1076 * mRatio);
    QVERIFY2(menuBar >= 19 * mRatio, qPrintable(QString::number(menuBar)));
    // The compass letter N, green, in its designed box (296, 512, 41 x 25)
    // at twice the size, under the menu bar.
    const QRect letter(QPointF(296 * 2 * mRatio, 512 * 2 * mRatio + menuBar).toPoint(), QSize(82, 50) * mRatio);
    int green = 0;
    for (int y = letter.top(); y <= letter.bottom(); ++y)
        for (int x = letter.left(); x <= letter.right(); ++x)
            if (const QRgb pixel = shown.pixel(x, y); qGreen(pixel) > 100 && qRed(pixel) < 60 && qBlue(pixel) < 60)
                ++green;
    QVERIFY2(green > 150 * mRatio * mRatio, qPrintable(QString::number(green)));
    const QSettings kept(fresh.filePath("Quorvel/Quorvel800x600.conf"), QSettings::IniFormat);
    QCOMPARE(kept.value("display/zoom").toString(), QString("2"));
    QVERIFY(Keys({"ctrl+0"}));
    QTRY_COMPARE_WITH_TIMEOUT(width(), qRound(630 * mRatio), 15000);
    mProgram.kill();
    mProgram.waitForFinished();
}

void TestDesktop::theMaximiseButtonZooms()
{
    QTemporaryDir fresh;
    mEnvironment.insert("XDG_CONFIG_HOME", fresh.path());
    StartProgram();
    QVERIFY2(!mWindow.isEmpty(), "the window did not appear");
    const auto width = [&] { return ScreenRect(mWindow).width(); };
    // Openbox's maximise button: the second from the right of the frame's
    // title bar (its buttons are drawn at the screen's own pixels).
    const auto pressMaximise = [&] {
        const QString tree = Tool({"xwininfo", "-id", mWindow, "-children"}).value_or("");
        const QString frame = QRegularExpression("Parent window id: (0x[0-9a-f]+)").match(tree).captured(1);
        const QRect outer = ScreenRect(frame);
        const int x = outer.right() + 1 - 24;
        const int y = outer.top() + 9;
        return Tool({"xdotool", "mousemove", QString::number(x), QString::number(y), "sleep", "0.3", "click", "1"})
            .has_value();
    };
    const auto kept = [&] {
        return QSettings(fresh.filePath("Quorvel/Quorvel800x600.conf"), QSettings::IniFormat)
            .value("display/zoom", "1")
            .toString();
    };
    QCOMPARE(width(), qRound(630 * mRatio));
    const auto place = [&] { return ScreenRect(mWindow).topLeft(); };
    const QPoint stored = place();
    QVERIFY(Keys({"Escape"}));
    QVERIFY(Tool({"xprop", "-id", mWindow, "_NET_WM_ALLOWED_ACTIONS"}).value_or("").contains("MAXIMIZE_HORZ"));
    // The largest view size that fits the screen, whole, and kept.
    QVERIFY(pressMaximise());
    QTRY_COMPARE_WITH_TIMEOUT(width(), qRound(1260 * mRatio), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(Tool({"xprop", "-id", mWindow, "_NET_WM_STATE"}).value_or("").contains("MAXIMIZED_HORZ"),
                             5000);
    QTRY_COMPARE_WITH_TIMEOUT(kept(), QString("2"), 15000);
    QTest::qWait(500);
    const QImage shown = WindowImage(mWindow).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.width(), qRound(1260 * mRatio));
    // No blank band under the chart: the bottom row is the chart's paper.
    QVERIFY(shown.height() >= qRound(1076 * mRatio));
    // Restored: the size before, kept again.
    QVERIFY(pressMaximise());
    QTRY_COMPARE_WITH_TIMEOUT(width(), qRound(630 * mRatio), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!Tool({"xprop", "-id", mWindow, "_NET_WM_STATE"}).value_or("").contains("MAXIMIZED"),
                             5000);
    QTRY_COMPARE_WITH_TIMEOUT(kept(), QString("1"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(place(), stored, 15000);
    mProgram.kill();
    mProgram.waitForFinished();
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
