// Draws the built-in chart picture (the default latitude's) from the
// built-in catalogue, its thumbnail, the program's icon and the icon theme's
// sizes into assets/. Run by hand; the output is committed, and the built-in
// font gives the same bytes on every machine.
// Usage: chartgen ASSETS_DIR
#include "ChartDrawing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <stdexcept>

namespace {

// A small planisphere drawn on a 32-unit grid at any size: a white disc with
// its rim, the teal sky window and a few aqua stars.
QImage DrawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    if (size != 32)
        p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setBrush(QColor(0, 128, 128));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(7, 6, 18, 14));
    p.setBrush(QColor(0, 255, 255));
    for (QPointF star : {QPointF(12, 11), QPointF(18, 9), QPointF(20, 14), QPointF(14, 16)})
        p.drawEllipse(star, 1.2, 1.2);
    return icon;
}

// The program's own icon: 32 x 32 in the 16 colours of the classic display
// palette, the first see-through.
QImage ProgramIcon()
{
    const QList<QRgb> colours = {qRgba(0, 0, 0, 0),   qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                                 qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                                 qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                                 qRgb(0, 0, 255),     qRgb(0, 0, 0),     qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return DrawIcon(32).convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither);
}

// The icon theme's sizes besides 32, smooth, for the applications menu.
bool SaveThemeIcons(const QString &folder)
{
    for (int size : {16, 48, 64, 128, 256})
        if (!DrawIcon(size).save(folder + QString("/icon-%1.png").arg(size), "PNG"))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: chartgen ASSETS_DIR\n");
        return 2;
    }
    try {
        const QString assets = QString::fromLocal8Bit(argv[1]);
        int names = 0;
        const QImage picture =
            chart::DrawChart(sky::Planisphere(), sky::BuiltInCatalogue(), chart::kBuiltInSupersampling, &names);
        std::printf("chartgen: %d constellation names placed\n", names);
        if (!picture.save(assets + "/chart.bmp", "BMP") ||
            !chart::Thumbnail(picture).save(assets + "/thumbnail.bmp", "BMP") ||
            !ProgramIcon().save(assets + "/icon.png", "PNG") || !SaveThemeIcons(assets))
            throw std::runtime_error("cannot write into " + assets.toStdString());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "chartgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
