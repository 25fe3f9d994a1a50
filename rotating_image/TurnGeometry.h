// Inside the turn (for the turning code and its tests only): the 16.16
// arithmetic that decides which source pixel each output pixel shows, the
// exact spans of a walk that land inside the source, and where a walk next
// crosses into another source row or column.
#pragma once

#include "RotateBitmap.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace turn {

inline constexpr std::int64_t kOne = 65536; // 1.0 in 16.16

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    assert(b != 0);
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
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
    bool operator==(const Span &) const = default;
};

// The steps i in [0, count) at which start + i * step lies in [low, high).
inline Span StepsWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int count)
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
inline std::int64_t StepsInBlock(std::int64_t value, std::int64_t step)
{
    assert(step > -kOne && step < kOne);
    if (step == 0)
        return INT32_MAX;
    const std::uint32_t offset = std::uint32_t(value) & 0xFFFF; // value - its block's start
    if (step > 0)
        return (kOne - offset + std::uint32_t(step) - 1) / std::uint32_t(step);
    return offset / std::uint32_t(-step) + 1;
}

// Where value + t * step next leaves its block of 65536, as an index along
// a walk that is at `index` now.
struct BlockCrossing {
    std::int64_t step;
    std::int64_t at = 0;
    void From(std::int64_t value, int index) { at = index + StepsInBlock(value, step); }
};

// A point of a walk: its 16.16 source coordinates (u, v).
struct WalkPoint {
    std::int64_t u;
    std::int64_t v;
};

// One output row: its 16.16 start and the part of it inside the source.
struct RowWalk {
    WalkPoint start;
    Span inside;
};

// The point `steps` pixels along a row of the plan from `from`: a step to
// the right adds C to u and S to v.
inline WalkPoint Along(const TTurnPlan &plan, WalkPoint from, std::int64_t steps)
{
    return {from.u + steps * plan.C, from.v + steps * plan.S};
}

RowWalk WalkRow(const TTurnPlan &plan, int row);

// Whether every output pixel of a turn by a 16.16 quarter, half or whole turn
// (C = 0 or S = 0) shows a source pixel. Exact turns do; angles a hair away
// from them have the same sine and cosine in 16.16 but lack the centring
// correction, and leave a row or column of background.
bool CoversWholeOutput(const TTurnPlan &plan);

// Everything a walk needs to fetch pixel (hi16(u), hi16(v)) relative to the
// source's centre.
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

// The address of source pixel (hi16(u), hi16(v)): centre + hi16(u) -
// hi16(v) * W, since rows count from the bottom. Only for points inside the
// source.
inline const TPixel *SourcePixel(const Fetch &fetch, std::int32_t u, std::int32_t v)
{
    return fetch.centre + Hi16(u) - std::ptrdiff_t(Hi16(v)) * fetch.width;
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

// How far lo16(u) and lo16(v) move within any block of a turn: du steps
// down where lo16(u) + uLeast < 0 and up where lo16(u) + uMost >= 65536, and
// so does dv. The same for every block: worked out once for a walk of many.
struct NearQuarterReach {
    std::int32_t uLeast, uMost, vLeast, vMost;
};

inline NearQuarterReach ReachOf(const Fetch &fetch)
{
    const std::int32_t s = fetch.S > 0 ? 1 : -1, e = fetch.S - s * std::int32_t(kOne);
    // Over i and j in [0, 7]: u moves by i * C + j * e, v by i * e - j * C.
    const auto least = [](std::int32_t a, std::int32_t b) { return std::min(0, 7 * a) + std::min(0, 7 * b); };
    const auto most = [](std::int32_t a, std::int32_t b) { return std::max(0, 7 * a) + std::max(0, 7 * b); };
    return {least(fetch.C, e), most(fetch.C, e), least(e, -fetch.C), most(e, -fetch.C)};
}

inline NearQuarterBlock BlockAt(const Fetch &fetch, const NearQuarterReach &reach, std::int32_t u, std::int32_t v)
{
    const auto step = [](std::int32_t low, std::int32_t least, std::int32_t most) {
        return low + least < 0 ? -1 : low + most >= std::int32_t(kOne) ? 1 : 0;
    };
    const std::int32_t uLow = u & 0xFFFF, vLow = v & 0xFFFF;
    return {SourcePixel(fetch, u, v), uLow, vLow, step(uLow, reach.uLeast, reach.uMost),
            step(vLow, reach.vLeast, reach.vMost)};
}

inline NearQuarterBlock BlockAt(const Fetch &fetch, std::int32_t u, std::int32_t v)
{
    return BlockAt(fetch, ReachOf(fetch), u, v);
}

// Calls block(blockU, blockV, blockOut) for `count` columns of `blocksDown`
// 8 x 8 blocks near a quarter turn, the top-left one with its top-left pixel
// at (u, v) and written at `out`. The blocks of a column are done one after
// the other: the lower reads the other halves of the cache lines the upper
// has just brought in.
template <typename Block>
[[gnu::always_inline]] inline void ForEachNearQuarterBlock(const Fetch &fetch, std::int32_t u, std::int32_t v,
                                                           TPixel *out, std::ptrdiff_t stride, int count,
                                                           int blocksDown, Block &&block)
{
    for (int k = 0; k < count; ++k, u += 8 * fetch.C, v += 8 * fetch.S, out += 8)
        for (int b = 0; b < blocksDown; ++b)
            // Eight rows down, u gains 8 * S and v loses 8 * C.
            block(u + 8 * b * fetch.S, v - 8 * b * fetch.C, out + 8 * b * stride);
}

} // namespace turn
