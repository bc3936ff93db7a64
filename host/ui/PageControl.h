// A control on a property-manager page. One object serves every control type; it answers the
// specific interface of its own type only (a label answers none).
#pragma once

#include "core/HostObject.h"

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/PropertyPage.h>

#include <functional>
#include <vector>

namespace swhost::ui {

struct ControlSettings {
    LONG id = 0;
    short type = 0;
    com::WString caption;
    short alignment = 0;
    LONG options = 0;
    com::WString tip;
};

struct NumberRange {
    LONG units = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    double increment = 0.0;
    bool inclusive = false;
};

class PageControl final
    : public ComObject<SldWorks::IPropertyManagerPageControl, SldWorks::IPropertyManagerPageTextbox,
                       SldWorks::IPropertyManagerPageSelectionbox,
                       SldWorks::IPropertyManagerPageNumberbox,
                       SldWorks::IPropertyManagerPageCheckbox> {
public:
    // Top reads 65535 until the control is placed.
    static constexpr USHORT notPlaced = 65535;

    PageControl(std::shared_ptr<Session> session, ControlSettings settings);

    const char* kind() const override { return "PageControl"; }
    const ControlSettings& settings() const { return settings_; }
    LONG id() const { return settings_.id; }
    short type() const { return settings_.type; }

    bool visible() const { return visible_; }
    LONG backgroundColor() const { return backgroundColor_; }
    // The background is not the one a control of this type starts with.
    bool recoloured() const;
    USHORT top() const { return top_; }
    LONG style() const { return style_; }
    const com::WString& text() const { return text_; }
    bool usesSelectionColor() const { return useSelectionColor_; }
    LONG selectionColor() const { return selectionColor_; }
    const std::vector<LONG>& filters() const { return filters_; }
    bool singleEntityOnly() const { return singleEntityOnly_; }
    LONG mark() const { return mark_; }
    bool hasFocus() const { return focused_; }
    const std::vector<CComPtr<IDispatch>>& selection() const { return selection_; }
    double value() const { return value_; }
    const NumberRange& range() const { return range_; }
    // Whether the user can enter the value: within the range SetRange gave, when it gave one
    // (its limits included only when inclusive), as a number box keeps its input.
    bool admits(double value) const;
    bool checked() const { return checked_; }

    // What the user's input changes, without the page's callbacks.
    void setText(com::WString text) { text_ = std::move(text); }
    void setChecked(bool checked) { checked_ = checked; }
    void setValue(double value) { value_ = value; }
    void setFocus(bool focused) { focused_ = focused; }
    // The box shows these objects; true when that changed its list.
    bool showSelection(std::vector<CComPtr<IDispatch>> objects);
    bool acceptsSelectionType(LONG selectionType) const;

    HRESULT get_Visible(VARIANT_BOOL* retval) override;
    HRESULT put_Visible(VARIANT_BOOL Visible) override;
    HRESULT get_BackgroundColor(LONG* retval) override;
    HRESULT put_BackgroundColor(LONG Color) override;
    HRESULT get_Top(USHORT* retval) override;
    HRESULT put_Top(USHORT Top) override;

    HRESULT put_Style(LONG Style) override;
    HRESULT get_Text(BSTR* retval) override;
    HRESULT put_Text(BSTR Text) override;

    HRESULT SetSelectionColor(VARIANT_BOOL UseColor, LONG Color) override;
    HRESULT ISetSelectionFilters(short Count, LONG* Filters) override;
    HRESULT put_SingleEntityOnly(VARIANT_BOOL SingleOnly) override;
    HRESULT put_Mark(LONG Mark) override;
    HRESULT SetSelectionFocus() override;

    HRESULT get_Value(double* retval) override;
    HRESULT put_Value(double Value) override;
    HRESULT SetRange(LONG Units, double Minimum, double Maximum, double Increment,
                     VARIANT_BOOL Inclusive) override;

    HRESULT get_Checked(VARIANT_BOOL* retval) override;
    HRESULT put_Checked(VARIANT_BOOL Checked) override;

    // Set by the page: gives this box the focus and takes it from the others.
    std::function<void(PageControl&)> onFocus;

protected:
    bool answers(REFIID riid) const override;

private:
    ControlSettings settings_;
    bool visible_;
    LONG backgroundColor_;
    USHORT top_ = notPlaced;
    LONG style_ = 0;
    com::WString text_;
    bool useSelectionColor_ = false;
    LONG selectionColor_ = 0;
    std::vector<LONG> filters_;
    bool singleEntityOnly_ = false;
    LONG mark_ = 0;
    bool focused_ = false;
    std::vector<CComPtr<IDispatch>> selection_;
    double value_ = 0.0;
    NumberRange range_;
    bool ranged_ = false;
    bool checked_ = false;
};

} // namespace swhost::ui
