// The open property page as the user sees it: each control by the label shown with it (a
// check box by its own caption), its value and whether it shows a colour of its own, and the
// page's message area.
#pragma once

#include "session/PageLabels.h"
#include "ui/PropertyPage.h"

#include <functional>
#include <string>
#include <vector>

namespace swhost::session {

// A number as the page shows it: 12 significant digits, the shortest form.
std::string numberText(double value);

class PageView {
public:
    // Names the objects in the selection boxes.
    using ObjectName = std::function<std::string(IDispatch*)>;

    PageView(ui::PropertyPage& page, ObjectName objectName);

    // The shown control with the label; throws ActionRefused when there is none, it is
    // hidden or it is not of the type (0: any).
    ui::PageControl& control(const std::string& label, short type = 0) const;
    // The title, one line per shown control, then the message area when it is shown.
    std::vector<std::string> describe() const;

private:
    std::string value(const ui::PageControl& control) const;

    ui::PropertyPage& page_;
    ObjectName objectName_;
    std::vector<LabelledControl> entries_;
};

} // namespace swhost::session
