// Inside the turn (for the turning code and its tests only): the kernels,
// sets of the inner loops a turn is made of, one per instruction set; every
// kernel gives the same pixels. The fastest one the processor has is chosen
// once, at the first turn.
#pragma once

#include "TurnGeometry.h"

#include <cstddef>
#include <vector>

namespace turn {

struct TurnKernel {
    const char *name;
    // `count` pixels along a walk from (u, v), fetched one by one.
    void (*pixels)(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out, int count);
    // The `count` pixels that end at `last`, in reverse order: a run along a
    // source row walked leftward.
    void (*reversed)(const TPixel *last, TPixel *out, int count);
    // `count` pixels that lie `step` pixels apart in the source: a run along
    // a source column.
    void (*columns)(const TPixel *from, std::ptrdiff_t step, TPixel *out, int count);
    // An exact quarter turn in 8 x 8 blocks, each a source block transposed:
    // output pixel (i, j) shows the source pixel at first + i * across + j *
    // down, where `across` is +-W and `down` +-1. The output is at least
    // 8 x 8; where its sides are not multiples of 8 the last blocks overlap
    // the ones before them.
    void (*quarters)(const TPixel *first, std::ptrdiff_t across, std::ptrdiff_t down, TPixel *target,
                     std::ptrdiff_t stride, int width, int height);
    // Near a quarter turn: `count` columns of `blocksDown` 8 x 8 blocks, the
    // top-left one with its top-left pixel at (u, v), each inside the source
    // (see NearQuarterBlock).
    void (*nearQuarters)(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out, std::ptrdiff_t stride,
                         int count, int blocksDown);
    // `count` pixels of the background: where a turn leaves the source,
    // half the output of a turn by 45 degrees.
    void (*fill)(TPixel *out, int count, TPixel background);
};

// Plain C++, on every processor.
const TurnKernel &PortableKernel();
// The kernels this processor can run, the portable one first.
std::vector<const TurnKernel *> AvailableKernels();
// The kernel turns use: the last of AvailableKernels(), unless the
// environment variable QUORVEL_TURN_KERNEL names another ("portable").
const TurnKernel &ChosenKernel();

// The portable loops, which the other kernels use for the pixels left over
// at the ends of their wide steps.
void WalkPixelsPortable(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out, int count);
void ReverseCopyPortable(const TPixel *last, TPixel *out, int count);
void StridedCopyPortable(const TPixel *from, std::ptrdiff_t step, TPixel *out, int count);
void FillPortable(TPixel *out, int count, TPixel background);

#if defined(__x86_64__)
// The AVX2 kernel; only for processors that have AVX2.
const TurnKernel &Avx2Kernel();
#endif

// How a turn is made, chosen from its plan alone (see ChooseTurnPath).
enum class TurnPath {
    CopyRows,          // an exact half or whole turn
    QuarterBlocks,     // an exact quarter turn
    NearQuarterBlocks, // within 7 degrees of a quarter turn
    RowRuns,           // within 7 degrees of a half or whole turn
    PixelWalks,        // everything else
};
TurnPath ChooseTurnPath(const TTurnPlan &plan);

// RenderTurn with a kernel of the caller's choice.
void RenderTurnWith(const TurnKernel &kernel, const TTurnPlan &plan, const TBitmap &source, TPixel background,
                    TPixel *target, std::ptrdiff_t stride);

} // namespace turn
