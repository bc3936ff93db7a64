// Names the platform looks up without regard to case (registry keys and values, the names of
// registry scripts, type information): only the ASCII letters fold, so that a name's length
// and every other unit stay as they are.
#pragma once

#include <string_view>

namespace com {

constexpr char16_t foldCase(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

constexpr bool sameFoldedName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace com
