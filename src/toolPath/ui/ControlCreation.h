// Adding controls to a host page: every control and label of the system is left-aligned,
// enabled, made visible and, when a top is given, placed there.
#pragma once

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/Constants.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <optional>

namespace Ui::Details {

constexpr short labelControlType = SldWorks::swControlType_Label;
constexpr short checkboxControlType = SldWorks::swControlType_Checkbox;
constexpr short textboxControlType = SldWorks::swControlType_Textbox;
constexpr short numberboxControlType = SldWorks::swControlType_Numberbox;
constexpr short selectionboxControlType = SldWorks::swControlType_Selectionbox;

constexpr short leftAlignment = SldWorks::swControlAlign_LeftEdge;
constexpr LONG enabledOption = SldWorks::swControlOptions_Enabled;
constexpr LONG labelId = -1;

CComPtr<SldWorks::IPropertyManagerPageControl>
createControl(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, short controlType, LONG id,
              BSTR tip, BSTR caption, short alignment, std::optional<std::uint16_t> top,
              LONG options);

CComPtr<SldWorks::IPropertyManagerPageControl>
createLabel(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, BSTR caption,
            std::optional<std::uint16_t> top);

} // namespace Ui::Details
