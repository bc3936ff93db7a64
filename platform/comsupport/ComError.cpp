#include <comsupport/ComError.h>

#include <cstdint>
#include <cstdio>

namespace comsupport {

// The platform reads its message tables here; this machine has none, so every code gets the
// text the platform gives a code it does not know.
const OLECHAR* _com_error::ErrorMessage() const {
    if (message.empty()) {
        char text[32];
        std::snprintf(text, sizeof text, "Unknown error 0x%X", static_cast<std::uint32_t>(code));
        message.assign(text, text + std::char_traits<char>::length(text));
    }
    return message.c_str();
}

void _com_issue_error(HRESULT hr) {
    throw _com_error(hr);
}

} // namespace comsupport
