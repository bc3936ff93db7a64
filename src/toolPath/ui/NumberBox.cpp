/*
 * Wraps the host's number box and keeps the range limits here, sending them again together with
 * the unit kind and step whenever the minimum changes. The value itself is not stored: each read
 * and write goes to the host.
 */
#include "ui/NumberBox.h"

#include "ui/ControlCreation.h"
#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"

#include <sldworks/Constants.h>

namespace Ui {

namespace {

constexpr std::uint16_t numberBoxHeight = 23;

double incrementFor(std::uint32_t unitKind) {
    switch (unitKind) {
    case SldWorks::swNumberBox_Length:
        return 0.01;
    case SldWorks::swNumberBox_Angle:
        // One degree in radians, pi / 180; the length step above is likewise a centimetre in
        // metres.
        return 0.017453292519943295;
    default:
        return 1.0;
    }
}

} // namespace

NumberBox::NumberBox(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id, BSTR caption,
                     BSTR tip, std::uint32_t unitKind, short alignment,
                     std::optional<std::uint16_t> top)
    : LabeledControlBase(page, id, caption, tip, Details::numberboxControlType, numberBoxHeight,
                         alignment, top),
      numberbox(queryInterface<SldWorks::IPropertyManagerPageNumberbox>(control)),
      unitKind(unitKind) {
    // The limits and the unit kind are already initialised at this point, so both calls can rely
    // on them.
    setValue(0.0);
    applyRange();
}

double NumberBox::getValue() const {
    double value = 0.0;
    throwIfFailed(numberbox->get_Value(&value), "Can't get NumberBox value.");
    return value;
}

void NumberBox::setValue(double value) {
    throwIfFailed(numberbox->put_Value(value), "Can't set NumberBox value.");
}

void NumberBox::setMinimum(double newMinimum) {
    // With the maximum at 1000000, a requested minimum of 2000000 becomes 1000000, so the range
    // never turns inside out.
    minimum = newMinimum > maximum ? maximum : newMinimum;
    // The value is raised before the host gets the narrower range: with a value of 0 and a new
    // minimum of 5, the box holds 5 first.
    if (minimum > getValue()) {
        setValue(minimum);
    }
    applyRange();
}

void NumberBox::setRange(SldWorks::IPropertyManagerPageNumberbox* numberbox, double minimum,
                         double maximum, std::uint32_t unitKind) {
    throwIfFailed(numberbox->SetRange(static_cast<LONG>(unitKind), minimum, maximum,
                                      incrementFor(unitKind), VARIANT_TRUE),
                  "Can't set units and minimum-maximum values");
}

void NumberBox::applyRange() {
    setRange(numberbox.get(), minimum, maximum, unitKind);
}

} // namespace Ui
