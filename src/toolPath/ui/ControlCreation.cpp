/*
 * Adds a control to a host page, checks that it really came into being, makes it visible and
 * places it. Labels take the same path as other controls, with fixed arguments. Failures are
 * thrown, so a caller that gets a pointer back can query it for a more specific interface at once.
 */
#include "ui/ControlCreation.h"

#include "utils/Exceptions.h"
#include "utils/PageControlWrappers.h"
#include "utils/ThrowIfFailed.h"

namespace Ui::Details {

CComPtr<SldWorks::IPropertyManagerPageControl>
createControl(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, short controlType, LONG id,
              BSTR tip, BSTR caption, short alignment, std::optional<std::uint16_t> top,
              LONG options) {
    CComPtr<IDispatch> added;
    throwIfFailed(page->AddControl2(id, controlType, caption, alignment, options, tip, &added),
                  "Can't create contorl.");
    // A success code alone does not prove that there is a control, and the query below needs a
    // pointer that is not null.
    if (!added) {
        throw Utils::Failed("AddControl2 have returned S_OK and nullptr as a control.");
    }
    CComPtr<SldWorks::IPropertyManagerPageControl> control;
    if (FAILED(added.QueryInterface(&control)) || !control) {
        throw Utils::Failed("Created control does not implement IPropertyManagerPageControl.");
    }
    putVisible(control, true);
    // Tests whether a top was given, not its value: a top of 0 is still set, while without one the
    // host's own placement stands.
    if (top) {
        throwIfFailed(control->put_Top(*top), "Can't set control's row.");
    }
    return control;
}

CComPtr<SldWorks::IPropertyManagerPageControl>
createLabel(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, BSTR caption,
            std::optional<std::uint16_t> top) {
    // Labels share one id and carry no tip, so a label cannot be told from another by its id.
    return createControl(page, labelControlType, labelId, nullptr, caption, leftAlignment, top,
                         enabledOption);
}

} // namespace Ui::Details
