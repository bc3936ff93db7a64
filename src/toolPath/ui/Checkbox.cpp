/*
 * Wraps one host check box: the constructor has createControl add it to the page and keeps its
 * check box interface, from which getControl queries the general control interface at each call.
 * State lives in the host's control, not here, so getValue asks the host every time.
 */
#include "ui/Checkbox.h"

#include "ui/ControlCreation.h"
#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <utility>

namespace Ui {

namespace {

constexpr std::uint16_t checkboxHeight = 16;
constexpr USHORT unreadableTop = 65535;

} // namespace

Checkbox::Checkbox(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id, BSTR caption,
                   BSTR tip, short alignment, std::optional<std::uint16_t> top)
    : checkbox(queryInterface<SldWorks::IPropertyManagerPageCheckbox>(
          Details::createControl(page, Details::checkboxControlType, id, tip, caption, alignment,
                                 top, Details::enabledOption))) {}

gsl::not_null<CComPtr<SldWorks::IPropertyManagerPageControl>> Checkbox::getControl() const {
    return queryInterface<SldWorks::IPropertyManagerPageControl>(checkbox);
}

bool Checkbox::getValue() const {
    VARIANT_BOOL checked = VARIANT_FALSE;
    throwIfFailed(checkbox->get_Checked(&checked), "Can't get value from a Checkbox.");
    return toBool(checked);
}

void Checkbox::setValue(bool checked) {
    throwIfFailed(checkbox->put_Checked(toVariantBool(checked)), "Can't set value to a Checkbox.");
    // Reached only once the host has taken the value, so a refused change throws without the
    // callback hearing of it. An empty function passed to setCallback would throw
    // std::bad_function_call here.
    callback(checked);
}

void Checkbox::setCallback(std::function<void(bool)> newCallback) {
    callback = std::move(newCallback);
}

std::optional<Details::VerticalExtent> Checkbox::getVerticalExtent() const {
    USHORT top = unreadableTop;
    throwIfFailed(getControl()->get_Top(&top), "Can't get Checkbox's Top property");
    // The variable starts at 65535, so a host that succeeds without filling it in also counts as
    // unable to tell.
    if (top >= unreadableTop) {
        return std::nullopt;
    }
    // The height is the fixed 16, not asked of the host: a top of 100 gives an extent from 100 to
    // 116.
    return Details::VerticalExtent{top, static_cast<std::uint16_t>(top + checkboxHeight)};
}

} // namespace Ui
