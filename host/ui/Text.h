// BSTR texts as the host's user-interface objects keep them.
#pragma once

#include <com/Types.h>

#include <optional>

namespace swhost::ui {

// A null BSTR reads as empty.
com::WString textOf(BSTR text);

// A callback name as the add-in sent it: empty when it sent a null BSTR.
using CallbackName = std::optional<com::WString>;
CallbackName callbackOf(BSTR text);

} // namespace swhost::ui
