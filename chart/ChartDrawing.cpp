// Drawing the chart picture of a planisphere on QPainter: the star field with
// its grid, figures, stars and names, the hour ring and the date ring, and
// its thumbnail. The same fonts give the same pixels; the built-in chart is
// this drawing for the default latitude.
#include "ChartDrawing.h"

#include "Angles.h"
#include "DeepSkyDrawing.h"
#include "Fonts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace chart {

namespace {

// Used on the date ring only when the caller gives no months. DrawDateRing reads them as Latin-1,
// so a name here must stay within that character set.
constexpr std::array<const char *, 12> kMonths = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                  "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                  "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
using sky::kMonthStarts;

const QColor kGrid(185, 185, 185), kEquator(150, 150, 150), kFigures(120, 120, 120), kNames(70, 70, 70);

QPointF ToQt(sky::Point point)
{
    return {point.x, point.y};
}

// Right ascension goes in as hours and declination as degrees, the units of SkyPosition throughout
// this code; the result is in chart units, not sheet pixels.
QPointF Projected(const sky::Planisphere &planisphere, const sky::SkyPosition &at)
{
    return ToQt(planisphere.Project(at.rightAscension, at.declination));
}

// The program's face, drawn at the supersampled size.
QFont ChartFont(int pixelSize, bool bold, int supersampling)
{
    // The text is drawn under a scale of 1 / supersampling, which cancels this factor: size 8 at
    // supersampling 3 is a 24-pixel font that shows 8 chart units high. A caller that measures
    // with this font has to divide by supersampling too.
    return ArialCyr(pixelSize * supersampling, bold);
}

} // namespace

void DrawRingText(QPainter &p, const QString &text, double radius, double degrees, bool topInward, int supersampling)
{
    p.save();
    // The move comes before the turn, so that the text turns about its own point on the ring and
    // not about the painter's origin. The scale comes last and shrinks only the text, not its
    // distance from the pivot.
    p.translate(ToQt(sky::PolarPoint(radius, degrees)));
    p.rotate(degrees + (topInward ? 180 : 0));
    p.scale(1.0 / supersampling, 1.0 / supersampling);
    const QFontMetricsF metrics(p.font());
    const QRectF ink = metrics.tightBoundingRect(text);
    // The width is centred by advance but the height by the ink, because the baseline is not the
    // middle of the glyphs. Ink reaching from -6 to 0 has its centre at -3, so the baseline goes 3
    // below the ring's point.
    p.drawText(QPointF(-metrics.horizontalAdvance(text) / 2, -ink.center().y()), text);
    p.restore();
}

namespace {

// Points along the great circle from a to b, a degree or so apart.
std::vector<QPointF> GreatCircleArc(const sky::Planisphere &planisphere, const sky::SkyPosition &a,
                                    const sky::SkyPosition &b)
{
    // Each end becomes a unit vector, and the points between are weighted sums of the two vectors,
    // which keeps them on the great circle at even angles. A straight line between the projected
    // ends would miss the curve that the circle takes on the chart.
    const auto unit = [](const sky::SkyPosition &at) {
        const double ra = at.rightAscension * std::numbers::pi / 12, dec = at.declination * std::numbers::pi / 180;
        return std::array<double, 3>{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    };
    const auto u = unit(a), v = unit(b);
    // Rounding can push the dot product of two equal directions just past 1, where acos gives NaN;
    // the clamp prevents that.
    const double angle = std::acos(std::clamp(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], -1.0, 1.0));
    // Both ends are included, so an arc of 12.4 degrees takes 13 steps and gives 14 points. Two
    // equal ends still give one step.
    const int steps = std::max(1, int(std::ceil(angle * 180 / std::numbers::pi)));
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // For ends that coincide, sin(angle) is zero and the division would give NaN, so plain
        // linear weights stand in.
        const double wa = angle < 1e-9 ? 1 - t : std::sin((1 - t) * angle) / std::sin(angle);
        const double wb = angle < 1e-9 ? t : std::sin(t * angle) / std::sin(angle);
        const double x = wa * u[0] + wb * v[0], y = wa * u[1] + wb * v[1], z = wa * u[2] + wb * v[2];
        // atan2 gives -12 to 12 hours, so the negative half is moved up by a day: -3 becomes 21.
        double ra = std::atan2(y, x) * 12 / std::numbers::pi;
        if (ra < 0)
            ra += 24;
        points.push_back(Projected(planisphere, {ra, std::asin(std::clamp(z, -1.0, 1.0)) * 180 / std::numbers::pi}));
    }
    return points;
}

