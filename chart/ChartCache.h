// Charts drawn for a latitude, kept in the user's cache folder so that a
// start at a saved place shows its chart without drawing it again.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace chart {

struct DrawnChart {
    QImage chart;
    QImage thumbnail;
};

// What a kept chart is for: the latitude, pixel ratio and supersampling, and
// everything else that draws it (the program's build, which carries the
// catalogue, the font and the drawing, and the Qt it runs on). A copy kept
// under another key is never used.
QString ChartKey(double latitude, double ratio, int supersampling, bool deepSky = false);

// The chart for `key`: the copy kept in `folder` when it is whole and was
// kept for that key, else what `draw` draws, then kept there (written whole
// or not at all; a folder that cannot be written only means drawing again
// next time). An empty folder keeps nothing.
DrawnChart CachedChart(const QString &folder, const QString &key, const std::function<DrawnChart()> &draw);

// The user's cache folder for charts (~/.cache/Quorvel/Quorvel800x600).
QString ChartCacheFolder();

} // namespace chart
