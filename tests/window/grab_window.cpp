// Draws the main window's client area on the offscreen platform, with the
// start-up panel and after it has gone, one above the other, into a PNG file.
// Given a second file, it also compares the two and names the first pixel
// that differs: the same pixels must come out whatever fonts are installed.
// Usage: grab_window OUT.png [EXPECTED.png]
#include "quorvel1.h"
#include "support/ImageDifference.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: grab_window OUT.png [EXPECTED.png]\n");
        return 2;
    }
    QApplication::setStyle("Fusion");
    TForm1 form;
    form.Timer1->stop();
    form.show();
    const QImage withPanel = form.ClientArea->grab().toImage();
    form.ProPanel1->hide();
    const QImage withoutPanel = form.ClientArea->grab().toImage();
    QImage both(withPanel.width(), withPanel.height() * 2, QImage::Format_RGB32);
    QPainter painter(&both);
    painter.drawImage(0, 0, withPanel);
    painter.drawImage(0, withPanel.height(), withoutPanel);
    painter.end();
    if (!both.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "grab_window: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3) {
        const QImage expected(QString::fromLocal8Bit(argv[2]));
        if (expected.isNull()) {
            std::fprintf(stderr, "grab_window: cannot read %s\n", argv[2]);
            return 1;
        }
        const QString difference = ImageDifference(expected.convertToFormat(QImage::Format_RGB32), both);
        if (!difference.isEmpty()) {
            std::fprintf(stderr, "grab_window: %s differs from %s at %s\n", argv[1], argv[2], qPrintable(difference));
            return 1;
        }
        std::printf("grab_window: %s is pixel for pixel %s\n", argv[1], argv[2]);
    }
    return 0;
}
