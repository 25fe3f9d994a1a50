// The AVX2 kernel: gathers for pixel walks and strided runs, permutes for
// reversed runs, and 8 x 8 transposes in registers for quarter turns and the
// blocks near them. Each function is compiled for AVX2 alone, so that the
// rest of the program runs on processors without it.
#if defined(__x86_64__)
#include "TurnKernel.h"

#include <immintrin.h>

namespace turn {

namespace {
// Asks for the cache line holding source pixel (hi16(u), hi16(v)); any u and
// v, inside the source or not, since a prefetch never faults. The address is
// made in integers: past the source it points at nothing.
inline void PrefetchPixel(const Fetch &fetch, std::uint32_t u, std::uint32_t v)
{
    const std::intptr_t offset = Hi16(std::int32_t(u)) - std::intptr_t(Hi16(std::int32_t(v))) * fetch.width;
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<std::uintptr_t>(fetch.centre) +
                                                      std::uintptr_t(offset * std::intptr_t(sizeof(TPixel)))));
}

template <bool Prefetch>
__attribute__((target("avx2"))) void WalkPixelsAvx2(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out,
                                                    int count)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(fetch.C)));
    __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(fetch.S)));
    const __m256i uStep = _mm256_set1_epi32(fetch.C * 8), vStep = _mm256_set1_epi32(fetch.S * 8);
    const __m256i width = _mm256_set1_epi32(fetch.width);
    const int *centre = reinterpret_cast<const int *>(fetch.centre);
    // Unsigned: far ahead of the walk u and v may wrap, harmlessly.
    std::uint32_t aheadU = std::uint32_t(u) + std::uint32_t(fetch.prefetchAhead) * std::uint32_t(fetch.C);
    std::uint32_t aheadV = std::uint32_t(v) + std::uint32_t(fetch.prefetchAhead) * std::uint32_t(fetch.S);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        if (Prefetch) {
            // Eight pixels cross a few source lines: two asks catch most.
            PrefetchPixel(fetch, aheadU, aheadV);
            PrefetchPixel(fetch, aheadU + 4 * std::uint32_t(fetch.C), aheadV + 4 * std::uint32_t(fetch.S));
            aheadU += 8 * std::uint32_t(fetch.C);
            aheadV += 8 * std::uint32_t(fetch.S);
        }
        const __m256i offsets =
            _mm256_sub_epi32(_mm256_srai_epi32(us, 16), _mm256_mullo_epi32(_mm256_srai_epi32(vs, 16), width));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), _mm256_i32gather_epi32(centre, offsets, 4));
        us = _mm256_add_epi32(us, uStep);
        vs = _mm256_add_epi32(vs, vStep);
    }
    WalkPixelsPortable(fetch, u + fetch.C * i, v + fetch.S * i, out + i, count - i);
}

// Two loops, so that walks through sources that stay in the cache pay
// nothing for prefetching.
__attribute__((target("avx2"))) void WalkPixelsAvx2(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out,
                                                    int count)
{
    if (fetch.prefetchAhead)
        WalkPixelsAvx2<true>(fetch, u, v, out, count);
    else
        WalkPixelsAvx2<false>(fetch, u, v, out, count);
}

__attribute__((target("avx2"))) void StridedCopyAvx2(const TPixel *from, std::ptrdiff_t step, TPixel *out, int count)
{
    const __m256i offsets = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(int(step)));
    int k = 0;
    for (; k + 8 <= count; k += 8, from += 8 * step)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + k),
                            _mm256_i32gather_epi32(reinterpret_cast<const int *>(from), offsets, 4));
    StridedCopyPortable(from, step, out + k, count - k);
}

__attribute__((target("avx2"))) void FillAvx2(TPixel *out, int count, TPixel background)
{
    const __m256i pixels = _mm256_set1_epi32(int(background));
    int k = 0;
    for (; k + 8 <= count; k += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + k), pixels);
    FillPortable(out + k, count - k, background);
}

__attribute__((target("avx2"))) void ReverseCopyAvx2(const TPixel *last, TPixel *out, int count)
{
    const __m256i reversed = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(last - k - 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + k), _mm256_permutevar8x32_epi32(pixels, reversed));
    }
    ReverseCopyPortable(last - k, out + k, count - k);
}

