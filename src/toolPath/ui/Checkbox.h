// A check box on a page. It carries its own caption, and calls its callback with the new
// state after every set.
#pragma once

#include "ui/LabeledControlBase.h"

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <functional>
#include <optional>

namespace Ui {

class Checkbox {
public:
    Checkbox(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id, BSTR caption, BSTR tip,
             short alignment, std::optional<std::uint16_t> top);

    gsl::not_null<CComPtr<SldWorks::IPropertyManagerPageControl>> getControl() const;
    bool getValue() const;
    // Calls the callback also when the state stays the same.
    void setValue(bool checked);
    void setCallback(std::function<void(bool)> newCallback);
    // Empty when the host cannot tell where the box stands.
    std::optional<Details::VerticalExtent> getVerticalExtent() const;

private:
    gsl::not_null<CComPtr<SldWorks::IPropertyManagerPageCheckbox>> checkbox;
    std::function<void(bool)> callback = [](bool) {};
};

} // namespace Ui
