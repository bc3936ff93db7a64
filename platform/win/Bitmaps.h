// Bitmap resources of a module and the bitmaps loaded from them. A module's bitmaps are
// compiled in from .bmp files (win_bitmap_resources in BitmapResources.cmake); LoadImageW
// makes a device-independent bitmap of one, which lives until DeleteObject.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>
#include <win/ResourceTable.h>

#include <cstddef>
#include <cstdint>
#include <vector>

using HGDIOBJ = void*;

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_LOADFROMFILE = 0x10;
constexpr UINT LR_CREATEDIBSECTION = 0x2000;

inline LPCWSTR MAKEINTRESOURCEW(UINT id) {
    return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id)));
}

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// A bitmap resource of the module, by number, at its own size. Null for any other image
// type, a name that is not a number, loading from a file, another size, or a module without
// that bitmap. The result is the bitmap's handle (HBITMAP).
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags);
// FALSE for a handle that is no live bitmap.
BOOL DeleteObject(HGDIOBJ object);

namespace win {

// An uncompressed device-independent bitmap: rows bottom-up for a positive height, each
// padded to 4 bytes; a colour table for 8 bits per pixel and fewer.
struct Dib {
    LONG width = 0;
    LONG height = 0;
    WORD bitsPerPixel = 0;
    std::vector<RGBQUAD> palette;
    std::vector<BYTE> bits;
};

// The bitmap behind a handle of LoadImageW; null once it was deleted or for any other value.
const Dib* dibOf(HBITMAP bitmap);

// One bitmap of the module that defines it: the bytes of a .bmp file. Define it at namespace
// scope in the module's own sources; the generated sources of win_bitmap_resources do.
struct BitmapFileBytes {
    const BYTE* bytes;
    std::size_t size;
};

class BitmapResource : public ResourceEntry<BitmapFileBytes> {
public:
    BitmapResource(UINT id, const BYTE* file, std::size_t size);
};

} // namespace win
