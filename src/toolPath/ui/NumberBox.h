// A number box on a page with a range, its caption in a label above it. Values pass to the
// host unchanged, also those outside the range.
#pragma once

#include "ui/LabeledControlBase.h"

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <optional>

namespace Ui {

class NumberBox : private Details::LabeledControlBase {
public:
    // Holds 0.0 in the range -1000000.0 to 1000000.0.
    NumberBox(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id, BSTR caption, BSTR tip,
              std::uint32_t unitKind, short alignment, std::optional<std::uint16_t> top);

    double getValue() const;
    void setValue(double value);
    // Raises the value to the new minimum when it lies below; a minimum above the maximum
    // becomes the maximum.
    void setMinimum(double newMinimum);

    // The step follows the unit kind: a centimetre for lengths, a degree for angles.
    static void setRange(SldWorks::IPropertyManagerPageNumberbox* numberbox, double minimum,
                         double maximum, std::uint32_t unitKind);

    using LabeledControlBase::getTop;
    using LabeledControlBase::hide;
    using LabeledControlBase::show;

private:
    void applyRange();

    gsl::not_null<CComPtr<SldWorks::IPropertyManagerPageNumberbox>> numberbox;
    double minimum = -1000000.0;
    double maximum = 1000000.0;
    std::uint32_t unitKind;
};

} // namespace Ui
