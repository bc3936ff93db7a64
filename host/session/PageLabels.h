// The name a user reads for each control of a page: a check box's own caption, any other
// control's caption or else that of the label added right before it.
#pragma once

#include "ui/PropertyPage.h"

#include <string>
#include <vector>

namespace swhost::session {

struct LabelledControl {
    std::string label;
    ui::PageControl* control;
    // The label control shown above it; null when the control shows its own caption.
    ui::PageControl* labelControl;
};

// Every control of the page but the labels, in the page's order.
std::vector<LabelledControl> labelledControls(const ui::PropertyPage& page);

} // namespace swhost::session
