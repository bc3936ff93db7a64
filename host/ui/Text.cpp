#include "ui/Text.h"

#include <com/Bstr.h>

namespace swhost::ui {

com::WString textOf(BSTR text) {
    return text == nullptr ? com::WString() : com::WString(text, SysStringLen(text));
}

CallbackName callbackOf(BSTR text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    return textOf(text);
}

} // namespace swhost::ui
