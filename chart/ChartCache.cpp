#include "ChartCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace chart {

namespace {

constexpr quint32 kMagic = 0x51435254; // "QCRT"
constexpr quint32 kFormat = 1;
// A kept chart is at most this large (a 3x chart with its thumbnail is
// about 8 MB); anything larger is not one.
constexpr qint64 kLargest = 64 << 20;

void WriteImage(QDataStream &out, const QImage &image)
{
    out << qint32(image.width()) << qint32(image.height()) << qint32(image.format()) << image.devicePixelRatio();
    out.writeRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
}

QImage ReadImage(QDataStream &in)
{
    qint32 width = 0, height = 0, format = 0;
    double ratio = 1;
    in >> width >> height >> format >> ratio;
    if (in.status() != QDataStream::Ok || width <= 0 || height <= 0 || width > 16384 || height > 16384 ||
        format <= QImage::Format_Indexed8 || format >= QImage::NImageFormats || !(ratio >= 1 && ratio <= 8))
        return {};
    QImage image(width, height, QImage::Format(format));
    if (image.isNull() ||
        in.readRawData(reinterpret_cast<char *>(image.bits()), int(image.sizeInBytes())) != image.sizeInBytes())
        return {};
    image.setDevicePixelRatio(ratio);
    return image;
}

QString FileFor(const QString &folder, const QString &key)
{
    return QDir(folder).filePath(
        "chart-" + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex()) +
        ".bin");
}

std::optional<DrawnChart> ReadKept(const QString &path, const QString &key)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargest)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The content, then its SHA-256: a file cut short or changed is no copy.
    constexpr int kSum = 32;
    if (bytes.size() <= kSum || QCryptographicHash::hash(QByteArrayView(bytes).first(bytes.size() - kSum),
                                                         QCryptographicHash::Sha256) != bytes.right(kSum))
        return std::nullopt;
    QDataStream in(bytes.left(bytes.size() - kSum));
    quint32 magic = 0, format = 0;
    QString keptKey;
    in >> magic >> format >> keptKey;
    if (magic != kMagic || format != kFormat || keptKey != key)
        return std::nullopt;
    DrawnChart drawn{ReadImage(in), ReadImage(in)};
    if (drawn.chart.isNull() || drawn.thumbnail.isNull() || !in.atEnd())
        return std::nullopt;
    return drawn;
}

void Keep(const QString &path, const QString &key, const DrawnChart &drawn)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << kMagic << kFormat << key;
        WriteImage(out, drawn.chart);
        WriteImage(out, drawn.thumbnail);
    }
    bytes += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

} // namespace

QString ChartKey(double latitude, double ratio, int supersampling, bool deepSky)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QStringLiteral("latitude %1, ratio %2, supersampling %3%8; %4 of %5, %6 bytes; Qt %7")
        .arg(latitude, 0, 'g', 17)
        .arg(ratio, 0, 'g', 17)
        .arg(supersampling)
        .arg(program.absoluteFilePath(), program.lastModified().toString(Qt::ISODateWithMs))
        .arg(program.size())
        .arg(QString::fromLatin1(qVersion()))
        .arg(deepSky ? QStringLiteral(", deep sky") : QString());
}

DrawnChart CachedChart(const QString &folder, const QString &key, const std::function<DrawnChart()> &draw)
{
    if (folder.isEmpty())
        return draw();
    const QString path = FileFor(folder, key);
    if (std::optional<DrawnChart> kept = ReadKept(path, key))
        return *kept;
    DrawnChart drawn = draw();
    Keep(path, key, drawn);
    return drawn;
}

QString ChartCacheFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath("charts");
}

} // namespace chart
