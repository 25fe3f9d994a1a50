// Prints the speed goals from Google Benchmark JSON files: each ratio,
// measured in the same run, against its target, and the goals in time.
// Usage: bench_ratios RESULTS.json...
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// Peak memory in megabytes by benchmark name, where a result says it
// ("BM_Startup/default").
QMap<QString, double> gPeaks;

// Median times in microseconds by benchmark name ("BM_Turn/chart_1").
QMap<QString, double> Medians(const QJsonArray &benchmarks)
{
    // Keyed by the name without its aggregate suffix, so that the rows in main can look a
    // benchmark up by its registered name whether or not it was repeated.
    QMap<QString, double> times;
    for (const QJsonValue &value : benchmarks) {
        const QJsonObject entry = value.toObject();
        const QString aggregate = entry.value("aggregate_name").toString();
        // A plain run has no aggregate name and stays in; of the aggregates only the median does.
        // Means and deviations are dropped here, otherwise a deviation could be stored as a time
        // under the same name.
        if (!aggregate.isEmpty() && aggregate != "median")
            continue;
        // In an aggregate entry "name" ends in "_median" while "run_name" does not; "name" serves
        // only where "run_name" is absent.
        const QString name = entry.value("run_name").toString(entry.value("name").toString());
        // Brings times to microseconds, the unit of the limits in main: 2500 ns becomes 2.5 and 3
        // ms becomes 3000.
        const double scale = entry.value("time_unit").toString() == "ns"   ? 1e-3
                             : entry.value("time_unit").toString() == "ms" ? 1e3
                                                                           : 1;
        // A median replaces whatever is stored, while a plain run only fills a gap. Runs of 10, 12
        // and 11 us store 10, then their median entry puts 11 in its place; without a median the
        // first run stands.
        if (aggregate == "median" || !times.contains(name))
            times[name] = entry.value("real_time").toDouble() * scale;
        // A side effect beside the returned times: peaks go to the global map that Over reads, and
        // a later entry of the same name overwrites an earlier one.
        if (entry.contains("peak_memory_MB"))
            gPeaks[name] = entry.value("peak_memory_MB").toDouble();
    }
    return times;
}

// Row, Time and Over each add one to exactly one of these per call, so their sum is the number of
// goal rows printed.
int gMet = 0, gMissed = 0, gNotRun = 0;

// One goal's ratio, times[over] / times[under], against its target; "not
// run" when either benchmark is missing from the results (filtered out, or a
// peer library absent).
void Row(const QMap<QString, double> &times, const QString &goal, const QString &what, const QString &over,
         const QString &under, const char *relation, double target)
{
    // Must come before the lookups below: on this const map a missing name reads as 0, and 0 over
    // a real time would pass a "<=" goal. An empty name, as when no peer was measured, ends here
    // too.
    if (!times.contains(over) || !times.contains(under)) {
        ++gNotRun;
        std::printf("%-6s %-44s %7s  %s %-5.2f not run\n", qPrintable(goal), qPrintable(what), "-", relation, target);
        return;
    }
    const double ratio = times[over] / times[under];
    // Only the first character of `relation` decides: '>' makes the target a minimum, anything
    // else a maximum. Both bounds are inclusive, so 1.50 meets ">= 1.5".
    const bool met = relation[0] == '>' ? ratio >= target : ratio <= target;
    (met ? gMet : gMissed) += 1;
    // The verdict uses the unrounded ratio: 1.254 against "<= 1.25" prints as 1.25 and NOT MET.
    std::printf("%-6s %-44s %7.2f  %s %-5.2f %s\n", qPrintable(goal), qPrintable(what), ratio, relation, target,
                met ? "met" : "NOT MET");
}

// A goal in time: the median of `name` under `limit` microseconds.
void Time(const QMap<QString, double> &times, const QString &goal, const QString &what, const QString &name,
          double limit)
{
    if (!times.contains(name)) {
        ++gNotRun;
        std::printf("%-6s %-44s %7s  < %5.0f us not run\n", qPrintable(goal), qPrintable(what), "-", limit);
        return;
    }
    // Strict, unlike the ratios: a median of exactly 1000 us misses a limit of 1000.
    const bool met = times[name] < limit;
    (met ? gMet : gMissed) += 1;
    std::printf("%-6s %-44s %7.1f  < %5.0f us %s\n", qPrintable(goal), qPrintable(what), times[name], limit,
                met ? "met" : "NOT MET");
}

