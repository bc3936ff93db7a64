// GUIDs, their braced text form, and the per-interface identity trait that stands in for
// the compiler's interface-id lookup: every interface type declares its IID and the readable
// name that failure messages use ("struct SldWorks::IMathPoint").
#pragma once

#include <com/HResult.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i]) {
            return false;
        }
    }
    return true;
}
constexpr bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
inline bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
inline bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
inline bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

constexpr GUID GUID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr IID IID_NULL = GUID_NULL;

namespace com {
namespace detail {

constexpr int hexDigit(char c) {
    return (c >= '0' && c <= '9')   ? c - '0'
           : (c >= 'a' && c <= 'f') ? c - 'a' + 10
           : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                    : -1;
}

// Reads `count` hex digits at `pos`; a bad digit makes the result negative.
constexpr long long readHex(const char* text, std::size_t pos, std::size_t count) {
    long long value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int digit = hexDigit(text[pos + i]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

} // namespace detail

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces. Returns false for
// any other text.
constexpr bool tryParseGuid(const char* text, std::size_t length, GUID& out) {
    std::size_t start = 0;
    if (length == 38 && text[0] == '{' && text[37] == '}') {
        start = 1;
    } else if (length != 36) {
        return false;
    }
    const char* t = text + start;
    if (t[8] != '-' || t[13] != '-' || t[18] != '-' || t[23] != '-') {
        return false;
    }
    const long long d1 = detail::readHex(t, 0, 8);
    const long long d2 = detail::readHex(t, 9, 4);
    const long long d3 = detail::readHex(t, 14, 4);
    if (d1 < 0 || d2 < 0 || d3 < 0) {
        return false;
    }
    GUID g{static_cast<std::uint32_t>(d1), static_cast<std::uint16_t>(d2),
           static_cast<std::uint16_t>(d3), {0, 0, 0, 0, 0, 0, 0, 0}};
    constexpr std::size_t bytePos[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i) {
        const long long b = detail::readHex(t, bytePos[i], 2);
        if (b < 0) {
            return false;
        }
        g.Data4[i] = static_cast<std::uint8_t>(b);
    }
    out = g;
    return true;
}

// For literal GUIDs in declarations; a malformed literal fails the constant evaluation.
template <std::size_t N>
constexpr GUID makeGuid(const char (&text)[N]) {
    GUID g{};
    if (!tryParseGuid(text, N - 1, g)) {
        throw std::invalid_argument("malformed GUID literal");
    }
    return g;
}

// The braced upper-case form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::string toString(const GUID& guid);

template <class Interface>
struct InterfaceTraits;

template <class Interface>
constexpr const IID& iidOf() {
    return InterfaceTraits<Interface>::iid;
}

template <class Interface>
constexpr const char* interfaceName() {
    return InterfaceTraits<Interface>::name;
}

} // namespace com

// Declares the IID of an interface type. Use at global scope with the qualified type name;
// the readable name is "struct " followed by that name.
#define COM_INTERFACE_IID(Type, guidText)                                                          \
    template <>                                                                                    \
    struct com::InterfaceTraits<Type> {                                                            \
        static constexpr IID iid = com::makeGuid(guidText);                                        \
        static constexpr const char* name = "struct " #Type;                                       \
    }

// Braced text <-> GUID, as the platform's string functions do.
HRESULT CLSIDFromString(const OLECHAR* text, CLSID* out);
HRESULT IIDFromString(const OLECHAR* text, IID* out);
// Writes the braced form and a NUL; returns the characters written including the NUL, or 0
// when the buffer is shorter than 39.
int StringFromGUID2(REFGUID guid, OLECHAR* buffer, int size);

namespace std {
template <>
struct hash<GUID> {
    std::size_t operator()(const GUID& g) const noexcept {
        std::size_t h = g.Data1;
        h = h * 31 + g.Data2;
        h = h * 31 + g.Data3;
        for (auto b : g.Data4) {
            h = h * 31 + b;
        }
        return h;
    }
};
} // namespace std
