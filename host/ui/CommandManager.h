// The command manager of one add-in: its command tabs per document type and its flyout groups,
// and what a test does with them in place of a user (clicking items, asking whether they are
// enabled).
#pragma once

#include "core/HostObject.h"
#include "ui/CommandTab.h"
#include "ui/FlyoutGroup.h"

#include <atl/ComPtr.h>
#include <sldworks/Commands.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace swhost::ui {

class CommandManager final : public ComObject<SldWorks::ICommandManager> {
public:
    using ComObject::ComObject;

    const char* kind() const override { return "CommandManager"; }

    // The tabs of one document type, in the order added.
    std::vector<CommandTab*> tabs(LONG documentType) const;
    // Null when no group with this user id exists (never made or removed).
    FlyoutGroup* flyout(LONG userId) const;
    // The group whose own button has the command id; null when there is none.
    FlyoutGroup* flyoutWithCommand(LONG commandId) const;

    // The object whose methods the callbacks name; the host keeps it alive.
    void setCallbackTarget(IDispatch* target) { target_ = target; }
    // Invokes the named method with no arguments on the callback target. DISP_E_UNKNOWNNAME
    // without a target or for a name the target does not know.
    HRESULT invoke(const com::WString& name, VARIANT* result = nullptr);
    // True without an enable callback; otherwise whether it answers a non-zero integer.
    bool isEnabled(const CallbackName& enableCallback);
    bool isEnabled(const CommandItem& item) { return isEnabled(item.enableCallback); }
    // Runs the item's callback when it is enabled; S_FALSE when it is not or has no callback.
    HRESULT click(const CommandItem& item);
    // The group's own button: its callback, when it is enabled.
    HRESULT clickFlyout(const FlyoutGroup& group);

    HRESULT GetCommandTabs(LONG DocumentType, VARIANT* retval) override;
    HRESULT AddCommandTab(LONG DocumentType, BSTR Name, SldWorks::ICommandTab** retval) override;
    HRESULT RemoveCommandTab(SldWorks::ICommandTab* Tab, VARIANT_BOOL* retval) override;
    // A group made with the user id of an existing one replaces it.
    HRESULT CreateFlyoutGroup(LONG UserID, BSTR Title, BSTR ToolTip, BSTR Hint, BSTR SmallIcon,
                              BSTR LargeIcon, BSTR SmallImageList, BSTR LargeImageList,
                              BSTR CallbackFunction, BSTR UpdateCallbackFunction,
                              SldWorks::IFlyoutGroup** retval) override;
    HRESULT RemoveFlyoutGroup(LONG UserID, VARIANT_BOOL* retval) override;

private:
    HRESULT run(const CallbackName& callback, const CallbackName& enableCallback);

    // A list: erasing from a vector would move-assign CComPtr, which does not compile.
    std::list<CComPtr<CommandTab>> tabs_;
    std::map<LONG, CComPtr<FlyoutGroup>> flyouts_;
    CComPtr<IDispatch> target_;
    // Shared with the groups, which may outlive the manager.
    std::shared_ptr<LONG> nextCommandId_ = std::make_shared<LONG>(1);
};

// One command manager per add-in cookie for the whole session, so that tabs made by one
// connection of an add-in are still there at its next one.
class CommandManagers {
public:
    explicit CommandManagers(std::shared_ptr<Session> session) : session_(std::move(session)) {}

    // Made on first use.
    CommandManager& forCookie(LONG cookie);
    // ISldWorks::GetCommandManager.
    HRESULT get(LONG cookie, SldWorks::ICommandManager** retval);
    // ISldWorks::SetAddinCallbackInfo.
    void setCallbackTarget(LONG cookie, IDispatch* target) {
        forCookie(cookie).setCallbackTarget(target);
    }

private:
    std::shared_ptr<Session> session_;
    std::map<LONG, CComPtr<CommandManager>> managers_;
};

} // namespace swhost::ui
