// The .bmp file form of a device-independent bitmap: file header, info header, colour table
// and rows.
#pragma once

#include <win/Bitmaps.h>

#include <optional>

namespace win {

constexpr std::size_t bitmapFileHeaderSize = 14;
constexpr std::size_t bitmapInfoHeaderSize = 40;

// Uncompressed files with 1, 4, 8, 16, 24 or 32 bits per pixel; nothing for anything else or
// for a file shorter than its headers say.
std::optional<Dib> readBitmapFile(const BYTE* file, std::size_t size);
// A complete file: both headers (the info header of 40 bytes), the whole colour table and
// the rows.
std::vector<BYTE> writeBitmapFile(const Dib& bitmap);

} // namespace win
