/*
 * Draws a two-page paper star wheel and writes it as a PDF or SVG file. WriteKit builds the
 * document in memory and has PaintKitPage draw both pages through a painter scaled to millimetres
 * before the bytes go to disk. PaintKitPage derives the sky geometry from the latitude and the
 * clock stretches from zone and year, draws the title, switches to chart units for wheel or
 * holder, then returns to millimetres for the instructions. Both pages use the same place, zone
 * and year, which makes the wheel's dates meet the holder's hours. SVG output passes through
 * OutlinedDevice, which turns text into shapes.
 */
#include "Kit.h"

#include "Angles.h"
#include "ChartDrawing.h"
#include "CivilTime.h"
#include "Echo.h"
#include "Fonts.h"
#include "KitGeometry.h"
#include "Language.h"
#include "PlaceSettings.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextLayout>

#include <cmath>
#include <optional>

namespace print {

namespace {

constexpr double kMargin = 12;        // mm, well inside any printer's printable area
constexpr double kHeaderHeight = 16;  // mm, the title lines above the disc
constexpr double kLineWidth = 0.75;   // chart units: cut lines 0.3 mm
// Both rows are radii from the pivot in chart units, 8 apart. The compass search, the window
// clearance and the space for the place name are measured from the inner row, so moving it changes
// what fits on the holder.
constexpr double kOuterRow = 192.6;   // the hours of standard time
constexpr double kInnerRow = 184.6;   // the hours of summer time, where the holder has room
constexpr int kPdfResolution = 1200;  // dots per inch of the PDF's coordinates
constexpr double kSvgUnitsPerMm = 10; // the SVG's user units

// A device that paints on another through a painter of its own, every text
// as its letters' outlines: the SVG then needs no font to show the same
// drawing anywhere. Its sizes and resolution are the target's.
class OutlinedDevice : public QPaintDevice
{
public:
    // The target is held by reference and must outlive this device. The engine receives the device
    // while it is still being built, but does not touch mTarget until begin.
    explicit OutlinedDevice(QPaintDevice &target) : mTarget(target), mEngine(*this) {}
    QPaintEngine *paintEngine() const override { return &mEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return mTarget.width();
        case PdmHeight:
            return mTarget.height();
        case PdmWidthMM:
            return mTarget.widthMM();
        case PdmHeightMM:
            return mTarget.heightMM();
        case PdmNumColors:
            return mTarget.colorCount();
        case PdmDepth:
            return mTarget.depth();
        // Logical and physical resolution both answer with the target's logical figure, so the
        // outer painter lays out in the units the target's painter draws in.
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return mTarget.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return mTarget.logicalDpiY();
        // One unit here is one unit of the target, so no pixel scaling comes between the two
        // painters.
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Hands every drawing to the target's painter as it stands; text takes
    // QPaintEngine's own way, which fills the glyphs' path.
    class Engine : public QPaintEngine
    {
    public:
        // Claiming every feature stops QPainter from emulating transforms, gradients or opacity
        // before they get here; they arrive as they were set, and the target's own engine decides
        // how to carry them out.
        explicit Engine(OutlinedDevice &device) : QPaintEngine(AllFeatures), mDevice(device) {}
        // The inner painter opens with the outer one and closes with it, so the target sees a
        // single drawing session and must have no other painter active on it meanwhile.
        bool begin(QPaintDevice *) override { return mPainter.begin(&mDevice.mTarget); }
        bool end() override { return mPainter.end(); }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState &state) override
        {
            // Just the settings that changed are passed on. The transform goes before the clip
            // path and region because the inner painter reads a clip in its current coordinates.
            // The font is not forwarded: text arrives as filled paths and needs none.
            const DirtyFlags dirty = state.state();
            if (dirty & DirtyPen)
                mPainter.setPen(state.pen());
            if (dirty & DirtyBrush)
                mPainter.setBrush(state.brush());
            if (dirty & DirtyBrushOrigin)
                mPainter.setBrushOrigin(state.brushOrigin());
            if (dirty & DirtyBackground)
                mPainter.setBackground(state.backgroundBrush());
            if (dirty & DirtyBackgroundMode)
                mPainter.setBackgroundMode(state.backgroundMode());
            if (dirty & DirtyTransform)
                mPainter.setTransform(state.transform());
            if (dirty & DirtyClipEnabled)
                mPainter.setClipping(state.isClipEnabled());
            if (dirty & DirtyClipPath)
                mPainter.setClipPath(state.clipPath(), state.clipOperation());
            if (dirty & DirtyClipRegion)
                mPainter.setClipRegion(state.clipRegion(), state.clipOperation());
            if (dirty & DirtyHints)
                mPainter.setRenderHints(state.renderHints());
            if (dirty & DirtyCompositionMode)
                mPainter.setCompositionMode(state.compositionMode());
            if (dirty & DirtyOpacity)
                mPainter.setOpacity(state.opacity());
        }
        void drawPath(const QPainterPath &path) override { mPainter.drawPath(path); }
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
        {
            // A polyline stays open and unfilled. Of the closed modes only winding needs its own
            // fill rule; a convex polygon fills the same under odd-even.
            if (mode == PolylineMode)
                mPainter.drawPolyline(points, count);
            else
                mPainter.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        }
        void drawLines(const QLineF *lines, int count) override { mPainter.drawLines(lines, count); }
        void drawRects(const QRectF *rects, int count) override { mPainter.drawRects(rects, count); }
        void drawEllipse(const QRectF &rect) override { mPainter.drawEllipse(rect); }
        void drawPoints(const QPointF *points, int count) override { mPainter.drawPoints(points, count); }
        void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override
        {
            mPainter.drawPixmap(target, pixmap, source);
        }
        void drawImage(const QRectF &target, const QImage &image, const QRectF &source,
                       Qt::ImageConversionFlags flags) override
        {
            mPainter.drawImage(target, image, source, flags);
        }

    private:
        OutlinedDevice &mDevice;
        QPainter mPainter;
    };

