// A line of text on the window's surface: the hour and compass marks, and
// the start-up panel's title and credit line with their drawn shadows.
#pragma once

#include "GraphicControl.h"

#include <QFont>
#include <QString>

#include <vector>

// One extra drawing of the text, in its own colour, shifted by an offset;
// passes are drawn in order before the text itself.
struct TTextPass {
    QPoint offset;
    TColor color;
};

class TLabel : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TLabel(const QString &caption);

    QString Caption() const { return mCaption; }
    // An auto-sized label fits the new text from its left and top.
    void SetCaption(const QString &caption);
    void SetLabelFont(const QFont &font, TColor fontColor);
    TColor FontColor() const { return mFontColor; }
    // A clear label draws only its text; a boxed one fills its box first.
    void SetClear(bool clear);
    bool Clear() const { return mClear; }
    void SetAlignment(Qt::Alignment horizontal);
    void SetPasses(std::vector<TTextPass> passes);
    // The text is aligned within the box less this many pixels at each side.
    void SetHorizontalInset(int inset);

protected:
    // An auto-sized label keeps its left and top and fits its text.
    void AutoSizeQuery(int &newWidth, int &newHeight) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString mCaption;
    TColor mFontColor = clWindowText;
    bool mClear = false;
    Qt::Alignment mAlignment = Qt::AlignLeft;
    std::vector<TTextPass> mPasses;
    int mHorizontalInset = 0;
};
