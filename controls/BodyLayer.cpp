/*
 * Paints the Sun, Moon, planets, twilight ring and day stars on a see-through widget. The setters
 * keep what the window has worked out and ask for a repaint; SetTwilight also turns its arcs and
 * marks into polygons in client coordinates. A paint goes from the bottom up: twilight, day stars,
 * then the bodies in list order. Twilight, Sun and planets are copied from pictures kept until the
 * night colours or the pixel ratio change, and the twilight's also goes when SetTwilight brings
 * something new. The Moon is drawn afresh at each paint, since its phase and tilt come with its
 * mark.
 */
#include "BodyLayer.h"

#include "NightColours.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSunRadius = 4.5;
constexpr double kMoonRadius = 6;

// The ink round every symbol and text, that sets it apart from the black
// sky and from the white paper alike.
QColor Outline()
{
    return NightColours() ? QColor(Qt::black) : QColor(40, 30, 20);
}

// Both DrawPlanet and GlyphOf measure from this radius, so a letter keeps its distance from a
// larger disc too.
double PlanetRadius(sky::Body body)
{
    return body == sky::Body::Venus || body == sky::Body::Jupiter ? 3.5 : 3;
}

// The Sun's eight rays about its centre, as shapes to fill: with the
// outline's width and with the fill's.
QPainterPath SunRays(double width)
{
    QPainterPath rays;
    for (int ray = 0; ray < 8; ++ray) {
        QPainterPath one;
        // The rectangle grows by half the width at every side, so the wide ray frames the narrow
        // one evenly. For 0.9 it spans 5.55 to 8.95 from the centre, for 2.2 it spans 4.9 to 9.6:
        // 0.65 more at each end, as at the sides.
        one.addRect(QRectF(-width / 2, -(kSunRadius + 4 + width / 2), width, 2.5 + width));
        // Neighbouring rays must not overlap: a painter path fills by the odd-even rule, which
        // would leave holes where they cross.
        rays.addPath(QTransform().rotate(ray * 45.0).map(one));
    }
    return rays;
}

void DrawSun(QPainter &painter, QPointF centre)
{
    // Only the shapes are kept between calls; the colours are asked for each time, so night
    // colours need no new paths.
    static const QPainterPath outer = SunRays(2.2), inner = SunRays(0.9);
    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    painter.fillPath(outer, Outline());
    painter.fillPath(inner, TBodyLayer::BodyColour(sky::Body::Sun));
    painter.setPen(QPen(Outline(), 1));
    painter.setBrush(TBodyLayer::BodyColour(sky::Body::Sun));
    painter.drawEllipse(QPointF(), kSunRadius, kSunRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Outline());
    painter.drawEllipse(QPointF(), 1, 1);
    painter.restore();
}

// The Moon as it shows: the lit part bounded by its limb on the side of the
// lit limb and by the terminator, half an ellipse.
void DrawMoon(QPainter &painter, const TBodyMark &mark)
{
    // The whole disc is painted dark first and the lit shape laid over it, so the unlit part needs
    // no path of its own.
    const double r = kMoonRadius;
    const QColor lit = TBodyLayer::BodyColour(sky::Body::Moon);
    const QColor dark = NightColours() ? QColor(56, 0, 0) : QColor(80, 80, 92);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawEllipse(mark.centre, r, r);

    // The clamp keeps the terminator's half width between 0 and the Moon's radius. A fraction of
    // 0.25 and one of 0.75 both give 6 * 0.5 = 3; only the side it bulges to differs.
    const double k = std::clamp(mark.illuminated, 0.0, 1.0);
    const double terminator = r * std::fabs(1 - 2 * k);
    // Built with the lit limb toward +x, then turned onto the screen.
    QPainterPath path;
    path.moveTo(0, -r);
    // From the top clockwise through the right to the bottom: the lit limb.
    path.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 90, -180);
    // Back from the bottom to the top. Below one half the terminator bulges right, toward the
    // limb, and leaves a crescent; from one half on it bulges left and adds to the half disc. At 0
    // it retraces the limb and encloses nothing, at 1 it completes the circle.
    path.arcTo(QRectF(-terminator, -r, 2 * terminator, 2 * r), -90, k < 0.5 ? 180 : -180);
    path.closeSubpath();
    painter.save();
    painter.translate(mark.centre);
    painter.rotate(mark.brightLimb - 90); // +x, right, is 90 degrees clockwise from up
    painter.setBrush(lit);
    painter.drawPath(path);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Outline(), 1));
    // Half a unit outside the disc, so that the one-unit line lies from r to r + 1 and takes
    // nothing from the phase.
    painter.drawEllipse(mark.centre, r + 0.5, r + 0.5);
}

