// The turning kernel. Each output row is a straight walk through the source:
// with the 16.16 coordinates u = x * C - y * S and v = x * S + y * C, a step to
// the right adds C to u and S to v. The part of the row that lands inside the
// source is found exactly first, so the walk itself checks nothing. Exact
// half and whole turns copy source rows; exact quarter turns transpose 8 x 8
// blocks. Near a half or whole turn the walk meets consecutive source pixels
// of one row, and those runs are copied whole; near a quarter turn it meets
// consecutive pixels of one column, and eight rows at a time are made of
// transposed blocks. Elsewhere pixels are fetched one by one, in tiles for
// cache locality.
//
// |x| and |y| stay below 16384 for every output served, so |u| and |v| stay
// below 2^31: the 32-bit arithmetic the turn is defined in never wraps, and 64-bit
// arithmetic gives the same values.
#include "RotateBitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr std::int64_t kOne = 65536; // 1.0 in 16.16
// A turn whose 16.16 sine (or cosine) is at most this small moves to the next
// source row (or column) only every 8 pixels or more: runs worth copying whole.
constexpr std::int64_t kRunThreshold = kOne / 8;

// Rows are walked in bands and the bands in tiles of this many columns, so
// that the source pixels one tile needs stay in the cache while it is
// written.
constexpr int kBandRows = 16, kTileWidth = 256;
// From this size on (4 MiB) a source no longer stays in the cache between
// tiles: each walk asks for the lines the next tile will read.
constexpr std::int64_t kPrefetchFromPixels = 1 << 20;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
{
    return -FloorDiv(-a, b);
}

// Bits 16 to 31 of a 16.16 value as a signed number: floor(v / 65536).
inline std::int32_t Hi16(std::int32_t value)
{
    return value >> 16;
}

struct Span {
    int first = 0;
    int last = 0; // exclusive
};

// The steps i in [0, count) at which start + i * step lies in [low, high).
Span StepsWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int count)
{
    std::int64_t first = 0, last = count;
    if (step == 0) {
        if (start < low || start >= high)
            return {};
    } else if (step > 0) {
        first = std::max(first, CeilDiv(low - start, step));
        last = std::min(last, CeilDiv(high - start, step));
    } else {
        first = std::max(first, FloorDiv(high - start, step) + 1);
        last = std::min(last, FloorDiv(low - start, step) + 1);
    }
    return first < last ? Span{int(first), int(last)} : Span{};
}

// Steps from `value` before value + t * step leaves its current block of
// 65536 (at least 1; unbounded when the step is 0). Distances within a block
// and steps fit 32 bits, where division is quick.
std::int64_t StepsInBlock(std::int64_t value, std::int64_t step)
{
    if (step == 0)
        return INT32_MAX;
    const std::uint32_t offset = std::uint32_t(value) & 0xFFFF; // value - its block's start
    if (step > 0)
        return (kOne - offset + std::uint32_t(step) - 1) / std::uint32_t(step);
    return offset / std::uint32_t(-step) + 1;
}

// One output row: its 16.16 start and the part of it inside the source.
struct RowWalk {
    std::int64_t u0;
    std::int64_t v0;
    Span inside;
};

RowWalk WalkRow(const TTurnPlan &plan, int row)
{
    const std::int64_t y = plan.y0 - row, leftX = plan.x0 - (plan.width - 1);
    const std::int64_t u0 = leftX * plan.C - y * plan.S, v0 = leftX * plan.S + y * plan.C;
    const Span columns = StepsWithin(u0, plan.C, -std::int64_t(plan.cx) * kOne,
                                     std::int64_t(plan.sourceWidth - plan.cx) * kOne, plan.width);
    const Span rows = StepsWithin(v0, plan.S, -std::int64_t(plan.cy) * kOne,
                                  std::int64_t(plan.sourceHeight - plan.cy) * kOne, plan.width);
    const Span inside{std::max(columns.first, rows.first), std::min(columns.last, rows.last)};
    return {u0, v0, inside.first < inside.last ? inside : Span{}};
}

