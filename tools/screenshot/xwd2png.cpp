// Converts an X window dump to PNG: xwd2png DUMP PNG.
#include "Xwd.h"

#include <QFile>

#include <cstdio>

// Exit code 2 means wrong usage, 1 a failure to read, decode or write.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: xwd2png DUMP PNG\n");
        return 2;
    }
    QFile dump(QString::fromLocal8Bit(argv[1]));
    if (!dump.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "xwd2png: cannot read %s\n", argv[1]);
        return 1;
    }
    // The dump is loaded whole because ReadXwd() checks the header's sizes against the bytes it
    // holds.
    const QImage image = ReadXwd(dump.readAll());
    if (image.isNull()) {
        std::fprintf(stderr, "xwd2png: %s is not a TrueColor window dump\n", argv[1]);
        return 1;
    }
    // Naming the format makes the output PNG whatever the file's extension.
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "xwd2png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