// Four columns of the source block whose output pixel (i, j) lies at base +
// i * across + j * down (down +-1, across +-W): columns[m] holds source
// column 4 * half + m of the block (as loaded, from its lowest address), its
// rows in i order. Each register pairs source rows k and k + 4, so two
// unpacks per column transpose it: fewer shuffles and registers than a
// whole 8 x 8 transpose at once.
__attribute__((target("avx2"))) inline void TransposeHalfBlock(const TPixel *base, std::ptrdiff_t across,
                                                               std::ptrdiff_t down, int half, __m256i columns[4])
{
    const TPixel *first = base - (down < 0 ? 7 : 0) + 4 * half;
    __m256i r[4];
    for (int k = 0; k < 4; ++k)
        r[k] = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(first + k * across))),
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(first + (k + 4) * across)), 1);
    const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]), t1 = _mm256_unpackhi_epi32(r[0], r[1]);
    const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]), t3 = _mm256_unpackhi_epi32(r[2], r[3]);
    columns[0] = _mm256_unpacklo_epi64(t0, t2);
    columns[1] = _mm256_unpackhi_epi64(t0, t2);
    columns[2] = _mm256_unpacklo_epi64(t1, t3);
    columns[3] = _mm256_unpackhi_epi64(t1, t3);
}

// The output row of a block that source column 4 * half + m becomes.
inline int BlockRowOf(std::ptrdiff_t down, int half, int m)
{
    return down < 0 ? 7 - (4 * half + m) : 4 * half + m;
}

// The block transposed straight into the output, half by half, so that few
// registers are live.
__attribute__((target("avx2"))) inline void
StoreTransposedBlock(const TPixel *base, std::ptrdiff_t across, std::ptrdiff_t down, TPixel *out, std::ptrdiff_t stride)
{
    for (int half = 0; half < 2; ++half) {
        __m256i columns[4];
        TransposeHalfBlock(base, across, down, half, columns);
        for (int m = 0; m < 4; ++m)
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + BlockRowOf(down, half, m) * stride), columns[m]);
    }
}

template <int Down>
__attribute__((target("avx2"))) void QuarterBlocksOneWay(const TPixel *first, std::ptrdiff_t across, TPixel *target,
                                                         std::ptrdiff_t stride, int width, int height)
{
    // Two blocks down at a time: the second reads the other halves of the
    // cache lines the first has just brought in.
    const int blocksDown = (height + 7) / 8, blocksAcross = (width + 7) / 8;
    for (int pair = 0; pair < blocksDown; pair += 2)
        for (int m = 0; m < blocksAcross; ++m) {
            const int i = std::min(8 * m, width - 8);
            for (int k = pair; k < std::min(pair + 2, blocksDown); ++k) {
                const int j = std::min(8 * k, height - 8);
                StoreTransposedBlock(first + i * across + j * Down, across, Down, target + j * stride + i, stride);
            }
        }
}

// Compiled for each direction, as the blocks near a quarter turn are.
__attribute__((target("avx2"))) void QuarterBlocksAvx2(const TPixel *first, std::ptrdiff_t across, std::ptrdiff_t down,
                                                       TPixel *target, std::ptrdiff_t stride, int width, int height)
{
    if (down > 0)
        QuarterBlocksOneWay<1>(first, across, target, stride, width, height);
    else
        QuarterBlocksOneWay<-1>(first, across, target, stride, width, height);
}

// The pixels of a block where du (MoveU) or dv (MoveV) steps, half a block
// at a time: the transposed source block blended with its transposes moved
// by one column, one row or both. One instance for each way keeps only the
// registers it needs live.
template <bool MoveU, bool MoveV>
__attribute__((target("avx2"))) inline void BlendMovedBlock(const NearQuarterBlock &block, std::ptrdiff_t across,
                                                            std::ptrdiff_t down, std::int32_t width, std::int32_t C,
                                                            std::int32_t e, TPixel *out, std::ptrdiff_t stride)
{
    const std::ptrdiff_t uMove = block.uStep, vMove = -std::ptrdiff_t(block.vStep) * width;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), zero = _mm256_setzero_si256();
    const __m256i laneU = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(C));
    const __m256i laneV = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(e));
    for (int half = 0; half < 2; ++half) {
        __m256i plain[4], movedU[4], movedV[4], movedBoth[4];
        TransposeHalfBlock(block.origin, across, down, half, plain);
        if (MoveU)
            TransposeHalfBlock(block.origin + uMove, across, down, half, movedU);
        if (MoveV)
            TransposeHalfBlock(block.origin + vMove, across, down, half, movedV);
        if (MoveU && MoveV)
            TransposeHalfBlock(block.origin + uMove + vMove, across, down, half, movedBoth);
        for (int m = 0; m < 4; ++m) {
            const int j = BlockRowOf(down, half, m);
            // All ones where the pixel did not move.
            const __m256i stillU = _mm256_cmpeq_epi32(
                _mm256_srai_epi32(_mm256_add_epi32(_mm256_set1_epi32(block.uLow + j * e), laneU), 16), zero);
            const __m256i stillV = _mm256_cmpeq_epi32(
                _mm256_srai_epi32(_mm256_add_epi32(_mm256_set1_epi32(block.vLow - j * C), laneV), 16), zero);
            __m256i row;
            if (MoveU && MoveV)
                row = _mm256_blendv_epi8(_mm256_blendv_epi8(movedBoth[m], movedV[m], stillU),
                                         _mm256_blendv_epi8(movedU[m], plain[m], stillU), stillV);
            else if (MoveU)
                row = _mm256_blendv_epi8(movedU[m], plain[m], stillU);
            else
                row = _mm256_blendv_epi8(movedV[m], plain[m], stillV);
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + j * stride), row);
        }
    }
}

