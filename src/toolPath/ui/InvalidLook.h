#pragma once

#include <com/Types.h>

namespace Ui::Details {

// The background of a control whose content a rule refused: red 250, green 114, blue 114.
constexpr LONG invalidBackground = 0x7272FA;

} // namespace Ui::Details
