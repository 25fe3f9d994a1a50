// Draws the chart picture from the star catalogue, its thumbnail, the
// program's icon and the icon theme's sizes into assets/. Run by hand; the output is committed, and the
// same fonts give the same bytes.
// Usage: chartgen CATALOGUE_DIR ASSETS_DIR
#include "Catalogue.h"
#include "ChartGeometry.h"
#include "Fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace {

using chart::PolarPoint;

constexpr int kSupersampling = 4;
constexpr std::array<const char *, 12> kMonths = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                  "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                  "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
constexpr std::array<int, 13> kMonthStarts = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const QColor kGrid(185, 185, 185), kEquator(150, 150, 150), kFigures(120, 120, 120), kNames(70, 70, 70);

QPointF ToQt(chart::Point point)
{
    return {point.x, point.y};
}

QPointF Projected(const chart::SkyPosition &at)
{
    return ToQt(chart::Project(at.rightAscension, at.declination));
}

// The program's face, drawn at the supersampled size.
QFont ChartFont(int pixelSize, bool bold)
{
    return ArialCyr(pixelSize * kSupersampling, bold);
}

// Text centred on a point of a ring, `degrees` clockwise from the top; its top
// faces away from the pivot, or toward it when `topInward`.
void DrawRingText(QPainter &p, const QString &text, double radius, double degrees, bool topInward)
{
    p.save();
    p.translate(ToQt(PolarPoint(radius, degrees)));
    p.rotate(degrees + (topInward ? 180 : 0));
    p.scale(1.0 / kSupersampling, 1.0 / kSupersampling);
    const QFontMetricsF metrics(p.font());
    const QRectF ink = metrics.tightBoundingRect(text);
    p.drawText(QPointF(-metrics.horizontalAdvance(text) / 2, -ink.center().y()), text);
    p.restore();
}

// Points along the great circle from a to b, a degree or so apart.
std::vector<QPointF> GreatCircleArc(const chart::SkyPosition &a, const chart::SkyPosition &b)
{
    const auto unit = [](const chart::SkyPosition &at) {
        const double ra = at.rightAscension * std::numbers::pi / 12, dec = at.declination * std::numbers::pi / 180;
        return std::array<double, 3>{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    };
    const auto u = unit(a), v = unit(b);
    const double angle = std::acos(std::clamp(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], -1.0, 1.0));
    const int steps = std::max(1, int(std::ceil(angle * 180 / std::numbers::pi)));
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double wa = angle < 1e-9 ? 1 - t : std::sin((1 - t) * angle) / std::sin(angle);
        const double wb = angle < 1e-9 ? t : std::sin(t * angle) / std::sin(angle);
        const double x = wa * u[0] + wb * v[0], y = wa * u[1] + wb * v[1], z = wa * u[2] + wb * v[2];
        double ra = std::atan2(y, x) * 12 / std::numbers::pi;
        if (ra < 0)
            ra += 24;
        points.push_back(Projected({ra, std::asin(std::clamp(z, -1.0, 1.0)) * 180 / std::numbers::pi}));
    }
    return points;
}

void DrawGrid(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    for (double declination : {60.0, 30.0, 0.0, -30.0}) {
        p.setPen(QPen(declination == 0 ? kEquator : kGrid, 0.8));
        const double radius = chart::RadiusOfDeclination(declination);
        p.drawEllipse(ToQt(chart::kPivot), radius, radius);
    }
    p.setPen(QPen(kGrid, 0.8));
    for (int hour = 0; hour < 24; ++hour)
        p.drawLine(ToQt(chart::Project(hour, 60)), ToQt(chart::Project(hour, chart::kSouthernLimit)));
    // The ecliptic, dashed.
    constexpr double obliquity = 23.4393 * std::numbers::pi / 180;
    QPolygonF ecliptic;
    for (int longitude = 0; longitude <= 360; ++longitude) {
        const double l = longitude * std::numbers::pi / 180;
        double ra = std::atan2(std::sin(l) * std::cos(obliquity), std::cos(l)) * 12 / std::numbers::pi;
        ecliptic << Projected(
            {ra < 0 ? ra + 24 : ra, std::asin(std::sin(obliquity) * std::sin(l)) * 180 / std::numbers::pi});
    }
    p.setPen(QPen(kGrid, 0.8, Qt::DashLine));
    p.drawPolyline(ecliptic);
}

double StarRadius(double magnitude)
{
    return magnitude < 0.5 ? 3.0 : magnitude < 1.5 ? 2.5 : magnitude < 2.5 ? 2.0 : magnitude < 3.5 ? 1.5 : 1.0;
}

