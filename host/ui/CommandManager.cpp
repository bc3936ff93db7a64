/*
 * Keeps an add-in's command tabs and flyout groups and acts as the user's clicks on them. The
 * add-in fills tabs_ and flyouts_ through the COM methods, and the host side looks entries up
 * there and passes their callback names to run(). From there control goes to isEnabled() and then
 * invoke(), which calls the method by name on target_. The callback target must therefore be set
 * before anything is clicked. CommandManagers hands out the manager that belongs to a cookie.
 */
#include "ui/CommandManager.h"

#include "core/Outputs.h"

#include <com/SafeArray.h>
#include <com/Variant.h>

#include <algorithm>

namespace swhost::ui {

// The pointers are borrowed: tabs_ holds the references, so a result must not be kept past the
// removal of its tab.
std::vector<CommandTab*> CommandManager::tabs(LONG documentType) const {
    std::vector<CommandTab*> found;
    for (const auto& tab : tabs_) {
        if (tab->documentType() == documentType) {
            found.push_back(tab);
        }
    }
    return found;
}

FlyoutGroup* CommandManager::flyout(LONG userId) const {
    const auto found = flyouts_.find(userId);
    return found == flyouts_.end() ? nullptr : found->second.p;
}

// The map is keyed by user id, so a command id has to be searched for group by group.
FlyoutGroup* CommandManager::flyoutWithCommand(LONG commandId) const {
    for (const auto& [userId, group] : flyouts_) {
        if (group->commandId() == commandId) {
            return group;
        }
    }
    return nullptr;
}

HRESULT CommandManager::invoke(const com::WString& name, VARIANT* result) {
    if (!target_) {
        return DISP_E_UNKNOWNNAME;
    }
    // GetIDsOfNames takes non-const strings, hence a writable copy of the name.
    com::WString copy = name;
    LPOLESTR names[] = {copy.data()};
    DISPID id = DISPID_UNKNOWN;
    if (const HRESULT hr = target_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        FAILED(hr)) {
        return hr;
    }
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    return target_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, result,
                           nullptr, nullptr);
}

// A failed call counts as disabled, and so does an answer of a type not listed below. VT_I4 with 2
// enables, while a string "1" or an empty result from a method that returns nothing does not.
bool CommandManager::isEnabled(const CallbackName& enableCallback) {
    if (!enableCallback) {
        return true;
    }
    VARIANT status;
    VariantInit(&status);
    const HRESULT hr = invoke(*enableCallback, &status);
    bool enabled = false;
    if (SUCCEEDED(hr)) {
        switch (status.vt) {
        case VT_I4:
        case VT_INT:
            enabled = status.lVal != 0;
            break;
        case VT_I2:
            enabled = status.iVal != 0;
            break;
        case VT_BOOL:
            enabled = status.boolVal != 0;
            break;
        default:
            break;
        }
    }
    // Frees what an unexpected answer may own, such as a string or an object.
    VariantClear(&status);
    return enabled;
}

// The enable callback is asked anew on each run, but not when there is no callback to run. S_FALSE
// passes SUCCEEDED, so a caller must compare with it to notice that nothing ran.
HRESULT CommandManager::run(const CallbackName& callback, const CallbackName& enableCallback) {
    if (!callback || !isEnabled(enableCallback)) {
        return S_FALSE;
    }
    return invoke(*callback);
}

HRESULT CommandManager::click(const CommandItem& item) {
    return run(item.callback, item.enableCallback);
}

HRESULT CommandManager::clickFlyout(const FlyoutGroup& group) {
    return run(group.settings().callback, group.settings().enableCallback);
}

HRESULT CommandManager::GetCommandTabs(LONG DocumentType, VARIANT* retval) {
    return answer(
        "ICommandManager::GetCommandTabs",
        [&] {
            const std::vector<CommandTab*> found = tabs(DocumentType);
            // No tabs is a success without an array, so the caller has to look at the variant's
            // type before reading it.
            if (found.empty()) {
                return S_OK;
            }
            SAFEARRAY* array =
                SafeArrayCreateVector(VT_DISPATCH, 0, static_cast<ULONG>(found.size()));
            if (array == nullptr) {
                return E_OUTOFMEMORY;
            }
            for (LONG i = 0; i < static_cast<LONG>(found.size()); ++i) {
                // The array takes its own reference to each element, so the tabs stay alive for
                // the caller even if they are removed here.
                SafeArrayPutElement(array, &i, found[static_cast<std::size_t>(i)]->canonical());
            }
            // Ownership of the array passes to the caller, whose VariantClear destroys it and
            // releases the tabs.
            retval->vt = VT_ARRAY | VT_DISPATCH;
            retval->parray = array;
            return S_OK;
        },
        retval);
}

