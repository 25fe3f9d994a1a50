#include "NightStyle.h"

#include "NightColours.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <vector>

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

// The window colour a style is given for drawing an edge: styles draw edges
// a shade darker than the window colour (Fusion: 1/1.4 of it for fields and
// buttons, 1/1.6 for menus), which at night is black, so that a field, a
// button or a menu would have no edge there.
QColor EdgeWindow()
{
    return QColor(std::min(255, kNightEdge * 14 / 10 + 1), 0, 0);
}

// The one palette of each set of colours the style is given. The style keeps
// the pieces it draws in the pixmap cache under a name that holds their
// palette's key, and Qt gives a palette a new key at every change: at every
// switch of night colours, and at every edged copy below. Each new name
// would stay in the cache's list of names, which Qt only sweeps after half a
// minute with no clear; drawn with the same palette, a piece keeps its name.
const QPalette &SamePalette(const QPalette &palette)
{
    static std::vector<QPalette> palettes;
    const auto same = std::find(palettes.begin(), palettes.end(), palette);
    if (same != palettes.end())
        return *same;
    // A few sets of colours are in use at a time (day, night, edges, tips):
    // more means old ones, which are let go.
    constexpr std::size_t kKept = 16;
    if (palettes.size() == kKept)
        palettes.erase(palettes.begin());
    palettes.push_back(palette);
    return palettes.back();
}

// Gives `option` the same palette for its colours while it is drawn. The
// options come from the widgets' own paint events and their style calls,
// which made them to be read; the palette they had is put back after.
class TSamePaletteWhileDrawn
{
public:
    explicit TSamePaletteWhileDrawn(const QStyleOption *option)
        : mOption(const_cast<QStyleOption *>(option)), mPalette(option->palette)
    {
        mOption->palette = SamePalette(mPalette);
    }
    ~TSamePaletteWhileDrawn() { mOption->palette = mPalette; }
    TSamePaletteWhileDrawn(const TSamePaletteWhileDrawn &) = delete;
    TSamePaletteWhileDrawn &operator=(const TSamePaletteWhileDrawn &) = delete;

private:
    QStyleOption *mOption;
    QPalette mPalette;
};

// Draws through `draw` with a copy of `option` whose window colour makes the
// edges show, if `option` is an `Option`.
template <typename Option, typename Draw> bool DrawEdged(const QStyleOption *option, Draw &&draw)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed)
        return false;
    Option edged(*typed);
    edged.palette.setColor(QPalette::Window, EdgeWindow());
    edged.palette = SamePalette(edged.palette);
    draw(&edged);
    return true;
}

// The elements the style draws with an edge darker than the window colour:
// fields, buttons, check boxes, frames and menus.
bool Edged(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_FrameMenu:
    case QStyle::PE_PanelMenu:
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_FrameTabWidget:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
        return true;
    default:
        return false;
    }
}

// Line edits paint their text cursor by inverting what lies under it, white
// on the night's black, and their clear button as a picture of the style's:
// at night they are drawn through this effect, which turns them red.
class TRedEffect : public QGraphicsEffect
{
protected:
    void draw(QPainter *painter) override
    {
        QPoint offset;
        const QPixmap drawn = sourcePixmap(Qt::DeviceCoordinates, &offset);
        QPixmap red = QPixmap::fromImage(RedOnly(drawn.toImage()));
        red.setDevicePixelRatio(drawn.devicePixelRatio());
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(offset, red);
    }
};

void FollowNight(QWidget *widget, bool night)
{
    if (!qobject_cast<QLineEdit *>(widget))
        return;
    if (night && !widget->graphicsEffect())
        widget->setGraphicsEffect(new TRedEffect);
    else if (!night && dynamic_cast<TRedEffect *>(widget->graphicsEffect()))
        widget->setGraphicsEffect(nullptr);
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
    const TSamePaletteWhileDrawn same(option);
    DrawRed(painter, option->rect, [&](QPainter *p) {
        const auto draw = [&](const QStyleOption *drawn) { QProxyStyle::drawPrimitive(element, drawn, p, widget); };
        if (!NightColours() || !Edged(element) ||
            !(DrawEdged<QStyleOptionFrame>(option, draw) || DrawEdged<QStyleOptionButton>(option, draw) ||
              DrawEdged<QStyleOptionMenuItem>(option, draw)))
            draw(option);
    });
}

void TNightStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    const TSamePaletteWhileDrawn same(option);
    DrawRed(painter, option->rect, [&](QPainter *p) { QProxyStyle::drawControl(element, option, p, widget); });
}

void TNightStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const TSamePaletteWhileDrawn same(option);
    DrawRed(painter, option->rect, [&](QPainter *p) {
        const auto draw = [&](const QStyleOptionComplex *drawn) {
            QProxyStyle::drawComplexControl(control, drawn, p, widget);
        };
        if (!NightColours() ||
            !(DrawEdged<QStyleOptionSpinBox>(option, draw) || DrawEdged<QStyleOptionComboBox>(option, draw)))
            draw(option);
    });
}

void TNightStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    FollowNight(widget, NightColours());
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

void SetNightColours(bool on)
{
    if (on == NightColours())
        return;
    StoreNightColours(on);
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
    // that what is drawn next is drawn in it. The style keeps the pieces it
    // draws under their palette's key, and every night is a new palette with
    // a new key: the last night's pieces would never be drawn again, yet
    // would stay until the cache is full, a night's worth at each switch.
    QCoreApplication::sendPostedEvents();
    if (on)
        QPixmapCache::clear();
    for (QWidget *widget : QApplication::allWidgets())
        FollowNight(widget, on);
}
