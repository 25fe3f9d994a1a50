// The program's entry: one window, shown until it is closed; or, with
// --screenshot, that window drawn into a file with nothing on screen.
#include "Assets.h"
#include "CommandLine.h"
#include "Failures.h"
#include "Kit.h"
#include "PlaceSettings.h"
#include "quorvel1.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The window as it shows once the title panel has gone.
int WriteScreenshot(TForm1 &form, const QString &path)
{
    form.Timer1->stop();
    form.ProPanel1->hide();
    // Drawn for the screen's pixel ratio, as the shown window is.
    form.UsePixelRatio(form.devicePixelRatioF());
    if (!form.grab().save(path, "PNG")) {
        std::fprintf(stderr, "quorvel800x600: --screenshot %s: the file cannot be written\n", qPrintable(path));
        return 2;
    }
    return 0;
}

// The printed kit for the run's place and the year of its moment (the
// present year without one).
int WriteKitFile(const TRunOptions &options)
{
    print::TKit kit;
    kit.place = options.settings.Place();
    kit.zone = ZoneOf(kit.place);
    kit.year = options.instant.value_or(QDateTime::currentDateTimeUtc()).toTimeZone(kit.zone).date().year();
    const print::TPaper paper = options.paper.isEmpty() ? print::DefaultPaper() : *print::ParsePaper(options.paper);
    if (const QString problem = print::WriteKit(options.kit, kit, paper); !problem.isEmpty()) {
        std::fprintf(stderr, "quorvel800x600: --kit %s\n", qPrintable(problem));
        return 2;
    }
    return 0;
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
    TCommandLine commandLine;
    {
        QCoreApplication reading(argc, argv);
        commandLine = ParseCommandLine(QCoreApplication::arguments(), QDateTime::currentDateTimeUtc());
    }
    if (commandLine.exitCode >= 0) {
        std::FILE *out = commandLine.exitCode == 0 ? stdout : stderr;
        // What cannot be written (a full disk, a closed pipe) is no success.
        if ((std::fputs(qPrintable(commandLine.text), out) < 0 || std::fflush(out) != 0) && out == stdout) {
            std::fprintf(stderr, "quorvel800x600: the output could not be written: %s\n", std::strerror(errno));
            return 1;
        }
        return commandLine.exitCode;
    }
    if (!commandLine.options.screenshot.isEmpty() || !commandLine.options.kit.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("org.quorvel.quorvel800x600");
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setStyle("Fusion");
    if (!commandLine.options.kit.isEmpty())
        return WriteKitFile(commandLine.options);
    TForm1 form;
    form.SkyState1->SetPlace(commandLine.options.settings.Place());
    form.SetNightColours(commandLine.options.settings.night);
    if (commandLine.options.instant)
        form.SkyState1->SetInstant(*commandLine.options.instant);
    else if (commandLine.options.settings.followsClock)
        form.FollowTheClock(true, false);
    if (!commandLine.options.screenshot.isEmpty())
        return WriteScreenshot(form, commandLine.options.screenshot);
    form.show();
    return app.exec();
}
