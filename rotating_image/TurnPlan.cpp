// A turn's plan: its output size, its 16.16 sine and cosine, its centres,
// and the part of each output row that lands inside the source.
#include "TurnGeometry.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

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

TPlanePoint SourcePoint(const TTurnPlan &plan, TPlanePoint output)
{
    // Centred coordinates as the plan counts them, then the rotation in 16.16
    // with its truncated sine and cosine; source rows count from the bottom.
    const double x = plan.x0 - (plan.width - 1) + (output.x - 0.5), y = plan.y0 - (output.y - 0.5);
    const double u = (x * plan.C - y * plan.S) / turn::kOne, v = (x * plan.S + y * plan.C) / turn::kOne;
    return {u + plan.cx, plan.sourceHeight - (v + plan.cy)};
}

TPlanePoint TurnedPoint(const TTurnPlan &plan, TPlanePoint source)
{
    const double u = source.x - plan.cx, v = plan.sourceHeight - source.y - plan.cy;
    const double determinant = double(plan.C) * plan.C + double(plan.S) * plan.S;
    const double x = turn::kOne * (plan.C * u + plan.S * v) / determinant;
    const double y = turn::kOne * (plan.C * v - plan.S * u) / determinant;
    return {x - plan.x0 + (plan.width - 1) + 0.5, plan.y0 - y + 0.5};
}

namespace turn {

RowWalk WalkRow(const TTurnPlan &plan, int row)
{
    const std::int64_t y = plan.y0 - row, leftX = plan.x0 - (plan.width - 1);
    const std::int64_t u0 = leftX * plan.C - y * plan.S, v0 = leftX * plan.S + y * plan.C;
    const Span columns = StepsWithin(u0, plan.C, -std::int64_t(plan.cx) * kOne,
                                     std::int64_t(plan.sourceWidth - plan.cx) * kOne, plan.width);
    const Span rows = StepsWithin(v0, plan.S, -std::int64_t(plan.cy) * kOne,
                                  std::int64_t(plan.sourceHeight - plan.cy) * kOne, plan.width);
    const Span inside{std::max(columns.first, rows.first), std::min(columns.last, rows.last)};
    return {{u0, v0}, inside.first < inside.last ? inside : Span{}};
}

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

} // namespace turn
