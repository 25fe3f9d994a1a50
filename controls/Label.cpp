/*
 * Draws one line of text, with optional shifted copies beneath it. Each setter stores its value
 * and asks for a repaint; those that change the text or font first call AdjustSize, through which
 * AutoSizeQuery measures the caption for an auto-sized label.
 */
#include "Label.h"

#include <QFontMetrics>
#include <QPainter>

TLabel::TLabel(const QString &caption) : mCaption(caption)
{
    setAccessibleName(caption); // painted, so screen readers hear it from here
}

void TLabel::SetLabelFont(const QFont &font, TColor fontColor)
{
    // The font must be set before AdjustSize, since AutoSizeQuery measures with it.
    setFont(font);
    mFontColor = fontColor;
    AdjustSize();
    update();
}

void TLabel::SetCaption(const QString &caption)
{
    mCaption = caption;
    setAccessibleName(caption);
    AdjustSize();
    update();
}

void TLabel::SetClear(bool clear)
{
    mClear = clear;
    update();
}

void TLabel::SetAlignment(Qt::Alignment horizontal)
{
    mAlignment = horizontal;
    update();
}

void TLabel::SetPasses(std::vector<TTextPass> passes)
{
    mPasses = std::move(passes);
    update();
}

void TLabel::SetHorizontalInset(int inset)
{
    mHorizontalInset = inset;
    update();
}

void TLabel::AutoSizeQuery(int &newWidth, int &newHeight)
{
    const QFontMetrics metrics(font());
    newWidth = metrics.horizontalAdvance(mCaption);
    // The font's line height, whatever the caption, so a new text does not change the height.
    newHeight = metrics.height();
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!mClear)
        painter.fillRect(rect(), ToQColor(Color()));
    // Line breaks are drawn as spaces, and an ampersand underlines the letter after it instead of
    // showing.
    const int flags = int(mAlignment) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // An inset of 3 in a box 50 wide leaves 44 for the text, starting at 3.
    const QRect textBox = rect().adjusted(mHorizontalInset, 0, -mHorizontalInset, 0);
    for (const TTextPass &pass : mPasses) {
        painter.setPen(ToQColor(pass.color));
        painter.drawText(textBox.translated(pass.offset), flags, mCaption);
    }
    painter.setPen(ToQColor(mFontColor));
    painter.drawText(textBox, flags, mCaption);
}
