// The message-area texts that both pages show, made once when the module loads.
#pragma once

#include <atl/ComBSTR.h>

namespace Ui::Details {

extern const CComBSTR errorCaption;
extern const CComBSTR errorsNotCorrectedText;

} // namespace Ui::Details
