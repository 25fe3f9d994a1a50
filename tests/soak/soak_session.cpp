// A long session of mixed use on the real window (support/MixedSession.h),
// as a planisphere left open for an evening is used, with its memory: the
// resident size after the first rounds, every tenth of the run and at the
// end. Fails when it grows beyond noise.
// With --clock SECONDS, the clock is followed alone for that long instead,
// the real timer setting the chart every ten seconds.
// Usage: soak_session [ROUNDS]   (300 by default; a round is some thirty
//        actions) or soak_session --clock SECONDS
#include "support/MixedSession.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

namespace {

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long StatusKilobytes(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Kept settings go where the program keeps them.
    QCoreApplication::setOrganizationName("Quorvel");
    QCoreApplication::setApplicationName("Quorvel800x600");
    QApplication::setStyle("Fusion");
    const bool clock = argc > 2 && QByteArray(argv[1]) == "--clock";
    const long rounds = clock ? 0 : argc > 1 ? std::atol(argv[1]) : 300;
    TForm1 form;
    form.show();
    form.ProPanel1->hide();
    if (clock) {
        const long seconds = std::atol(argv[2]);
        form.FollowTheClock(true, false);
        QCoreApplication::processEvents();
        const long first = StatusKilobytes("VmRSS");
        QTimer report;
        long elapsed = 0;
        QObject::connect(&report, &QTimer::timeout, [&] {
            elapsed += 60;
            std::printf("%ld s: resident %ld kB\n", elapsed, StatusKilobytes("VmRSS"));
            std::fflush(stdout);
        });
        report.start(60000);
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
        QApplication::exec();
        const long end = StatusKilobytes("VmRSS");
        std::printf("following the clock %ld s: resident %ld kB at first, %ld kB at the end\n", seconds, first, end);
        return end - first > 5 * 1024 ? 1 : 0;
    }
    std::mt19937 rng(1);
    const long warmUp = std::min(rounds - 1, 50L);
    long warmedUp = 0;
    for (long round = 0; round < rounds; ++round) {
        MixedRound(form, rng);
        if (round == warmUp)
            warmedUp = StatusKilobytes("VmRSS");
        if (round % std::max(1L, rounds / 10) == 0)
            std::printf("round %ld: resident %ld kB, allocated %zu kB, %lld widgets\n", round, StatusKilobytes("VmRSS"),
                        mallinfo2().uordblks / 1024, static_cast<long long>(QApplication::allWidgets().size()));
        std::fflush(stdout);
    }
    const long end = StatusKilobytes("VmRSS"), peak = StatusKilobytes("VmHWM");
    std::printf("%ld rounds: resident %ld kB after %ld, %ld kB at the end, peak %ld kB\n", rounds, warmedUp, warmUp + 1,
                end, peak);
    const bool grew = end - warmedUp > 5 * 1024;
    if (grew)
        std::printf("memory grew by %ld kB\n", end - warmedUp);
    return grew ? 1 : 0;
}