    QPaintDevice &mTarget;
    // Mutable because paintEngine is const, yet QPainter changes the engine it gets from it.
    mutable Engine mEngine;
};

QPointF ToQt(sky::Point point)
{
    return {point.x, point.y};
}

// Text of `size` millimetres at a point of the page (its left end on the
// baseline, or its centre when `centred`).
void PageText(QPainter &p, QPointF at, double size, const QString &text, bool bold = false, bool centred = false)
{
    p.save();
    p.translate(at);
    // The font is set ten times too large and scaled back, so that sizes in tenths of a millimetre
    // survive a whole-number font size: 3.2 mm becomes size 32 at a scale of 0.1.
    p.scale(0.1, 0.1);
    const QFont font = ArialCyr(int(std::lround(size * 10)), bold);
    p.setFont(font);
    p.setPen(Qt::black);
    // The advance is measured in the scaled units, the same ones drawText uses below, so half of
    // it centres the text exactly on the given point.
    const double x = centred ? -QFontMetricsF(font).horizontalAdvance(text) / 2 : 0;
    p.drawText(QPointF(x, 0), text);
    p.restore();
}

// Puts the chart's units on the page: the pivot at the disc's centre.
void ToChartUnits(QPainter &p, QPointF centre)
{
    // Applied to a point these run from last to first: the pivot moves to the origin, units become
    // millimetres, and the origin moves to the disc's centre. In another order the shift by the
    // pivot would be left unscaled or the centre scaled.
    p.translate(centre);
    p.scale(chart::kMillimetresPerUnit, chart::kMillimetresPerUnit);
    p.translate(-ToQt(sky::kPivot));
}

void DrawPivotMark(QPainter &p)
{
    p.setPen(QPen(Qt::black, 0.3));
    p.setBrush(Qt::NoBrush);
    const QPointF pivot = ToQt(sky::kPivot);
    p.drawEllipse(pivot, 2.5, 2.5);
    p.drawLine(pivot - QPointF(6, 0), pivot + QPointF(6, 0));
    p.drawLine(pivot - QPointF(0, 6), pivot + QPointF(0, 6));
}

void DrawCircle(QPainter &p, double radius, const QPen &pen)
{
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ToQt(sky::kPivot), radius, radius);
}

QPolygonF Arc(double radius, double fromDegrees, double toDegrees)
{
    QPolygonF arc;
    // One step per half degree, and at least two, keeps the polyline looking round: a 90 degree
    // arc gets 180 steps and 181 points. The ends may come in either order, since the step takes
    // the sign of their difference.
    const int steps = std::max(2, int(std::ceil(std::fabs(toDegrees - fromDegrees) * 2)));
    for (int i = 0; i <= steps; ++i)
        arc << ToQt(sky::PolarPoint(radius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    return arc;
}

// English names hours 0 and 12 in words, as the remainder by 12 would print both as 0; hour 13
// gives "1PM". Other languages get their own clock format.
QString HourText(int hour)
{
    if (InstalledLanguage() != QLatin1String("en"))
        return TimeText(QTime(hour, 0));
    if (hour == 0)
        return "midnight";
    if (hour == 12)
        return "noon";
    return QString::number(hour % 12) + (hour < 12 ? "AM" : "PM");
}

QString DayText(const QDateTime &reading)
{
    //: The format of a day of the year in the kit's instructions (Qt's date format: "d MMMM" is "29 March").
    return TextLocale().toString(reading.date(), QCoreApplication::translate("Kit", "d MMMM"));
}

// Where a clock reading of the kit's year falls on the date ring.
double RingDayOf(const QDateTime &reading, int year)
{
    // A stretch that runs into the next year is cut at the ring's end, one past the last day.
    // Without this its January date would land at the start of the ring and the bar would cover
    // the wrong part of the year.
    if (reading.date().year() > year)
        return sky::kRingDays + 1;
    return sky::RingDay(reading.date().month(), reading.date().day()) +
           reading.time().msecsSinceStartOfDay() / (sky::kDaySeconds * 1000);
}

// The summer-time marks on the wheel's date ring: a line across the ring at
// each change, and a bar outside its rim for the stretch on summer time.
void DrawSummerMarks(QPainter &p, const sky::Planisphere &planisphere, const TKitClocks &clocks)
{
    const double yearEnd = sky::kRingDays + 1;
    for (const auto &[start, end] : clocks.summer) {
        const double from = chart::DateRingDegrees(planisphere, start), to = chart::DateRingDegrees(planisphere, end);
        p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(Arc(sky::kDateRingOuter + 1.9, from, to));
        p.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::FlatCap));
        // A stretch may begin or end merely because the year does. Those ends, at 1 and yearEnd,
        // get no line, since no clock changes there; the bar still reaches them.
        for (double day : {start, end})
            if (day > 1 && day < yearEnd) {
                const double at = chart::DateRingDegrees(planisphere, day);
                p.drawLine(ToQt(sky::PolarPoint(sky::kHourRingOuter, at)),
                           ToQt(sky::PolarPoint(sky::kDateRingOuter + 3, at)));
            }
    }
}

void PaintWheel(QPainter &p, const sky::Planisphere &planisphere, const TKitClocks &clocks, bool deepSky)
{
    // The wheel goes down first so that the summer marks, the cut line and the pivot cross lie on
    // top of it.
    chart::DrawWheel(p, planisphere, sky::BuiltInCatalogue(), deepSky, DateRingMonths());
    DrawSummerMarks(p, planisphere, clocks);
    DrawCircle(p, chart::kWheelRadius, QPen(Qt::black, kLineWidth));
    DrawPivotMark(p);
}

// Whether a text on the holder's ring at `radius`, reaching `halfWidth`
// degrees either side of `degrees`, stays clear of the sky window.
bool ClearOfWindow(const sky::Planisphere &planisphere, double radius, double degrees, double halfWidth)
{
    // Sampled every half degree, because the horizon's radius varies along the text's width. The 5
    // units leave room for the letters' height: on the inner row at 184.6 the window must stay
    // within 179.6 all along the label.
    for (double d = degrees - halfWidth; d <= degrees + halfWidth; d += 0.5)
        if (planisphere.HorizonRadius(d) > radius - 5)
            return false;
    return true;
}

void PaintHolder(QPainter &p, const TKit &kit, const sky::Planisphere &planisphere, const TKitClocks &clocks)
{
    const std::vector<sky::Point> outline = chart::WindowOutline(planisphere);
    QPolygonF window;
    for (const sky::Point &point : outline)
        window << ToQt(point);
    DrawCircle(p, chart::kHolderRadius, QPen(Qt::black, kLineWidth));
    p.setPen(QPen(Qt::black, kLineWidth));
    // The light grey shows the part to cut out. The brush is cleared again straight after, so
    // later shapes are not filled.
    p.setBrush(QColor(242, 242, 242));
    p.drawPolygon(window);
    p.setBrush(Qt::NoBrush);
    DrawPivotMark(p);

    // The compass at the horizon's four points, upright as in the window:
    // the nearest place outside the window that stays clear of it, on the
    // holder within the hours; where there is none, among the hours.
    struct Letter {
        QString text;
        double degrees;
    };
    const bool south = planisphere.South();
    const QString north = QCoreApplication::translate("TForm1", "N"),
                  southward = QCoreApplication::translate("TForm1", "S"),
                  east = QCoreApplication::translate("TForm1", "E"), west = QCoreApplication::translate("TForm1", "W");
    // Angle 180 is the side of the pole's horizon, so it carries N in the northern hemisphere and
    // S in the southern; east and west change sides with it.
    const Letter letters[] = {{south ? north : southward, 0},
                              {south ? southward : north, 180},
                              {east, south ? 270.0 : 90.0},
                              {west, south ? 90.0 : 270.0}};
    const QFont compass = ArialCyr(9, true);
    const QFontMetricsF compassMetrics(compass);
    std::vector<double> onRim;
    p.setFont(compass);
    p.setPen(Qt::black);
    for (const Letter &letter : letters) {
        const sky::Point horizon = sky::PolarPoint(planisphere.HorizonRadius(letter.degrees), letter.degrees);
        std::optional<QPointF> place;
        // The search takes the smallest distance that works, from 8 to 40 units, and at each
        // distance fans out from the direction straight away from the pivot: 0, then -10, +10,
        // -20, +20 degrees and on to +170. Direction 10 repeats 0, since 10 / 20 is 0 in whole
        // numbers. The first clear spot ends both loops.
        for (double distance = 8; distance <= 40 && !place; distance += 2)
            for (int direction = 0; direction < 360 && !place; direction += 10) {
                const double d = letter.degrees + (direction % 20 ? 1 : -1) * (direction / 20) * 10.0;
                const sky::Point at{horizon.x + distance * std::sin(sky::Radians(d)),
                                    horizon.y - distance * std::cos(sky::Radians(d))};
                const double r = std::hypot(at.x - sky::kPivot.x, at.y - sky::kPivot.y);
                // The letter's centre must stay 8 units inside the inner hour row, within 176.6,
                // and eight points on a circle of 6 units round it must all lie outside the
                // window's outline.
                bool clear = r < kInnerRow - 8;
                for (int corner = 0; corner < 8 && clear; ++corner) {
                    const double c = corner * 45.0;
                    clear = !chart::InsideWindow(
                        outline, {at.x + 6 * std::sin(sky::Radians(c)), at.y - 6 * std::cos(sky::Radians(c))});
                }
                if (clear)
                    place = ToQt(at);
            }
        if (place) {
            // Centring on the ink's own rectangle, not on the advance and baseline, puts the
            // visible letter in the middle of the circle that was tested.
            const QRectF ink = compassMetrics.tightBoundingRect(letter.text);
            p.drawText(*place - ink.center(), letter.text);
        } else {
            // Among the hours the letter stands aside, halfway between the
            // two hours beside its point, so that every hour keeps its label.
            const double hour =
                chart::ClockHourDegrees(planisphere, 0, clocks.standardOffsetHours, kit.place.longitude);
            // Hours are 15 degrees apart, so off is how far the point lies past the hour mark
            // before it. With the zero hour at 4 and a letter at 90, off is 11, the mark before is
            // at 79, and the letter goes to 86.5, midway to the next mark at 94.
            const double off = sky::Wrap(letter.degrees - hour, 15);
            const double aside = letter.degrees - off + 7.5;
            onRim.push_back(aside);
            chart::DrawRingText(p, letter.text, kOuterRow, aside, std::cos(sky::Radians(aside)) < 0);
        }
    }

    // The hours of the zone's clocks at this longitude: a tick at every hour
    // and half hour against the wheel's date ring, standard time's hours
    // outside, summer time's inside.
    p.setPen(QPen(Qt::black, 0.6));
    // Even steps are whole hours with ticks of 3.2 units, odd ones half hours with ticks of 2. The
    // ticks run inward from the holder's edge, where they meet the dates.
    for (int half = 0; half < 48; ++half) {
        const double at =
            chart::ClockHourDegrees(planisphere, half / 2.0, clocks.standardOffsetHours, kit.place.longitude);
        p.drawLine(ToQt(sky::PolarPoint(chart::kHolderRadius - (half % 2 ? 2 : 3.2), at)),
                   ToQt(sky::PolarPoint(chart::kHolderRadius, at)));
    }
    p.setPen(Qt::black);
    // The difference is folded into -180 to 180 first, so that 358 and 3 count as 5 degrees apart.
    // Standard hours stand 7.5 degrees from a rim letter and keep their labels under the limit of
    // 7; a summer step of half an hour puts a label right on the letter, and that one is dropped.
    const auto nearRimLetter = [&](double at) {
        return std::any_of(onRim.begin(), onRim.end(),
                           [&](double d) { return std::fabs(sky::Wrap(at - d + 180, 360) - 180) < 7; });
    };
    for (int hour = 0; hour < 24; ++hour) {
        const double at = chart::ClockHourDegrees(planisphere, hour, clocks.standardOffsetHours, kit.place.longitude);
        const bool upright = std::cos(sky::Radians(at)) < 0;
        p.setFont(ArialCyr(6, true));
        if (!nearRimLetter(at))
            chart::DrawRingText(p, HourText(hour), kOuterRow, at, upright);
        if (clocks.summerStepHours > 0) {
            // The same clock reading comes earlier by the sun in summer time, so the larger offset
            // moves the label round the rim. It is left out where the window or a rim letter is in
            // the way; the tick marks stay those of standard time.
            const double summer = chart::ClockHourDegrees(
                planisphere, hour, clocks.standardOffsetHours + clocks.summerStepHours, kit.place.longitude);
            p.setFont(ArialCyr(5, true, true));
            if (ClearOfWindow(planisphere, kInnerRow, summer, 4) && !nearRimLetter(summer))
                chart::DrawRingText(p, HourText(hour), kInnerRow, summer, std::cos(sky::Radians(summer)) < 0);
        }
    }

    // The place, below the pole's horizon where there is room.
    const double below = std::max(planisphere.HorizonRadius(180), chart::kPivotTabRadius) + 18;
    // Two lines of text need a band of more than 14 units between the horizon or pivot tab and the
    // inner hours; otherwise the place is not printed here. With below at 120 the band ends at
    // 178.6, its middle is 149.3, and the lines go to 145.3 and 153.3.
    if (below + 14 < kInnerRow - 6) {
        const double middle = (below + kInnerRow - 6) / 2;
        p.setFont(ArialCyr(6, true));
        chart::DrawRingText(p,
                            kit.place.city.empty() ? QCoreApplication::translate("Kit", "your place")
                                                   : Echoed(QString::fromStdString(kit.place.city)),
                            middle - 4, 180, true);
        p.setFont(ArialCyr(5));
        chart::DrawRingText(p, DescribePlace({"", "", kit.place.latitude, kit.place.longitude}), middle + 4, 180, true);
    }
}

// The instructions as printed lines: each paragraph's own line breaks, and
// a line too wide for `width` millimetres at the instructions' size broken
// again (Japanese and Chinese between any two characters), its
// continuation indented.
QStringList PrintedLines(const QStringList &paragraphs, double width)
{
    // Must match the 3.2 mm at which PaintKitPage prints these lines: PageText turns that into
    // size 32, and widths here are in tenths of a millimetre, hence width * 10. Changing one alone
    // would break lines at the wrong place.
    const QFont font = ArialCyr(32);
    QStringList lines;
    for (const QString &paragraph : paragraphs)
        for (const QString &part : paragraph.split(QLatin1Char('\n'))) {
            QTextLayout layout(part, font);
            layout.beginLayout();
            bool first = true;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // Continuation lines are measured narrower by the indent that is put before them,
                // so the indented line still fits the width.
                line.setLineWidth(width * 10 - (first ? 0 : QFontMetricsF(font).horizontalAdvance("    ")));
                const QString text = part.mid(line.textStart(), line.textLength());
                // The first piece keeps its leading spaces, which indent the sub-paragraphs; later
                // pieces are trimmed so that the space at the break does not add to the indent.
                lines << (first ? text : "    " + text.trimmed());
                first = false;
            }
            layout.endLayout();
        }
    return lines;
}

