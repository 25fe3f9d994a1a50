// Registering the built-in face so that it wins over installed fonts of the
// same family name.
#include "Fonts.h"

#include "WholeFile.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

#include <future>
#include <stdexcept>

namespace {

struct Style {
    bool bold;
    bool italic;
};
// The styles the program draws in; italic alone is never used.
constexpr Style kBuiltInStyles[] = {{false, false}, {true, false}, {true, true}};

QString FontResource(bool bold, bool italic)
{
    const char *style = bold ? (italic ? "BoldItalic" : "Bold") : (italic ? "Italic" : "Regular");
    return QStringLiteral(":/assets/fonts/LiberationSans-%1.ttf").arg(style);
}

// Qt's font database keeps one file per family and style: the one registered
// last. The system's fonts are registered when the database is first used,
// so it is used here first; later rebuilds of the database register the
// application's fonts after the system's again.
bool RegisterBuiltInFaces()
{
    QFontDatabase::families();
    for (const Style style : kBuiltInStyles) {
        if (QFontDatabase::addApplicationFontFromData(ProgramFontFile(style.bold, style.italic)) < 0)
            throw std::runtime_error("The font " + FontResource(style.bold, style.italic).toStdString() +
                                     " built into the program cannot be used");
        // Registering reads the whole file; drawing reads a few of its
        // glyphs, which come back from the program's file as they are read.
        const std::span<const uchar> inPlace = BuiltInBytes(FontResource(style.bold, style.italic));
        ForgetReadPages(inPlace.data(), inPlace.size());
    }
    return true;
}

// A start's fonts made ready beside the main thread: fontconfig's
// configuration read at once (it is read once per process, whichever thread
// asks first, and Qt's font database then finds it read); once the toolkit
// has started, the font database filled and the built-in faces registered.
// Each waited for at exit when no font was asked for.
std::shared_future<void> gConfigurationRead;
std::future<bool> gFacesRegistered;

} // namespace

void StartPreparingFonts()
{
    if (!gConfigurationRead.valid())
        gConfigurationRead = std::async(std::launch::async, [] { FcInit(); }).share();
}

void ToolkitStartedForFonts()
{
    if (gConfigurationRead.valid() && !gFacesRegistered.valid())
        gFacesRegistered = std::async(std::launch::async, [] {
            gConfigurationRead.wait();
            return RegisterBuiltInFaces();
        });
}

QByteArray ProgramFontFile(bool bold, bool italic)
{
    // The files are built in uncompressed, so that the font database reads
    // them where they lie in the program rather than from a copy.
    if (const std::span<const uchar> inPlace = BuiltInBytes(FontResource(bold, italic)); !inPlace.empty())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(inPlace.data()), qsizetype(inPlace.size()));
    QFile file(FontResource(bold, italic));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QFont ArialCyr(int pixelSize, bool bold, bool italic)
{
    [[maybe_unused]] static const bool registered = [] {
        if (gFacesRegistered.valid())
            return gFacesRegistered.get();
        if (gConfigurationRead.valid())
            gConfigurationRead.wait();
        return RegisterBuiltInFaces();
    }();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

std::span<const uchar> BuiltInBytes(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {resource.data(), std::size_t(resource.size())};
}
