// A plain turn, one output pixel at a time in 32-bit 16.16 arithmetic with a
// bounds check each, for comparing the real kernel against. Slow on purpose: no shortcuts to share a fault.
#pragma once

#include "Graphics.h"

#include <memory>

// Reduces by stepping 360 at a time, so keep |degrees| modest.
long double ReferenceNormalise(long double degrees);
std::unique_ptr<TBitmap> ReferenceRotate(const TBitmap &source, TColor background, long double degrees);
