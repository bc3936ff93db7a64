#pragma once

#include <com/Types.h>

namespace Ui::Details {

// The string resource of this module that holds the address the pages' help button opens.
UINT helpAddressResource();

} // namespace Ui::Details