// A block where du or dv steps: the transpose of the source block at origin
// blended pixel by pixel with the transposes of that block moved by one
// column, one row or both. False when a moved block would reach past the
// source.
template <int Down>
__attribute__((target("avx2"), noinline)) bool MovedBlockAvx2(const Fetch &fetch, std::int32_t u, std::int32_t v,
                                                              TPixel *out, std::ptrdiff_t stride)
{
    const NearQuarterBlock block = BlockAt(fetch, u, v);
    const std::int32_t s = Down, e = fetch.S - s * std::int32_t(kOne), C = fetch.C;
    // The block's columns (centred) run from hi16(u) on by 7 * s, its rows
    // from hi16(v) on by 7 * s, each widened by its step.
    const auto inside = [s](std::int32_t first, std::int32_t step, std::int32_t low, std::int32_t high) {
        const std::int32_t last = first + 7 * s;
        return std::min({first, last, first + step, last + step}) >= low &&
               std::max({first, last, first + step, last + step}) < high;
    };
    if (!inside(Hi16(u), block.uStep, fetch.left, fetch.right) ||
        !inside(Hi16(v), block.vStep, fetch.bottom, fetch.top))
        return false;
    const std::ptrdiff_t across = -std::ptrdiff_t(s) * fetch.width, down = Down;
    if (block.uStep && block.vStep)
        BlendMovedBlock<true, true>(block, across, down, fetch.width, C, e, out, stride);
    else if (block.uStep)
        BlendMovedBlock<true, false>(block, across, down, fetch.width, C, e, out, stride);
    else
        BlendMovedBlock<false, true>(block, across, down, fetch.width, C, e, out, stride);
    return true;
}

// Blocks near a quarter turn, with `down` (the sign of S) known when
// compiled: the transposes then hold no choice of direction, and fewer
// values compete for the registers.
template <int Down>
__attribute__((target("avx2"))) void NearQuarterBlocksOneWay(const Fetch &fetch, std::int32_t u, std::int32_t v,
                                                             TPixel *out, std::ptrdiff_t stride, int count,
                                                             int blocksDown)
{
    const NearQuarterReach reach = ReachOf(fetch);
    const std::ptrdiff_t across = -std::ptrdiff_t(Down) * fetch.width;
    ForEachNearQuarterBlock(
        fetch, u, v, out, stride, count,
        blocksDown, [&](std::int32_t blockU, std::int32_t blockV, TPixel * blockOut) __attribute__((target("avx2"))) {
            const NearQuarterBlock block = BlockAt(fetch, reach, blockU, blockV);
            if ((block.uStep | block.vStep) == 0)
                StoreTransposedBlock(block.origin, across, Down, blockOut, stride);
            else if (!MovedBlockAvx2<Down>(fetch, blockU, blockV, blockOut, stride)) {
                for (int r = 0; r < 8; ++r)
                    WalkPixelsAvx2(fetch, blockU + r * fetch.S, blockV - r * fetch.C, blockOut + r * stride, 8);
            }
        });
}

// Blocks near a quarter turn; those at the source's very edge are walked
// pixel by pixel.
__attribute__((target("avx2"))) void NearQuarterBlocksAvx2(const Fetch &given, std::int32_t u, std::int32_t v,
                                                           TPixel *out, std::ptrdiff_t stride, int count,
                                                           int blocksDown)
{
    // A copy that the stores into the output cannot alias: kept in
    // registers, where the caller's would be read again after every store.
    const Fetch fetch = given;
    if (fetch.S > 0)
        NearQuarterBlocksOneWay<1>(fetch, u, v, out, stride, count, blocksDown);
    else
        NearQuarterBlocksOneWay<-1>(fetch, u, v, out, stride, count, blocksDown);
}

} // namespace

const TurnKernel &Avx2Kernel()
{
    static const TurnKernel kernel{
        "avx2", WalkPixelsAvx2, ReverseCopyAvx2, StridedCopyAvx2, QuarterBlocksAvx2, NearQuarterBlocksAvx2, FillAvx2};
    return kernel;
}

} // namespace turn
#endif
