#include "ChartCache.h"

#include "ChartDrawing.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtEndian>

#include <zlib.h>

#include <exception>
#include <optional>

namespace chart {

namespace {

constexpr quint32 kMagic = 0x51435254; // "QCRT"
constexpr quint32 kFormat = 3;
// The sum that ends a kept file: zlib's CRC-32, which finds a file cut short
// or changed as well as a cryptographic sum (format 2 had BLAKE2b, format 1
// SHA-256) in a tenth of the time; it is read at every start at a kept place,
// and nothing is trusted of the file beyond the pictures its key promises.
constexpr int kSumBytes = 4;

QByteArray SumOf(QByteArrayView bytes)
{
    uLong sum = crc32(0, nullptr, 0);
    // zlib takes at most 4 GB at a time; a kept file is far less.
    sum = crc32(sum, reinterpret_cast<const Bytef *>(bytes.data()), uInt(bytes.size()));
    const quint32 big = qToBigEndian(quint32(sum));
    return QByteArray(reinterpret_cast<const char *>(&big), kSumBytes);
}

// A kept chart is at most this large (a 3x chart with its thumbnail is
// about 8 MB); anything larger is not one.
constexpr qint64 kLargest = 64 << 20;

void WriteImage(QDataStream &out, const QImage &image)
{
    // The raw bytes include the padding of each row, so 489 pixels of 3 bytes take 1468 bytes, not
    // 1467. ReadImage gets the same row length by making an image of the same width and format.
    out << qint32(image.width()) << qint32(image.height()) << qint32(image.format()) << image.devicePixelRatio();
    out.writeRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
}

// A picture of the `shape` expected, or none: a size, format or ratio
// other than the key draws is no copy of it, read no further.
QImage ReadImage(QDataStream &in, const PictureShape &shape)
{
    qint32 width = 0, height = 0, format = 0;
    double ratio = 1;
    in >> width >> height >> format >> ratio;
    if (in.status() != QDataStream::Ok || QSize(width, height) != shape.size || format != shape.format ||
        ratio != shape.ratio)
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

std::optional<DrawnChart> ReadKept(const QString &path, const QString &key, const ChartShape &shape)
{
    const std::optional<std::string> read = ReadRegularFile(QFile::encodeName(path).toStdString(), kLargest);
    if (!read)
        return std::nullopt;
    // Read where it was read to, not copied.
    const QByteArray bytes = QByteArray::fromRawData(read->data(), qsizetype(read->size()));
    // The content, then its sum: a file cut short or changed is no copy.
    if (bytes.size() <= kSumBytes ||
        SumOf(QByteArrayView(bytes).first(bytes.size() - kSumBytes)) != bytes.right(kSumBytes))
        return std::nullopt;
    const QByteArray content = QByteArray::fromRawData(read->data(), bytes.size() - kSumBytes);
    QDataStream in(content);
    quint32 magic = 0, format = 0;
    QString keptKey;
    in >> magic >> format >> keptKey;
    if (magic != kMagic || format != kFormat || keptKey != key)
        return std::nullopt;
    DrawnChart drawn{ReadImage(in, shape.chart), ReadImage(in, shape.thumbnail)};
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
    bytes += SumOf(bytes);
    if (QDir().mkpath(QFileInfo(path).absolutePath()))
        WriteWholeFile(QFile::encodeName(path).toStdString(),
                       std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The screens' pixel ratio, 1 without a screen: the program as a plain
// QCoreApplication (a tool or a test) has none, and qGuiApp would cast it
// to what it is not.
double ScreensRatio()
{
    const auto *gui = qobject_cast<const QGuiApplication *>(QCoreApplication::instance());
    return gui ? gui->devicePixelRatio() : 1.0;
}

} // namespace

QString ChartKey(double latitude, double ratio, int supersampling, bool deepSky, const QStringList &months)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QStringLiteral("latitude %1, ratio %2, supersampling %3%8; %4 of %5, %6 bytes; Qt %7")
               .arg(latitude, 0, 'g', 17)
               .arg(ratio, 0, 'g', 17)
               .arg(supersampling)
               .arg(program.absoluteFilePath(), program.lastModified().toString(Qt::ISODateWithMs))
               .arg(program.size())
               .arg(QString::fromLatin1(qVersion()))
               .arg(deepSky ? QStringLiteral(", deep sky") : QString()) +
           // Text is hinted for the screens' ratio, whatever the picture's.
           QStringLiteral("; screens at %1").arg(ScreensRatio(), 0, 'g', 17) +
           (months.isEmpty() ? QString() : QStringLiteral("; months ") + months.join(QLatin1Char(' ')));
}

ChartShape DrawnShape(double ratio)
{
    return {{PictureSize(ratio)}, {ThumbnailSize(ratio)}};
}

DrawnChart CachedChart(const QString &folder, const QString &key, const ChartShape &shape,
                       const std::function<DrawnChart()> &draw)
{
    if (folder.isEmpty())
        return draw();
    const QString path = FileFor(folder, key);
    // Whatever goes wrong reading a copy (even running out of memory) only
    // means drawing again.
    std::optional<DrawnChart> kept;
    try {
        kept = ReadKept(path, key, shape);
    } catch (const std::exception &) {
    }
    if (kept)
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