void DrawPlanet(QPainter &painter, const TBodyMark &mark, const QPainterPath &text, const QPainterPath &halo)
{
    const double r = PlanetRadius(mark.body);
    // Saturn's ring comes before the disc, which then covers its middle. The ink line of 3 under
    // the coloured one of 1.2 leaves 0.9 of outline on either side.
    if (mark.body == sky::Body::Saturn) {
        painter.save();
        painter.translate(mark.centre);
        painter.rotate(-20);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Outline(), 3));
        painter.drawEllipse(QPointF(), r + 3, 1.8);
        painter.setPen(QPen(TBodyLayer::BodyColour(mark.body), 1.2));
        painter.drawEllipse(QPointF(), r + 3, 1.8);
        painter.restore();
    }
    painter.setPen(QPen(Outline(), 1));
    painter.setBrush(TBodyLayer::BodyColour(mark.body));
    painter.drawEllipse(mark.centre, r, r);

    painter.save();
    // GlyphOf makes the letter and halo relative to the planet's centre, so they are moved there;
    // the halo goes first, beneath the letter.
    painter.translate(mark.centre);
    painter.fillPath(halo, NightColours() ? QColor(Qt::black) : QColor(Qt::white));
    // Filled and outlined once more in its ink, so that its strokes are
    // whole pixels of ink even at ratio 1.
    const QColor ink = NightColours() ? QColor(255, 0, 0) : QColor(20, 20, 20);
    painter.fillPath(text, ink);
    painter.strokePath(text, QPen(ink, 0.8));
    painter.restore();
}

} // namespace

