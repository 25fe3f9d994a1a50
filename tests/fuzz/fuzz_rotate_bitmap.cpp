// libFuzzer target for RotateBitmap: any size up to 96 x 96, any 80-bit angle
// pattern, either kernel. The result must equal the plain reference pixel
// for pixel (so its size is the rule's, every pixel is a source pixel or the
// background, quarter turns are permutations); refusals must be the
// documented ones.
#include "RotateBitmap.h"
#include "TurnKernel.h"
#include "support/PixelDifference.h"
#include "support/ReferenceRotate.h"
#include "support/TestPictures.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const char *what, int width, int height, long double angle)
{
    std::fprintf(stderr, "fuzz_rotate_bitmap: %s for %dx%d at %Lg\n", what, width, height, angle);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 13)
        return 0;
    const int width = 1 + data[0] % 96, height = 1 + data[1] % 96;
    long double angle = 0;
    std::memcpy(&angle, data + 2, 10); // the x87 format's 80 bits, any pattern
    const std::vector<const turn::TurnKernel *> kernels = turn::AvailableKernels();
    const turn::TurnKernel &kernel = *kernels[data[12] % kernels.size()];

    auto source = NumberedBitmap(width, height);
    std::unique_ptr<TBitmap> turned;
    try {
        const TTurnPlan plan = PlanTurn(width, height, angle);
        turned = TBitmap::WithoutFill(plan.width, plan.height, clWhite);
        turn::RenderTurnWith(kernel, plan, *source, PixelFromColor(clWhite), turned->Bits(), plan.width);
    } catch (const std::invalid_argument &) {
        if (std::isfinite(angle) && angle == angle)
            Fail("a valid angle was refused", width, height, angle);
        return 0;
    }
    // The reference reduces by steps of 360: give it the exact reduction of
    // large angles.
    const long double reduced = std::fabs(angle) < 1e6L ? angle : NormaliseAngle(angle);
    const auto expected = ReferenceRotate(*source, clWhite, reduced);
    if (const std::string difference = BitmapDifference(*expected, *turned); !difference.empty())
        Fail(difference.c_str(), width, height, angle);
    return 0;
}
