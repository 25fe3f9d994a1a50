// The portable kernel: the turn's inner loops in plain C++.
#include "TurnKernel.h"

#include <algorithm>

namespace turn {

// u and v are 16.16 fixed point and advance by (C, S) for each output pixel. The loop itself tests
// no bounds, so the run has to be cut to the source beforehand.
void WalkPixelsPortable(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out, int count)
{
    for (int i = 0; i < count; ++i, u += fetch.C, v += fetch.S)
        out[i] = *SourcePixel(fetch, u, v);
}

// The step counts pixels, not bytes, and may be negative.
void StridedCopyPortable(const TPixel *from, std::ptrdiff_t step, TPixel *out, int count)
{
    for (int k = 0; k < count; ++k, from += step)
        out[k] = *from;
}

void FillPortable(TPixel *out, int count, TPixel background)
{
    std::fill(out, out + count, background);
}

void ReverseCopyPortable(const TPixel *last, TPixel *out, int count)
{
    // The highest address is read first: with count 3, last, last - 1 and last - 2 land in out[0],
    // out[1] and out[2].
    std::reverse_copy(last - (count - 1), last + 1, out);
}

namespace {

// Output pixel (i, j) of an 8 x 8 block from the source pixel at
// first + i * across + j * down.
void TransposedBlock(const TPixel *first, std::ptrdiff_t across, std::ptrdiff_t down, TPixel *out,
                     std::ptrdiff_t stride)
{
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            out[j * stride + i] = first[i * across + j * down];
}

void QuarterBlocksPortable(const TPixel *first, std::ptrdiff_t across, std::ptrdiff_t down, TPixel *target,
                           std::ptrdiff_t stride, int width, int height)
{
    for (int j0 = 0; j0 < height; j0 += 8)
        for (int i0 = 0; i0 < width; i0 += 8) {
            // The final block is pulled back to end at the edge, rewriting a few pixels with the
            // same values: width 20 gives columns 0, 8 and 12. Width and height must be at least
            // 8, or the start turns negative.
            const int i = std::min(i0, width - 8), j = std::min(j0, height - 8);
            TransposedBlock(first + i * across + j * down, across, down, target + j * stride + i, stride);
        }
}

// Blocks in which neither du nor dv steps are transposed source blocks; the
// others are walked pixel by pixel.
void NearQuarterBlocksPortable(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out, std::ptrdiff_t stride,
                               int count, int blocksDown)
{
    const std::int32_t s = fetch.S > 0 ? 1 : -1;
    // One output column moves a whole source row and one output row a single pixel; with S > 0,
    // across is -width and down is 1.
    const std::ptrdiff_t across = -std::ptrdiff_t(s) * fetch.width, down = s;
    const NearQuarterReach reach = ReachOf(fetch);
    ForEachNearQuarterBlock(
        fetch, u, v, out, stride, count, blocksDown, [&](std::int32_t blockU, std::int32_t blockV, TPixel *blockOut) {
            const NearQuarterBlock block = BlockAt(fetch, reach, blockU, blockV);
            // A block that is not a plain transpose restarts each row from its corner, moved by
            // (S, -C) per row, at right angles to the step along a row.
            if ((block.uStep | block.vStep) == 0)
                TransposedBlock(block.origin, across, down, blockOut, stride);
            else
                for (int r = 0; r < 8; ++r)
                    WalkPixelsPortable(fetch, blockU + r * fetch.S, blockV - r * fetch.C, blockOut + r * stride, 8);
        });
}

} // namespace

const TurnKernel &PortableKernel()
{
    // Built once, on the first call. The initialiser is positional, so its order must match the
    // fields of TurnKernel.
    static const TurnKernel kernel{"portable",          WalkPixelsPortable,    ReverseCopyPortable,
                                   StridedCopyPortable, QuarterBlocksPortable, NearQuarterBlocksPortable,
                                   FillPortable};
    return kernel;
}

} // namespace turn