TBodyLayer::TBodyLayer(QWidget *parent) : QWidget(parent)
{
    setObjectName("BodyLayer");
    // Pointer events pass to what lies beneath, and without a system background the chart shows
    // through wherever nothing is painted.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TBodyLayer::SetBodies(std::vector<TBodyMark> bodies)
{
    mBodies = std::move(bodies);
    update();
}

void TBodyLayer::SetDayStars(std::vector<QPointF> stars)
{
    if (stars == mDayStars)
        return;
    mDayStars = std::move(stars);
    update();
}

void TBodyLayer::SetTwilight(QPointF pivot, std::vector<TTwilightArc> arcs, std::vector<TTimeMark> marks)
{
    // Unchanged as the chart turns: kept, with its picture.
    const auto sameArc = [](const TTwilightArc &a, const TTwilightArc &b) {
        // Compared exactly: the smallest change in an angle builds the shapes anew.
        return a.from == b.from && a.span == b.span && a.darkness == b.darkness;
    };
    const auto sameMark = [](const TTimeMark &a, const TTimeMark &b) { return a.angle == b.angle && a.kind == b.kind; };
    if (pivot == mPivot && std::equal(arcs.begin(), arcs.end(), mArcs.begin(), mArcs.end(), sameArc) &&
        std::equal(marks.begin(), marks.end(), mMarks.begin(), mMarks.end(), sameMark))
        return;
    mPivot = pivot;
    mArcs = std::move(arcs);
    mMarks = std::move(marks);
    mArcShapes.clear();
    mMarkShapes.clear();
    // A null picture tells paintEvent to draw the twilight again.
    mTwilight = QImage();
    const QRectF outer(pivot - QPointF(kTwilightOuter, kTwilightOuter), QSizeF(2 * kTwilightOuter, 2 * kTwilightOuter));
    const QRectF inner(pivot - QPointF(kTwilightInner, kTwilightInner), QSizeF(2 * kTwilightInner, 2 * kTwilightInner));
    for (const TTwilightArc &arc : mArcs) {
        // Qt's angles run counter-clockwise from three o'clock.
        const double start = 90 - arc.from, sweep = -arc.span;
        QPainterPath sector;
        sector.arcMoveTo(outer, start);
        sector.arcTo(outer, start, sweep);
        // The outer arc is followed one way and the inner one back, which closes a band. An arc
        // from 350 spanning 30 starts at -260, the same as 100 in Qt's angles, and sweeps by -30
        // to 70, which is 20 degrees clockwise from up.
        sector.arcTo(inner, start + sweep, -sweep);
        sector.closeSubpath();
        mArcShapes.emplace_back(sector.toFillPolygon(), arc.darkness);
    }
    for (const TTimeMark &mark : mMarks) {
        const double width = mark.kind == TTimeMark::SunEdge ? 2 : 1.5;
        QPainterPath tick;
        // The tick points up from the origin and sticks out 2 beyond the ring at both ends, from
        // 219.5 to 228.5.
        tick.addRect(QRectF(-width / 2, -(kTwilightOuter + 2), width, kTwilightOuter - kTwilightInner + 4));
        // The rotation acts on the tick first and the shift to the pivot after it; the other way
        // round the tick would swing about the client's corner.
        mMarkShapes.emplace_back(
            QTransform().translate(pivot.x(), pivot.y()).rotate(mark.angle).map(tick).toFillPolygon(), mark.kind);
    }
    update();
}

void TBodyLayer::SetLetters(std::map<sky::Body, QString> letters)
{
    mLetters = std::move(letters);
    mGlyphs.clear();
    update();
}

// Made at the first request and kept in a map, whose entries stay where they are as others are
// added, so a returned reference holds until SetLetters clears the map.
const TBodyLayer::Glyph &TBodyLayer::GlyphOf(sky::Body body)
{
    auto found = mGlyphs.find(body);
    if (found == mGlyphs.end()) {
        QFont font = this->font();
        // Big enough that a stroke is a whole pixel of ink at ratio 1, with a
        // halo that parts it from a constellation's name beneath.
        font.setPixelSize(11);
        font.setBold(true);
        const double r = PlanetRadius(body);
        Glyph glyph;
        // The letter starts 2.5 to the right of the disc's edge, which is half the halo's stroke
        // width of 5, so the halo about reaches the disc. Its baseline lies above the centre: for
        // a radius of 3 the text begins at (5.5, -2).
        glyph.text.addText(QPointF(r + 2.5, -r + 1), font, mLetters[body]);
        QPainterPathStroker stroker;
        stroker.setWidth(5);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        glyph.halo = stroker.createStroke(glyph.text);
        found = mGlyphs.emplace(body, glyph).first;
    }
    return found->second;
}

// The limit shrinks to the nearest distance found so far. Exactly kReach still counts, and of two
// bodies equally near the later in the list wins, which is also the one painted on top. Empty when
// none is within reach.
std::optional<sky::Body> TBodyLayer::BodyAt(QPointF client) const
{
    std::optional<sky::Body> found;
    double nearest = kReach;
    for (const TBodyMark &mark : mBodies)
        if (const double distance = std::hypot(mark.centre.x() - client.x(), mark.centre.y() - client.y());
            distance <= nearest) {
            nearest = distance;
            found = mark.body;
        }
    return found;
}

QColor TBodyLayer::BodyColour(sky::Body body)
{
    if (NightColours())
        return body == sky::Body::Moon || body == sky::Body::Sun ? QColor(255, 0, 0) : QColor(230, 0, 0);
    switch (body) {
    case sky::Body::Sun:
        return {255, 205, 40};
    case sky::Body::Moon:
        return {245, 245, 225};
    case sky::Body::Mercury:
        return {190, 185, 175};
    case sky::Body::Venus:
        return {255, 250, 200};
    case sky::Body::Mars:
        return {235, 85, 45};
    case sky::Body::Jupiter:
        return {240, 205, 155};
    case sky::Body::Saturn:
        return {225, 195, 115};
    case sky::Body::Uranus:
        return {150, 215, 225};
    case sky::Body::Neptune:
        return {110, 140, 235};
    }
    // Reached only by a value that no case names.
    return Qt::white;
}

QColor TBodyLayer::TwilightColour(int darkness)
{
    static const int nights[] = {0, 190, 140, 95, 55};
    static const QColor days[] = {Qt::white, {175, 195, 230}, {105, 130, 195}, {55, 70, 145}, {20, 25, 75}};
    // Keeps the index within the five entries of both tables. By night a deeper darkness is a
    // dimmer red, from 190 for 1 down to 55 for 4.
    darkness = std::clamp(darkness, 0, 4);
    return NightColours() ? QColor(nights[darkness], 0, 0) : days[darkness];
}

void TBodyLayer::DrawTwilight(QPainter &painter) const
{
    painter.setPen(Qt::NoPen);
    for (const auto &[shape, darkness] : mArcShapes) {
        painter.setBrush(TwilightColour(darkness));
        painter.drawPolygon(shape);
    }
    // The ticks come after the arcs, to lie over them. By night both kinds are the same red and
    // differ only in width.
    for (const auto &[shape, kind] : mMarkShapes) {
        painter.setBrush(NightColours()               ? QColor(255, 0, 0)
                         : kind == TTimeMark::SunEdge ? QColor(235, 130, 0)
                                                      : QColor(0, 0, 0));
        painter.drawPolygon(shape);
    }
}

void TBodyLayer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    if (!mArcShapes.empty() || !mMarkShapes.empty()) {
        const double ratio = mPixelRatio > 0 ? mPixelRatio : devicePixelRatioF();
        if (mTwilight.isNull() || mTwilightNight != NightColours() || mTwilightRatio != ratio) {
            QRectF box;
            for (const auto &shape : mArcShapes)
                box |= shape.first.boundingRect();
            for (const auto &shape : mMarkShapes)
                box |= shape.first.boundingRect();
            // Rounded outward to whole pixels, with one more at each side for the softened edges.
            mTwilightBox = box.toAlignedRect().adjusted(-1, -1, 1, 1);
            mTwilight = QImage(mTwilightBox.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            mTwilight.setDevicePixelRatio(ratio);
            mTwilight.fill(Qt::transparent);
            QPainter drawing(&mTwilight);
            drawing.setRenderHint(QPainter::Antialiasing);
            // The shapes are in client coordinates, while the picture begins at the box's corner.
            drawing.translate(-mTwilightBox.topLeft());
            DrawTwilight(drawing);
            mTwilightNight = NightColours();
            mTwilightRatio = ratio;
        }
        // Only the part that needs repainting is copied. The target is in the widget's pixels and
        // the source in the picture's own: at ratio 1.5 a part 10 in from the box's corner and 40
        // wide is read from 15, 60 wide.
        const QRect part = event->rect() & mTwilightBox;
        if (!part.isEmpty())
            painter.drawImage(
                part, mTwilight,
                QRectF(QPointF(part.topLeft() - mTwilightBox.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }

    // The brightest stars, faint against the day sky.
    if (!mDayStars.empty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(NightColours() ? QColor(255, 0, 0, 150) : QColor(255, 255, 255, 150));
        for (const QPointF &star : mDayStars)
            painter.drawEllipse(star, 1.3, 1.3);
    }

    // The Sun and the planets look the same wherever they stand: each is
    // drawn once, about the middle of a small picture, and copied.
    const double ratio = mPixelRatio > 0 ? mPixelRatio : devicePixelRatioF();
    // The stored ratio starts at 0, so the first paint always comes through here and sets both
    // values.
    if (mSpriteNight != NightColours() || mSpriteRatio != ratio) {
        mSprites.clear();
        mSpriteNight = NightColours();
        mSpriteRatio = ratio;
    }
    for (const TBodyMark &mark : mBodies) {
        if (mark.body == sky::Body::Moon) {
            DrawMoon(painter, mark);
            continue;
        }
        auto found = mSprites.find(mark.body);
        if (found == mSprites.end()) {
            QImage sprite(QSize(2 * kSpriteHalf, 2 * kSpriteHalf) * ratio, QImage::Format_ARGB32_Premultiplied);
            sprite.setDevicePixelRatio(ratio);
            sprite.fill(Qt::transparent);
            QPainter drawing(&sprite);
            drawing.setRenderHint(QPainter::Antialiasing);
            // The middle of the picture stands for the body's centre; rays, ring, letter and halo
            // must fit within kSpriteHalf of it or be cut off.
            const QPointF middle(kSpriteHalf, kSpriteHalf);
            if (mark.body == sky::Body::Sun)
                DrawSun(drawing, middle);
            else
                DrawPlanet(drawing, TBodyMark{mark.body, middle}, GlyphOf(mark.body).text, GlyphOf(mark.body).halo);
            found = mSprites.emplace(mark.body, sprite).first;
        }
        // Whole device pixels: the sprite's middle on the mark's centre to
        // within half a device pixel.
        const QPointF corner(std::round((mark.centre.x() - kSpriteHalf) * ratio) / ratio,
                             std::round((mark.centre.y() - kSpriteHalf) * ratio) / ratio);
        painter.drawImage(corner, found->second);
    }
}
