// The program's entry: one window, shown until it is closed; or, with
// --screenshot, that window drawn into a file with nothing on screen.
#include "Almanac.h"
#include "Assets.h"
#include "CommandLine.h"
#include "Echo.h"
#include "Failures.h"
#include "Fonts.h"
#include "Kit.h"
#include "Language.h"
#include "PlaceSettings.h"
#include "StartTimes.h"
#include "WholeFile.h"
#include "quorvel1.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The window as it shows once the title panel has gone, written whole or
// not at all: the picture is made in memory, written to a file beside the
// target and renamed over it, so that a full disk leaves what was there.
int WriteScreenshot(TForm1 &form, const QString &path)
{
    form.Timer1->stop();
    form.ProPanel1->hide();
    // Drawn for the screen's pixel ratio, as the shown window is.
    form.UsePixelRatio(form.devicePixelRatioF());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString why;
    if (!form.grab().save(&buffer, "PNG"))
        why = QCoreApplication::translate("Main", "the picture cannot be made");
    else
        why = QString::fromLocal8Bit(WriteWholeFile(QFile::encodeName(path).toStdString(),
                                                    std::string_view(png.constData(), std::size_t(png.size())))
                                         .c_str());
    if (!why.isEmpty()) {
        std::fputs(
            qPrintable(Refusal(QCoreApplication::translate("Main", "--screenshot %1: the file cannot be written: %2")
                                   .arg(Echoed(path), why)) +
                       "\n"),
            stderr);
        return 2;
    }
    return 0;
}

// What to say when the window has no display to show on.
QString HowWithoutADisplay()
{
    return QCoreApplication::translate(
        "Main", "--screenshot FILE.png draws the window into a file and --list prints the stars without one");
}

// The toolkit's messages. While it looks for the display they are kept, and
// told only once it has started; if it cannot start, one line says why
// instead. A screenshot, drawn offscreen, uses no session runtime folder, so
// the toolkit's note that none is named is not told: a success says nothing.
struct TStartMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<TStartMessage> gStartMessages;
bool gStarting = true, gScreenshot = false;
QtMessageHandler gToolkitHandler = nullptr;

void ToolkitMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (gScreenshot && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (!gStarting) {
        gToolkitHandler(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        gStartMessages.append({type, context.category, message});
        return;
    }
    // The toolkit takes X unless told to take Wayland.
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    const bool onWayland = qgetenv("QT_QPA_PLATFORM").startsWith("wayland") || display.isEmpty();
    const QString where =
        onWayland && !wayland.isEmpty()
            ? QCoreApplication::translate("Main", "the Wayland display %1").arg(QString::fromLocal8Bit(wayland))
        : !display.isEmpty()
            ? QCoreApplication::translate("Main", "the X display %1").arg(QString::fromLocal8Bit(display))
            : QCoreApplication::translate("Main", "the display");
    std::fprintf(
        stderr, "quorvel800x600: %s\n",
        qPrintable(QCoreApplication::translate("Main", "%1 cannot be reached; %2").arg(where, HowWithoutADisplay())));
    std::fflush(stderr);
    std::_Exit(1);
}

// The printed kit for the run's place and the year of its moment (the
// present year without one).
int WriteKitFile(const TRunOptions &options)
{
    const sky::Place place = options.settings.Place();
    const QDateTime moment = options.instant.value_or(QDateTime::currentDateTimeUtc());
    print::TKit kit = print::KitFor(place, ZoneOf(place), moment);
    kit.deepSky = options.kitDeepSky;
    const print::TPaper paper = options.paper.isEmpty() ? print::DefaultPaper() : *print::ParsePaper(options.paper);
    if (const QString problem = print::WriteKit(options.kit, kit, paper); !problem.isEmpty()) {
        std::fputs(qPrintable(Refusal(QStringLiteral("--kit %1: %2").arg(Echoed(options.kit), problem)) + "\n"),
                   stderr);
        return 2;
    }
    // What the kit was made for, as --list and --almanac say it.
    std::fputs(qPrintable(TableHeading(place, kit.zone, moment) + QStringLiteral("# year: %1\n").arg(kit.year)),
               stdout);
    return 0;
}

// --language's value among the arguments, else the kept choice; a value
// the program does not know reads as none here and is refused by the
// command line's reading.
QString LanguageArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].startsWith(QLatin1String("--language=")))
            return arguments[i].section(QLatin1Char('='), 1);
    }
    return ReadSettings().language;
}

} // namespace

