/*
 * Pairs each control with a name in one pass over the page, keeping at most one pending label; a
 * second label in a row replaces the first.
 */
#include "session/PageLabels.h"

#include <sldworks/Constants.h>
#include <win/WideText.h>

namespace swhost::session {

std::vector<LabelledControl> labelledControls(const ui::PropertyPage& page) {
    std::vector<LabelledControl> labelled;
    ui::PageControl* label = nullptr;
    for (const auto& control : page.controls()) {
        if (control->type() == SldWorks::swControlType_Label) {
            label = control;
            continue;
        }
        const com::WString& caption = control->settings().caption;
        if (!caption.empty()) {
            labelled.push_back({win::toUtf8(caption), control, nullptr});
        } else {
            labelled.push_back(
                {label ? win::toUtf8(label->settings().caption) : std::string(), control, label});
        }
        // The next control uses up the label, even one with its own caption, so in label A, check
        // box B, uncaptioned text box, the text box gets an empty name.
        label = nullptr;
    }
    return labelled;
}

} // namespace swhost::session
