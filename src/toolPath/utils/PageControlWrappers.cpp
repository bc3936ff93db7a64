/*
 * Reads and sets the visibility and background colour of a page control, with each HRESULT handed
 * to throwIfFailed.
 */
#include "utils/PageControlWrappers.h"

#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

bool isVisible(SldWorks::IPropertyManagerPageControl* control) {
    VARIANT_BOOL visible = VARIANT_FALSE;
    throwIfFailed(control->get_Visible(&visible), "Can't get NumberBox visible status.");
    return toBool(visible);
}

void putVisible(SldWorks::IPropertyManagerPageControl* control, bool visible) {
    // VARIANT_TRUE is -1, not 1, so the bool is converted rather than passed as it is.
    throwIfFailed(control->put_Visible(toVariantBool(visible)), "Can't make control visible.");
}

void putBackgroundColor(SldWorks::IPropertyManagerPageControl* control, LONG color) {
    throwIfFailed(control->put_BackgroundColor(color), "Can't put background color to control.");
}
