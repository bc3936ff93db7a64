// A flyout group of the command manager: a drop-down button holding command items.
#pragma once

#include "core/HostObject.h"
#include "ui/Text.h"

#include <com/Types.h>
#include <sldworks/Commands.h>

#include <array>
#include <functional>
#include <vector>

namespace swhost::ui {

struct CommandItem {
    com::WString name;
    com::WString hint;
    LONG imageIndex = 0;
    CallbackName callback;
    CallbackName enableCallback;
    LONG commandId = 0;
};

struct FlyoutGroupSettings {
    LONG userId = 0;
    com::WString title;
    com::WString toolTip;
    com::WString hint;
    // Small icon, large icon, small image list, large image list, as the host received them.
    std::array<com::WString, 4> images;
    CallbackName callback;
    CallbackName enableCallback;
};

class FlyoutGroup final : public ComObject<SldWorks::IFlyoutGroup> {
public:
    // nextCommandId hands out the command manager's ids.
    FlyoutGroup(std::shared_ptr<Session> session, FlyoutGroupSettings settings,
                std::function<LONG()> nextCommandId);

    const char* kind() const override { return "FlyoutGroup"; }
    const FlyoutGroupSettings& settings() const { return settings_; }
    LONG commandId() const { return commandId_; }
    const std::vector<CommandItem>& items() const { return items_; }

    HRESULT RemoveAllCommandItems() override;
    HRESULT get_CmdID(LONG* retval) override;
    HRESULT AddCommandItem(BSTR Name, BSTR Hint, LONG ImageListIndex, BSTR CallbackFunction,
                           BSTR UpdateCallbackFunction, LONG* retval) override;

private:
    FlyoutGroupSettings settings_;
    std::function<LONG()> nextCommandId_;
    LONG commandId_;
    std::vector<CommandItem> items_;
};

} // namespace swhost::ui
