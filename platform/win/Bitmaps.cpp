/*
 * Turns bitmap resources into live bitmaps. BitmapResource objects fill the table, LoadImageW
 * parses an entry into a Dib and stores it in a map, and dibOf and DeleteObject look it up there.
 * A handle is the Dib's address but serves only as the map key, so a value that is no key gives
 * null or FALSE.
 */
#include <win/Bitmaps.h>

#include <win/BitmapFile.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// Bitmaps come and go on any thread.
std::mutex& bitmapMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so BitmapResource objects at namespace scope can register in whatever order
// sources initialise.
win::ResourceTable<win::BitmapFileBytes>& resourceTable() {
    static win::ResourceTable<win::BitmapFileBytes> table;
    return table;
}

std::map<HBITMAP, std::unique_ptr<win::Dib>>& liveBitmaps() {
    static std::map<HBITMAP, std::unique_ptr<win::Dib>> bitmaps;
    return bitmaps;
}

bool isResourceNumber(LPCWSTR name) {
    return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF;
}

} // namespace

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags) {
    if (type != IMAGE_BITMAP || !isResourceNumber(name) || (flags & LR_LOADFROMFILE) != 0) {
        return nullptr;
    }
    const auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
    const win::BitmapFileBytes* found = resourceTable().find(instance, id);
    if (found == nullptr) {
        return nullptr;
    }
    auto bitmap = win::readBitmapFile(found->bytes, found->size);
    // Zero accepts any size. A height of -16 matches a request for 16.
    if (!bitmap || (width != 0 && width != bitmap->width) ||
        (height != 0 && height != std::abs(bitmap->height))) {
        return nullptr;
    }
    auto made = std::make_unique<win::Dib>(std::move(*bitmap));
    const std::lock_guard<std::mutex> lock(bitmapMutex());
    // Taken before the move, which empties made.
    auto* handle = reinterpret_cast<HBITMAP>(made.get());
    liveBitmaps().emplace(handle, std::move(made));
    return handle;
}

BOOL DeleteObject(HGDIOBJ object) {
    const std::lock_guard<std::mutex> lock(bitmapMutex());
    return liveBitmaps().erase(static_cast<HBITMAP>(object)) == 1 ? TRUE : FALSE;
}

namespace win {

// The pointer outlives the lock but not a DeleteObject of its handle.
const Dib* dibOf(HBITMAP bitmap) {
    const std::lock_guard<std::mutex> lock(bitmapMutex());
    const auto found = liveBitmaps().find(bitmap);
    return found == liveBitmaps().end() ? nullptr : found->second.get();
}

BitmapResource::BitmapResource(UINT id, const BYTE* file, std::size_t size)
    : ResourceEntry(resourceTable(), id, BitmapFileBytes{file, size}) {}

} // namespace win