// Circles of declination and hour lines, from the visible pole's side of the
// sky: folded declinations, as the northern construction sees them.
void DrawGrid(QPainter &p, const sky::Planisphere &planisphere)
{
    p.setBrush(Qt::NoBrush);
    for (double folded : {60.0, 30.0, 0.0, -30.0}) {
        p.setPen(QPen(folded == 0 ? kEquator : kGrid, 0.8));
        // The listed values are folded ones, while the radius is asked for by real declination.
        // Passing them through Folded again turns them back, which relies on the fold being its
        // own inverse.
        const double radius = planisphere.RadiusOfDeclination(planisphere.Folded(folded));
        p.drawEllipse(ToQt(sky::kPivot), radius, radius);
    }
    p.setPen(QPen(kGrid, 0.8));
    // Each hour line is a single straight segment between two projected points. It starts at the
    // 60 degree circle, which keeps 24 converging lines out of the middle of the chart.
    for (int hour = 0; hour < 24; ++hour)
        p.drawLine(ToQt(planisphere.Project(hour, planisphere.Folded(60))),
                   ToQt(planisphere.Project(hour, planisphere.Folded(planisphere.FieldLimit()))));
    // The ecliptic, dashed.
    const double obliquity = sky::Radians(sky::kObliquityJ2000Arcseconds / 3600);
    QPolygonF ecliptic;
    // Running to 360 inclusive repeats the first point and closes the curve. Longitude 90, for
    // example, gives right ascension 6 hours and a declination equal to the obliquity. Whatever
    // falls outside the star field is cut by the clip DrawStarField has set.
    for (int longitude = 0; longitude <= 360; ++longitude) {
        const double l = longitude * std::numbers::pi / 180;
        double ra = std::atan2(std::sin(l) * std::cos(obliquity), std::cos(l)) * 12 / std::numbers::pi;
        ecliptic << Projected(planisphere, {ra < 0 ? ra + 24 : ra,
                                            std::asin(std::sin(obliquity) * std::sin(l)) * 180 / std::numbers::pi});
    }
    p.setPen(QPen(kGrid, 0.8, Qt::DashLine));
    p.drawPolyline(ecliptic);
}

// Radius in chart units; a smaller magnitude is a brighter star and a larger dot. Each limit
// belongs to the fainter class, so magnitude 1.5 gives 2.0. DrawNames reserves room with the same
// radii.
double StarRadius(double magnitude)
{
    return magnitude < 0.5 ? 3.0 : magnitude < 1.5 ? 2.5 : magnitude < 2.5 ? 2.0 : magnitude < 3.5 ? 1.5 : 1.0;
}

// A name with a white halo, its box's bottom left at `corner`.
void DrawLabel(QPainter &p, const QPointF &corner, const QString &name, const QFont &font, int supersampling,
               bool textAsText)
{
    p.save();
    p.translate(corner);
    p.scale(1.0 / supersampling, 1.0 / supersampling);
    QPainterPath text;
    text.addText(0, 0, font, name);
    // The pen is centred on the glyph outline and comes to one chart unit wide after the scale, so
    // the halo shows half a unit outside the letters. It must be drawn before the letters, or it
    // would eat into them.
    p.strokePath(text, QPen(Qt::white, 2.0 * supersampling / 2));
    // For a printed page the letters are drawn as real text over the halo, which stays a path. For
    // the picture the same path is filled instead.
    if (textAsText) {
        p.setPen(kNames);
        p.setFont(font);
        p.drawText(QPointF(0, 0), name);
    } else {
        p.fillPath(text, kNames);
    }
    p.restore();
}