// Everything a walk needs to fetch pixel (hi16(u), hi16(v)) relative to the
// source's centre: its address is centre + hi16(u) - hi16(v) * W, since rows
// count from the bottom.
struct Fetch {
    const TPixel *centre;
    std::int32_t width;
    std::int32_t C;
    std::int32_t S;
    // The source's columns and rows relative to its centre: [left, right)
    // and [bottom, top).
    std::int32_t left;
    std::int32_t right;
    std::int32_t bottom;
    std::int32_t top;
    // How many pixels ahead along a walk source lines are asked for early
    // (0: never), for sources too large to stay in the cache: the walk's
    // path through them defeats the processor's own prefetching.
    std::int32_t prefetchAhead;
};

// Asks for the cache line holding source pixel (hi16(u), hi16(v)); any u and
// v, inside the source or not, since a prefetch never faults. The address is
// made in integers: past the source it points at nothing.
inline void PrefetchPixel(const Fetch &fetch, std::uint32_t u, std::uint32_t v)
{
    const std::intptr_t offset = Hi16(std::int32_t(u)) - std::intptr_t(Hi16(std::int32_t(v))) * fetch.width;
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<std::uintptr_t>(fetch.centre) +
                                                      std::uintptr_t(offset * std::intptr_t(sizeof(TPixel)))));
}

using PixelWalk = void (*)(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out, int count);

void WalkPixelsPortable(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out, int count)
{
    for (int i = 0; i < count; ++i, u += fetch.C, v += fetch.S)
        out[i] = fetch.centre[Hi16(u) - std::ptrdiff_t(Hi16(v)) * fetch.width];
}

#if defined(__x86_64__)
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
#endif

// Copies `count` pixels that lie `step` pixels apart in the source.
using StridedCopy = void (*)(const TPixel *from, std::ptrdiff_t step, TPixel *out, int count);

void StridedCopyPortable(const TPixel *from, std::ptrdiff_t step, TPixel *out, int count)
{
    for (int k = 0; k < count; ++k, from += step)
        out[k] = *from;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void StridedCopyAvx2(const TPixel *from, std::ptrdiff_t step, TPixel *out, int count)
{
    const __m256i offsets = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(int(step)));
    int k = 0;
    for (; k + 8 <= count; k += 8, from += 8 * step)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + k),
                            _mm256_i32gather_epi32(reinterpret_cast<const int *>(from), offsets, 4));
    StridedCopyPortable(from, step, out + k, count - k);
}
#endif

// Copies the `count` pixels that end at `last` in reverse order: a run along
// a source row walked leftward.
using ReverseCopy = void (*)(const TPixel *last, TPixel *out, int count);

void ReverseCopyPortable(const TPixel *last, TPixel *out, int count)
{
    std::reverse_copy(last - (count - 1), last + 1, out);
}

#if defined(__x86_64__)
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
#endif

bool HasAvx2()
{
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// An exact quarter turn moves whole 8 x 8 blocks: each output block is a
// source block transposed. Output pixel (i, j) shows the source pixel at
// first + i * across + j * down, where `across` is +-W and `down` +-1. The
// output is at least 8 x 8; where its sides are not multiples of 8 the last
// blocks overlap the ones before them.
using QuarterBlocks = void (*)(const TPixel *first, std::ptrdiff_t across, std::ptrdiff_t down, TPixel *target,
                               std::ptrdiff_t stride, int width, int height);

#if defined(__x86_64__)
// Reads the source block whose output pixel (i, j) lies at base + i * across +
// j * down (down +-1, across +-W) and transposes it: rows[j] holds output
// row j of the block.
__attribute__((target("avx2"))) inline void TransposeBlock(const TPixel *base, std::ptrdiff_t across,
                                                           std::ptrdiff_t down, __m256i rows[8])
{
    const bool backward = down < 0;
    __m256i r[8];
    for (int k = 0; k < 8; ++k)
        r[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(base + k * across - (backward ? 7 : 0)));
    const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]), t1 = _mm256_unpackhi_epi32(r[0], r[1]);
    const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]), t3 = _mm256_unpackhi_epi32(r[2], r[3]);
    const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]), t5 = _mm256_unpackhi_epi32(r[4], r[5]);
    const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]), t7 = _mm256_unpackhi_epi32(r[6], r[7]);
    const __m256i u0 = _mm256_unpacklo_epi64(t0, t2), u1 = _mm256_unpackhi_epi64(t0, t2);
    const __m256i u2 = _mm256_unpacklo_epi64(t1, t3), u3 = _mm256_unpackhi_epi64(t1, t3);
    const __m256i u4 = _mm256_unpacklo_epi64(t4, t6), u5 = _mm256_unpackhi_epi64(t4, t6);
    const __m256i u6 = _mm256_unpacklo_epi64(t5, t7), u7 = _mm256_unpackhi_epi64(t5, t7);
    // columns[m] holds source column m of the block, rows in k order.
    const __m256i columns[8] = {_mm256_permute2x128_si256(u0, u4, 0x20), _mm256_permute2x128_si256(u1, u5, 0x20),
                                _mm256_permute2x128_si256(u2, u6, 0x20), _mm256_permute2x128_si256(u3, u7, 0x20),
                                _mm256_permute2x128_si256(u0, u4, 0x31), _mm256_permute2x128_si256(u1, u5, 0x31),
                                _mm256_permute2x128_si256(u2, u6, 0x31), _mm256_permute2x128_si256(u3, u7, 0x31)};
    for (int row = 0; row < 8; ++row)
        rows[row] = columns[backward ? 7 - row : row];
}

