#include <com/Bstr.h>

#include "HookState.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t prefixBytes = sizeof(std::uint32_t);

// Room for the byte length in front and the NUL behind; null when it does not fit.
BSTR allocate(UINT length) {
    constexpr UINT maxLength =
        (std::numeric_limits<std::uint32_t>::max() - prefixBytes - sizeof(OLECHAR)) /
        sizeof(OLECHAR);
    if (length > maxLength || com::detail::takeBstrFailure()) {
        return nullptr;
    }
    const std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
    auto* block =
        static_cast<unsigned char*>(std::calloc(1, prefixBytes + bytes + sizeof(OLECHAR)));
    if (block == nullptr) {
        return nullptr;
    }
    const auto byteLength = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &byteLength, prefixBytes);
    com::detail::countBstrs(1);
    return reinterpret_cast<BSTR>(block + prefixBytes);
}

unsigned char* blockOf(BSTR bstr) {
    return reinterpret_cast<unsigned char*>(bstr) - prefixBytes;
}

} // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr) {
        return nullptr;
    }
    UINT length = 0;
    while (text[length] != 0) {
        ++length;
    }
    return SysAllocStringLen(text, length);
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    BSTR result = allocate(length);
    if (result != nullptr && text != nullptr) {
        std::memcpy(result, text, std::size_t{length} * sizeof(OLECHAR));
    }
    return result;
}

INT SysReAllocStringLen(BSTR* bstr, const OLECHAR* text, UINT length) {
    if (bstr == nullptr) {
        return FALSE;
    }
    // Copied before the old string goes, as `text` may point into it.
    BSTR replacement = SysAllocStringLen(text, length);
    if (replacement == nullptr) {
        return FALSE;
    }
    SysFreeString(*bstr);
    *bstr = replacement;
    return TRUE;
}

UINT SysStringByteLen(BSTR bstr) {
    if (bstr == nullptr) {
        return 0;
    }
    std::uint32_t byteLength = 0;
    std::memcpy(&byteLength, blockOf(bstr), prefixBytes);
    return byteLength;
}

UINT SysStringLen(BSTR bstr) {
    return SysStringByteLen(bstr) / sizeof(OLECHAR);
}

void SysFreeString(BSTR bstr) {
    if (bstr == nullptr) {
        return;
    }
    com::detail::countBstrs(-1);
    std::free(blockOf(bstr));
}
