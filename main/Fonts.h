// The face every text the program draws itself uses. The window design asks
// for "Arial CYR"; Liberation Sans has the same metrics and is named outright
// so the result does not depend on which sans-serif fontconfig prefers.
#pragma once

#include <QFont>

inline QFont ArialCyr(int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
