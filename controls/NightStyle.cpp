#include "NightStyle.h"

#include "NightColours.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>

namespace {

// Layers being drawn: what the style draws inside another element (a
// control draws its frame and its label) lands on the outer element's layer,
// which is turned red once.
int gLayers = 0;

// Whether what is drawn now must be turned red on its own.
bool TurnsRed()
{
    return NightColours() && gLayers == 0;
}

QRgb RedPixel(QRgb pixel)
{
    return qRgba(std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}), 0, 0, qAlpha(pixel));
}

// Draws through `draw` onto a transparent layer over `rect`, turns the layer
// red and puts it where the drawing would have gone.
template <typename Draw> void DrawRed(QPainter *painter, const QRect &rect, Draw &&draw)
{
    if (!TurnsRed() || rect.isEmpty()) {
        draw(painter);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QImage layer((QSizeF(rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter onLayer(&layer);
        onLayer.translate(-rect.topLeft());
        onLayer.setFont(painter->font());
        onLayer.setPen(painter->pen());
        onLayer.setBrush(painter->brush());
        onLayer.setRenderHints(painter->renderHints());
        onLayer.setLayoutDirection(painter->layoutDirection());
        ++gLayers;
        struct Done {
            ~Done() { --gLayers; }
        } done;
        draw(&onLayer);
    }
    painter->drawImage(rect.topLeft(), RedOnly(layer));
}

struct DayLook {
    QPalette palette;
    QPalette toolTips;
};

DayLook &Day()
{
    static DayLook day;
    return day;
}

} // namespace

QImage RedOnly(const QImage &image)
{
    QImage red = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < red.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(red.scanLine(y));
        for (int x = 0; x < red.width(); ++x)
            line[x] = RedPixel(line[x]);
    }
    return red;
}

TNightStyle::TNightStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void TNightStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    DrawRed(painter, option->rect, [&](QPainter *p) { QProxyStyle::drawPrimitive(element, option, p, widget); });
}

void TNightStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    DrawRed(painter, option->rect, [&](QPainter *p) { QProxyStyle::drawControl(element, option, p, widget); });
}

void TNightStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    DrawRed(painter, option->rect, [&](QPainter *p) { QProxyStyle::drawComplexControl(control, option, p, widget); });
}

void TNightStyle::drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const
{
    if (!TurnsRed()) {
        QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
        return;
    }
    QPixmap red = QPixmap::fromImage(RedOnly(pixmap.toImage()));
    red.setDevicePixelRatio(pixmap.devicePixelRatio());
    QProxyStyle::drawItemPixmap(painter, rect, alignment, red);
}

int TNightStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                           QStyleHintReturn *returnData) const
{
    const int value = QProxyStyle::styleHint(hint, option, widget, returnData);
    return hint == SH_Table_GridLineColor && NightColours() ? int(RedPixel(QRgb(value))) : value;
}

void ApplyNightColours(bool on)
{
    if (on == NightColours())
        return;
    SetNightColours(on);
    DayLook &day = Day();
    if (on) {
        day = {QApplication::palette(), QToolTip::palette()};
        // Installed once and kept: by day it draws as the style it wraps, so
        // that switching back repolishes nothing.
        if (!qobject_cast<TNightStyle *>(QApplication::style())) {
            QApplication::setStyle(new TNightStyle);
            // The widgets take the new style before they hear of the new
            // palette, as they would across two turns of the event loop.
            QCoreApplication::sendPostedEvents();
        }
        QApplication::setPalette(NightPalette(day.palette));
        QToolTip::setPalette(NightPalette(day.toolTips));
    } else {
        QApplication::setPalette(day.palette);
        QToolTip::setPalette(day.toolTips);
    }
    // The new palette reaches the widgets through posted events: now, so
    // that what is drawn next is drawn in it. The style's cached pieces stay:
    // at night they are turned red like everything it draws.
    QCoreApplication::sendPostedEvents();
}
