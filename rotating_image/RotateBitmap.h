// Turning a bitmap about its centre by any angle: nearest-neighbour sampling
// in 16.16 fixed point, into a new bitmap just large enough for the result.
#pragma once

#include "Graphics.h"

#include <memory>

// Output sizes are 16-bit signed quantities, so a turn serves pictures whose
// turned extent stays below this many pixels.
inline constexpr int kMaxTurnedExtent = 32767;

// The angle brought into [-180, 180] as A - 360k, exactly, in constant time:
// a positive angle gives a value in (-180, 180], a negative one [-180, 180).
// Only defined for finite angles.
long double NormaliseAngle(long double degrees);

// Turns `source` counter-clockwise by `degrees` (clockwise when negative).
// Output pixels that no source pixel reaches take `background` (its high byte
// is ignored). The source is first converted to 32 bits per pixel in place,
// which counts as a change of it when it was not 32-bit yet.
// Throws std::invalid_argument for an empty source or a non-finite angle, and
// std::length_error when the turned extent reaches 32768 pixels; the source is
// left untouched in both cases.
std::unique_ptr<TBitmap> RotateBitmap(TBitmap &source, TColor background, long double degrees);
