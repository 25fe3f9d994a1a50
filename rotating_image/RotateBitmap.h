// Turning a bitmap about its centre by any angle: nearest-neighbour sampling
// in 16.16 fixed point, into a new bitmap just large enough for the result.
#pragma once

#include "Graphics.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Output sizes are 16-bit signed quantities, so a turn serves pictures whose
// turned extent stays below this many pixels.
inline constexpr int kMaxTurnedExtent = 32767;

// The angle brought into [-180, 180] as A - 360k, exactly, in constant time:
// a positive angle gives a value in (-180, 180], a negative one [-180, 180).
// Only defined for finite angles.
long double NormaliseAngle(long double degrees);

// How a turn maps its source onto its output. Output pixel (i, j), counted
// from the top-left, has centred coordinates x = x0 - (width - 1 - i) and
// y = y0 - j, and shows source column hi16(x * C - y * S) + cx of source row
// hi16(x * S + y * C) + cy counted from the bottom, when that lies inside.
struct TTurnPlan {
    int sourceWidth = 0;
    int sourceHeight = 0;
    int width = 0; // of the output
    int height = 0;
    std::int32_t S = 0; // sine and cosine in 16.16, truncated toward zero
    std::int32_t C = 0;
    int x0 = 0;
    int y0 = 0;
    int cx = 0;
    int cy = 0;
};

// A point of a turn's source or output in edge coordinates, y down: pixel
// (i, j) covers [i, i + 1) x [j, j + 1).
struct TPlanePoint {
    double x = 0;
    double y = 0;
};
// The exact pair of maps under the sampling: an output pixel shows the source
// pixel that holds SourcePoint of its centre (with its bottom edge rather
// than its top, as source rows count from the bottom), and TurnedPoint is
// the inverse.
TPlanePoint SourcePoint(const TTurnPlan &plan, TPlanePoint output);
TPlanePoint TurnedPoint(const TTurnPlan &plan, TPlanePoint source);

// Throws std::invalid_argument for an empty source or a non-finite angle, and
// std::length_error when the turned extent reaches 32768 pixels.
TTurnPlan PlanTurn(int sourceWidth, int sourceHeight, long double degrees);

// Writes the turn into `target`, plan.height rows of plan.width pixels
// `stride` pixels apart; pixels that no source pixel reaches take `background`.
void RenderTurn(const TTurnPlan &plan, const TBitmap &source, TPixel background, TPixel *target, std::ptrdiff_t stride);

// Turns `source` counter-clockwise by `degrees` (clockwise when negative).
// Output pixels that no source pixel reaches take `background` (its high byte
// is ignored). The source is first converted to 32 bits per pixel in place,
// which counts as a change of it when it was not 32-bit yet.
// Throws as PlanTurn does, leaving the source untouched.
std::unique_ptr<TBitmap> RotateBitmap(TBitmap &source, TColor background, long double degrees);
