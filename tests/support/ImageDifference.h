// Where two pictures first differ, said so that a failing test names the
// pixel: "[x, y] expected ... actual ...". Empty when they are the same.
#pragma once

#include <QImage>
#include <QString>

inline QString ImageDifference(const QImage &expected, const QImage &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("size: expected %1 x %2, actual %3 x %4")
            .arg(expected.width())
            .arg(expected.height())
            .arg(actual.width())
            .arg(actual.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("[%1, %2] expected #%3 actual #%4")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y), 8, 16, QChar('0'))
                    .arg(actual.pixel(x, y), 8, 16, QChar('0'));
    return {};
}