// A goal in memory: the peak of `over` at most `limit` megabytes above the
// peak of `under`.
void Over(const QString &goal, const QString &what, const QString &over, const QString &under, double limit)
{
    // gPeaks is filled while Medians reads the results, so this has an answer only after main's
    // reading loop.
    if (!gPeaks.contains(over) || !gPeaks.contains(under)) {
        ++gNotRun;
        std::printf("%-6s %-44s %7s  <= +%-4.0f MB not run\n", qPrintable(goal), qPrintable(what), "-", limit);
        return;
    }
    // Peaks of 58 and 53.5 MB give +4.5, within a limit of 6. A negative difference is met as
    // well, and the printed sign shows it.
    const double more = gPeaks[over] - gPeaks[under];
    const bool met = more <= limit;
    (met ? gMet : gMissed) += 1;
    std::printf("%-6s %-44s %+7.1f  <= +%-4.0f MB %s\n", qPrintable(goal), qPrintable(what), more, limit,
                met ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char **argv)
{
    // Exit status 2 means wrong usage, 1 a file that could not be opened.
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_ratios RESULTS.json...\n");
        return 2;
    }
    QMap<QString, double> t;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_ratios: cannot read %s\n", argv[i]);
            return 1;
        }
        // Google Benchmark writes a counter's undefined spread as NaN, which
        // JSON has not: read it as null rather than lose the whole file.
        QByteArray json = file.readAll();
        json.replace(": NaN", ": null");
        // Files are merged by benchmark name, the later argument winning where two hold the same
        // one. Text that does not parse yields an empty array and adds nothing, so its goals show
        // as not run.
        t.insert(Medians(QJsonDocument::fromJson(json).object().value("benchmarks").toArray()));
    }
    // These must match the case names that bench_turn registers after the slash; a name without
    // results turns its rows into "not run".
    const QStringList chart = {"chart_1", "chart_45", "chart_89", "chart_90", "chart_180", "chart_359"};
    const QStringList big = {"big_1", "big_30"};

    std::printf("%-6s %-44s %7s  target\n", "goal", "ratio (median times of one run)", "value");
    for (const QString &c : chart + big) {
        // The peer with the smallest median among those present. The contains test guards t[key],
        // which on this non-const map would insert a 0 for a missing name and make it look
        // measured.
        QString fastest;
        for (const char *name : {"BM_QtTransformed", "BM_Pixman", "BM_OpenCV"})
            if (const QString key = QString(name) + "/" + c;
                t.contains(key) && (fastest.isEmpty() || t[key] < t[fastest]))
                fastest = key;
        // "BM_Pixman/chart_1" is cut at the slash and loses its "BM_", leaving "Pixman" for the
        // label. The peer's time is on top, so 300 us against our 150 gives 2.00 and meets 1.5.
        Row(t, "1", QString("%1: fastest peer (%2) / RotateBitmap").arg(c, fastest.section('/', 0, 0).mid(3)), fastest,
            "BM_RotateBitmap/" + c, ">=", 1.5);
    }
    for (const QString &c : chart) {
        // The 90 and 180 degree turns may take twice the memcpy's time, the other angles four
        // times.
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
    Time(t, "6", "repaint after a turn, median (us)", "BM_Repaint", 1000);
    Time(t, "7", "button turn + repaint, list open (us)", "BM_ButtonTurn/list_open", 1000);
    Row(t, "7", "the same / with no list and no ring", "BM_ButtonTurn/list_open", "BM_ButtonTurn/plain", "<=", 1.25);
    Time(t, "8", "tooltip text at a pointer position (us)", "BM_PointerText", 50);
    Time(t, "9", "turn of the 888-pixel chart at ratio 2 (us)", "BM_RatioTurn/2", 2000);
    Time(t, "9", "repaint of the chart at ratio 2 (us)", "BM_RatioRepaint/2", 2000);
    // For information only: printed without touching the counters. The repaint time is read with
    // value(), which gives 0 for a missing name without inserting it.
    for (const char *ratio : {"1", "1.5", "2"})
        if (const QString turn = QString("BM_RatioTurn/") + ratio, smooth = QString("BM_QtSmooth/") + ratio;
            t.contains(turn) && t.contains(smooth))
            std::printf("%-6s %-44s %7.2f  (turn %.0f us, repaint %.0f us, Qt smooth %.0f us)\n", "",
                        qPrintable(QString("ratio %1: Qt smooth / our turn").arg(ratio)), t[smooth] / t[turn], t[turn],
                        t.value(QString("BM_RatioRepaint/") + ratio), t[smooth]);
    Row(t, "10", "start at a saved place / default start", "BM_Start/saved_place", "BM_Start/default", "<=", 1.5);
    // The fallback of 1 keeps the division from being by zero when the default start was not
    // measured; the figure is then the first start's own time in microseconds.
    if (t.contains("BM_Start/saved_place_first"))
        std::printf("%-6s %-44s %7.2f  (its chart not yet kept)\n", "", "first start there / default start",
                    t["BM_Start/saved_place_first"] / t.value("BM_Start/default", 1));
    if (t.contains("BM_ListRefill"))
        std::printf("%-6s %-44s %7.0f  (after the turn is painted)\n", "", "list refill, median (us)",
                    t["BM_ListRefill"]);
    Time(t, "11", "all nine bodies for a moment (us)", "BM_AllBodies", 1000);
    Time(t, "11", "the tonight table of a day (us)", "BM_TonightTable", 20000);
    if (t.contains("BM_AllBodiesNewDay"))
        std::printf("%-6s %-44s %7.0f\n", "", "the same, the first moment of a day (us)", t["BM_AllBodiesNewDay"]);
    if (t.contains("BM_StarsOfDate"))
        std::printf("%-6s %-44s %7.0f\n", "", "stars of date up at a moment (us)", t["BM_StarsOfDate"]);
    if (t.contains("BM_StarDay"))
        std::printf("%-6s %-44s %7.0f\n", "", "one star's rise, transit, set (us)", t["BM_StarDay"]);
    // The limit of 1e6 us is one second for a kit.
    for (const char *kit : {"pdf", "svg", "pdf_equator", "pdf_south"})
        Time(t, "24", QString("a printed kit written whole, %1 (us)").arg(kit), QString("BM_Kit/") + kit, 1e6);
    Time(t, "bodies", "button turn + repaint, bodies shown (us)", "BM_TurnWithBodies", 1000);
    if (t.contains("BM_TurnWithBodies") && t.contains("BM_TurnWithoutMoment"))
        std::printf("%-6s %-44s %7.2f  (against the same turn with no moment set)\n", "",
                    "turn with the bodies / without", t["BM_TurnWithBodies"] / t["BM_TurnWithoutMoment"]);
    Time(t, "bodies", "the tonight view's table (us)", "BM_TonightView", 20000);
    Time(t, "deep", "button turn + repaint, deep sky and moment (us)", "BM_TurnWithDeepSky", 1000);
    Time(t, "deep", "tooltip text, deep sky shown (us)", "BM_PointerText/deep_sky", 50);
    Row(t, "deep", "the same / with the bodies only", "BM_TurnWithDeepSky", "BM_TurnWithBodies", "<=", 1.25);
    Row(t, "deep", "new latitude's chart: deep sky / without", "BM_DrawChart/deep_sky", "BM_DrawChart", "<=", 1.5);
    Row(t, "deep", "start, saved place, deep sky / default start", "BM_Start/saved_place_deep_sky", "BM_Start/default",
        "<=", 1.5);
    if (t.contains("BM_Start/saved_place_deep_sky_first"))
        std::printf("%-6s %-44s %7.2f\n", "", "the same, its chart drawn first / default",
                    t["BM_Start/saved_place_deep_sky_first"] / t.value("BM_Start/default", 1));
    if (t.contains("BM_MomentSky"))
        std::printf("%-6s %-44s %7.0f  (after the turn is painted)\n", "", "sky of the moment worked out (us)",
                    t["BM_MomentSky"]);
    for (const char *start : {"default", "kept_place", "kept_moment_follow", "night", "another_language", "deep_sky"}) {
        // `bare` is built from `ours`, so the order of the two declarators matters.
        // "BM_Startup/night" is compared with "BM_Startup/night_bare" and may take 1.2 times as
        // long; the default start is held to 1.1.
        const QString ours = QString("BM_Startup/") + start, bare = ours + "_bare";
        Row(t, "start", QString("%1 start / bare Qt window").arg(start), ours, bare,
            "<=", ours.endsWith("default") ? 1.1 : 1.2);
        // Stored microseconds are shown as milliseconds, 183000 as 183; a missing bare start shows
        // as 0.
        if (t.contains(ours))
            std::printf("%-6s %-44s %7.0f  (bare %.0f ms)\n", "", "  its median (ms)", t[ours] / 1e3,
                        t.value(bare) / 1e3);
    }
    Over("start", "default start: peak memory over the bare", "BM_Startup/default", "BM_Startup/default_bare", 6);
    Over("start", "moment, following the clock: the same", "BM_Startup/kept_moment_follow",
         "BM_Startup/kept_moment_follow_bare", 10);
    // Counts goal rows, not goal numbers: goal "1" alone adds eight, one for each chart and big
    // case.
    std::printf("\n%d goals met, %d not met, %d not run\n", gMet, gMissed, gNotRun);
    // Missed goals do not change the exit status; a caller has to read the printed totals.
    return 0;
}