// The last paragraph depends on the year's clocks: with a summer step it explains the bar and
// lines that DrawSummerMarks draws, without one it names the single offset kept all year.
QStringList WheelInstructions(const TKit &kit, const TKitClocks &clocks)
{
    QStringList lines{
        QCoreApplication::translate(
            "Kit", "1. Print at actual size (no “fit to page”): the wheel's outer circle is 179.6 mm across."),
        QCoreApplication::translate("Kit",
                                    "2. Cut the wheel out along its outer circle. Glue it on thin card if you like."),
        QCoreApplication::translate("Kit", "3. Pierce both pivots (the crosses at the centres) for a paper fastener."),
        QCoreApplication::translate("Kit", "4. The date ring marks local mean midnight at the start of each day."),
    };
    //: Each line break starts a printed line; a line too long for the page is broken again.
    if (clocks.summerStepHours > 0)
        lines << QCoreApplication::translate("Kit", "    The thick bar outside it is the stretch of the year on %1, "
                                                    "with a line across the ring\n    where the clocks change.")
                     .arg(OffsetName(int(std::lround((clocks.standardOffsetHours + clocks.summerStepHours) * 3600))));
    else
        lines << QCoreApplication::translate("Kit", "    %1 keeps %2 all through %3.")
                     .arg(clocks.zone, OffsetName(int(std::lround(clocks.standardOffsetHours * 3600))))
                     .arg(kit.year);
    return lines;
}

