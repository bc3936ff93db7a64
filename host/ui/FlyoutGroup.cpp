/*
 * Keeps the command items of a flyout group and numbers the group and its items from one id
 * source. The group draws its id at construction, and each added item draws the next and returns
 * it. Clearing the items leaves the group's own id unchanged.
 */
#include "ui/FlyoutGroup.h"

namespace swhost::ui {

// nextCommandId_ must stay declared before commandId_: members are initialised in declaration
// order, and commandId_ calls the function just moved into nextCommandId_.
FlyoutGroup::FlyoutGroup(std::shared_ptr<Session> session, FlyoutGroupSettings settings,
                         std::function<LONG()> nextCommandId)
    : ComObject(std::move(session)), settings_(std::move(settings)),
      nextCommandId_(std::move(nextCommandId)), commandId_(nextCommandId_()) {}

HRESULT FlyoutGroup::RemoveAllCommandItems() {
    return answer("IFlyoutGroup::RemoveAllCommandItems", [&] {
        items_.clear();
        return S_OK;
    });
}

HRESULT FlyoutGroup::get_CmdID(LONG* retval) {
    return answer(
        "IFlyoutGroup::get_CmdID",
        [&] {
            *retval = commandId_;
            return S_OK;
        },
        retval);
}

HRESULT FlyoutGroup::AddCommandItem(BSTR Name, BSTR Hint, LONG ImageListIndex,
                                    BSTR CallbackFunction, BSTR UpdateCallbackFunction,
                                    LONG* retval) {
    return answer(
        "IFlyoutGroup::AddCommandItem",
        [&] {
            items_.push_back({textOf(Name), textOf(Hint), ImageListIndex,
                              callbackOf(CallbackFunction), callbackOf(UpdateCallbackFunction),
                              nextCommandId_()});
            *retval = items_.back().commandId;
            return S_OK;
        },
        retval);
}

} // namespace swhost::ui
