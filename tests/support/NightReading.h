// What a person must read at night, measured on a picture in night colours
// (red only): text brighter than its ground by a clear step, edges that show
// against what they bound, the ring of a star brighter than the stars and
// dark round it, and the sky window: its outline along the horizon and its
// sky plainly apart from the paper around it, yet dark.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace night {

// Steps of red, of 255, told apart at a glance in the dark: text stands this
// far above its ground; an edge, the sky window's outline or its sky this far
// from what is around it.
inline constexpr int kTextStep = 100;
inline constexpr int kEdgeStep = 40;
inline constexpr int kSkyStep = 32;
// A dark ground: a quarter of the brightest red at most.
inline constexpr int kDarkest = 255 / 4;

inline int RedAt(const QImage &image, int x, int y)
{
    return qRed(image.pixel(x, y));
}

// The commonest red among the pixels of `rect` that `counts`: the ground
// what is drawn there stands on.
template <typename Counts> int Ground(const QImage &image, QRect rect, Counts counts)
{
    std::array<int, 256> seen{};
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (counts(x, y))
                ++seen[std::size_t(RedAt(image, x, y))];
    return int(std::max_element(seen.begin(), seen.end()) - seen.begin());
}

inline int Ground(const QImage &image, QRect rect)
{
    return Ground(image, rect, [](int, int) { return true; });
}

// Whether the text in `rect` reads: a glyph's worth of pixels (a dozen) at
// least kTextStep brighter than the ground. Red on black: dark text on a
// lit ground does not count.
inline QString TextFault(const QImage &image, QRect rect, const QString &what)
{
    rect &= image.rect();
    const int ground = Ground(image, rect);
    int bright = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            bright += RedAt(image, x, y) >= ground + kTextStep;
    if (bright >= 12)
        return {};
    return QStringLiteral("%1: %2 pixels stand %3 above the ground of red %4")
        .arg(what)
        .arg(bright)
        .arg(kTextStep)
        .arg(ground);
}

// Whether the edge of `rect` shows: along its border (the outermost two
// rings of pixels, either of them), four in five places at least kEdgeStep
// brighter than the ground inside; corners may be rounded off.
inline QString EdgeFault(const QImage &image, QRect rect, const QString &what)
{
    rect &= image.rect();
    const int ground = Ground(image, rect.adjusted(2, 2, -2, -2));
    const auto edge = [&](int x, int y, int inwardX, int inwardY) {
        return std::max(RedAt(image, x, y), RedAt(image, x + inwardX, y + inwardY)) >= ground + kEdgeStep;
    };
    int places = 0, shown = 0;
    for (int x = rect.left() + 1; x < rect.right(); ++x, places += 2)
        shown += edge(x, rect.top(), 0, 1) + edge(x, rect.bottom(), 0, -1);
    for (int y = rect.top() + 1; y < rect.bottom(); ++y, places += 2)
        shown += edge(rect.left(), y, 1, 0) + edge(rect.right(), y, -1, 0);
    if (places > 0 && shown * 5 >= places * 4)
        return {};
    return QStringLiteral("%1: the edge shows at %2 of %3 places over the ground of red %4")
        .arg(what)
        .arg(shown)
        .arg(places)
        .arg(ground);
}

// Whether a ring of `radius` about `centre` (pixel-edge coordinates) stands
// out from stars as bright as `brightest`: all round, the ring at least as
// bright, give or take a fifth for its smoothing (the brightest of the
// pixels within half a pixel of it), and two pixels inside and outside it,
// nine places in ten kTextStep darker than the ring.
inline QString RingFault(const QImage &image, QPointF centre, double radius, int brightest)
{
    int dim = 0, bordered = 0;
    constexpr int kPlaces = 64;
    for (int place = 0; place < kPlaces; ++place) {
        const double angle = 2 * std::numbers::pi * place / kPlaces;
        const auto red = [&](double r) {
            return RedAt(image, int(std::floor(centre.x() + r * std::cos(angle))),
                         int(std::floor(centre.y() + r * std::sin(angle))));
        };
        const int ring = std::max({red(radius - 0.5), red(radius), red(radius + 0.5)});
        dim += ring < brightest - brightest / 5;
        bordered += red(radius - 2) <= ring - kTextStep && red(radius + 2) <= ring - kTextStep;
    }
    if (dim == 0 && bordered * 10 >= kPlaces * 9)
        return {};
    return QStringLiteral("the ring: %1 of %2 places dimmer than the stars (%3), %4 bordered by the dark")
        .arg(dim)
        .arg(kPlaces)
        .arg(brightest)
        .arg(bordered);
}