// The gap between sun and clocks is local mean time less standard time, in minutes, folded to
// within 720 either way. At longitude 0 with clocks an hour ahead it is -60, told as 60 min ahead.
// At longitude -172 with an offset of 13 hours it is -1468, which folds to -28.
QStringList HolderInstructions(const TKit &kit, const TKitClocks &clocks)
{
    // Within half a day either way: near the date line a zone's clocks may
    // run almost a day from the sun at the place, which is the same face.
    const double minutes = std::remainder((kit.place.longitude / 15 - clocks.standardOffsetHours) * 60, 24 * 60);
    QStringList lines{
        QCoreApplication::translate(
            "Kit", "1. Cut the holder out along its outer circle, then cut out the sky window along its outline, "
                   "leaving\n    the small disc round the pivot and the bridge that holds it (the window "
                   "goes round them)."),
        QCoreApplication::translate(
            "Kit", "2. Lay the holder on the wheel, pivots on each other, and join them with a paper fastener."),
        QCoreApplication::translate(
            "Kit", "3. Turn the wheel until the date stands against the hour on the holder's rim: the window "
                   "shows the sky\n    at that date and hour, held overhead with the letters toward "
                   "the directions they name."),
        (minutes > 0 ? QCoreApplication::translate(
                           "Kit", "4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min "
                                  "behind local mean time.")
                     : QCoreApplication::translate(
                           "Kit", "4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min "
                                  "ahead of local mean time."))
            .arg(clocks.zone, OffsetName(int(std::lround(clocks.standardOffsetHours * 3600))),
                 TextLocale().toString(std::fabs(minutes), 'f', 0)),
    };
    if (clocks.summerStepHours > 0) {
        QStringList stretches;
        // A stretch touching the year's start is told by its end alone, and one running into the
        // next year by its start alone. A southern year with summer time at both ends thus reads
        // "until" one day and "from" another, joined by "and".
        for (const auto &[start, end] : clocks.summerReadings)
            stretches << (start.date() == QDate(kit.year, 1, 1) && start.time() <= QTime(1, 0)
                              ? QCoreApplication::translate("Kit", "until %1").arg(DayText(end))
                          : end.date().year() > kit.year
                              ? QCoreApplication::translate("Kit", "from %1").arg(DayText(start))
                              : QCoreApplication::translate("Kit", "%1\u2013%2").arg(DayText(start), DayText(end)));
        lines << QCoreApplication::translate(
                     "Kit", "    On %1 (%2 %3, the bar round the wheel's dates) read the inner, slanted hours.")
                     .arg(OffsetName(int(std::lround((clocks.standardOffsetHours + clocks.summerStepHours) * 3600))),
                          stretches.join(QCoreApplication::translate("Kit", " and ")))
                     .arg(kit.year);
    }
    return lines;
}

} // namespace

