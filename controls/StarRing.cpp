#include "StarRing.h"

#include "NightColours.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kSide = 2 * int(TStarRing::kRadius) + 4; // the ring and its pen, with room to spare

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
    painter.setPen(QPen(NightColours() ? NightColour(Qt::red) : QColor(Qt::red), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(mCentre - QPointF(pos()), kRadius, kRadius);
}
