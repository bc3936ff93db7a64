/*
 * Creates a label and a control on a host page from one running top, then answers position queries
 * and visibility changes from the same two host objects. The label pointer stays null when there
 * is no caption, so later methods test it before use.
 */
#include "ui/LabeledControlBase.h"

#include "ui/ControlCreation.h"
#include "utils/PageControlWrappers.h"
#include "utils/ThrowIfFailed.h"

#include <atl/AtlThrow.h>
#include <com/Bstr.h>

namespace Ui::Details {

namespace {

constexpr std::uint16_t labelHeight = 24;
// Preset before the host is asked, so a top the host leaves unwritten also counts as unreadable.
constexpr USHORT unreadableTop = 65535;

USHORT readTop(SldWorks::IPropertyManagerPageControl* control, const char* message) {
    USHORT top = unreadableTop;
    throwIfFailed(control->get_Top(&top), message);
    return top;
}

} // namespace

LabeledControlBase::LabeledControlBase(gsl::not_null<SldWorks::IPropertyManagerPage2*> page,
                                       LONG id, BSTR caption, BSTR tip, short controlType,
                                       std::uint16_t height, short alignment,
                                       std::optional<std::uint16_t> top)
    : height(height) {
    if (SysStringLen(caption) != 0) {
        label = createLabel(page, caption, top);
        // The control is created with the shifted top: a given top of 100 puts the label at 100
        // and the control at 124.
        if (top) {
            *top += labelHeight;
        }
    }
    control = createControl(page, controlType, id, tip, nullptr, alignment, top, enabledOption);
}

std::optional<VerticalExtent> LabeledControlBase::getTop() const {
    const USHORT controlTop = readTop(control, "Can't get control's Top property");
    USHORT top = controlTop;
    // Without a label both variables hold the control's top, and the test below rests on it alone.
    if (label) {
        top = readTop(label, "Can't get label's Top property");
    }
    if (top == unreadableTop && controlTop == unreadableTop) {
        return std::nullopt;
    }
    return VerticalExtent{top, static_cast<std::uint16_t>(controlTop + height)};
}

void LabeledControlBase::hide() {
    setVisible(false);
}

void LabeledControlBase::show() {
    setVisible(true);
}

void LabeledControlBase::setVisible(bool visible) {
    ATLENSURE(control != nullptr);
    putVisible(control, visible);
    if (label) {
        putVisible(label, visible);
    }
}

} // namespace Ui::Details