__attribute__((target("avx2"))) inline void StoreBlock(const __m256i rows[8], TPixel *out, std::ptrdiff_t stride)
{
    for (int row = 0; row < 8; ++row)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + row * stride), rows[row]);
}

__attribute__((target("avx2"))) void QuarterBlocksAvx2(const TPixel *first, std::ptrdiff_t across, std::ptrdiff_t down,
                                                       TPixel *target, std::ptrdiff_t stride, int width, int height)
{
    // Two blocks down at a time: the second reads the other halves of the
    // cache lines the first has just brought in.
    const int blocksDown = (height + 7) / 8, blocksAcross = (width + 7) / 8;
    __m256i rows[8];
    for (int pair = 0; pair < blocksDown; pair += 2)
        for (int m = 0; m < blocksAcross; ++m) {
            const int i = std::min(8 * m, width - 8);
            for (int k = pair; k < std::min(pair + 2, blocksDown); ++k) {
                const int j = std::min(8 * k, height - 8);
                TransposeBlock(first + i * across + j * down, across, down, rows);
                StoreBlock(rows, target + j * stride + i, stride);
            }
        }
}

// Near a quarter turn, with s = +-1 the sign of S and e = S - s * 65536 its
// small shortfall, output pixel (i, j) of an 8 x 8 block whose top-left pixel
// has coordinates (u, v) reads the source pixel at
//   origin + i * across + j * down + du(i, j) - dv(i, j) * W,
// where origin is the top-left pixel's source address, across = -s * W,
// down = s, du = hi16(lo16(u) + i * C + j * e) and dv = hi16(lo16(v) + i * e
// - j * C). Within one block each of du and dv takes at most one step, and
// always the same way: mostly neither does and the block is the source block
// at origin transposed.
struct NearQuarterBlock {
    const TPixel *origin;
    std::int32_t uLow, vLow;   // lo16(u), lo16(v)
    std::int32_t uStep, vStep; // the step du and dv take: -1, 0 or 1
};

inline NearQuarterBlock BlockAt(const Fetch &fetch, std::int32_t u, std::int32_t v)
{
    const std::int32_t s = fetch.S > 0 ? 1 : -1, e = fetch.S - s * std::int32_t(kOne);
    const auto step = [](std::int32_t low, std::int32_t a, std::int32_t b) {
        const std::int32_t least = low + std::min(0, 7 * a) + std::min(0, 7 * b);
        const std::int32_t most = low + std::max(0, 7 * a) + std::max(0, 7 * b);
        return least < 0 ? -1 : most >= std::int32_t(kOne) ? 1 : 0;
    };
    const std::int32_t uLow = u & 0xFFFF, vLow = v & 0xFFFF;
    return {fetch.centre + Hi16(u) - std::ptrdiff_t(Hi16(v)) * fetch.width, uLow, vLow, step(uLow, fetch.C, e),
            step(vLow, e, -fetch.C)};
}