// The sky window at the default place: the ellipse in the box (160, 80,
// 313 x 273) of the client area, in pixel-edge coordinates.
inline QPolygonF DefaultHorizon()
{
    QPolygonF ellipse;
    for (int step = 0; step < 720; ++step) {
        const double angle = 2 * std::numbers::pi * step / 720;
        ellipse << QPointF(160 + 313 / 2.0 + 156 * std::cos(angle), 80 + 273 / 2.0 + 136 * std::sin(angle));
    }
    return ellipse;
}

// Whether the sky window shows in a picture of the client area (at `origin`
// in the picture, `scale` picture pixels to a client pixel) with the horizon
// `horizon` (client pixel-edge coordinates): an outline all along it,
// kTextStep brighter than the sky inside it; the sky's ground at least
// kSkyStep brighter than the paper outside, and so its mean; the sky's ground
// dark. What lies in the client rectangle `covered` (the title panel) is left
// out.
inline QString SkyWindowFault(const QImage &picture, const QPolygonF &horizon, QPointF origin = {}, double scale = 1,
                              QRectF covered = {})
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QPolygonF shown;
    for (const QPointF &point : horizon)
        shown << origin + point * scale;

    // Which pixels lie inside (white), outside (black), within 3 client
    // pixels of the outline (grey) or under the cover (dark grey).
    QImage where(image.size(), QImage::Format_RGB32);
    where.fill(Qt::black);
    {
        QPainter painter(&where);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::gray, 6 * scale));
        painter.setBrush(Qt::white);
        painter.drawPolygon(shown);
        painter.fillRect(QRectF(origin + covered.topLeft() * scale, covered.size() * scale), Qt::darkGray);
    }
    const QRect client = QRectF(origin, QSizeF(630, 538) * scale).toRect() & image.rect();
    const auto inside = [&](int x, int y) { return where.pixel(x, y) == QColor(Qt::white).rgb(); };
    const auto outside = [&](int x, int y) { return where.pixel(x, y) == QColor(Qt::black).rgb(); };
    const int sky = Ground(image, client, inside), paper = Ground(image, client, outside);
    double insideSum = 0, outsideSum = 0;
    int insideCount = 0, outsideCount = 0;
    for (int y = client.top(); y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x) {
            if (inside(x, y))
                insideSum += RedAt(image, x, y), ++insideCount;
            else if (outside(x, y))
                outsideSum += RedAt(image, x, y), ++outsideCount;
        }
    const double insideMean = insideSum / std::max(insideCount, 1),
                 outsideMean = outsideSum / std::max(outsideCount, 1);

    // The outline: at every step of half a client pixel along the horizon,
    // a bright pixel within a pixel and a half.
    const int reach = int(std::ceil(1.5 * scale));
    int places = 0, outlined = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QPointF from = shown[i], to = shown[(i + 1) % shown.size()];
        const int steps = std::max(1, int(std::ceil(2 * std::hypot(to.x() - from.x(), to.y() - from.y()) / scale)));
        for (int step = 0; step < steps; ++step) {
            const QPointF at = from + (to - from) * (double(step) / steps);
            const int x = int(std::floor(at.x())), y = int(std::floor(at.y()));
            if (!client.adjusted(reach, reach, -reach, -reach).contains(x, y) ||
                where.pixel(x, y) == QColor(Qt::darkGray).rgb())
                continue;
            int brightest = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    brightest = std::max(brightest, RedAt(image, x + dx, y + dy));
            ++places;
            outlined += brightest >= sky + kTextStep;
        }
    }

    QStringList faults;
    if (places == 0 || outlined * 100 < places * 99)
        faults << QStringLiteral("the outline shows at %1 of %2 places along the horizon").arg(outlined).arg(places);
    if (sky < paper + kSkyStep)
        faults
            << QStringLiteral("the sky's ground (red %1) is not apart from the paper's (red %2)").arg(sky).arg(paper);
    if (sky > kDarkest)
        faults << QStringLiteral("the sky's ground (red %1) is not dark").arg(sky);
    if (insideMean < outsideMean + kSkyStep)
        faults << QStringLiteral("mean red %1 inside, %2 outside").arg(insideMean).arg(outsideMean);
    return faults.join("; ");
}

} // namespace night
