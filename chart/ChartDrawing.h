// The chart picture of a planisphere and its thumbnail, drawn on QPainter.
#pragma once

#include "Catalogue.h"
#include "Planisphere.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStringList>

namespace chart {

inline constexpr QSize kPictureSize{444, 443};
inline constexpr QSize kThumbnailSize{200, 206};

// The chart is drawn anti-aliased on a sheet this many times its size, then
// reduced: the built-in chart at 4, charts drawn while the program runs at 3,
// which looks the same and draws in about 60 % of the time.
inline constexpr int kBuiltInSupersampling = 4;
inline constexpr int kRunTimeSupersampling = 3;

// The chart for `planisphere`, 444 x 443 in 24 bits: black and greys on
// white; at a pixel `ratio` above 1, the same chart drawn with that many
// pixels to each of those, on PictureSize(ratio). `namesPlaced`, when
// given, receives how many constellation names found a place. With
// `deepSky`, the Milky Way and the deep-sky objects too. The months on the
// date ring are `months` when given (in the reader's language), else the
// chart's own.
QImage DrawChart(const sky::Planisphere &planisphere, const sky::Catalogue &catalogue,
                 int supersampling = kRunTimeSupersampling, int *namesPlaced = nullptr, double ratio = 1,
                 bool deepSky = false, const QStringList &months = {});

// The wheel of the printed kit: the same star field, hour ring and date ring
// drawn on any painter (a PDF, SVG or printer page) in the chart picture's
// units, its names as text; with `deepSky`, the Milky Way and the deep-sky
// objects too; the months on the date ring are `months` when given (in the
// reader's language), else the chart's own.
void DrawWheel(QPainter &p, const sky::Planisphere &planisphere, const sky::Catalogue &catalogue, bool deepSky,
               const QStringList &months = {});

// Where the date ring marks day `dayOfYear` (1 = 1 January, fractions
// within the day), degrees clockwise from the top of the chart at Angle 0:
// clockwise from the bottom, the other way in the south.
double DateRingDegrees(const sky::Planisphere &planisphere, double dayOfYear);

// Text centred on a point of a ring, `degrees` clockwise from the top; its
// top faces away from the pivot, or toward it when `topInward`. The
// painter's font is `supersampling` times the size it shows at.
void DrawRingText(QPainter &p, const QString &text, double radius, double degrees, bool topInward,
                  int supersampling = 1);

// The size of the chart picture at a pixel ratio.
QSize PictureSize(double ratio);

// The size of the thumbnail at a pixel ratio.
QSize ThumbnailSize(double ratio);

// The 200 x 206 reduction of a chart picture shown on the start-up panel, at
// a pixel ratio.
QImage Thumbnail(const QImage &chart, double ratio = 1);

} // namespace chart
