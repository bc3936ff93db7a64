// A text box on a page, with its caption in a label above it. It shows the invalid look on
// itself.
#pragma once

#include "ui/IDataSource.h"
#include "ui/LabeledControlBase.h"

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <cstdint>
#include <optional>
#include <string>

namespace Ui {

class TextEdit : public Details::IDataSource, private Details::LabeledControlBase {
public:
    TextEdit(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id, BSTR caption, BSTR tip,
             short alignment, std::optional<std::uint16_t> top);

    // UTF-8.
    std::string value() const;
    // Fires the change signal also when the text stays the same, as a typed change does.
    void setValue(const std::string& value);

    void setInvalid(bool invalid) override;
    boost::signals2::connection connect(const ChangedSignal::slot_type& slot) override;
    // Reports a change the host saw.
    void emitChanged();

    using LabeledControlBase::getTop;
    using LabeledControlBase::hide;
    using LabeledControlBase::show;

private:
    gsl::not_null<CComPtr<SldWorks::IPropertyManagerPageTextbox>> textbox;
    LONG defaultBackground = 0;
    ChangedSignal changed;
};

} // namespace Ui