int main(int argc, char *argv[])
{
    // The X window class (Quorvel800x600) and the Wayland app id come from
    // these, so desktops match the window with its menu entry and icon; the
    // settings live in ~/.config/Quorvel/Quorvel800x600.conf.
    QCoreApplication::setApplicationName("Quorvel800x600");
    QCoreApplication::setOrganizationName("Quorvel");
    QCoreApplication::setApplicationVersion(QUORVEL_VERSION);

    // The command line is read before any window system is asked for, so
    // that help, errors and screenshots need no display.
    StartStep("main");
    TCommandLine commandLine;
    {
        QCoreApplication reading(argc, argv);
        // The language first, so that help and messages speak it.
        InstallLanguage(RunLanguage(LanguageArgument(QCoreApplication::arguments())));
        commandLine = ParseCommandLine(QCoreApplication::arguments(), QDateTime::currentDateTimeUtc());
    }
    StartStep("command line and settings read");
    if (commandLine.exitCode != 2)
        std::fputs(qPrintable(commandLine.notes), stderr);
    if (commandLine.exitCode >= 0) {
        std::FILE *out = commandLine.exitCode == 0 ? stdout : stderr;
        // What cannot be written (a full disk, a closed pipe) is no success.
        if ((std::fputs(qPrintable(commandLine.text), out) < 0 || std::fflush(out) != 0) && out == stdout) {
            std::fprintf(stderr, "quorvel800x600: %s\n",
                         qPrintable(QCoreApplication::translate("Main", "the output could not be written: %1")
                                        .arg(std::strerror(errno))));
            return 1;
        }
        return commandLine.exitCode;
    }
    if (!commandLine.options.screenshot.isEmpty() || !commandLine.options.kit.isEmpty()) {
        QList<QByteArray> typed;
        for (int i = 0; i < argc; ++i)
            typed.append(argv[i]);
        if (const QString refusal = UnspellableFileName(typed); !refusal.isEmpty()) {
            std::fputs(qPrintable(refusal), stderr);
            return 2;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
               qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "quorvel800x600: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "Main", "no display found (DISPLAY and WAYLAND_DISPLAY are unset); %1")
                                    .arg(HowWithoutADisplay())));
        return 1;
    }

    gScreenshot = !commandLine.options.screenshot.isEmpty() || !commandLine.options.kit.isEmpty();
    gToolkitHandler = qInstallMessageHandler(ToolkitMessage);
    // While the toolkit connects to the display, other threads read what the
    // window needs first.
    StartPreparingFonts();
    if (commandLine.options.kit.isEmpty())
        StartReadingWindowPictures();
    TApplication app(argc, argv);
    ToolkitStartedForFonts();
    InstallLanguage(RunLanguage(commandLine.options.settings.language));
    gStarting = false;
    for (const TStartMessage &message : std::as_const(gStartMessages))
        gToolkitHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                        message.text);
    gStartMessages.clear();
    StartStep("toolkit started");
    // The pictures the window will show are made while it is built.
    if (commandLine.options.kit.isEmpty())
        TForm1::StartMakingPictures(commandLine.options.settings.Place(), commandLine.options.settings.viewSize,
                                    commandLine.options.settings.night, commandLine.options.settings.deepSky);
    QGuiApplication::setDesktopFileName("org.quorvel.quorvel800x600");
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setStyle("Fusion");
    StartStep("icon and style");
    if (!commandLine.options.kit.isEmpty())
        return WriteKitFile(commandLine.options);
    TForm1 form;
    StartStep("window built");
    // The window is built at the default place: another is drawn, the same
    // one is not worked out twice.
    if (const sky::Place place = commandLine.options.settings.Place(); !IsDefaultPlace(place) || !place.country.empty())
        form.SkyState1->SetPlace(place);
    StartStep("place shown");
    form.SetNightColours(commandLine.options.settings.night);
    form.SetDeepSky(commandLine.options.settings.deepSky);
    form.SetViewSize(commandLine.options.settings.viewSize);
    // Shown, the chart comes first and the bodies follow; drawn into a file,
    // everything is there at once.
    if (commandLine.options.screenshot.isEmpty())
        form.PutOffTheMomentUntilPainted();
    if (commandLine.options.instant)
        form.SkyState1->SetInstant(*commandLine.options.instant);
    else if (commandLine.options.settings.followsClock)
        form.FollowTheClock(true, false);
    StartStep("night colours and moment");
    // The window has asked for its pictures by now (shown on a finer screen
    // it asks for others): what it has not taken of those made ahead goes.
    TForm1::ForgetPicturesMadeAhead();
    if (!commandLine.options.screenshot.isEmpty())
        return WriteScreenshot(form, commandLine.options.screenshot);
    WatchFirstPaint(form.RotateImage1);
    form.show();
    StartStep("shown");
    return app.exec();
}
