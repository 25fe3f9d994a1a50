// The night form of whatever style the program runs with: everything the
// style draws (frames, buttons, menus, sliders, headers, scroll bars, icons)
// is drawn as the style draws it, then turned red: each pixel's brightest
// channel becomes its red, green and blue none. With the night palette, text
// and backgrounds are red on black already. The edges of fields, buttons,
// frames and menus, which styles draw darker than the window colour, are
// drawn as if on a red window, so that they show on the black one.
#pragma once

#include <QProxyStyle>

class TNightStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the style the application has now.
    TNightStyle();

    using QProxyStyle::polish;
    // At night a line edit is drawn through an effect that turns its text
    // cursor and clear button red.
    void polish(QWidget *widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

// Puts the whole application into night colours or back to its day colours:
// style, palette and tooltips; the controls' own colours follow
// NightColours().
void SetNightColours(bool on);

// A copy of the image with every pixel's brightest channel as its red.
QImage RedOnly(const QImage &image);
