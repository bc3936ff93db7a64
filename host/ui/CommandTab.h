// A command tab of the command manager and the tab boxes on it.
#pragma once

#include "core/HostObject.h"

#include <atl/ComPtr.h>
#include <com/Types.h>
#include <sldworks/Commands.h>

#include <utility>
#include <vector>

namespace swhost::ui {

// A row of command buttons on a tab.
class CommandTabBox final : public ComObject<SldWorks::ICommandTabBox> {
public:
    using ComObject::ComObject;

    const char* kind() const override { return "CommandTabBox"; }
    // (command id, text display style), in the order added.
    const std::vector<std::pair<LONG, LONG>>& commands() const { return commands_; }

    // Both arrays must be VT_I4 arrays of one length; anything else is E_INVALIDARG and adds
    // nothing.
    HRESULT AddCommands(VARIANT CommandIDs, VARIANT TextDisplayStyles,
                        VARIANT_BOOL* retval) override;

private:
    std::vector<std::pair<LONG, LONG>> commands_;
};

class CommandTab final : public ComObject<SldWorks::ICommandTab> {
public:
    CommandTab(std::shared_ptr<Session> session, LONG documentType, com::WString name);

    const char* kind() const override { return "CommandTab"; }
    LONG documentType() const { return documentType_; }
    const com::WString& name() const { return name_; }
    const std::vector<CComPtr<CommandTabBox>>& boxes() const { return boxes_; }

    HRESULT AddCommandTabBox(SldWorks::ICommandTabBox** retval) override;

private:
    LONG documentType_;
    com::WString name_;
    std::vector<CComPtr<CommandTabBox>> boxes_;
};

} // namespace swhost::ui
