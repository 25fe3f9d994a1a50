// Reading the embedded pictures.
#include "Assets.h"

#include "BmpFile.h"
#include "Fonts.h"
#include "WholeFile.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstdint>
#include <cstring>

#include <array>
#include <future>
#include <mutex>
#include <span>
#include <stdexcept>

namespace {

std::unique_ptr<TBitmap> DecodeAssetBitmap(const QString &name)
{
    // Read where it lies in the program when it is built in uncompressed,
    // and decoded once: the file's pages are not kept in memory beside the
    // picture.
    if (const std::span<const uchar> inPlace = BuiltInBytes(":/assets/" + name); !inPlace.empty()) {
        std::unique_ptr<TBitmap> bitmap = ReadBmp(inPlace);
        ForgetReadPages(inPlace.data(), inPlace.size());
        return bitmap;
    }
    QFile file(":/assets/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The picture " + name.toStdString() + " is not built into the program");
    const QByteArray bytes = file.readAll();
    return ReadBmp(std::span(reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size())));
}

constexpr const char *kWindowPictures[] = {"chart.bmp", "thumbnail.bmp"};
using TWindowPictures = std::array<std::unique_ptr<TBitmap>, std::size(kWindowPictures)>;
// Decoded on a thread of their own; each is taken by its first load. Waited
// for at exit when never taken.
std::mutex gDecodedGuard;
std::future<TWindowPictures> gDecoding;
TWindowPictures gDecoded;

} // namespace

std::unique_ptr<TBitmap> LoadAssetBitmap(const QString &name)
{
    {
        // A start's pictures may be made on another thread too.
        const std::lock_guard lock(gDecodedGuard);
        if (gDecoding.valid())
            gDecoded = gDecoding.get();
        for (std::size_t i = 0; i < std::size(kWindowPictures); ++i)
            if (name == QLatin1String(kWindowPictures[i]) && gDecoded[i])
                return std::move(gDecoded[i]);
    }
    return DecodeAssetBitmap(name);
}

void StartReadingWindowPictures()
{
    const std::lock_guard lock(gDecodedGuard);
    if (gDecoding.valid() || gDecoded[0])
        return;
    gDecoding = std::async(std::launch::async, [] {
        TWindowPictures pictures;
        for (std::size_t i = 0; i < std::size(kWindowPictures); ++i)
            pictures[i] = DecodeAssetBitmap(QLatin1String(kWindowPictures[i]));
        return pictures;
    });
}

QIcon ProgramIcon()
{
    // The 32-pixel icon, and for finer screens the sizes it is drawn at on
    // them (1.5, 2 and up to 4 times). One icon for the application and its
    // windows, so that its pictures are decoded once.
    // Decoded when the program was built: each size's width, height and
    // ARGB pixels, read where they lie.
    static const QIcon icon = [] {
        QIcon sizes;
        const QResource pixels(QStringLiteral(":/assets/icon.argb"));
        const uchar *at = pixels.data(), *end = at + pixels.size();
        while (end - at >= 8) {
            std::uint32_t size[2];
            std::memcpy(size, at, sizeof size);
            at += sizeof size;
            const qsizetype bytes = qsizetype(size[0]) * size[1] * 4;
            if (end - at < bytes)
                break;
            sizes.addPixmap(QPixmap::fromImage(QImage(at, int(size[0]), int(size[1]), QImage::Format_ARGB32)));
            at += bytes;
        }
        // The pixmaps are copies.
        ForgetReadPages(pixels.data(), std::size_t(pixels.size()));
        return sizes;
    }();
    return icon;
}