// A block where du or dv steps: the transpose of the source block at origin
// blended pixel by pixel with the transposes of that block moved by one
// column, one row or both. False when a moved block would reach past the
// source.
__attribute__((target("avx2"), noinline)) bool MovedBlockAvx2(const Fetch &fetch, std::int32_t u, std::int32_t v,
                                                              TPixel *out, std::ptrdiff_t stride)
{
    const NearQuarterBlock block = BlockAt(fetch, u, v);
    const std::int32_t s = fetch.S > 0 ? 1 : -1, e = fetch.S - s * std::int32_t(kOne), C = fetch.C;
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
    const std::ptrdiff_t across = -std::ptrdiff_t(s) * fetch.width, down = s;
    const std::ptrdiff_t uMove = block.uStep, vMove = -std::ptrdiff_t(block.vStep) * fetch.width;
    __m256i plain[8], movedU[8], movedV[8], movedBoth[8];
    TransposeBlock(block.origin, across, down, plain);
    if (block.uStep)
        TransposeBlock(block.origin + uMove, across, down, movedU);
    if (block.vStep)
        TransposeBlock(block.origin + vMove, across, down, movedV);
    if (block.uStep && block.vStep)
        TransposeBlock(block.origin + uMove + vMove, across, down, movedBoth);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), zero = _mm256_setzero_si256();
    const __m256i laneU = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(C));
    const __m256i laneV = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(e));
    for (int j = 0; j < 8; ++j) {
        // All ones where the pixel did not move.
        const __m256i stillU = _mm256_cmpeq_epi32(
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_set1_epi32(block.uLow + j * e), laneU), 16), zero);
        const __m256i stillV = _mm256_cmpeq_epi32(
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_set1_epi32(block.vLow - j * C), laneV), 16), zero);
        __m256i row;
        if (block.uStep && block.vStep)
            row = _mm256_blendv_epi8(_mm256_blendv_epi8(movedBoth[j], movedV[j], stillU),
                                     _mm256_blendv_epi8(movedU[j], plain[j], stillU), stillV);
        else if (block.uStep)
            row = _mm256_blendv_epi8(movedU[j], plain[j], stillU);
        else
            row = _mm256_blendv_epi8(movedV[j], plain[j], stillV);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + j * stride), row);
    }
    return true;
}

// `count` columns of `blocksDown` 8 x 8 blocks near a quarter turn, the
// top-left one with its top-left pixel at (u, v); blocks at the source's
// very edge are walked pixel by pixel. The blocks of a column are done one
// after the other: the lower reads the other halves of the cache lines the
// upper has just brought in.
__attribute__((target("avx2"))) void NearQuarterBlocksAvx2(const Fetch &fetch, std::int32_t u, std::int32_t v,
                                                           TPixel *out, std::ptrdiff_t stride, int count,
                                                           int blocksDown)
{
    const std::int32_t s = fetch.S > 0 ? 1 : -1;
    const std::ptrdiff_t across = -std::ptrdiff_t(s) * fetch.width, down = s;
    __m256i rows[8];
    for (int k = 0; k < count; ++k, u += 8 * fetch.C, v += 8 * fetch.S, out += 8)
        for (int b = 0; b < blocksDown; ++b) {
            // Eight rows down, u gains 8 * S and v loses 8 * C.
            const std::int32_t blockU = u + 8 * b * fetch.S, blockV = v - 8 * b * fetch.C;
            TPixel *blockOut = out + 8 * b * stride;
            // Kept in registers: a stored block read back as a whole stalls.
            const NearQuarterBlock block = BlockAt(fetch, blockU, blockV);
            if ((block.uStep | block.vStep) == 0) {
                TransposeBlock(block.origin, across, down, rows);
                StoreBlock(rows, blockOut, stride);
            } else if (!MovedBlockAvx2(fetch, blockU, blockV, blockOut, stride)) {
                for (int r = 0; r < 8; ++r)
                    WalkPixelsAvx2(fetch, blockU + r * fetch.S, blockV - r * fetch.C, blockOut + r * stride, 8);
            }
        }
}
#endif

// None on the portable kernel: turns near a quarter walk rows there.
using NearQuarterBlocks = void (*)(const Fetch &fetch, std::int32_t u, std::int32_t v, TPixel *out,
                                   std::ptrdiff_t stride, int count, int blocksDown);

struct Kernel {
    PixelWalk pixels;
    ReverseCopy reversed;
    StridedCopy columns;
    QuarterBlocks quarters; // none: quarter turns walk rows
    NearQuarterBlocks nearQuarters;
};

