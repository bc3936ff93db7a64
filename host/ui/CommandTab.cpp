/*
 * Creates the tab boxes of a command tab and stores the commands placed on them. A tab makes a
 * box, keeps it in its list and hands it to the caller, who then adds commands to the box as two
 * parallel integer arrays. Both arrays are read into local vectors before the box's own list
 * changes.
 */
#include "ui/CommandTab.h"

#include <atl/ComSafeArray.h>
#include <com/Variant.h>

namespace swhost::ui {

namespace {

// The type test is exact, so an array passed with VT_BYREF is refused. The loop follows the
// array's own bounds: 1 to 3 gives three values, and an empty array gives none. On false, values
// may already hold some elements.
bool readIntegers(const VARIANT& v, std::vector<LONG>& values) {
    if (v.vt != (VT_ARRAY | VT_I4) || v.parray == nullptr || SafeArrayGetDim(v.parray) != 1) {
        return false;
    }
    LONG lower = 0;
    LONG upper = -1;
    SafeArrayGetLBound(v.parray, 1, &lower);
    SafeArrayGetUBound(v.parray, 1, &upper);
    for (LONG i = lower; i <= upper; ++i) {
        LONG value = 0;
        if (FAILED(SafeArrayGetElement(v.parray, &i, &value))) {
            return false;
        }
        values.push_back(value);
    }
    return true;
}

} // namespace

HRESULT CommandTabBox::AddCommands(VARIANT CommandIDs, VARIANT TextDisplayStyles,
                                   VARIANT_BOOL* retval) {
    return answer(
        "ICommandTabBox::AddCommands",
        [&] {
            std::vector<LONG> ids;
            std::vector<LONG> styles;
            if (!readIntegers(CommandIDs, ids) || !readIntegers(TextDisplayStyles, styles) ||
                ids.size() != styles.size()) {
                return E_INVALIDARG;
            }
            for (std::size_t i = 0; i < ids.size(); ++i) {
                commands_.emplace_back(ids[i], styles[i]);
            }
            *retval = VARIANT_TRUE;
            return S_OK;
        },
        retval);
}

CommandTab::CommandTab(std::shared_ptr<Session> session, LONG documentType, com::WString name)
    : ComObject(std::move(session)), documentType_(documentType), name_(std::move(name)) {}

HRESULT CommandTab::AddCommandTabBox(SldWorks::ICommandTabBox** retval) {
    return answer(
        "ICommandTab::AddCommandTabBox",
        [&] {
            boxes_.emplace_back(new CommandTabBox(sharedSession()));
            *retval = handOut<SldWorks::ICommandTabBox>(boxes_.back());
            return S_OK;
        },
        retval);
}

} // namespace swhost::ui
