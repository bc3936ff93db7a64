#include <win/Bitmaps.h>

#include <win/BitmapFile.h>
#include <win/Resources.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace {

struct BitmapFileBytes {
    const BYTE* bytes;
    std::size_t size;
};

// Guards both tables: resources register at load time, bitmaps come and go on any thread.
std::mutex& bitmapMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::pair<HINSTANCE, UINT>, BitmapFileBytes>& resourceTable() {
    static std::map<std::pair<HINSTANCE, UINT>, BitmapFileBytes> table;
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
    const std::lock_guard<std::mutex> lock(bitmapMutex());
    const auto found = resourceTable().find({instance, id});
    if (found == resourceTable().end()) {
        return nullptr;
    }
    auto bitmap = win::readBitmapFile(found->second.bytes, found->second.size);
    if (!bitmap || (width != 0 && width != bitmap->width) ||
        (height != 0 && height != std::abs(bitmap->height))) {
        return nullptr;
    }
    auto made = std::make_unique<win::Dib>(std::move(*bitmap));
    auto* handle = reinterpret_cast<HBITMAP>(made.get());
    liveBitmaps().emplace(handle, std::move(made));
    return handle;
}

BOOL DeleteObject(HGDIOBJ object) {
    const std::lock_guard<std::mutex> lock(bitmapMutex());
    return liveBitmaps().erase(static_cast<HBITMAP>(object)) == 1 ? TRUE : FALSE;
}

namespace win {

const Dib* dibOf(HBITMAP bitmap) {
    const std::lock_guard<std::mutex> lock(bitmapMutex());
    const auto found = liveBitmaps().find(bitmap);
    return found == liveBitmaps().end() ? nullptr : found->second.get();
}

BitmapResource::BitmapResource(UINT id, const BYTE* file, std::size_t size)
    : module_(moduleHandleOf(this)), id_(id) {
    const std::lock_guard<std::mutex> lock(bitmapMutex());
    resourceTable()[{module_, id_}] = {file, size};
}

BitmapResource::~BitmapResource() {
    const std::lock_guard<std::mutex> lock(bitmapMutex());
    resourceTable().erase({module_, id_});
}

} // namespace win
