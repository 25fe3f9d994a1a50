// iconpixels OUT PNG... decodes the icon's pictures once, at build time, into
// one file of raw pixels that the program reads where it lies: for each
// picture its width and height (32 bits each, in the machine's order), then
// its pixels as 32-bit ARGB, row by row.
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: iconpixels OUT PNG...\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "iconpixels: cannot read %s\n", argv[i]);
            return 1;
        }
        const std::uint32_t size[2] = {std::uint32_t(image.width()), std::uint32_t(image.height())};
        out.write(reinterpret_cast<const char *>(size), sizeof size);
        for (int y = 0; y < image.height(); ++y)
            out.write(reinterpret_cast<const char *>(image.constScanLine(y)), qint64(image.width()) * 4);
    }
    return out.error() == QFile::NoError ? 0 : 1;
}
