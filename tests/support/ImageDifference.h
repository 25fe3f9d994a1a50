// Where two images first differ, as FirstPixelDifference says it.
#pragma once

#include "support/PixelDifference.h"

#include <QImage>
#include <QString>

inline QString ImageDifference(const QImage &expected, const QImage &actual)
{
    return QString::fromStdString(FirstPixelDifference(
        expected.width(), expected.height(), actual.width(), actual.height(),
        [&](int x, int y) { return expected.pixel(x, y); }, [&](int x, int y) { return actual.pixel(x, y); }));
}
