/*
 * Converts between UTF-8 strings and BSTRs, with UTF-16 as the form in between.
 */
#include "core/Text.h"

#include <com/Bstr.h>
#include <com/Utf.h>

namespace swhost {

std::string toUtf8(BSTR text) {
    // SysStringLen gives 0 for a null BSTR.
    return com::utf16ToUtf8(text, SysStringLen(text));
}

BSTR toBstr(const std::string& text) {
    const com::WString wide = com::utf8ToUtf16(text.c_str());
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

} // namespace swhost
