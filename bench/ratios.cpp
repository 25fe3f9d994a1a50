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

int gMet = 0, gMissed = 0;

void Row(const QString &goal, const QString &what, double ratio, const char *relation, double target)
{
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
        double fastest = 1e300;
        QString peer;
        for (const char *name : {"BM_QtTransformed", "BM_Pixman", "BM_OpenCV"})
            if (const QString key = QString(name) + "/" + c; t.contains(key) && t[key] < fastest) {
                fastest = t[key];
                peer = QString(name).mid(3);
            }
        Row("1", QString("%1: fastest peer (%2) / RotateBitmap").arg(c, peer), fastest / t["BM_RotateBitmap/" + c],
            ">=", 1.5);
    }
    for (const QString &c : chart) {
        const bool exact = c == "chart_90" || c == "chart_180";
        Row("2", QString("%1: RotateBitmap / memcpy of the output").arg(c),
            t["BM_RotateBitmap/" + c] / t["BM_Memcpy/" + c], "<=", exact ? 2 : 4);
    }
    for (const QString &c : chart)
        Row("3", QString("%1: Qt turn into the square / our turn").arg(c), t["BM_QtTurn/" + c] / t["BM_Turn/" + c],
            ">=", 2);
    for (const QString &c : big)
        Row("4", QString("%1: RotateBitmap / memcpy of the output").arg(c),
            t["BM_RotateBitmap/" + c] / t["BM_Memcpy/" + c], "<=", 3);
    std::printf("%-6s %-44s %7.0f  <  1000 us %s\n", "6", "repaint after a turn, median (us)", t["BM_Repaint"],
                t["BM_Repaint"] < 1000 ? "met" : "NOT MET");
    std::printf("\n%d ratios met, %d not met\n", gMet, gMissed);
    return 0;
}