bool Shown(const chart::Star &star)
{
    return star.magnitude <= 4.5 && star.declination > chart::kSouthernLimit;
}

// Names go where they collide with no other name and no bright star, trying
// nudges ever further around their catalogue place; Puppis's place lies off
// the field.
int DrawNames(QPainter &p, const chart::Catalogue &catalogue)
{
    std::vector<QRectF> taken;
    for (const chart::Star &star : catalogue.stars)
        if (Shown(star) && star.magnitude < 3.5) {
            const double r = StarRadius(star.magnitude) + 0.5;
            taken.emplace_back(ToQt(chart::Project(star.rightAscension, star.declination)) - QPointF(r, r),
                               QSizeF(2 * r, 2 * r));
        }
    std::vector<const chart::Constellation *> order;
    for (const chart::Constellation &constellation : catalogue.constellations)
        order.push_back(&constellation);
    std::stable_sort(order.begin(), order.end(), [](auto *a, auto *b) { return a->rank < b->rank; });

    const QFont font = ChartFont(8, false);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    int placed = 0;
    for (const chart::Constellation *constellation : order) {
        chart::SkyPosition at = constellation->label;
        if (constellation->id == "Pup")
            at = {7.6, -30};
        if (at.declination < -42)
            continue;
        const QPointF centre = Projected(at);
        const double width = metrics.horizontalAdvance(constellation->name) / kSupersampling;
        const double height = metrics.capHeight() / kSupersampling + 1;
        std::vector<QPointF> nudges;
        for (int ring = 0; ring <= 6; ++ring)
            for (int dy = -ring; dy <= ring; ++dy)
                for (int dx = -ring; dx <= ring; ++dx)
                    if (std::max(std::abs(dx), std::abs(dy)) == ring)
                        nudges.emplace_back(dx * 4.0, dy * 3.0);
        for (const QPointF &nudge : nudges) {
            const QRectF box(centre + nudge - QPointF(width / 2, height / 2), QSizeF(width, height));
            const bool clear =
                std::none_of(taken.begin(), taken.end(), [&](const QRectF &r) { return r.intersects(box); });
            const bool inField =
                std::hypot(std::max(std::abs(box.left() - chart::kPivot.x), std::abs(box.right() - chart::kPivot.x)),
                           std::max(std::abs(box.top() - chart::kPivot.y), std::abs(box.bottom() - chart::kPivot.y))) <
                187;
            if (!clear || !inField)
                continue;
            taken.push_back(box.adjusted(-1, -1, 1, 1));
            p.save();
            p.translate(box.bottomLeft() - QPointF(0, 0.5));
            p.scale(1.0 / kSupersampling, 1.0 / kSupersampling);
            QPainterPath text;
            text.addText(0, 0, font, constellation->name);
            p.strokePath(text, QPen(Qt::white, 2.0 * kSupersampling / 2));
            p.fillPath(text, kNames);
            p.restore();
            ++placed;
            break;
        }
    }
    return placed;
}

void DrawStarField(QPainter &p, const chart::Catalogue &catalogue)
{
    QPainterPath field;
    field.addEllipse(ToQt(chart::kPivot), chart::kStarFieldRadius, chart::kStarFieldRadius);
    p.save();
    p.setClipPath(field);
    DrawGrid(p);
    p.setPen(QPen(kFigures, 1.0));
    for (const auto &figure : catalogue.figures) {
        QPolygonF line;
        for (std::size_t i = 1; i < figure.size(); ++i)
            for (const QPointF &point : GreatCircleArc(figure[i - 1], figure[i]))
                line << point;
        p.drawPolyline(line);
    }
    p.setPen(Qt::NoPen);
    for (const chart::Star &star : catalogue.stars) {
        if (!Shown(star))
            continue;
        const QPointF at = ToQt(chart::Project(star.rightAscension, star.declination));
        const double r = StarRadius(star.magnitude);
        p.setBrush(Qt::white);
        p.drawEllipse(at, r + 0.7, r + 0.7);
        p.setBrush(Qt::black);
        p.drawEllipse(at, r, r);
    }
    const int names = DrawNames(p, catalogue);
    std::printf("chartgen: %d constellation names placed\n", names);
    p.restore();
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ToQt(chart::kPivot), chart::kStarFieldRadius, chart::kStarFieldRadius);
}