// The larger horizontal and the larger vertical distance from the pivot together give the box's
// farthest corner, so one test covers all four corners. The limit of 187 is in chart units.
bool InField(const QRectF &box)
{
    return std::hypot(std::max(std::abs(box.left() - sky::kPivot.x), std::abs(box.right() - sky::kPivot.x)),
                      std::max(std::abs(box.top() - sky::kPivot.y), std::abs(box.bottom() - sky::kPivot.y))) < 187;
}

// Boxes that merely share an edge do not count as intersecting, and an empty list leaves every box
// clear.
bool Clear(const std::vector<QRectF> &taken, const QRectF &box)
{
    return std::none_of(taken.begin(), taken.end(), [&](const QRectF &r) { return r.intersects(box); });
}

// Names go where they collide with no other name, no bright star and
// nothing else `taken` holds, trying nudges ever further around their
// catalogue place; in the north Puppis's place lies off the field.
int DrawNames(QPainter &p, const sky::Planisphere &planisphere, const sky::Catalogue &catalogue, int supersampling,
              bool textAsText, std::vector<QRectF> &taken)
{
    // Only stars brighter than magnitude 3.5 reserve room, with half a unit of margin; names may
    // cover the smallest dots. The stars were already drawn by DrawStarField, so this only records
    // their boxes.
    for (const sky::Star &star : catalogue.stars)
        if (planisphere.Charts(star) && star.magnitude < 3.5) {
            const double r = StarRadius(star.magnitude) + 0.5;
            taken.emplace_back(ToQt(planisphere.Project(star.rightAscension, star.declination)) - QPointF(r, r),
                               QSizeF(2 * r, 2 * r));
        }
    std::vector<const sky::Constellation *> order;
    for (const sky::Constellation &constellation : catalogue.constellations)
        order.push_back(&constellation);
    // Names are placed greedily, so a lower rank gets the first choice of room. The stable sort
    // keeps catalogue order among equal ranks, and with it the same layout on each run.
    std::stable_sort(order.begin(), order.end(), [](auto *a, auto *b) { return a->rank < b->rank; });

    const QFont font = ChartFont(8, false, supersampling);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    int placed = 0;
    for (const sky::Constellation *constellation : order) {
        sky::SkyPosition at = constellation->label;
        if (constellation->id == "Pup" && !planisphere.South())
            at = {7.6, -30};
        // A label place less than 3 degrees inside the field's limit, or beyond it, is dropped
        // before any nudge is tried.
        if (planisphere.Folded(at.declination) < planisphere.FieldLimit() + 3)
            continue;
        const QPointF centre = Projected(planisphere, at);
        const QString name = QString::fromStdString(constellation->name);
        // The metrics belong to the enlarged font, so they are divided back to chart units, in
        // which all the boxes are kept.
        const double width = metrics.horizontalAdvance(name) / supersampling;
        const double height = metrics.capHeight() / supersampling + 1;
        // Candidates are listed as square rings growing outward: the place itself, then 8 around
        // it, then 16, up to ring 6, 169 in all. A step is 4 units across and 3 down, so a name
        // moves at most 24 by 18 units.
        std::vector<QPointF> nudges;
        for (int ring = 0; ring <= 6; ++ring)
            for (int dy = -ring; dy <= ring; ++dy)
                for (int dx = -ring; dx <= ring; ++dx)
                    if (std::max(std::abs(dx), std::abs(dy)) == ring)
                        nudges.emplace_back(dx * 4.0, dy * 3.0);
        for (const QPointF &nudge : nudges) {
            const QRectF box(centre + nudge - QPointF(width / 2, height / 2), QSizeF(width, height));
            if (!Clear(taken, box) || !InField(box))
                continue;
            // The box is recorded one unit larger on each side, which keeps a gap between this
            // name and later ones.
            taken.push_back(box.adjusted(-1, -1, 1, 1));
            DrawLabel(p, box.bottomLeft() - QPointF(0, 0.5), name, font, supersampling, textAsText);
            ++placed;
            // The first free candidate wins. A name for which all candidates fail is left out and
            // not counted, so the result can be less than the number of constellations.
            break;
        }
    }
    return placed;
}

