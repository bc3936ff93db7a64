/*
 * Holds the string entries of the loaded modules in one table for the process: StringResource adds
 * them under the base address that moduleHandleOf answers, and LoadStringW looks them up by that
 * handle and the id.
 */
#include <win/Resources.h>

#include <dlfcn.h>

#include <algorithm>

namespace {

win::ResourceTable<com::WString>& stringTable() {
    // Built on first use, so entries defined at namespace scope in other sources can register in
    // any initialisation order.
    static win::ResourceTable<com::WString> table;
    return table;
}

} // namespace

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
    const com::WString* found = stringTable().find(instance, id);
    if (found == nullptr || buffer == nullptr || bufferMax < 0) {
        return 0;
    }
    const com::WString& text = *found;
    if (bufferMax == 0) {
        *reinterpret_cast<LPCWSTR*>(buffer) = text.c_str();
        return static_cast<int>(text.size());
    }
    // One unit is kept back for the NUL: a five-unit string and bufferMax 4 give min(5, 3) = 3
    // units copied, and 3 is answered.
    const auto copied = std::min(text.size(), static_cast<std::size_t>(bufferMax - 1));
    std::copy_n(text.begin(), copied, buffer);
    buffer[copied] = u'\0';
    return static_cast<int>(copied);
}

namespace win {

HINSTANCE moduleHandleOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return nullptr;
    }
    return static_cast<HINSTANCE>(info.dli_fbase);
}

StringResource::StringResource(UINT id, const char16_t* text)
    : ResourceEntry(stringTable(), id, text) {}

} // namespace win
