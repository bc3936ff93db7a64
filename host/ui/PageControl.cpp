/*
 * Holds the state of one property-page control and exposes it through COM getters and setters. The
 * control type given at construction sets the starting colour and decides which specific interface
 * the object answers. The setters here store values without calling the page's handler; the page
 * changes a control through the plain C++ setters and reports user input itself. Range and filter
 * checks are separate queries which the page makes before it accepts input.
 */
#include "ui/PageControl.h"

#include "ui/Text.h"

#include <com/Bstr.h>
#include <sldworks/Constants.h>

#include <algorithm>

namespace swhost::ui {

namespace {

// The colours a new control shows: the dialog face for labels and check boxes, the window
// colour for the boxes one types or picks into.
constexpr LONG faceColor = 0xF0F0F0;
constexpr LONG windowColor = 0xFFFFFF;

// The constructor and recoloured() both rely on this, so a changed default cannot make an
// untouched control count as recoloured.
LONG defaultColor(short type) {
    return type == SldWorks::swControlType_Label || type == SldWorks::swControlType_Checkbox
               ? faceColor
               : windowColor;
}

} // namespace

// settings_ must be initialised first: visible_ and backgroundColor_ read the member because the
// parameter has been moved from.
PageControl::PageControl(std::shared_ptr<Session> session, ControlSettings settings)
    : ComObject(std::move(session)), settings_(std::move(settings)),
      visible_((settings_.options & SldWorks::swControlOptions_Visible) != 0),
      backgroundColor_(defaultColor(settings_.type)) {}

// Each of the four specific interfaces is tied to its control type: a text box gives true for the
// textbox interface and false for the checkbox one. An id not listed here gives true, so a new
// specific interface needs its own test.
bool PageControl::answers(REFIID riid) const {
    using namespace SldWorks;
    if (riid == com::iidOf<IPropertyManagerPageTextbox>()) {
        return settings_.type == swControlType_Textbox;
    }
    if (riid == com::iidOf<IPropertyManagerPageSelectionbox>()) {
        return settings_.type == swControlType_Selectionbox;
    }
    if (riid == com::iidOf<IPropertyManagerPageNumberbox>()) {
        return settings_.type == swControlType_Numberbox;
    }
    if (riid == com::iidOf<IPropertyManagerPageCheckbox>()) {
        return settings_.type == swControlType_Checkbox;
    }
    return true;
}

bool PageControl::showSelection(std::vector<CComPtr<IDispatch>> objects) {
    // Compares before the new list is moved in. Length and order both count, so A, B against B, A
    // is a change. IsEqualObject compares COM identity, so two different interface pointers to one
    // object are equal.
    const bool same = std::equal(
        objects.begin(), objects.end(), selection_.begin(), selection_.end(),
        [](const auto& a, const auto& b) { return CComPtr<IDispatch>(a).IsEqualObject(b); });
    selection_ = std::move(objects);
    return !same;
}

// Compares colours rather than remembering writes, so putting the default colour back makes this
// false again.
bool PageControl::recoloured() const {
    return backgroundColor_ != defaultColor(settings_.type);
}

// An empty filter list accepts every type. With filters 2 and 5, type 5 passes and type 3 does
// not.
bool PageControl::acceptsSelectionType(LONG selectionType) const {
    return filters_.empty() ||
           std::find(filters_.begin(), filters_.end(), selectionType) != filters_.end();
}

HRESULT PageControl::get_Visible(VARIANT_BOOL* retval) {
    return answer(
        "IPropertyManagerPageControl::get_Visible",
        [&] {
            *retval = visible_ ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        },
        retval);
}

HRESULT PageControl::put_Visible(VARIANT_BOOL Visible) {
    return answer("IPropertyManagerPageControl::put_Visible", [&] {
        // Tested against VARIANT_FALSE because VARIANT_TRUE is -1 and a caller may pass 1 for
        // true.
        visible_ = Visible != VARIANT_FALSE;
        return S_OK;
    });
}

HRESULT PageControl::get_BackgroundColor(LONG* retval) {
    return answer(
        "IPropertyManagerPageControl::get_BackgroundColor",
        [&] {
            *retval = backgroundColor_;
            return S_OK;
        },
        retval);
}

HRESULT PageControl::put_BackgroundColor(LONG Color) {
    return answer("IPropertyManagerPageControl::put_BackgroundColor", [&] {
        backgroundColor_ = Color;
        return S_OK;
    });
}

HRESULT PageControl::get_Top(USHORT* retval) {
    return answer(
        "IPropertyManagerPageControl::get_Top",
        [&] {
            *retval = top_;
            return S_OK;
        },
        retval);
}

HRESULT PageControl::put_Top(USHORT Top) {
    return answer("IPropertyManagerPageControl::put_Top", [&] {
        top_ = Top;
        return S_OK;
    });
}

HRESULT PageControl::put_Style(LONG Style) {
    return answer("IPropertyManagerPageTextbox::put_Style", [&] {
        style_ = Style;
        return S_OK;
    });
}

HRESULT PageControl::get_Text(BSTR* retval) {
    return answer(
        "IPropertyManagerPageTextbox::get_Text",
        [&] {
            *retval = SysAllocStringLen(text_.data(), static_cast<UINT>(text_.size()));
            return *retval == nullptr ? E_OUTOFMEMORY : S_OK;
        },
        retval);
}

// Sets the text without telling the page's handler, unlike PropertyPage::typeText.
HRESULT PageControl::put_Text(BSTR Text) {
    return answer("IPropertyManagerPageTextbox::put_Text", [&] {
        text_ = textOf(Text);
        return S_OK;
    });
}

HRESULT PageControl::SetSelectionColor(VARIANT_BOOL UseColor, LONG Color) {
    return answer("IPropertyManagerPageSelectionbox::SetSelectionColor", [&] {
        useSelectionColor_ = UseColor != VARIANT_FALSE;
        // The colour is stored even when UseColor is false, so readers must check
        // usesSelectionColor() as well.
        selectionColor_ = Color;
        return S_OK;
    });
}

HRESULT PageControl::ISetSelectionFilters(short Count, LONG* Filters) {
    return answer("IPropertyManagerPageSelectionbox::ISetSelectionFilters", [&] {
        // A count of 0 is valid even with a null pointer. It empties the list, after which the box
        // accepts every selection type.
        if (Count < 0 || (Count > 0 && Filters == nullptr)) {
            return E_INVALIDARG;
        }
        // Replaces the earlier filters instead of adding to them, and copies the values, so the
        // caller's array need not outlive the call.
        filters_.assign(Filters, Filters + Count);
        return S_OK;
    });
}

HRESULT PageControl::put_SingleEntityOnly(VARIANT_BOOL SingleOnly) {
    return answer("IPropertyManagerPageSelectionbox::put_SingleEntityOnly", [&] {
        singleEntityOnly_ = SingleOnly != VARIANT_FALSE;
        return S_OK;
    });
}

HRESULT PageControl::put_Mark(LONG Mark) {
    return answer("IPropertyManagerPageSelectionbox::put_Mark", [&] {
        mark_ = Mark;
        return S_OK;
    });
}

HRESULT PageControl::SetSelectionFocus() {
    return answer("IPropertyManagerPageSelectionbox::SetSelectionFocus", [&] {
        // On a page, onFocus also takes the focus from the other controls. Without one, the
        // control can mark just itself.
        if (onFocus) {
            onFocus(*this);
        } else {
            focused_ = true;
        }
        return S_OK;
    });
}

HRESULT PageControl::get_Value(double* retval) {
    return answer(
        "IPropertyManagerPageNumberbox::get_Value",
        [&] {
            *retval = value_;
            return S_OK;
        },
        retval);
}

// The value is not checked against the range. That check is made for user input, where
// PropertyPage::enterNumber calls admits().
HRESULT PageControl::put_Value(double Value) {
    return answer("IPropertyManagerPageNumberbox::put_Value", [&] {
        value_ = Value;
        return S_OK;
    });
}

HRESULT PageControl::SetRange(LONG Units, double Minimum, double Maximum, double Increment,
                              VARIANT_BOOL Inclusive) {
    return answer("IPropertyManagerPageNumberbox::SetRange", [&] {
        range_ = {Units, Minimum, Maximum, Increment, Inclusive != VARIANT_FALSE};
        // Recorded separately because a range of all zeros is a legal one and could not be told
        // from no range at all. A value already in the box is left alone, even if it lies outside
        // the new limits.
        ranged_ = true;
        return S_OK;
    });
}

bool PageControl::admits(double value) const {
    if (!ranged_) {
        return true;
    }
    if (range_.inclusive) {
        return value >= range_.minimum && value <= range_.maximum;
    }
    return value > range_.minimum && value < range_.maximum;
}

HRESULT PageControl::get_Checked(VARIANT_BOOL* retval) {
    return answer(
        "IPropertyManagerPageCheckbox::get_Checked",
        [&] {
            *retval = checked_ ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        },
        retval);
}

HRESULT PageControl::put_Checked(VARIANT_BOOL Checked) {
    return answer("IPropertyManagerPageCheckbox::put_Checked", [&] {
        checked_ = Checked != VARIANT_FALSE;
        return S_OK;
    });
}

} // namespace swhost::ui
