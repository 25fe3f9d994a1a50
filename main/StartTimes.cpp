#include "StartTimes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

bool Wanted()
{
    static const bool wanted = !qEnvironmentVariableIsEmpty("QUORVEL_START_TIMES");
    return wanted;
}

// Milliseconds since the process began: the kernel's start time of the
// process, in clock ticks since boot, against the monotonic clock (which
// also counts from boot).
double SinceProcessStart()
{
    static const double startMs = [] {
        QFile stat("/proc/self/stat");
        if (!stat.open(QIODevice::ReadOnly))
            return 0.0;
        const QByteArray line = stat.readAll();
        // The fields after the command's closing parenthesis; start time is
        // the 22nd field of the line, the 20th after it.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 19 ? fields[19].toDouble() * 1000.0 / double(sysconf(_SC_CLK_TCK)) : 0.0;
    }();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

class TFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            StartStep("first paint begins");
            QTimer::singleShot(0, this, [this] {
                StartStep("first paint done and the event loop idle");
                // For profiling a start alone: the program ends there.
                if (qgetenv("QUORVEL_START_TIMES") == "quit")
                    QCoreApplication::quit();
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void StartStep(const char *step)
{
    if (Wanted())
        std::fprintf(stderr, "quorvel800x600: start %8.1f ms  %s\n", SinceProcessStart(), step);
}

void WatchFirstPaint(QObject *clientArea)
{
    if (Wanted())
        clientArea->installEventFilter(new TFirstPaint(clientArea));
}
