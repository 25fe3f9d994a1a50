// Prints the turning goals from a Google Benchmark JSON file: each ratio,
// measured in the same run, against its target.
// Usage: bench_ratios RESULTS.json
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// Median times in microseconds by benchmark name ("BM_Turn/chart_1").
QMap<QString, double> Medians(const QJsonArray &benchmarks)
{
    QMap<QString, double> times;
    for (const QJsonValue &value : benchmarks) {
        const QJsonObject entry = value.toObject();
        const QString aggregate = entry.value("aggregate_name").toString();
        if (!aggregate.isEmpty() && aggregate != "median")
            continue;
        const QString name = entry.value("run_name").toString(entry.value("name").toString());
        const double scale = entry.value("time_unit").toString() == "ns"   ? 1e-3
                             : entry.value("time_unit").toString() == "ms" ? 1e3
                                                                           : 1;
        if (aggregate == "median" || !times.contains(name))
            times[name] = entry.value("real_time").toDouble() * scale;
    }
    return times;
}

int gMet = 0, gMissed = 0, gNotRun = 0;

// One goal's ratio, times[over] / times[under], against its target; "not
// run" when either benchmark is missing from the results (filtered out, or a
// peer library absent).
void Row(const QMap<QString, double> &times, const QString &goal, const QString &what, const QString &over,
         const QString &under, const char *relation, double target)
{
    if (!times.contains(over) || !times.contains(under)) {
        ++gNotRun;
        std::printf("%-6s %-44s %7s  %s %-5.2f not run\n", qPrintable(goal), qPrintable(what), "-", relation, target);
        return;
    }
    const double ratio = times[over] / times[under];
    const bool met = relation[0] == '>' ? ratio >= target : ratio <= target;
    (met ? gMet : gMissed) += 1;
    std::printf("%-6s %-44s %7.2f  %s %-5.2f %s\n", qPrintable(goal), qPrintable(what), ratio, relation, target,
                met ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_ratios RESULTS.json\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_ratios: cannot read %s\n", argv[1]);
        return 1;
    }
    const QMap<QString, double> t =
        Medians(QJsonDocument::fromJson(file.readAll()).object().value("benchmarks").toArray());
    const QStringList chart = {"chart_1", "chart_45", "chart_89", "chart_90", "chart_180", "chart_359"};
    const QStringList big = {"big_1", "big_30"};

    std::printf("%-6s %-44s %7s  target\n", "goal", "ratio (median times of one run)", "value");
    for (const QString &c : chart + big) {
        QString fastest;
        for (const char *name : {"BM_QtTransformed", "BM_Pixman", "BM_OpenCV"})
            if (const QString key = QString(name) + "/" + c;
                t.contains(key) && (fastest.isEmpty() || t[key] < t[fastest]))
                fastest = key;
        Row(t, "1", QString("%1: fastest peer (%2) / RotateBitmap").arg(c, fastest.section('/', 0, 0).mid(3)), fastest,
            "BM_RotateBitmap/" + c, ">=", 1.5);
    }
    for (const QString &c : chart) {
        const bool exact = c == "chart_90" || c == "chart_180";
        Row(t, "2", QString("%1: RotateBitmap / memcpy of the output").arg(c), "BM_RotateBitmap/" + c, "BM_Memcpy/" + c,
            "<=", exact ? 2 : 4);
    }
    for (const QString &c : chart)
        Row(t, "3", QString("%1: Qt turn into the square / our turn").arg(c), "BM_QtTurn/" + c, "BM_Turn/" + c,
            ">=", 2);
    for (const QString &c : big)
        Row(t, "4", QString("%1: RotateBitmap / memcpy of the output").arg(c), "BM_RotateBitmap/" + c, "BM_Memcpy/" + c,
            "<=", 3);
    // Not a goal: the kernel alone, without clearing a fresh output's pages.
    for (const QString &c : big)
        if (const QString over = "BM_RenderTurn/" + c, under = "BM_Memcpy/" + c; t.contains(over) && t.contains(under))
            std::printf("%-6s %-44s %7.2f  (kernel into reused storage)\n", "", qPrintable(c + ": RenderTurn / memcpy"),
                        t[over] / t[under]);
    if (t.contains("BM_Repaint"))
        std::printf("%-6s %-44s %7.0f  <  1000 us %s\n", "6", "repaint after a turn, median (us)", t["BM_Repaint"],
                    t["BM_Repaint"] < 1000 ? "met" : "NOT MET");
    else
        std::printf("%-6s %-44s %7s  <  1000 us not run\n", "6", "repaint after a turn, median (us)", "-");
    std::printf("\n%d ratios met, %d not met, %d not run\n", gMet, gMissed, gNotRun);
    return 0;
}
