/*
 * Converts names between UTF-8 and the UTF-16 the tree holds, and walks and extends the tree. A
 * path is cut by splitPath, its first name can select a root through rootNamed, and find or make
 * then go down one name at a time through child. Results point into the tree: a Key has its own
 * allocation and stays put when siblings are added, but a Value lies directly in its key's vector
 * and may move when that vector changes.
 */
#include <com/RegistryKeys.h>

#include <com/CaseFolding.h>
#include <com/Registry.h>

#include <cstring>

namespace com::registry {

std::string toUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600, written as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string toUtf16(const std::string& text) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The number of bytes that must follow the lead byte; -1 for a byte that cannot start a
        // sequence.
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out += u'\xFFFD';
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: five for one following byte, four for two,
        // three for three.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += u'\xFFFD';
            // Skips only the lead byte, so that the bytes after it are read afresh: C3 41 becomes
            // U+FFFD and "A".
            ++i;
            continue;
        }
        i += extra + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::vector<std::u16string> splitPath(const std::u16string& path) {
    std::vector<std::u16string> names;
    std::u16string current;
    for (char16_t c : path) {
        if (c == u'\\') {
            if (!current.empty()) {
                names.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    // The last name has no separator after it to store it.
    if (!current.empty()) {
        names.push_back(current);
    }
    return names;
}

// The result rootCount is no valid index, so callers test for it before using it on the roots.
std::size_t rootNamed(const std::u16string& name) {
    const std::string narrow = toUtf8(name);
    for (std::size_t r = 0; r < rootCount; ++r) {
        if (narrow == rootNames[r]) {
            return r;
        }
    }
    return rootCount;
}

Key* child(Key& key, const std::u16string& name) {
    for (auto& sub : key.subKeys) {
        if (sameFoldedName(sub->name, name)) {
            return sub.get();
        }
    }
    return nullptr;
}

// An empty path gives `from` itself.
Key* find(Key& from, const std::vector<std::u16string>& path) {
    Key* key = &from;
    for (const auto& name : path) {
        key = child(*key, name);
        if (!key) {
            return nullptr;
        }
    }
    return key;
}

// `key` must not be null on entry and ends at the last key of the path. With A present, the path
// A\B adds only B, leaves `key` at B and answers true.
bool make(Key*& key, const std::vector<std::u16string>& path) {
    bool made = false;
    for (const auto& name : path) {
        Key* next = child(*key, name);
        if (!next) {
            key->subKeys.push_back(std::make_unique<Key>(Key{name, {}, {}}));
            next = key->subKeys.back().get();
            made = true;
        }
        key = next;
    }
    return made;
}

// An empty name finds the default value, which is stored under that name.
Value* findValue(Key& key, const std::u16string& name) {
    for (auto& value : key.values) {
        if (sameFoldedName(value.name, name)) {
            return &value;
        }
    }
    return nullptr;
}

// The size counts bytes and includes the NUL: "hi" is 6 bytes, read as three units, of which the
// last is dropped.
std::optional<std::u16string> asString(const Value& value) {
    if (value.type != REG_SZ || value.data.size() % 2 != 0 || value.data.size() < 2) {
        return std::nullopt;
    }
    std::u16string text(value.data.size() / 2, u'\0');
    std::memcpy(text.data(), value.data.data(), value.data.size());
    if (text.back() != u'\0') {
        return std::nullopt;
    }
    text.pop_back();
    // With a NUL inside, the text would not be one string; formatValue then writes such a value as
    // hex.
    if (text.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    return text;
}

// Allocates one unit more than the text, and c_str() supplies the NUL that fills it.
Value textValue(std::u16string name, const std::u16string& text) {
    Value value{std::move(name), REG_SZ, std::vector<BYTE>((text.size() + 1) * 2)};
    std::memcpy(value.data.data(), text.c_str(), value.data.size());
    return value;
}

} // namespace com::registry