void DrawHourRing(QPainter &p)
{
    p.setPen(QPen(Qt::black, 0.8));
    for (int step = 0; step < 24 * 6; ++step) {
        if (step % 6 == 0)
            continue; // the number stands there
        const double degrees = chart::PositionAngleOfRightAscension(step / 6.0);
        const double length = step % 3 == 0 ? 3.5 : 2;
        p.drawLine(ToQt(PolarPoint(chart::kStarFieldRadius, degrees)),
                   ToQt(PolarPoint(chart::kStarFieldRadius + length, degrees)));
    }
    p.setPen(Qt::black);
    p.setFont(ChartFont(8, true));
    for (int hour = 0; hour < 24; ++hour)
        DrawRingText(p, QString::number(hour), 195, chart::PositionAngleOfRightAscension(hour), false);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawEllipse(ToQt(chart::kPivot), chart::kHourRingOuter, chart::kHourRingOuter);
}

// Position angle (clockwise from the top) of a day of the year.
double DayDegrees(double dayOfYear)
{
    return 180 + chart::DateAngle(dayOfYear);
}

void DrawDateRing(QPainter &p)
{
    const double inner = chart::kHourRingOuter;
    p.setPen(QPen(Qt::black, 0.6));
    for (int day = 1; day <= 365; ++day) {
        const int dayOfMonth = day - *(std::upper_bound(kMonthStarts.begin(), kMonthStarts.end(), day) - 1) + 1;
        const double length = dayOfMonth % 5 == 0 ? 4 : 2.5;
        p.drawLine(ToQt(PolarPoint(inner, DayDegrees(day))), ToQt(PolarPoint(inner + length, DayDegrees(day))));
    }
    p.setPen(QPen(Qt::black, 0.9));
    for (int month = 0; month < 12; ++month)
        p.drawLine(ToQt(PolarPoint(inner, DayDegrees(kMonthStarts[month]))),
                   ToQt(PolarPoint(chart::kDateRingOuter, DayDegrees(kMonthStarts[month]))));
    p.setPen(Qt::black);
    p.setFont(ChartFont(7, false));
    for (int month = 0; month < 12; ++month)
        for (int day = 5; day <= 25; day += 5)
            DrawRingText(p, QString::number(day), 207.3, DayDegrees(kMonthStarts[month] + day - 1), true);
    p.setFont(ChartFont(9, true));
    for (int month = 0; month < 12; ++month)
        DrawRingText(p, kMonths[month], 215.3, DayDegrees((kMonthStarts[month] + kMonthStarts[month + 1]) / 2.0), true);
    p.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
    p.drawEllipse(ToQt(chart::kPivot), chart::kDateRingOuter, chart::kDateRingOuter);
}

QImage DrawChart(const chart::Catalogue &catalogue)
{
    QImage big(444 * kSupersampling, 443 * kSupersampling, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSupersampling, kSupersampling);
    DrawStarField(p, catalogue);
    DrawHourRing(p);
    DrawDateRing(p);
    p.end();
    return big.scaled(444, 443, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
}

QImage Thumbnail(const QImage &chart)
{
    return chart.scaled(200, 206, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

// A small planisphere drawn on a 32-unit grid at any size: a white disc with
// its rim, the teal sky window and a few aqua stars.
QImage DrawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    if (size != 32)
        p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setBrush(QColor(0, 128, 128));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(7, 6, 18, 14));
    p.setBrush(QColor(0, 255, 255));
    for (QPointF star : {QPointF(12, 11), QPointF(18, 9), QPointF(20, 14), QPointF(14, 16)})
        p.drawEllipse(star, 1.2, 1.2);
    return icon;
}

// The program's own icon: 32 x 32 in the 16 colours of the classic display
// palette, the first see-through.
QImage ProgramIcon()
{
    const QList<QRgb> colours = {qRgba(0, 0, 0, 0),   qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                                 qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                                 qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                                 qRgb(0, 0, 255),     qRgb(0, 0, 0),     qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return DrawIcon(32).convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither);
}

// The icon theme's sizes besides 32, smooth, for the applications menu.
bool SaveThemeIcons(const QString &folder)
{
    for (int size : {16, 48, 64, 128, 256})
        if (!DrawIcon(size).save(folder + QString("/icon-%1.png").arg(size), "PNG"))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: chartgen CATALOGUE_DIR ASSETS_DIR\n");
        return 2;
    }
    try {
        const chart::Catalogue catalogue = chart::ReadCatalogue(QString::fromLocal8Bit(argv[1]));
        const QString assets = QString::fromLocal8Bit(argv[2]);
        const QImage picture = DrawChart(catalogue);
        if (!picture.save(assets + "/chart.bmp", "BMP") || !Thumbnail(picture).save(assets + "/thumbnail.bmp", "BMP") ||
            !ProgramIcon().save(assets + "/icon.png", "PNG") || !SaveThemeIcons(assets))
            throw std::runtime_error("cannot write into " + assets.toStdString());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "chartgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
