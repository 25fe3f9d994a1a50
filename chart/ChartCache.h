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

// What a picture kept for a key must be: its size, format and pixel ratio.
struct PictureShape {
    QSize size;
    QImage::Format format = QImage::Format_RGB888;
    double ratio = 1;
};
struct ChartShape {
    PictureShape chart, thumbnail;
};
// The shape of the chart and thumbnail DrawChart and Thumbnail give at a
// pixel ratio.
ChartShape DrawnShape(double ratio);

// What a kept chart is for: the latitude, pixel ratio and supersampling, and
// everything else that draws it (the program's build, which carries the
// catalogue, the font and the drawing, and the Qt it runs on), the
// screens' pixel ratio (which the text's hinting follows), and the date
// ring's months when they are not the chart's own. A copy kept under
// another key is never used.
QString ChartKey(double latitude, double ratio, int supersampling, bool deepSky = false,
                 const QStringList &months = {});

// The chart for `key`: the copy kept in `folder` when it is whole, was kept
// for that key and is of the `shape` the key draws, else what `draw` draws,
// then kept there (written whole or not at all, in a new file renamed over
// the entry; a folder that cannot be written only means drawing again next
// time). Only a regular file is read: never a link, a FIFO or a device. An
// empty folder keeps nothing.
DrawnChart CachedChart(const QString &folder, const QString &key, const ChartShape &shape,
                       const std::function<DrawnChart()> &draw);

// The user's cache folder for charts (~/.cache/Quorvel/Quorvel800x600).
QString ChartCacheFolder();

} // namespace chart