Kernel KernelFor(TTurnKernel kernel)
{
#if defined(__x86_64__)
    if (kernel == TTurnKernel::Avx2)
        return {WalkPixelsAvx2, ReverseCopyAvx2, StridedCopyAvx2, QuarterBlocksAvx2, NearQuarterBlocksAvx2};
#endif
    return {WalkPixelsPortable, ReverseCopyPortable, StridedCopyPortable, nullptr, nullptr};
}

Kernel gKernel = KernelFor(HasAvx2() ? TTurnKernel::Avx2 : TTurnKernel::Portable);

// Where value + t * step next leaves its block of 65536, as an index along
// a walk that is at `index` now.
struct BlockCrossing {
    std::int64_t step;
    std::int64_t at = 0;
    void From(std::int64_t value, int index) { at = index + StepsInBlock(value, step); }
};

// Near a whole or half turn the source row stays put for runs of pixels
// while the column moves by one each step; near a quarter turn the column
// stays while the row moves. Each run is copied whole: forward or backward
// along a source row, or up or down a source column.
void CopyRuns(const TTurnPlan &plan, const Fetch &fetch, std::int64_t u, std::int64_t v, TPixel *out, int count)
{
    const bool alongRows = std::abs(std::int64_t(plan.S)) < std::abs(std::int64_t(plan.C));
    // The coordinate that moves by one each step, and how it drifts from that.
    const std::int64_t moving = alongRows ? plan.C : plan.S;
    const int direction = moving > 0 ? 1 : -1;
    const std::ptrdiff_t pointerStep = alongRows ? direction : -std::ptrdiff_t(direction) * fetch.width;
    BlockCrossing still{alongRows ? plan.S : plan.C}, drift{moving - direction * kOne};
    still.From(alongRows ? v : u, 0);
    drift.From(alongRows ? u : v, 0);
    for (int i = 0; i < count;) {
        const int end = int(std::min<std::int64_t>({count, still.at, drift.at}));
        const TPixel *from = fetch.centre + Hi16(std::int32_t(u)) - std::ptrdiff_t(Hi16(std::int32_t(v))) * fetch.width;
        if (pointerStep == 1)
            std::copy(from, from + (end - i), out + i);
        else if (pointerStep == -1)
            gKernel.reversed(from, out + i, end - i);
        else
            gKernel.columns(from, pointerStep, out + i, end - i);
        u += std::int64_t(end - i) * plan.C;
        v += std::int64_t(end - i) * plan.S;
        i = end;
        if (still.at == end)
            still.From(alongRows ? v : u, end);
        if (drift.at == end)
            drift.From(alongRows ? u : v, end);
    }
}

// Whether every output pixel of a turn by a 16.16 quarter, half or whole turn
// (C = 0 or S = 0) shows a source pixel. Exact turns do; angles a hair away
// from them have the same sine and cosine in 16.16 but lack the centring
// correction, and leave a row or column of background.
bool CoversWholeOutput(const TTurnPlan &plan)
{
    // One of u and v is constant along each row and moves evenly from row to
    // row; the other runs the same way on every row: the first and last rows
    // decide.
    const auto whole = [&](int row) {
        const Span inside = WalkRow(plan, row).inside;
        return inside.first == 0 && inside.last == plan.width;
    };
    return whole(0) && whole(plan.height - 1);
}

// An exact half or whole turn: every output row is a source row, copied
// backward or forward.
void RenderHalfOrWholeTurn(const TTurnPlan &plan, const Fetch &fetch, TPixel *target, std::ptrdiff_t stride)
{
    const RowWalk top = WalkRow(plan, 0);
    for (int j = 0; j < plan.height; ++j) {
        // Down the rows only v moves, by -C.
        const std::int64_t v = top.v0 - std::int64_t(j) * plan.C;
        const TPixel *first =
            fetch.centre + Hi16(std::int32_t(top.u0)) - std::ptrdiff_t(Hi16(std::int32_t(v))) * fetch.width;
        TPixel *out = target + j * stride;
        if (plan.C > 0)
            std::copy(first, first + plan.width, out);
        else
            gKernel.reversed(first, out, plan.width);
    }
}

