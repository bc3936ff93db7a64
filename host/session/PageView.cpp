/*
 * Finds controls by their label and renders the page as text lines. Both work from the entries
 * that labelledControls gives when the view is made, while visibility, values and colours are read
 * from the page at each call. A control added to the page later is therefore not found by an
 * existing view.
 */
#include "session/PageView.h"

#include "session/ActionRefused.h"

#include <sldworks/Constants.h>
#include <win/WideText.h>

#include <iomanip>
#include <sstream>

namespace swhost::session {

namespace {

std::string typeName(short type) {
    switch (type) {
    case SldWorks::swControlType_Checkbox:
        return "check box";
    case SldWorks::swControlType_Textbox:
        return "text box";
    case SldWorks::swControlType_Numberbox:
        return "number box";
    case SldWorks::swControlType_Selectionbox:
        return "selection box";
    default:
        return "control";
    }
}

} // namespace

// The stream's default format drops trailing zeros and rounding noise: 0.1 + 0.2 gives 0.3. From
// 13 digits before the point it turns to an exponent, so 1e12 gives 1e+12.
std::string numberText(double value) {
    std::ostringstream text;
    text << std::setprecision(12) << value;
    return text.str();
}

PageView::PageView(ui::PropertyPage& page, ObjectName objectName)
    : page_(page), objectName_(std::move(objectName)), entries_(labelledControls(page)) {}

// The first entry with the label decides: if it is hidden or of another type the call throws, and
// later entries of the same name are not tried. The reference is to the page's own control, so it
// outlives the view.
ui::PageControl& PageView::control(const std::string& label, short type) const {
    for (const LabelledControl& entry : entries_) {
        if (entry.label != label) {
            continue;
        }
        if (!entry.control->visible()) {
            throw ActionRefused("the page does not show " + label + " now");
        }
        if (type != 0 && entry.control->type() != type) {
            throw ActionRefused(label + " is a " + typeName(entry.control->type()) + ", not a " +
                                typeName(type));
        }
        return *entry.control;
    }
    throw ActionRefused("the page " + win::toUtf8(page_.title()) + " has no control " + label);
}

std::string PageView::value(const ui::PageControl& control) const {
    switch (control.type()) {
    case SldWorks::swControlType_Checkbox:
        return control.checked() ? "[x]" : "[ ]";
    case SldWorks::swControlType_Textbox:
        return "\"" + win::toUtf8(control.text()) + "\"";
    case SldWorks::swControlType_Numberbox:
        return numberText(control.value());
    case SldWorks::swControlType_Selectionbox: {
        std::string shown = "[";
        for (const auto& object : control.selection()) {
            // A length above 1 means a name already follows the bracket, so two objects give [A,
            // B] and none gives [].
            shown += (shown.size() > 1 ? ", " : "") + objectName_(object);
        }
        return shown + "]";
    }
    default:
        return "";
    }
}

std::vector<std::string> PageView::describe() const {
    std::vector<std::string> lines{"page " + win::toUtf8(page_.title())};
    for (const LabelledControl& entry : entries_) {
        if (!entry.control->visible()) {
            continue;
        }
        std::string line = "  " + entry.label + ": " + value(*entry.control);
        // The colour may be set on the control or on the label above it; either one marks the
        // line.
        if (entry.control->recoloured() ||
            (entry.labelControl && entry.labelControl->recoloured())) {
            line += "  (marked invalid)";
        }
        lines.push_back(line);
    }
    const ui::PageMessage& message = page_.message();
    if (!message.text.empty() || !message.caption.empty()) {
        lines.push_back("  message " + win::toUtf8(message.caption) + ": " +
                        win::toUtf8(message.text));
    }
    return lines;
}

} // namespace swhost::session
