#pragma once

#include "core/HostObject.h"
#include "objects/DocumentState.h"

#include <sldworks/Selection.h>

namespace swhost {

// The selection list of one document.
class SelectionManager final : public ComObject<SldWorks::ISelectionMgr> {
public:
    SelectionManager(std::shared_ptr<Session> session, std::shared_ptr<DocumentState> document)
        : ComObject(std::move(session)), document_(std::move(document)) {}

    const char* kind() const override { return "SelectionManager"; }

    HRESULT CreateSelectData(SldWorks::ISelectData** retval) override;
    HRESULT GetSelectedObjectCount2(LONG Mark, LONG* retval) override;
    // S_OK and null for an index past the entries with that mark.
    HRESULT GetSelectedObject6(LONG Index, LONG Mark, IDispatch** retval) override;
    HRESULT GetSelectedObjectsComponent4(LONG Index, LONG Mark, IDispatch** retval) override;

private:
    const SelectionEntry* entry(LONG index, LONG mark) const;

    std::shared_ptr<DocumentState> document_;
};

} // namespace swhost
