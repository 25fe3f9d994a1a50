#include "StarRing.h"

#include "NightColours.h"

#include <QPainter>

#include <cmath>

namespace {

// The ring, its pen and, at night, its dark border, with room to spare.
constexpr int kSide = 2 * int(TStarRing::kRadius) + 8;

} // namespace

TStarRing::TStarRing(QWidget *parent) : QWidget(parent)
{
    setObjectName("StarRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(kSide, kSide);
}

void TStarRing::SetCentre(QPointF centre)
{
    mCentre = centre;
    move(int(std::floor(centre.x())) - kSide / 2, int(std::floor(centre.y())) - kSide / 2);
    update();
}

void TStarRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = mCentre - QPointF(pos());
    if (NightColours()) {
        // At night the stars in the sky window are the brightest red there
        // is: the ring is as bright, and a dark border round it sets it
        // apart from them.
        painter.setPen(QPen(Qt::black, 5));
        painter.drawEllipse(centre, kRadius, kRadius);
        painter.setPen(QPen(QColor(255, 0, 0), 2));
    } else {
        painter.setPen(QPen(Qt::red, 2));
    }
    painter.drawEllipse(centre, kRadius, kRadius);
}
