/*
 * Answers selection queries from the document state at the moment of each call, so the manager
 * keeps no list of its own. Both indexed members go through entry, which filters by mark before it
 * counts, so an index has meaning only together with its mark.
 */
#include "objects/SelectionManager.h"

#include "objects/Component.h"
#include "objects/SelectData.h"

namespace swhost {

// The index is 1-based among the entries with this mark: with three of them, 1 to 3 give elements
// 0 to 2, and 4 gives null. Index 0 needs the test for < 1, since it would pass the size
// comparison and then wrap to a huge subscript.
const SelectionEntry* SelectionManager::entry(LONG index, LONG mark) const {
    const auto entries = document_->selected(mark);
    if (index < 1 || static_cast<std::size_t>(index) > entries.size()) {
        return nullptr;
    }
    return entries[static_cast<std::size_t>(index) - 1];
}

HRESULT SelectionManager::CreateSelectData(SldWorks::ISelectData** retval) {
    return answer(
        "ISelectionMgr::CreateSelectData",
        [&] {
            *retval = handOut<SldWorks::ISelectData>(new SelectData(sharedSession()));
            return S_OK;
        },
        retval);
}

HRESULT SelectionManager::GetSelectedObjectCount2(LONG Mark, LONG* retval) {
    return answer(
        "ISelectionMgr::GetSelectedObjectCount2",
        [&] {
            *retval = static_cast<LONG>(document_->selected(Mark).size());
            return S_OK;
        },
        retval);
}

HRESULT SelectionManager::GetSelectedObject6(LONG Index, LONG Mark, IDispatch** retval) {
    return answer(
        "ISelectionMgr::GetSelectedObject6",
        [&] {
            const SelectionEntry* found = entry(Index, Mark);
            *retval = found == nullptr ? nullptr : handOut(found->object.p);
            return S_OK;
        },
        retval);
}

HRESULT SelectionManager::GetSelectedObjectsComponent4(LONG Index, LONG Mark, IDispatch** retval) {
    return answer(
        "ISelectionMgr::GetSelectedObjectsComponent4",
        [&] {
            const SelectionEntry* found = entry(Index, Mark);
            // An object selected outside any component has an empty path and so no component to
            // answer.
            if (found != nullptr && !found->components.empty()) {
                const Context context{sharedSession(), document_, found->components};
                *retval = handOutFor<Component>(context.outer(), found->components.back());
            }
            return S_OK;
        },
        retval);
}

} // namespace swhost
