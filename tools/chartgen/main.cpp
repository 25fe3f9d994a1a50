// Draws the provisional chart picture, its thumbnail and the program's icon
// into assets/:
// a dial with the date ring, the hour ring and a coordinate grid with a
// scatter of stars, so that turning can be seen. Run by hand; the output is
// committed. Usage: chartgen ASSETS_DIR
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <random>

namespace {

constexpr QPointF kPivot(222.5, 221.5); // centre of picture pixel (222, 221)
constexpr double kDaysPerYear = 365.2422;
const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
constexpr int kMonthStarts[] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// A point at `radius` from the pivot, `degrees` clockwise from the bottom.
QPointF FromBottom(double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return kPivot + QPointF(-radius * std::sin(a), radius * std::cos(a));
}

double DayAngle(double dayOfYear)
{
    return 360.0 * (dayOfYear - 1) / kDaysPerYear;
}

QFont ChartFont(int pixelSize, bool bold)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Text centred on a point of the dial, turned so that its top faces the
// pivot (`inward`) or away from it.
void DrawRingText(QPainter &p, const QString &text, double radius, double degrees, bool inward)
{
    p.save();
    p.translate(FromBottom(radius, degrees));
    p.rotate(degrees + (inward ? 0 : 180));
    const QRectF box(-40, -6, 80, 12);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

QImage DrawChart()
{
    constexpr int kScale = 4; // drawn large, then reduced, for smooth lines
    QImage big(444 * kScale, 443 * kScale, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);

    // Grid: declination circles and hour lines.
    p.setPen(QPen(QColor(185, 185, 185), 0.8));
    for (double radius : {53.2, 102.7, 145.2, 177.9})
        p.drawEllipse(kPivot, radius, radius);
    for (int hour = 0; hour < 24; ++hour)
        p.drawLine(FromBottom(53.2, hour * 15.0), FromBottom(190, hour * 15.0));

    // A fixed scatter of stars.
    std::mt19937 rng(1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int star = 0; star < 260; ++star) {
        const double radius = 190.0 * std::sqrt(double(rng() % 10000) / 10000.0);
        const double degrees = double(rng() % 36000) / 100.0;
        const double size = 0.8 + double(rng() % 5) * 0.5;
        p.drawEllipse(FromBottom(radius, degrees), size, size);
    }

    // Rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.0));
    for (double radius : {190.0, 200.0})
        p.drawEllipse(kPivot, radius, radius);
    p.setFont(ChartFont(8, true));
    for (int hour = 0; hour < 24; ++hour) {
        // Hour h of right ascension lies 15h - 100.54 degrees clockwise from the top.
        const double fromBottom = 15.0 * hour - 100.54 + 180.0;
        DrawRingText(p, QString::number(hour), 195, fromBottom, false);
    }
    for (int day = 1; day <= 365; ++day)
        p.drawLine(FromBottom(200, DayAngle(day)), FromBottom(day % 5 == 0 ? 205 : 203, DayAngle(day)));
    p.setFont(ChartFont(7, false));
    for (int month = 0; month < 12; ++month) {
        p.drawLine(FromBottom(200, DayAngle(kMonthStarts[month])), FromBottom(220, DayAngle(kMonthStarts[month])));
        for (int day = 5; day <= 25; day += 5)
            DrawRingText(p, QString::number(day), 209.5, DayAngle(kMonthStarts[month] + day - 1), true);
    }
    p.setFont(ChartFont(9, true));
    for (int month = 0; month < 12; ++month) {
        const double middle = (kMonthStarts[month] + kMonthStarts[month + 1]) / 2.0;
        DrawRingText(p, kMonths[month], 215, DayAngle(middle), true);
    }
    p.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
    p.drawEllipse(kPivot, 220.5, 220.5);
    p.end();

    return big.scaled(444, 443, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
}

QImage Thumbnail(const QImage &chart)
{
    return chart.scaled(200, 206, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
}

// A small dial: white disc, black rim and hour ticks, a few stars; 16 colours.
QImage DrawIcon()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setBrush(QColor(0, 128, 128));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(7, 6, 18, 14));
    p.setBrush(QColor(0, 255, 255));
    for (QPointF star : {QPointF(12, 11), QPointF(18, 9), QPointF(20, 14), QPointF(14, 16)})
        p.drawEllipse(star, 1.2, 1.2);
    p.end();
    // The 16 colours of the classic display palette, the first see-through.
    const QList<QRgb> colours = {qRgba(0, 0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
                                 qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                                 qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
                                 qRgb(0, 0, 255), qRgb(0, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return icon.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: chartgen ASSETS_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QImage chart = DrawChart();
    QImage icon = DrawIcon();
    if (icon.colorCount() > 16) {
        std::fprintf(stderr, "chartgen: the icon has %d colours, 16 at most\n", int(icon.colorCount()));
        return 1;
    }
    if (!chart.save(dir + "/chart.bmp", "BMP") || !Thumbnail(chart).save(dir + "/thumbnail.bmp", "BMP") ||
        !icon.save(dir + "/icon.png", "PNG")) {
        std::fprintf(stderr, "chartgen: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
