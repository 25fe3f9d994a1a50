// Turns the real window many times, as a planisphere left open on a desk
// would be, and reports its memory: resident size after a warm-up and at the
// end, and the peak. Fails when memory grows beyond noise.
// Usage: soak_turns [TURNS]   (100000 by default)
#include "quorvel1.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <random>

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
    QApplication::setStyle("Fusion");
    const long turns = argc > 1 ? std::atol(argv[1]) : 100000;
    TForm1 form;
    form.show();
    std::mt19937 rng(1);
    const long warmUp = std::min(turns - 1, 1000L);
    long warmedUp = 0;
    for (long turn = 0; turn < turns; ++turn) {
        if (rng() % 3 == 0)
            form.Button1->click();
        else
            form.TrackBar1->setValue(int(rng() % 360));
        if (turn % 50 == 0) {
            form.ClientArea->repaint();
            QCoreApplication::processEvents();
        }
        if (turn == 10)
            form.ProPanel1->hide();
        if (turn == warmUp)
            warmedUp = StatusKilobytes("VmRSS");
    }
    const long end = StatusKilobytes("VmRSS"), peak = StatusKilobytes("VmHWM");
    std::printf("%ld turns: resident %ld kB after %ld, %ld kB at the end, peak %ld kB\n", turns, warmedUp, warmUp + 1,
                end, peak);
    // Noise: allocator slack of a few cache-sized buffers.
    const bool grew = end - warmedUp > 8 * 1024;
    if (grew)
        std::printf("memory grew by %ld kB\n", end - warmedUp);
    return grew ? 1 : 0;
}
