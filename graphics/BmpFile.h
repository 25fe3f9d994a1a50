// Reading the Windows bitmap files the program's pictures are stored in.
#pragma once

#include "Graphics.h"

#include <memory>
#include <span>

// Reads an uncompressed 24- or 32-bit bitmap file, bottom-up or top-down.
// Throws std::runtime_error saying what is wrong with any other content.
std::unique_ptr<TBitmap> ReadBmp(std::span<const unsigned char> bytes);
