/*
 * Ties a host selection box to the document's selection under one mark. The box keeps no picks of
 * its own: selection() asks the document each time, so the mark held here and the mark set on the
 * host box have to agree. A pick handed to acceptSelection is judged by the submit handler, while
 * emitChanged tells the connected slots that the content changed. The invalid look is a background
 * colour on the label and needs the default colour read during construction.
 */
#include "ui/SelectionBox.h"

#include "swImplementation/Document.h"
#include "ui/ControlCreation.h"
#include "ui/InvalidLook.h"
#include "utils/Exceptions.h"
#include "utils/PageControlWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/AtlThrow.h>

#include <boost/numeric/conversion/cast.hpp>

#include <utility>

namespace Ui {

namespace {

constexpr std::uint16_t selectionBoxHeight = 22;
constexpr VARIANT_BOOL useSelectionColor = 1;

} // namespace

SelectionBox::SelectionBox(gsl::not_null<SldWorks::IPropertyManagerPage2*> page, LONG id,
                           BSTR caption, LONG color, BSTR tip, std::vector<std::int32_t> filters,
                           std::int32_t mark,
                           gsl::not_null<SolidWorksImplementation::Document*> document,
                           short alignment, std::optional<std::uint16_t> top)
    : LabeledControlBase(page, id, caption, tip, Details::selectionboxControlType,
                         selectionBoxHeight, alignment, top),
      selectionbox(queryInterface<SldWorks::IPropertyManagerPageSelectionbox>(control)),
      document(document) {
    setMark(mark);
    throwIfFailed(selectionbox->SetSelectionColor(useSelectionColor, color),
                  "Failed to set color to IPropertyManagerPageSelectionbox. SelectionBox "
                  "wouldn't be constructed.");
    // Kept so that setInvalid(false) can put the original colour back; a box without a caption has
    // no label to read.
    if (label) {
        throwIfFailed(label->get_BackgroundColor(&defaultBackground),
                      "Can't get default SelectionBox label background color.");
    }
    if (filters.empty()) {
        throw Utils::Failed("It's impossible to use SelectionBox with empty filters list.");
    }
    // Throws for more than 32767 filters, where a plain cast could hand the host a wrong count.
    const auto count = boost::numeric_cast<short>(filters.size());
    throwIfFailed(selectionbox->ISetSelectionFilters(count, filters.data()),
                  "Failed to set filters to SelectionBox. SelectionBox wouldn't be constructed.");
    throwIfFailed(selectionbox->put_SingleEntityOnly(VARIANT_TRUE),
                  "Failed to set SelectionBox to single selection only mode. SelectionBox "
                  "wouldn't be constructed.");
}

std::vector<CComPtr<IDispatch>> SelectionBox::selection() const {
    std::vector<CComPtr<IDispatch>> objects;
    for (const auto& selected : document->getSelectedObject(mark)) {
        objects.push_back(selected.get());
    }
    return objects;
}

void SelectionBox::setFocus() {
    throwIfFailed(selectionbox->SetSelectionFocus(), "Can't focus selection box.");
}

void SelectionBox::setMark(std::int32_t newMark) {
    // The host goes first: if it refuses the mark, the throw leaves the member unchanged and
    // selection() still reads under the old one.
    throwIfFailed(selectionbox->put_Mark(newMark), "Can't set mark for selection box.");
    mark = newMark;
}

void SelectionBox::setSubmitHandler(SubmitHandler handler) {
    submitHandler = std::move(handler);
}

VARIANT_BOOL SelectionBox::acceptSelection(IDispatch* selected) {
    // Calling an empty std::function would throw, so a box without a handler is answered here.
    if (!submitHandler) {
        return VARIANT_TRUE;
    }
    // The CComPtr takes its own reference, so the handler may keep the object beyond this call;
    // not_null requires the pick to be non-null.
    return toVariantBool(
        submitHandler(gsl::not_null<CComPtr<IDispatch>>(CComPtr<IDispatch>(selected))));
}

void SelectionBox::setInvalid(bool invalid) {
    ATLENSURE(label != nullptr);
    // The colour is put even while the label is hidden, but invalidShown moves only with a
    // repaint. After setInvalid(true) on a hidden label it is still false, so a second
    // setInvalid(true) once the label is visible repaints it.
    putBackgroundColor(label, invalid ? Details::invalidBackground : defaultBackground);
    // Only hiding and showing the label again makes the host repaint it.
    if (isVisible(label) && invalidShown != invalid) {
        invalidShown = invalid;
        putVisible(label, false);
        putVisible(label, true);
    }
}

boost::signals2::connection SelectionBox::connect(const ChangedSignal::slot_type& slot) {
    // Slots connected here run in the order in which they were connected.
    return changed.connect(slot, boost::signals2::at_back);
}

void SelectionBox::emitChanged() {
    changed(*this);
}

} // namespace Ui