// The famous deep-sky objects' labels beside their symbols, brightest
// first, where they collide with nothing taken.
void DrawDeepSkyLabels(QPainter &p, std::vector<DeepSkyMark> marks, int supersampling, bool textAsText,
                       std::vector<QRectF> &taken)
{
    // The marks were passed by value, so sorting them here leaves the caller's list alone. Lower
    // magnitudes come first and get the first choice of room.
    std::stable_sort(marks.begin(), marks.end(), [](const DeepSkyMark &a, const DeepSkyMark &b) {
        return a.object->magnitude < b.object->magnitude;
    });
    const QFont font = ChartFont(7, false, supersampling);
    const QFontMetricsF metrics(font);
    for (const DeepSkyMark &mark : marks) {
        if (!LabelsDeepSkyObject(*mark.object))
            continue;
        const QString label = QString::fromUtf8(mark.object->label);
        const double width = metrics.horizontalAdvance(label) / supersampling;
        const double height = metrics.capHeight() / supersampling + 1;
        const QPointF c = mark.box.center();
        // The symbol's own box is already in `taken`, so the label has to start outside it: a
        // symbol 4 units wide puts the label's near edge 3 units from the centre.
        const double rx = mark.box.width() / 2 + 1, ry = mark.box.height() / 2 + 1;
        // Right, left, above and below the symbol.
        for (const QRectF &box : {QRectF(c.x() + rx, c.y() - height / 2, width, height),
                                  QRectF(c.x() - rx - width, c.y() - height / 2, width, height),
                                  QRectF(c.x() - width / 2, c.y() - ry - height, width, height),
                                  QRectF(c.x() - width / 2, c.y() + ry, width, height)}) {
            if (!Clear(taken, box) || !InField(box))
                continue;
            taken.push_back(box.adjusted(-1, -1, 1, 1));
            DrawLabel(p, box.bottomLeft() - QPointF(0, 0.5), label, font, supersampling, textAsText);
            break;
        }
    }
}

int DrawStarField(QPainter &p, const sky::Planisphere &planisphere, const sky::Catalogue &catalogue, int supersampling,
                  bool deepSky, bool textAsText = false)
{
    QPainterPath field;
    field.addEllipse(ToQt(sky::kPivot), sky::kStarFieldRadius, sky::kStarFieldRadius);
    p.save();
    // The clip cuts the Milky Way, grid, figures and names at the field's edge, and holds until
    // the restore below.
    p.setClipPath(field);
    if (deepSky)
        DrawMilkyWay(p, planisphere);
    DrawGrid(p, planisphere);
    p.setPen(QPen(kFigures, 1.0));
    for (const auto &figure : catalogue.figures) {
        QPolygonF line;
        // Each pair of neighbouring vertices adds its own arc to one polyline. A shared vertex
        // comes in twice, which does not change the line, and a figure of fewer than two vertices
        // draws nothing.
        for (std::size_t i = 1; i < figure.size(); ++i)
            for (const QPointF &point : GreatCircleArc(planisphere, figure[i - 1], figure[i]))
                line << point;
        p.drawPolyline(line);
    }
    std::vector<DeepSkyMark> marks;
    if (deepSky)
        marks = DrawDeepSkySymbols(p, planisphere);
    p.setPen(Qt::NoPen);
    for (const sky::Star &star : catalogue.stars) {
        if (!planisphere.Charts(star))
            continue;
        const QPointF at = ToQt(planisphere.Project(star.rightAscension, star.declination));
        const double r = StarRadius(star.magnitude);
        // A white disc 0.7 units wider goes under each dot, so that grid lines, figures and
        // symbols stop just short of the star.
        p.setBrush(Qt::white);
        p.drawEllipse(at, r + 0.7, r + 0.7);
        p.setBrush(Qt::black);
        p.drawEllipse(at, r, r);
    }
    // The order decides who gives way: symbols are reserved first, then DrawNames adds bright
    // stars and names, and the deep-sky labels take what room remains.
    std::vector<QRectF> taken;
    for (const DeepSkyMark &mark : marks)
        taken.push_back(mark.box);
    const int names = DrawNames(p, planisphere, catalogue, supersampling, textAsText, taken);
    DrawDeepSkyLabels(p, std::move(marks), supersampling, textAsText, taken);
    // The clip has to go before the border is drawn, since it runs along the middle of that line
    // and would cut off its outer half.
    p.restore();
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ToQt(sky::kPivot), sky::kStarFieldRadius, sky::kStarFieldRadius);
    return names;
}

