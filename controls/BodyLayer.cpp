#include "BodyLayer.h"

#include "NightColours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSunRadius = 4.5;
constexpr double kMoonRadius = 6;

QPointF Direction(double degreesClockwiseFromUp)
{
    const double radians = degreesClockwiseFromUp * M_PI / 180;
    return {std::sin(radians), -std::cos(radians)};
}

// The ink round every symbol and text, that sets it apart from the black
// sky and from the white paper alike.
QColor Outline()
{
    return NightColours() ? QColor(Qt::black) : QColor(40, 30, 20);
}

double PlanetRadius(sky::Body body)
{
    return body == sky::Body::Venus || body == sky::Body::Jupiter ? 3.5 : 3;
}

const char *Letter(sky::Body body)
{
    switch (body) {
    case sky::Body::Mercury:
        return "Me";
    case sky::Body::Venus:
        return "V";
    case sky::Body::Mars:
        return "Ma";
    case sky::Body::Jupiter:
        return "J";
    case sky::Body::Saturn:
        return "S";
    case sky::Body::Uranus:
        return "U";
    case sky::Body::Neptune:
        return "N";
    default:
        return "";
    }
}

void DrawSun(QPainter &painter, QPointF centre)
{
    painter.setPen(QPen(Outline(), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const QPointF direction = Direction(ray * 45.0);
        painter.drawLine(centre + direction * (kSunRadius + 1.5), centre + direction * (kSunRadius + 4));
    }
    painter.setPen(QPen(TBodyLayer::BodyColour(sky::Body::Sun), 1, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const QPointF direction = Direction(ray * 45.0);
        painter.drawLine(centre + direction * (kSunRadius + 1.5), centre + direction * (kSunRadius + 4));
    }
    painter.setPen(QPen(Outline(), 1));
    painter.setBrush(TBodyLayer::BodyColour(sky::Body::Sun));
    painter.drawEllipse(centre, kSunRadius, kSunRadius);
    painter.setBrush(Outline());
    painter.drawEllipse(centre, 1, 1);
}

// The Moon as it shows: the lit part bounded by its limb on the side of the
// lit limb and by the terminator, half an ellipse.
void DrawMoon(QPainter &painter, const TBodyMark &mark)
{
    const double r = kMoonRadius;
    const QColor lit = TBodyLayer::BodyColour(sky::Body::Moon);
    const QColor dark = NightColours() ? QColor(56, 0, 0) : QColor(80, 80, 92);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawEllipse(mark.centre, r, r);

    const double k = std::clamp(mark.illuminated, 0.0, 1.0);
    const double terminator = r * std::fabs(1 - 2 * k);
    // Built with the lit limb toward +x, then turned onto the screen.
    QPainterPath path;
    path.moveTo(0, -r);
    path.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 90, -180);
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
    painter.drawEllipse(mark.centre, r + 0.5, r + 0.5);
}

void DrawPlanet(QPainter &painter, const TBodyMark &mark, const QFont &font)
{
    const double r = PlanetRadius(mark.body);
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

    QPainterPath text;
    text.addText(mark.centre + QPointF(r + 2.5, -r + 1), font, QString::fromLatin1(Letter(mark.body)));
    painter.setBrush(Qt::NoBrush);
    painter.strokePath(text, QPen(NightColours() ? QColor(Qt::black) : QColor(Qt::white), 2.5, Qt::SolidLine,
                                  Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(text, NightColours() ? QColor(255, 0, 0) : QColor(20, 20, 20));
}

} // namespace

TBodyLayer::TBodyLayer(QWidget *parent) : QWidget(parent)
{
    setObjectName("BodyLayer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TBodyLayer::SetBodies(std::vector<TBodyMark> bodies)
{
    mBodies = std::move(bodies);
    update();
}

void TBodyLayer::SetTwilight(QPointF pivot, std::vector<TTwilightArc> arcs, std::vector<TTimeMark> marks)
{
    mPivot = pivot;
    mArcs = std::move(arcs);
    mMarks = std::move(marks);
    update();
}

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
    return Qt::white;
}

QColor TBodyLayer::TwilightColour(int darkness)
{
    static const int nights[] = {0, 190, 140, 95, 55};
    static const QColor days[] = {Qt::white, {175, 195, 230}, {105, 130, 195}, {55, 70, 145}, {20, 25, 75}};
    darkness = std::clamp(darkness, 0, 4);
    return NightColours() ? QColor(nights[darkness], 0, 0) : days[darkness];
}

void TBodyLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const double middle = (kTwilightInner + kTwilightOuter) / 2;
    const QRectF ring(mPivot - QPointF(middle, middle), QSizeF(2 * middle, 2 * middle));
    for (const TTwilightArc &arc : mArcs) {
        painter.setPen(QPen(TwilightColour(arc.darkness), kTwilightOuter - kTwilightInner, Qt::SolidLine, Qt::FlatCap));
        // Qt's angles run counter-clockwise from three o'clock, in sixteenths.
        painter.drawArc(ring, int(std::lround((90 - arc.from) * 16)), int(std::lround(-arc.span * 16)));
    }
    for (const TTimeMark &mark : mMarks) {
        const QPointF direction = Direction(mark.angle);
        const bool sun = mark.kind == TTimeMark::SunEdge;
        const QColor colour = NightColours() ? QColor(255, 0, 0) : sun ? QColor(235, 130, 0) : QColor(0, 0, 0);
        painter.setPen(QPen(colour, sun ? 2 : 1.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(mPivot + direction * (kTwilightInner - 2), mPivot + direction * (kTwilightOuter + 2));
    }

    QFont font = this->font();
    font.setPixelSize(9);
    font.setBold(true);
    for (const TBodyMark &mark : mBodies) {
        if (mark.body == sky::Body::Sun)
            DrawSun(painter, mark.centre);
        else if (mark.body == sky::Body::Moon)
            DrawMoon(painter, mark);
        else
            DrawPlanet(painter, mark, font);
    }
}