// The United States' measuring system gives Letter; any other, the British imperial one included,
// gives A4.
TPaper DefaultPaper(const QLocale &locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? TPaper::Letter : TPaper::A4;
}

// Case does not matter, but the whole text must match; anything else, an empty text among it,
// gives no paper and leaves the caller to deal with it.
std::optional<TPaper> ParsePaper(const QString &text)
{
    if (text.compare("a4", Qt::CaseInsensitive) == 0)
        return TPaper::A4;
    if (text.compare("letter", Qt::CaseInsensitive) == 0)
        return TPaper::Letter;
    return std::nullopt;
}

QPageSize PageSizeOf(TPaper paper)
{
    return QPageSize(paper == TPaper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

TKit KitFor(const sky::Place &place, const QTimeZone &zone, const QDateTime &moment)
{
    TKit kit;
    kit.place = place;
    kit.zone = zone;
    // The year is read in the place's zone, not in UTC: 23:30 UTC on 31 December is already the
    // next year where clocks run an hour ahead.
    kit.year = CivilDate(moment, zone).year();
    return kit;
}

// Sums up a year of clock stretches as one standard offset and one summer step. It needs at least
// one stretch from ClockStretches, since the lowest and highest offsets are read straight from the
// result.
TKitClocks ClocksOf(const QTimeZone &zone, int year)
{
    TKitClocks clocks;
    clocks.zone = QString::fromUtf8(zone.id());
    const std::vector<TClockStretch> stretches = ClockStretches(zone, year);
    const auto [low, high] =
        std::minmax_element(stretches.begin(), stretches.end(), [](const TClockStretch &a, const TClockStretch &b) {
            return a.offsetSeconds < b.offsetSeconds;
        });
    const int lowest = low->offsetSeconds, highest = high->offsetSeconds;
    // The lowest offset of the year counts as standard time, whatever the zone itself calls it.
    // Offsets of 3600 and 7200 seconds give a standard of 1 hour and a step of 1; a single offset
    // gives a step of 0, which turns the summer marks and labels off.
    clocks.standardOffsetHours = lowest / 3600.0;
    clocks.summerStepHours = (highest - lowest) / 3600.0;
    // A stretch counts as summer when it has the highest offset; one in between gets no mark. Both
    // lists are filled together: ring days for drawing the marks, clock readings for the
    // instructions' dates.
    for (const TClockStretch &stretch : stretches)
        if (highest > lowest && stretch.offsetSeconds == highest) {
            clocks.summer.emplace_back(RingDayOf(stretch.StartReading(), year), RingDayOf(stretch.EndReading(), year));
            clocks.summerReadings.emplace_back(stretch.StartReading(), stretch.EndReading());
        }
    return clocks;
}

// The painter must come in scaled to millimetres with the page's top left corner at the origin.
// Page 0 is the wheel and any other number the holder; the painter's state is as before on return.
void PaintKitPage(QPainter &p, const TKit &kit, int page, QSizeF pageMillimetres)
{
    const sky::Planisphere planisphere(kit.place.latitude);
    const TKitClocks clocks = ClocksOf(kit.zone, kit.year);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), pageMillimetres), Qt::white);
    const double width = pageMillimetres.width();
    const QString place = Echoed(DescribePlace(kit.place));
    PageText(p, {kMargin, kMargin + 5}, 5,
             (page == 0 ? QCoreApplication::translate("Kit", "Quorvel planisphere: the star wheel (page 1 of 2)")
                        : QCoreApplication::translate("Kit", "Quorvel planisphere: the holder (page 2 of 2)")),
             true);
    PageText(p, {kMargin, kMargin + 11}, 3.5,
             QStringLiteral("%1 \u00b7 %2 \u00b7 %3").arg(place, clocks.zone).arg(kit.year));
    const double discTop = kMargin + kHeaderHeight;
    // The centre is set from the wheel's radius on both pages, so both pivots fall on the same
    // spot of the sheet. The disc starts at 28 mm, and with a wheel 179.6 mm across the pivot lies
    // 117.8 mm down.
    const QPointF centre(width / 2, discTop + chart::kWheelRadius * chart::kMillimetresPerUnit);
    p.save();
    ToChartUnits(p, centre);
    if (page == 0)
        PaintWheel(p, planisphere, clocks, kit.deepSky);
    else
        PaintHolder(p, kit, planisphere, clocks);
    // Back from chart units to millimetres, which the instruction lines below are placed in.
    p.restore();
    const QStringList lines =
        PrintedLines(page == 0 ? WheelInstructions(kit, clocks) : HolderInstructions(kit, clocks), width - 2 * kMargin);
    // The first baseline lies 9 mm under the wheel's lower edge, at 216.6 mm for a wheel 179.6 mm
    // across, and lines follow 5 mm apart.
    double y = discTop + 2 * chart::kWheelRadius * chart::kMillimetresPerUnit + 9;
    for (const QString &line : lines) {
        PageText(p, {kMargin, y}, 3.2, line);
        y += 5;
    }
    p.restore();
}

