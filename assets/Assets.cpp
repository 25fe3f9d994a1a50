// Reading the embedded pictures.
#include "Assets.h"

#include "BmpFile.h"

#include <QFile>

#include <span>
#include <stdexcept>

std::unique_ptr<TBitmap> LoadAssetBitmap(const QString &name)
{
    QFile file(":/assets/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The picture " + name.toStdString() + " is not built into the program");
    const QByteArray bytes = file.readAll();
    return ReadBmp(std::span(reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size())));
}

QIcon ProgramIcon()
{
    // The 32-pixel icon, and for finer screens the sizes it is drawn at on
    // them (1.5, 2 and up to 4 times).
    QIcon icon(":/assets/icon.png");
    for (const char *size : {"48", "64", "128"})
        icon.addFile(QStringLiteral(":/assets/icon-%1.png").arg(size));
    return icon;
}