// A band of rows of a turn near a quarter turn: groups of sixteen (or eight)
// rows in 8 x 8 blocks where their spans overlap (each block made of transposed source
// blocks, or walked pixel by pixel at the source's very edge), everything
// else as column runs.
void RenderNearQuarterBand(const TTurnPlan &plan, const Fetch &fetch, const RowWalk *walks, int rows, TPixel *target,
                           std::ptrdiff_t stride)
{
    for (int group = 0; group < rows; group += 16) {
        const int groupRows = std::min(16, rows - group), blocksDown = groupRows / 8;
        int first = plan.width, last = 0;
        if (blocksDown > 0) {
            first = 0;
            last = plan.width;
            for (int r = group; r < group + 8 * blocksDown; ++r) {
                first = std::max(first, walks[r].inside.first);
                last = std::min(last, walks[r].inside.last);
            }
        }
        const int blocksEnd = first + std::max(0, (last - first) / 8 * 8);
        if (first < blocksEnd)
            gKernel.nearQuarters(fetch, std::int32_t(walks[group].u0 + std::int64_t(first) * plan.C),
                                 std::int32_t(walks[group].v0 + std::int64_t(first) * plan.S),
                                 target + group * stride + first, stride, (blocksEnd - first) / 8, blocksDown);
        for (int r = group; r < group + groupRows; ++r) {
            const Span inside = walks[r].inside;
            const bool inBlocks = r < group + 8 * blocksDown && first < blocksEnd;
            const int blockedFirst = inBlocks ? std::max(inside.first, first) : inside.last;
            const int blockedLast = inBlocks ? std::max(blockedFirst, blocksEnd) : inside.last;
            const auto runs = [&](int from, int to) {
                if (from < to)
                    CopyRuns(plan, fetch, walks[r].u0 + std::int64_t(from) * plan.C,
                             walks[r].v0 + std::int64_t(from) * plan.S, target + r * stride + from, to - from);
            };
            runs(inside.first, std::min(inside.last, blockedFirst));
            runs(std::max(inside.first, blockedLast), inside.last);
        }
    }
}

// An exact quarter turn in 8 x 8 blocks.
void RenderQuarterTurn(const TTurnPlan &plan, const Fetch &fetch, TPixel *target, std::ptrdiff_t stride)
{
    const RowWalk top = WalkRow(plan, 0);
    const TPixel *first =
        fetch.centre + Hi16(std::int32_t(top.u0)) - std::ptrdiff_t(Hi16(std::int32_t(top.v0))) * fetch.width;
    const std::ptrdiff_t across = -std::ptrdiff_t(plan.S / kOne) * fetch.width, down = plan.S / kOne;
    gKernel.quarters(first, across, down, target, stride, plan.width, plan.height);
}

} // namespace

long double NormaliseAngle(long double degrees)
{
    // fmod is exact, and so is the one correction (both operands lie within a
    // factor of two of each other), so this equals the stepwise reduction.
    long double reduced = std::fmod(degrees, 360.0L);
    if (reduced > 180.0L)
        reduced -= 360.0L;
    else if (reduced < -180.0L)
        reduced += 360.0L;
    return reduced;
}

TTurnPlan PlanTurn(int sourceWidth, int sourceHeight, long double degrees)
{
    const int W = sourceWidth, H = sourceHeight;
    if (W < 1 || H < 1)
        throw std::invalid_argument("RotateBitmap: the source bitmap is empty");
    if (!std::isfinite(degrees))
        throw std::invalid_argument("RotateBitmap: the angle is not a finite number");

    TTurnPlan plan;
    plan.sourceWidth = W;
    plan.sourceHeight = H;
    const long double normalised = NormaliseAngle(degrees);
    const long double radians = (-normalised * kPi) / 180.0L;
    plan.S = std::int32_t(std::trunc(std::sin(radians) * 65536.0L));
    plan.C = std::int32_t(std::trunc(std::cos(radians) * 65536.0L));

    const std::uint64_t absS = std::uint64_t(std::abs(std::int64_t(plan.S)));
    const std::uint64_t absC = std::uint64_t(std::abs(std::int64_t(plan.C)));
    const std::uint64_t width = (std::uint64_t(W) * absC + std::uint64_t(H) * absS) >> 16;
    const std::uint64_t height = (std::uint64_t(W) * absS + std::uint64_t(H) * absC) >> 16;
    if (width > std::uint64_t(kMaxTurnedExtent) || height > std::uint64_t(kMaxTurnedExtent))
        throw std::length_error("RotateBitmap: a " + std::to_string(W) + " x " + std::to_string(H) +
                                " picture turned this way is 32768 pixels or more across");
    plan.width = int(width);
    plan.height = int(height);

    plan.cx = W >> 1;
    plan.cy = H >> 1;
    plan.x0 = plan.width >> 1;
    plan.y0 = plan.height >> 1;
    // Exact quarter and half turns would otherwise lose one row or column of
    // the source and show one of background.
    if ((normalised == 0 || normalised == -90) && plan.width % 2 == 0)
        --plan.x0;
    if ((normalised == 0 || normalised == 90) && plan.height % 2 == 0)
        --plan.y0;
    return plan;
}

