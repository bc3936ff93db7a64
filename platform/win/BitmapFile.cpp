/*
 * Converts between the bytes of a .bmp file and a Dib. Reading checks the headers first, then that
 * palette and rows lie inside the file, and copies only after that. Writing puts headers, palette
 * and rows into one buffer. Both handle header numbers byte by byte, so host byte order, alignment
 * and struct padding play no part. Rows are copied as they stand.
 */
#include <win/BitmapFile.h>

#include <cstdlib>

namespace win {

namespace {

constexpr DWORD BI_RGB = 0;

// Starts at the last byte, so 36 04 00 00 (hex) gives 0x436, or 1078. The caller has already
// checked that the bytes exist.
std::uint32_t readLe(const BYTE* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | at[i];
    }
    return value;
}

void writeLe(std::vector<BYTE>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<BYTE>(value >> (8 * i)));
    }
}

// Rounds a row up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 is 3, so
// 12 bytes.
std::size_t rowBytes(LONG width, WORD bitsPerPixel) {
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

} // namespace

std::optional<Dib> readBitmapFile(const BYTE* file, std::size_t size) {
    if (file == nullptr || size < bitmapFileHeaderSize + bitmapInfoHeaderSize || file[0] != 'B' ||
        file[1] != 'M') {
        return std::nullopt;
    }
    const std::size_t bitsOffset = readLe(file + 10, 4);
    const BYTE* info = file + bitmapFileHeaderSize;
    const std::size_t infoSize = readLe(info, 4);
    Dib bitmap;
    bitmap.width = static_cast<LONG>(readLe(info + 4, 4));
    bitmap.height = static_cast<LONG>(readLe(info + 8, 4));
    const auto planes = readLe(info + 12, 2);
    bitmap.bitsPerPixel = static_cast<WORD>(readLe(info + 14, 2));
    const auto compression = readLe(info + 16, 4);
    const std::size_t coloursUsed = readLe(info + 32, 4);
    const WORD bpp = bitmap.bitsPerPixel;
    // The smallest LONG has no positive counterpart, so it is refused before std::labs here and
    // std::abs in LoadImageW. Other negative heights pass.
    if (infoSize < bitmapInfoHeaderSize || planes != 1 || compression != BI_RGB ||
        (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) ||
        bitmap.width <= 0 || bitmap.height == 0 || bitmap.height == LONG(0x80000000u)) {
        return std::nullopt;
    }
    const std::size_t maximumColours = bpp <= 8 ? std::size_t{1} << bpp : 0;
    // Zero stands for a full table: 16 colours at 4 bits. Above 8 bits the maximum is 0, so a file
    // that declares colours is refused.
    const std::size_t colours = bpp <= 8 && coloursUsed == 0 ? maximumColours : coloursUsed;
    if (colours > maximumColours) {
        return std::nullopt;
    }
    const std::size_t paletteOffset = bitmapFileHeaderSize + infoSize;
    const std::size_t bitsSize =
        rowBytes(bitmap.width, bpp) * static_cast<std::size_t>(std::labs(bitmap.height));
    // bitsOffset > size is tested before the subtraction, which would otherwise wrap around. A gap
    // between palette and rows is accepted.
    if (paletteOffset + colours * 4 > size || bitsOffset < paletteOffset + colours * 4 ||
        bitsOffset > size || size - bitsOffset < bitsSize) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < colours; ++i) {
        const BYTE* entry = file + paletteOffset + 4 * i;
        bitmap.palette.push_back({entry[0], entry[1], entry[2], entry[3]});
    }
    bitmap.bits.assign(file + bitsOffset, file + bitsOffset + bitsSize);
    return bitmap;
}

std::vector<BYTE> writeBitmapFile(const Dib& bitmap) {
    const std::size_t bitsOffset =
        bitmapFileHeaderSize + bitmapInfoHeaderSize + 4 * bitmap.palette.size();
    std::vector<BYTE> file;
    file.reserve(bitsOffset + bitmap.bits.size());
    file.push_back('B');
    file.push_back('M');
    writeLe(file, static_cast<std::uint32_t>(bitsOffset + bitmap.bits.size()), 4);
    writeLe(file, 0, 4);
    writeLe(file, static_cast<std::uint32_t>(bitsOffset), 4);
    writeLe(file, bitmapInfoHeaderSize, 4);
    writeLe(file, static_cast<std::uint32_t>(bitmap.width), 4);
    // A negative height is stored as its two's complement bits, which readBitmapFile casts back.
    writeLe(file, static_cast<std::uint32_t>(bitmap.height), 4);
    writeLe(file, 1, 2);
    writeLe(file, bitmap.bitsPerPixel, 2);
    writeLe(file, BI_RGB, 4);
    writeLe(file, static_cast<std::uint32_t>(bitmap.bits.size()), 4);
    writeLe(file, 0, 4);
    writeLe(file, 0, 4);
    writeLe(file, static_cast<std::uint32_t>(bitmap.palette.size()), 4);
    writeLe(file, 0, 4);
    for (const RGBQUAD& colour : bitmap.palette) {
        file.insert(file.end(),
                    {colour.rgbBlue, colour.rgbGreen, colour.rgbRed, colour.rgbReserved});
    }
    file.insert(file.end(), bitmap.bits.begin(), bitmap.bits.end());
    return file;
}

} // namespace win