void DrawHourRing(QPainter &p, const sky::Planisphere &planisphere, int supersampling)
{
    p.setPen(QPen(Qt::black, 0.8));
    // One step is ten minutes of right ascension. Step 9 is 1.5 hours, a multiple of 3 but not of
    // 6, so it gets the longer half-hour mark.
    for (int step = 0; step < 24 * 6; ++step) {
        if (step % 6 == 0)
            continue; // the number stands there
        const double degrees = planisphere.PositionAngleOfRightAscension(step / 6.0);
        const double length = step % 3 == 0 ? 3.5 : 2;
        p.drawLine(ToQt(sky::PolarPoint(sky::kStarFieldRadius, degrees)),
                   ToQt(sky::PolarPoint(sky::kStarFieldRadius + length, degrees)));
    }
    p.setPen(Qt::black);
    p.setFont(ChartFont(8, true, supersampling));
    for (int hour = 0; hour < 24; ++hour)
        DrawRingText(p, QString::number(hour), 195, planisphere.PositionAngleOfRightAscension(hour), false,
                     supersampling);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawEllipse(ToQt(sky::kPivot), sky::kHourRingOuter, sky::kHourRingOuter);
}

void DrawDateRing(QPainter &p, const sky::Planisphere &planisphere, int supersampling, const QStringList &months = {})
{
    // Position angle (clockwise from the top) of a day of the year: the
    // ring runs clockwise from the bottom, the other way in the south.
    const auto DayDegrees = [&](double dayOfYear) { return DateRingDegrees(planisphere, dayOfYear); };
    const double inner = sky::kHourRingOuter;
    p.setPen(QPen(Qt::black, 0.6));
    for (int day = 1; day <= 365; ++day) {
        // upper_bound finds the first month that starts after this day, and the one before it is
        // the day's own month. Day 45 falls in February, which starts at 32, so it is the 14th.
        const int dayOfMonth = day - *(std::upper_bound(kMonthStarts.begin(), kMonthStarts.end(), day) - 1) + 1;
        const double length = dayOfMonth % 5 == 0 ? 4 : 2.5;
        p.drawLine(ToQt(sky::PolarPoint(inner, DayDegrees(day))),
                   ToQt(sky::PolarPoint(inner + length, DayDegrees(day))));
    }
    p.setPen(QPen(Qt::black, 0.9));
    for (int month = 0; month < 12; ++month)
        p.drawLine(ToQt(sky::PolarPoint(inner, DayDegrees(kMonthStarts[month]))),
                   ToQt(sky::PolarPoint(sky::kDateRingOuter, DayDegrees(kMonthStarts[month]))));
    p.setPen(Qt::black);
    p.setFont(ChartFont(7, false, supersampling));
    // The day numbers stop at 25, and a month's first day is its start itself, hence the - 1: 5
    // January is day 1 + 5 - 1 = 5.
    for (int month = 0; month < 12; ++month)
        for (int day = 5; day <= 25; day += 5)
            DrawRingText(p, QString::number(day), 207.3, DayDegrees(kMonthStarts[month] + day - 1), true,
                         supersampling);
    p.setFont(ChartFont(9, true, supersampling));
    // A name sits midway between its month's start and the next one: January at (1 + 32) / 2 =
    // 16.5. December needs a thirteenth entry in kMonthStarts. A `months` that is not empty must
    // hold twelve names, as each index from 0 to 11 is read.
    for (int month = 0; month < 12; ++month)
        DrawRingText(p, months.isEmpty() ? QString::fromLatin1(kMonths[month]) : months[month], 215.3,
                     DayDegrees((kMonthStarts[month] + kMonthStarts[month + 1]) / 2.0), true, supersampling);
    p.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
    p.drawEllipse(ToQt(sky::kPivot), sky::kDateRingOuter, sky::kDateRingOuter);
}

} // namespace