void RenderTurn(const TTurnPlan &plan, const TBitmap &source, TPixel background, TPixel *target, std::ptrdiff_t stride)
{
    const Fetch fetch{source.Row(plan.sourceHeight - 1 - plan.cy).data() + plan.cx,
                      plan.sourceWidth,
                      plan.C,
                      plan.S,
                      -plan.cx,
                      plan.sourceWidth - plan.cx,
                      -plan.cy,
                      plan.sourceHeight - plan.cy,
                      std::int64_t(source.Width()) * source.Height() >= kPrefetchFromPixels ? kTileWidth : 0};
    if (plan.S == 0 && std::abs(plan.C) == kOne && CoversWholeOutput(plan)) {
        RenderHalfOrWholeTurn(plan, fetch, target, stride);
        return;
    }
    if (plan.C == 0 && std::abs(plan.S) == kOne && gKernel.quarters && plan.width >= 8 && plan.height >= 8 &&
        CoversWholeOutput(plan)) {
        RenderQuarterTurn(plan, fetch, target, stride);
        return;
    }
    const bool rowRuns = std::abs(std::int64_t(plan.S)) <= kRunThreshold;
    const bool columnRuns = std::abs(std::int64_t(plan.C)) <= kRunThreshold;
    RowWalk walks[kBandRows];
    for (int bandTop = 0; bandTop < plan.height; bandTop += kBandRows) {
        const int bandRows = std::min(kBandRows, plan.height - bandTop);
        int blocksEnd = 0;
        for (int r = 0; r < bandRows; ++r) {
            walks[r] = WalkRow(plan, bandTop + r);
            TPixel *out = target + (bandTop + r) * stride;
            std::fill(out, out + walks[r].inside.first, background);
            std::fill(out + std::max(walks[r].inside.first, walks[r].inside.last), out + plan.width, background);
            blocksEnd = std::max(blocksEnd, walks[r].inside.last);
        }
        if (columnRuns && gKernel.nearQuarters) {
            RenderNearQuarterBand(plan, fetch, walks, bandRows, target + bandTop * stride, stride);
            continue;
        }
        // Runs along source rows read the source in order: no blocks needed.
        const int block = rowRuns ? std::max(blocksEnd, 1) : kTileWidth;
        for (int blockStart = 0; blockStart < blocksEnd; blockStart += block) {
            for (int r = 0; r < bandRows; ++r) {
                const int first = std::max(walks[r].inside.first, blockStart);
                const int last = std::min(walks[r].inside.last, blockStart + block);
                if (first >= last)
                    continue;
                TPixel *out = target + (bandTop + r) * stride + first;
                const std::int64_t u = walks[r].u0 + std::int64_t(first) * plan.C;
                const std::int64_t v = walks[r].v0 + std::int64_t(first) * plan.S;
                if (rowRuns || columnRuns)
                    CopyRuns(plan, fetch, u, v, out, last - first);
                else
                    gKernel.pixels(fetch, std::int32_t(u), std::int32_t(v), out, last - first);
            }
        }
    }
}

std::unique_ptr<TBitmap> RotateBitmap(TBitmap &source, TColor background, long double degrees)
{
    const TTurnPlan plan = PlanTurn(source.Width(), source.Height(), degrees);
    source.SetPixelFormat(TPixelFormat::pf32bit);
    auto output = TBitmap::WithoutFill(plan.width, plan.height, background);
    RenderTurn(plan, source, PixelFromColor(background), output->Bits(), plan.width);
    return output;
}

bool TurnKernelAvailable(TTurnKernel kernel)
{
    return kernel == TTurnKernel::Portable || HasAvx2();
}

void UseTurnKernel(TTurnKernel kernel)
{
    if (!TurnKernelAvailable(kernel))
        throw std::invalid_argument("This processor cannot run the chosen turning kernel");
    gKernel = KernelFor(kernel);
}
