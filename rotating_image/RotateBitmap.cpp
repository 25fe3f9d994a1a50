// How a turn is made. Each output row is a straight walk through the source:
// with the 16.16 coordinates u = x * C - y * S and v = x * S + y * C, a step to
// the right adds C to u and S to v. The part of the row that lands inside the
// source is found exactly first (TurnPlan.cpp), so the walk itself checks
// nothing. ChooseTurnPath picks the way to walk from the plan, and the
// kernel (TurnKernelPortable.cpp, TurnKernelAvx2.cpp) does the walking.
//
// |x| and |y| stay below 16384 for every output served, so |u| and |v| stay
// below 2^31: the 32-bit arithmetic the turn is defined in never wraps, and
// 64-bit arithmetic gives the same values.
#include "RotateBitmap.h"

#include "TurnKernel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace turn {

namespace {

// A turn whose 16.16 sine (or cosine) is at most this small, within about 7
// degrees of a whole or half (or quarter) turn, moves to the next source row
// (or column) only every 8 pixels or more: runs worth copying whole.
constexpr std::int64_t kRunThreshold = kOne / 8;

// Rows are walked in bands and the bands in tiles of this many columns, so
// that the source pixels one tile needs stay in the cache while it is
// written. A source too large for the cache is walked in narrower tiles of
// taller bands: a tile's source lines are then read whole while they are in
// the first-level cache, where the wider tiles read them again from memory.
constexpr int kBandRows = 16, kTileWidth = 256;
constexpr int kLargeBandRows = 32, kLargeTileWidth = 64;
// From this size on (4 MiB) a source no longer stays in the cache between
// tiles: it is walked in the narrower tiles, and each walk asks for the
// lines the next tile will read.
constexpr std::int64_t kPrefetchFromPixels = 1 << 20;

const TPixel *SourcePixelAt(const Fetch &fetch, WalkPoint at)
{
    return SourcePixel(fetch, std::int32_t(at.u), std::int32_t(at.v));
}

// Near a whole or half turn the source row stays put for runs of pixels
// while the column moves by one each step; near a quarter turn the column
// stays while the row moves. Each run is copied whole: forward or backward
// along a source row, or up or down a source column.
void CopyRuns(const TurnKernel &kernel, const TTurnPlan &plan, const Fetch &fetch, WalkPoint at, TPixel *out, int count)
{
    const bool alongRows = std::abs(std::int64_t(plan.S)) < std::abs(std::int64_t(plan.C));
    // The coordinate that moves by one each step, and how it drifts from that.
    const std::int64_t moving = alongRows ? plan.C : plan.S;
    const int direction = moving > 0 ? 1 : -1;
    const std::ptrdiff_t pointerStep = alongRows ? direction : -std::ptrdiff_t(direction) * fetch.width;
    BlockCrossing still{alongRows ? plan.S : plan.C}, drift{moving - direction * kOne};
    still.From(alongRows ? at.v : at.u, 0);
    drift.From(alongRows ? at.u : at.v, 0);
    for (int i = 0; i < count;) {
        const int end = int(std::min<std::int64_t>({count, still.at, drift.at}));
        const TPixel *from = SourcePixelAt(fetch, at);
        if (pointerStep == 1)
            std::copy(from, from + (end - i), out + i);
        else if (pointerStep == -1)
            kernel.reversed(from, out + i, end - i);
        else
            kernel.columns(from, pointerStep, out + i, end - i);
        at = Along(plan, at, end - i);
        i = end;
        if (still.at == end)
            still.From(alongRows ? at.v : at.u, end);
        if (drift.at == end)
            drift.From(alongRows ? at.u : at.v, end);
    }
}

// An exact half or whole turn: every output row is a source row, copied
// backward or forward.
void RenderHalfOrWholeTurn(const TurnKernel &kernel, const TTurnPlan &plan, const Fetch &fetch, TPixel *target,
                           std::ptrdiff_t stride)
{
    const RowWalk top = WalkRow(plan, 0);
    for (int j = 0; j < plan.height; ++j) {
        // Down the rows only v moves, by -C.
        const TPixel *first = SourcePixelAt(fetch, {top.start.u, top.start.v - std::int64_t(j) * plan.C});
        TPixel *out = target + j * stride;
        if (plan.C > 0)
            std::copy(first, first + plan.width, out);
        else
            kernel.reversed(first, out, plan.width);
    }
}

// An exact quarter turn in 8 x 8 blocks.
void RenderQuarterTurn(const TurnKernel &kernel, const TTurnPlan &plan, const Fetch &fetch, TPixel *target,
                       std::ptrdiff_t stride)
{
    const TPixel *first = SourcePixelAt(fetch, WalkRow(plan, 0).start);
    const std::ptrdiff_t across = -std::ptrdiff_t(plan.S / kOne) * fetch.width, down = plan.S / kOne;
    kernel.quarters(first, across, down, target, stride, plan.width, plan.height);
}

// The columns that all eight rows of a strip, from `top` on, have inside
// the source; empty when narrower than a block.
Span StripSpan(const RowWalk *walks, int top)
{
    Span common = walks[top].inside;
    for (int r = top + 1; r < top + 8; ++r)
        common = {std::max(common.first, walks[r].inside.first), std::min(common.last, walks[r].inside.last)};
    return common.last - common.first >= 8 ? common : Span{};
}

// A band of rows of a turn near a quarter turn: strips of eight rows in 8 x 8
// blocks where their rows' spans overlap (each block made of transposed
// source blocks, or walked pixel by pixel at the source's very edge), the
// rest of each row as column runs. Two strips' blocks are made together
// where both have them: the lower reads the other halves of the cache lines
// the upper has just brought in. Every pixel of a block is worked out from
// its own place, so blocks may overlap: a last block that overlaps the one
// before it ends the blocks where the spans do, and far fewer pixels are
// left to the slower runs.
void RenderNearQuarterBand(const TurnKernel &kernel, const TTurnPlan &plan, const Fetch &fetch, const RowWalk *walks,
                           int rows, TPixel *target, std::ptrdiff_t stride)
{
    // Blocks `blocksDown` strips deep from strip `top` over the columns
    // [from, to) of the strips' common span `within`.
    const auto blocks = [&](int top, int blocksDown, int from, int to, Span within) {
        if (from >= to)
            return;
        const auto make = [&](int at, int count) {
            const WalkPoint corner = Along(plan, walks[top].start, at);
            kernel.nearQuarters(fetch, std::int32_t(corner.u), std::int32_t(corner.v), target + top * stride + at,
                                stride, count, blocksDown);
        };
        if (to - from < 8) {
            make(std::min(from, within.last - 8), 1);
            return;
        }
        make(from, (to - from) / 8);
        if ((to - from) % 8 != 0)
            make(to - 8, 1);
    };
    Span strips[kBandRows / 8];
    for (int top = 0; top + 8 <= rows; top += 8)
        strips[top / 8] = StripSpan(walks, top);
    for (int top = 0; top + 8 <= rows; top += 16) {
        const Span upper = strips[top / 8];
        const Span lower = top + 16 <= rows ? strips[top / 8 + 1] : Span{};
        const Span both{std::max(upper.first, lower.first), std::min(upper.last, lower.last)};
        if (both.last - both.first < 8) {
            blocks(top, 1, upper.first, upper.last, upper);
            blocks(top + 8, 1, lower.first, lower.last, lower);
            continue;
        }
        blocks(top, 2, both.first, both.last, both);
        for (int k = 0; k < 2; ++k) {
            const Span strip = k == 0 ? upper : lower;
            blocks(top + 8 * k, 1, strip.first, both.first, strip);
            blocks(top + 8 * k, 1, both.last, strip.last, strip);
        }
    }
    for (int r = 0; r < rows; ++r) {
        const Span inside = walks[r].inside, blocked = r / 8 * 8 + 8 <= rows ? strips[r / 8] : Span{};
        const auto runs = [&](int from, int to) {
            if (from < to)
                CopyRuns(kernel, plan, fetch, Along(plan, walks[r].start, from), target + r * stride + from, to - from);
        };
        if (blocked.first == blocked.last) {
            runs(inside.first, inside.last);
            continue;
        }
        runs(inside.first, blocked.first);
        runs(blocked.last, inside.last);
    }
}

// Long stretches of background by the kernel's wide stores, short ones in
// place, which spares them a call.
void FillBackground(const TurnKernel &kernel, TPixel *out, int count, TPixel background)
{
    if (count >= 64)
        kernel.fill(out, count, background);
    else
        std::fill(out, out + count, background);
}

// Every other turn, band by band: near a half or whole turn as row runs,
// else pixel by pixel in tiles.
void RenderInBands(const TurnKernel &kernel, TurnPath path, const TTurnPlan &plan, const Fetch &fetch,
                   TPixel background, TPixel *target, std::ptrdiff_t stride)
{
    const bool large = fetch.prefetchAhead != 0;
    const int bandHeight = large && path == TurnPath::PixelWalks ? kLargeBandRows : kBandRows;
    RowWalk walks[std::max(kBandRows, kLargeBandRows)];
    for (int bandTop = 0; bandTop < plan.height; bandTop += bandHeight) {
        int bandRows = std::min(bandHeight, plan.height - bandTop);
        // Near a quarter turn a last band that is not a whole number of
        // strips of eight rows begins higher, over rows already made, so that
        // blocks make all of it: rows made again come out the same.
        if (path == TurnPath::NearQuarterBlocks && bandTop > 0 && bandRows % 8 != 0) {
            bandRows = (bandRows + 7) / 8 * 8;
            bandTop = plan.height - bandRows;
        }
        int blocksEnd = 0;
        for (int r = 0; r < bandRows; ++r) {
            walks[r] = WalkRow(plan, bandTop + r);
            TPixel *out = target + (bandTop + r) * stride;
            const int insideEnd = std::max(walks[r].inside.first, walks[r].inside.last);
            FillBackground(kernel, out, walks[r].inside.first, background);
            FillBackground(kernel, out + insideEnd, plan.width - insideEnd, background);
            blocksEnd = std::max(blocksEnd, walks[r].inside.last);
        }
        if (path == TurnPath::NearQuarterBlocks) {
            RenderNearQuarterBand(kernel, plan, fetch, walks, bandRows, target + bandTop * stride, stride);
            continue;
        }
        // Runs along source rows read the source in order: no tiles needed.
        const int tile = path == TurnPath::RowRuns ? std::max(blocksEnd, 1) : large ? kLargeTileWidth : kTileWidth;
        for (int tileStart = 0; tileStart < blocksEnd; tileStart += tile) {
            for (int r = 0; r < bandRows; ++r) {
                const int first = std::max(walks[r].inside.first, tileStart);
                const int last = std::min(walks[r].inside.last, tileStart + tile);
                if (first >= last)
                    continue;
                TPixel *out = target + (bandTop + r) * stride + first;
                const WalkPoint at = Along(plan, walks[r].start, first);
                if (path == TurnPath::RowRuns)
                    CopyRuns(kernel, plan, fetch, at, out, last - first);
                else
                    kernel.pixels(fetch, std::int32_t(at.u), std::int32_t(at.v), out, last - first);
            }
        }
    }
}

bool HasAvx2()
{
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace

std::vector<const TurnKernel *> AvailableKernels()
{
    std::vector<const TurnKernel *> kernels{&PortableKernel()};
#if defined(__x86_64__)
    if (HasAvx2())
        kernels.push_back(&Avx2Kernel());
#endif
    return kernels;
}

const TurnKernel &ChosenKernel()
{
    static const TurnKernel &chosen = [&]() -> const TurnKernel & {
        const std::vector<const TurnKernel *> kernels = AvailableKernels();
        if (const char *wanted = std::getenv("QUORVEL_TURN_KERNEL"))
            for (const TurnKernel *kernel : kernels)
                if (std::strcmp(kernel->name, wanted) == 0)
                    return *kernel;
        return *kernels.back();
    }();
    return chosen;
}

// Exact half, whole and quarter turns move whole source rows or blocks; an
// angle a hair away from one has the same 16.16 sine and cosine but shows a
// row or column of background, and is walked like its neighbours. Near a
// quarter turn a walk meets consecutive pixels of one source column, eight
// rows at a time are made of transposed 8 x 8 blocks; near a half or whole
// turn it meets consecutive pixels of one source row, copied as runs.
// Elsewhere pixels are fetched one by one, in tiles for cache locality.
TurnPath ChooseTurnPath(const TTurnPlan &plan)
{
    if (plan.S == 0 && std::abs(plan.C) == kOne && CoversWholeOutput(plan))
        return TurnPath::CopyRows;
    if (plan.C == 0 && std::abs(plan.S) == kOne && plan.width >= 8 && plan.height >= 8 && CoversWholeOutput(plan))
        return TurnPath::QuarterBlocks;
    if (std::abs(std::int64_t(plan.C)) <= kRunThreshold)
        return TurnPath::NearQuarterBlocks;
    if (std::abs(std::int64_t(plan.S)) <= kRunThreshold)
        return TurnPath::RowRuns;
    return TurnPath::PixelWalks;
}

void RenderTurnWith(const TurnKernel &kernel, const TTurnPlan &plan, const TBitmap &source, TPixel background,
                    TPixel *target, std::ptrdiff_t stride)
{
    assert((target || plan.width == 0 || plan.height == 0) && stride >= plan.width);
    assert(source.Width() == plan.sourceWidth && source.Height() == plan.sourceHeight);
    assert(source.PixelFormat() == TPixelFormat::pf32bit);
    const Fetch fetch{source.Row(plan.sourceHeight - 1 - plan.cy).data() + plan.cx,
                      plan.sourceWidth,
                      plan.C,
                      plan.S,
                      -plan.cx,
                      plan.sourceWidth - plan.cx,
                      -plan.cy,
                      plan.sourceHeight - plan.cy,
                      std::int64_t(source.Width()) * source.Height() >= kPrefetchFromPixels ? kLargeTileWidth : 0};
    switch (const TurnPath path = ChooseTurnPath(plan)) {
    case TurnPath::CopyRows:
        RenderHalfOrWholeTurn(kernel, plan, fetch, target, stride);
        break;
    case TurnPath::QuarterBlocks:
        RenderQuarterTurn(kernel, plan, fetch, target, stride);
        break;
    default:
        RenderInBands(kernel, path, plan, fetch, background, target, stride);
    }
}

} // namespace turn

void RenderTurn(const TTurnPlan &plan, const TBitmap &source, TPixel background, TPixel *target, std::ptrdiff_t stride)
{
    turn::RenderTurnWith(turn::ChosenKernel(), plan, source, background, target, stride);
}

std::unique_ptr<TBitmap> RotateBitmap(TBitmap &source, TColor background, long double degrees)
{
    const TTurnPlan plan = PlanTurn(source.Width(), source.Height(), degrees);
    source.SetPixelFormat(TPixelFormat::pf32bit);
    auto output = TBitmap::WithoutFill(plan.width, plan.height, background);
    RenderTurn(plan, source, PixelFromColor(background), output->Bits(), plan.width);
    return output;
}
