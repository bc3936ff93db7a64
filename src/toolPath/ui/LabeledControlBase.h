// A page control with its caption in a separate label above it. The label stands at the
// given top and the control 24 units below it; without a caption there is no label.
#pragma once

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <optional>
#include <utility>

namespace Ui::Details {

// {top, bottom} in the host's page layout units.
using VerticalExtent = std::pair<std::uint16_t, std::uint16_t>;

class LabeledControlBase {
public:
    LabeledControlBase(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id, BSTR caption,
                       BSTR tip, short controlType, std::uint16_t height, short alignment,
                       std::optional<std::uint16_t> top);

    // From the label's top (the control's without a label) to the control's bottom; empty
    // when the host cannot tell where they stand.
    std::optional<VerticalExtent> getTop() const;
    void hide();
    void show();

protected:
    CComPtr<SldWorks::IPropertyManagerPageControl> label;
    CComPtr<SldWorks::IPropertyManagerPageControl> control;
    std::uint16_t height;

private:
    void setVisible(bool visible);
};

} // namespace Ui::Details
