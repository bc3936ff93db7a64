/*
 * Turns GUIDs into braced text and back for the global string functions. Parsing narrows wide
 * characters to ASCII and leaves the syntax to com::tryParseGuid, while StringFromGUID2 widens
 * what com::toString wrote.
 */
#include <com/Guid.h>

#include <cstdio>

namespace com {

std::string toString(const GUID& g) {
    // 32 hex digits, 4 hyphens, 2 braces and the NUL make 39.
    char buffer[39];
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                  g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return buffer;
}

} // namespace com

namespace {

HRESULT guidFromText(const OLECHAR* text, GUID* out) {
    if (text == nullptr || out == nullptr) {
        return E_INVALIDARG;
    }
    std::string narrow;
    for (const OLECHAR* p = text; *p != 0; ++p) {
        // Refusing non-ASCII first keeps the cast below from cutting a character down to a valid
        // digit. The size test stops overlong text early, without copying it all.
        if (*p > 0x7F || narrow.size() > 38) {
            return E_INVALIDARG;
        }
        narrow.push_back(static_cast<char>(*p));
    }
    // The platform accepts only the braced form here.
    if (narrow.size() != 38 || !com::tryParseGuid(narrow.data(), narrow.size(), *out)) {
        return E_INVALIDARG;
    }
    return S_OK;
}

} // namespace

HRESULT CLSIDFromString(const OLECHAR* text, CLSID* out) { return guidFromText(text, out); }

HRESULT IIDFromString(const OLECHAR* text, IID* out) { return guidFromText(text, out); }

int StringFromGUID2(REFGUID guid, OLECHAR* buffer, int size) {
    if (buffer == nullptr || size < 39) {
        return 0;
    }
    const std::string text = com::toString(guid);
    for (std::size_t i = 0; i < text.size(); ++i) {
        buffer[i] = static_cast<OLECHAR>(text[i]);
    }
    buffer[text.size()] = 0;
    return static_cast<int>(text.size()) + 1;
}
