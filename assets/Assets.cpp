// Reading the embedded pictures.
#include "Assets.h"

#include "BmpFile.h"

#include <QFile>
#include <QResource>

#include <span>
#include <stdexcept>

std::unique_ptr<TBitmap> LoadAssetBitmap(const QString &name)
{
    // Read where it lies in the program when it is built in uncompressed.
    const QResource resource(":/assets/" + name);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return ReadBmp(std::span(resource.data(), std::size_t(resource.size())));
    QFile file(":/assets/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The picture " + name.toStdString() + " is not built into the program");
    const QByteArray bytes = file.readAll();
    return ReadBmp(std::span(reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size())));
}

QIcon ProgramIcon()
{
    // The 32-pixel icon, and for finer screens the sizes it is drawn at on
    // them (1.5, 2 and up to 4 times). One icon for the application and its
    // windows, so that its pictures are decoded once.
    static const QIcon icon = [] {
        QIcon sizes(QStringLiteral(":/assets/icon.png"));
        for (const char *size : {"48", "64", "128"})
            sizes.addFile(QStringLiteral(":/assets/icon-%1.png").arg(size));
        return sizes;
    }();
    return icon;
}
