// The registry's key tree: keys under the predefined roots, each with its sub-keys and its
// values, found by names that compare without regard to ASCII case (com/CaseFolding.h).
#pragma once

#include <com/Types.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::registry {

struct Value {
    std::u16string name;
    DWORD type;
    std::vector<BYTE> data;
};

struct Key {
    std::u16string name;
    std::vector<std::unique_ptr<Key>> subKeys;
    std::vector<Value> values;
};

constexpr const char* rootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                     "HKEY_USERS"};
constexpr std::size_t rootCount = sizeof(rootNames) / sizeof(rootNames[0]);
// The roots in the order of their handles and names.
using Roots = std::array<Key, rootCount>;

// Lone surrogates are kept as three-byte sequences, so that any UTF-16 text survives a file.
std::string toUtf8(const std::u16string& text);
// Malformed sequences become U+FFFD.
std::u16string toUtf16(const std::string& text);

// The names of a path separated by '\'; empty names are skipped.
std::vector<std::u16string> splitPath(const std::u16string& path);
// The root with that name, or rootCount.
std::size_t rootNamed(const std::u16string& name);

Key* child(Key& key, const std::u16string& name);
// The key the path leads to from `from`, or null.
Key* find(Key& from, const std::vector<std::u16string>& path);
// The same, making the keys missing on the way; answers whether it made any.
bool make(Key*& key, const std::vector<std::u16string>& path);
Value* findValue(Key& key, const std::u16string& name);

// The text of a REG_SZ value, without its terminating NUL; none for another type or a text
// that is not one NUL-terminated string.
std::optional<std::u16string> asString(const Value& value);
// A REG_SZ value holding the text.
Value textValue(std::u16string name, const std::u16string& text);

} // namespace com::registry
