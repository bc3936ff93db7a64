// A single-selection box on a page, bound to a selection mark, with its caption in a label
// above it. It shows the invalid look on its label.
#pragma once

#include "ui/IDataSource.h"
#include "ui/LabeledControlBase.h"

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace SolidWorksImplementation {
class Document;
}

namespace Ui {

class SelectionBox : public Details::IDataSource, private Details::LabeledControlBase {
public:
    // Decides whether the user's pick enters the box.
    using SubmitHandler = std::function<bool(gsl::not_null<CComPtr<IDispatch>>)>;

    // The filters are host selection types and must not be empty. Without a caption the box
    // has no label and cannot show the invalid look.
    SelectionBox(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id, BSTR caption,
                 LONG color, BSTR tip, std::vector<std::int32_t> filters, std::int32_t mark,
                 gsl::not_null<SolidWorksImplementation::Document*> document, short alignment,
                 std::optional<std::uint16_t> top);

    // The objects selected in the document with the box's mark, in selection order.
    std::vector<CComPtr<IDispatch>> selection() const;
    void setFocus();
    void setMark(std::int32_t newMark);
    // An empty handler accepts every pick.
    void setSubmitHandler(SubmitHandler handler);
    VARIANT_BOOL acceptSelection(IDispatch* selected);

    void setInvalid(bool invalid) override;
    boost::signals2::connection connect(const ChangedSignal::slot_type& slot) override;
    // Reports a change the host saw.
    void emitChanged();

    using LabeledControlBase::getTop;
    using LabeledControlBase::hide;
    using LabeledControlBase::show;

private:
    LONG defaultBackground = 0;
    gsl::not_null<CComPtr<SldWorks::IPropertyManagerPageSelectionbox>> selectionbox;
    ChangedSignal changed;
    SubmitHandler submitHandler;
    // The look last repainted while the label was visible.
    bool invalidShown = false;
    std::int32_t mark = 0;
    gsl::not_null<SolidWorksImplementation::Document*> document;
};

} // namespace Ui
