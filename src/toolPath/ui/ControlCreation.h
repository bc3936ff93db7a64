// Adding controls to a host page: every control and label of the system is left-aligned,
// enabled, made visible and, when a top is given, placed there.
#pragma once

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <optional>

namespace Ui::Details {

constexpr short labelControlType = 1;
constexpr short checkboxControlType = 2;
constexpr short textboxControlType = 5;
constexpr short numberboxControlType = 8;
constexpr short selectionboxControlType = 9;

constexpr short leftAlignment = 1;
constexpr LONG enabledOption = 2;
constexpr LONG labelId = -1;

CComPtr<SldWorks::IPropertyManagerPageControl>
createControl(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, short controlType, LONG id,
              BSTR tip, BSTR caption, short alignment, std::optional<std::uint16_t> top,
              LONG options);

CComPtr<SldWorks::IPropertyManagerPageControl>
createLabel(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, BSTR caption,
            std::optional<std::uint16_t> top);

} // namespace Ui::Details
