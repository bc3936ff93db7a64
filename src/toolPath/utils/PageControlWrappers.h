// Checked host calls on the controls of a property-manager page.
#pragma once

#include <com/Types.h>
#include <sldworks/SldWorks.h>

// A host that answers success without setting the flag reads as not visible.
bool isVisible(SldWorks::IPropertyManagerPageControl* control);
void putVisible(SldWorks::IPropertyManagerPageControl* control, bool visible);
// A COLORREF (0x00BBGGRR).
void putBackgroundColor(SldWorks::IPropertyManagerPageControl* control, LONG color);