HRESULT CommandManager::AddCommandTab(LONG DocumentType, BSTR Name,
                                      SldWorks::ICommandTab** retval) {
    return answer(
        "ICommandManager::AddCommandTab",
        [&] {
            // Names are not compared: adding the same name twice for a document type gives two
            // tabs.
            tabs_.emplace_back(new CommandTab(sharedSession(), DocumentType, textOf(Name)));
            *retval = handOut<SldWorks::ICommandTab>(tabs_.back());
            return S_OK;
        },
        retval);
}

HRESULT CommandManager::RemoveCommandTab(SldWorks::ICommandTab* Tab, VARIANT_BOOL* retval) {
    return answer(
        "ICommandManager::RemoveCommandTab",
        [&] {
            // Tabs are matched by interface pointer, not by name, so one of two tabs with equal
            // names can be removed alone.
            const auto found = std::find_if(tabs_.begin(), tabs_.end(), [&](const auto& tab) {
                return static_cast<SldWorks::ICommandTab*>(tab.p) == Tab;
            });
            *retval = found == tabs_.end() ? VARIANT_FALSE : VARIANT_TRUE;
            if (found != tabs_.end()) {
                tabs_.erase(found);
            }
            return S_OK;
        },
        retval);
}

HRESULT CommandManager::CreateFlyoutGroup(LONG UserID, BSTR Title, BSTR ToolTip, BSTR Hint,
                                          BSTR SmallIcon, BSTR LargeIcon, BSTR SmallImageList,
                                          BSTR LargeImageList, BSTR CallbackFunction,
                                          BSTR UpdateCallbackFunction,
                                          SldWorks::IFlyoutGroup** retval) {
    return answer(
        "ICommandManager::CreateFlyoutGroup",
        [&] {
            FlyoutGroupSettings settings{UserID,
                                         textOf(Title),
                                         textOf(ToolTip),
                                         textOf(Hint),
                                         {textOf(SmallIcon), textOf(LargeIcon),
                                          textOf(SmallImageList), textOf(LargeImageList)},
                                         callbackOf(CallbackFunction),
                                         callbackOf(UpdateCallbackFunction)};
            // All groups of this manager draw command ids from one counter: the first draw gives
            // 1, the next 2, whichever group asks. Ids thus stay distinct between groups, which
            // flyoutWithCommand() relies on.
            CComPtr<FlyoutGroup> group(new FlyoutGroup(
                sharedSession(), std::move(settings), [ids = nextCommandId_] { return (*ids)++; }));
            // Replacing an entry drops only the map's reference; a group the add-in still holds
            // lives on but is no longer found here.
            flyouts_[UserID] = group;
            *retval = handOut<SldWorks::IFlyoutGroup>(group);
            return S_OK;
        },
        retval);
}

// An unknown id is not an error: the call succeeds and answers VARIANT_FALSE.
HRESULT CommandManager::RemoveFlyoutGroup(LONG UserID, VARIANT_BOOL* retval) {
    return answer(
        "ICommandManager::RemoveFlyoutGroup",
        [&] {
            *retval = flyouts_.erase(UserID) == 1 ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        },
        retval);
}

CommandManager& CommandManagers::forCookie(LONG cookie) {
    // Indexing inserts a null pointer for a new cookie, which the check below then fills.
    CComPtr<CommandManager>& manager = managers_[cookie];
    if (!manager) {
        manager = new CommandManager(session_);
    }
    return *manager;
}

HRESULT CommandManagers::get(LONG cookie, SldWorks::ICommandManager** retval) {
    return withOutputs(
        [&] {
            *retval = handOut<SldWorks::ICommandManager>(&forCookie(cookie));
            return S_OK;
        },
        retval);
}

} // namespace swhost::ui