double DateRingDegrees(const sky::Planisphere &planisphere, double dayOfYear)
{
    return 180 + (planisphere.South() ? -1 : 1) * sky::DateAngle(dayOfYear);
}

void DrawWheel(QPainter &p, const sky::Planisphere &planisphere, const sky::Catalogue &catalogue, bool deepSky,
               const QStringList &months)
{
    p.setFont(ChartFont(8, false, 1));
    // Supersampling 1 leaves the fonts at their chart size, as no reduction follows here; the
    // caller's painter must already map chart units to the page.
    DrawStarField(p, planisphere, catalogue, 1, deepSky, true);
    DrawHourRing(p, planisphere, 1);
    DrawDateRing(p, planisphere, 1, months);
}

QSize PictureSize(double ratio)
{
    // The smallest width that holds the chart at the ratio, and one row
    // less, as 444 x 443: a whole number of 1x pixels each way when rounded
    // down (which is how the chart control reads the size), and the turn's
    // centre pixel within half a pixel of the 1x one's, scaled. At 2 that is
    // 888 x 887, a row of paper more than the chart needs.
    const int width = int(std::ceil(kPictureSize.width() * ratio - 1e-9));
    return {width, width - 1};
}

QImage DrawChart(const sky::Planisphere &planisphere, const sky::Catalogue &catalogue, int supersampling,
                 int *namesPlaced, double ratio, bool deepSky, const QStringList &months)
{
    const QSize size = PictureSize(ratio);
    QImage big(size.width() * supersampling, size.height() * supersampling, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on all drawing is in units of the 444 x 443 chart. At ratio 2 and supersampling 3
    // a unit is 6 sheet pixels, on a sheet of 2664 x 2661.
    p.scale(supersampling * ratio, supersampling * ratio);
    const int names = DrawStarField(p, planisphere, catalogue, supersampling, deepSky);
    DrawHourRing(p, planisphere, supersampling);
    DrawDateRing(p, planisphere, supersampling, months);
    // The painter is ended before the sheet is read, so that the drawing is complete and nothing
    // still paints on the image.
    p.end();
    if (namesPlaced)
        *namesPlaced = names;
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
}

QSize ThumbnailSize(double ratio)
{
    // Halves round up: at 1.25 the height of 257.5 becomes 258, with a width of 250.
    return {int(std::lround(kThumbnailSize.width() * ratio)), int(std::lround(kThumbnailSize.height() * ratio))};
}

QImage Thumbnail(const QImage &chart, double ratio)
{
    // The chart is almost square and the thumbnail slightly taller than wide, so the aspect ratio
    // is given up to fill the whole size.
    return chart.scaled(ThumbnailSize(ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace chart