void PaintKit(QPagedPaintDevice &device, const TKit &kit)
{
    QPainter p(&device);
    const QSizeF page = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    for (int i = 0; i < kKitPages; ++i) {
        if (i > 0)
            device.newPage();
        // The painter lives across pages, so its scale is cleared before being set again;
        // otherwise the second page would be scaled twice.
        p.resetTransform();
        // From device dots to millimetres: at 1200 dots per inch one millimetre is about 47.2
        // dots.
        p.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
        PaintKitPage(p, kit, i, page);
    }
}

QString WriteKit(const QString &path, const TKit &kit, TPaper paper)
{
    // The format comes from the last extension, in either case of letters. An unknown one is
    // refused before anything is drawn or written. An empty result means success, any other text
    // is the message to show.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "pdf" && suffix != "svg")
        return QCoreApplication::translate("Kit", "the file must be a .pdf or .svg file");
    // Made whole in memory, then written: every write to the disk is checked
    // there, which the painters' own writes are not.
    QByteArray document;
    QBuffer file(&document);
    file.open(QIODevice::WriteOnly);
    const QString title = QCoreApplication::translate("Kit", "Quorvel planisphere for %1, %2")
                              .arg(Echoed(DescribePlace(kit.place)))
                              .arg(kit.year);
    const QPageSize size = PageSizeOf(paper);
    if (suffix == "pdf") {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator("Quorvel " QUORVEL_VERSION);
        writer.setResolution(kPdfResolution);
        // No margins here: PaintKitPage keeps its own, and the page's origin must be the sheet's
        // corner for its millimetres to hold.
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        PaintKit(writer, kit);
    } else {
        const QSizeF page = size.size(QPageSize::Millimeter);
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setTitle(title);
        svg.setDescription(
            QCoreApplication::translate("Kit", "The star wheel on the left, the holder on the right, at actual size."));
        // Ten units to the millimetre is 254 to the inch; naming that resolution is what makes the
        // drawing print at actual size.
        svg.setResolution(int(std::lround(kSvgUnitsPerMm * 25.4)));
        // Both pages lie side by side in one drawing, so the width is that of two sheets: 4200 by
        // 2970 units for A4. The size must be whole numbers, while the view box below keeps the
        // exact ones.
        svg.setSize(QSize(int(std::lround(kKitPages * page.width() * kSvgUnitsPerMm)),
                          int(std::lround(page.height() * kSvgUnitsPerMm))));
        svg.setViewBox(QRectF(0, 0, kKitPages * page.width() * kSvgUnitsPerMm, page.height() * kSvgUnitsPerMm));
        OutlinedDevice outlined(svg);
        // Declared after the device and the generator, so it is destroyed first: its end closes
        // the inner painter, and the generator then puts the finished SVG into the buffer while
        // all of them still exist.
        QPainter p(&outlined);
        for (int i = 0; i < kKitPages; ++i) {
            p.resetTransform();
            p.scale(kSvgUnitsPerMm, kSvgUnitsPerMm);
            // Moves the second page one sheet to the right, in millimetres, since the scale is
            // already set.
            p.translate(i * page.width(), 0);
            PaintKitPage(p, kit, i, page);
        }
    }
    // The PDF writer and the SVG generator have gone out of scope by now, so the bytes in the
    // document are complete before they are written to disk.
    file.close();
    if (const std::string why = WriteWholeFile(QFile::encodeName(path).toStdString(),
                                               std::string_view(document.constData(), std::size_t(document.size())));
        !why.empty())
        return QCoreApplication::translate("Kit", "the file cannot be written: %1").arg(QString::fromLocal8Bit(why));
    return {};
}

} // namespace print
