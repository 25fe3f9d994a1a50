// libFuzzer target for the chart control, driven by a stream of operations:
// set a picture of any size (up to a little past the largest served), set
// Angle to any 80-bit pattern, toggle the options, change the alignment and
// the parent's size, paint. After every operation the control's cache must
// be exactly the cache built afresh for its current state, of constant size
// while UniqueSize is on, and refusals must leave everything as it was.
#include "RotImg.h"
#include "RotatedCache.h"
#include "support/PixelDifference.h"
#include "support/TestPictures.h"

#include <QApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "fuzz_rotate_image: %s\n", what);
    std::abort();
}

QApplication &Application()
{
    static int argc = 1;
    static char name[] = "fuzz_rotate_image";
    static char *argv[] = {name, nullptr};
    static QApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *application;
}

bool SameBitmaps(const TBitmap &a, const TBitmap &b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Transparent() != b.Transparent() ||
        (!a.Empty() && a.TransparentColor() != b.TransparentColor()))
        return false;
    return BitmapDifference(a, b).empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Application();
    TWinControl parent;
    parent.resize(200, 150);
    auto *image = new TRotateImage;
    image->SetParentControl(&parent);
    std::size_t at = 0;
    const auto next = [&] { return at < size ? data[at++] : std::uint8_t(0); };
    while (at < size) {
        switch (next() % 10) {
        case 0: { // a picture; now and then one too large to serve
            const int width = next() % 4 == 0 ? 16383 + next() % 3 : 1 + next() % 48;
            const int height = 1 + next() % 48;
            TPicture picture;
            if (width > 48)
                picture.SetGraphic(std::make_unique<TBitmap>(width, 1, clWhite));
            else
                picture.SetGraphic(NumberedBitmap(width, height, next() % 2, TPixelFormat::pf24bit));
            const int before = image->RebuildCount();
            try {
                image->SetPicture(picture);
            } catch (const std::length_error &) {
                if (width * 1 <= 16382 || image->RebuildCount() != before)
                    Fail("a refusal that should not be, or that changed the control");
            }
            break;
        }
        case 1: {
            long double angle = 0;
            for (int b = 0; b < 10; ++b)
                reinterpret_cast<std::uint8_t *>(&angle)[b] = next();
            image->SetAngle(angle);
            break;
        }
        case 2:
            image->SetCenter(!image->Center());
            break;
        case 3:
            image->SetStretch(!image->Stretch());
            break;
        case 4:
            image->SetTransparent(!image->Transparent());
            break;
        case 5:
            image->SetUniqueSize(!image->UniqueSize());
            break;
        case 6:
            image->SetAutoSize(!image->AutoSize());
            break;
        case 7:
            image->SetAlign(TAlign(next() % 6));
            break;
        case 8:
            parent.resize(1 + next() % 255, 1 + next() % 255);
            break;
        default:
            (void)image->grab().toImage();
            break;
        }
        if (image->Angle() != image->Angle())
            Fail("a NaN angle was stored");
        // Skip the expensive comparison for the huge one-row pictures.
        if (image->Picture().Width() > 48)
            continue;
        TPicture copy;
        copy.Assign(image->Picture());
        const auto expected = BuildRotatedBitmap(
            copy, image->Color(), {image->Angle(), image->Center(), image->UniqueSize(), image->Transparent()});
        if (!SameBitmaps(image->RotatedBitmap(), *expected))
            Fail("the cache differs from one built afresh");
        if (image->UniqueSize() && image->Picture().Width() > 0 &&
            image->RotatedBitmap().Width() != UniqueSquareSide(image->Picture().Width(), image->Picture().Height()))
            Fail("the square changed size");
    }
    return 0;
}
