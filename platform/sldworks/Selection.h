// The selection list of a document: entries in order, each with the mark it was selected with.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct ISelectionMgr : public IDispatch {
    virtual HRESULT CreateSelectData(ISelectData** retval) = 0;
    // Mark swSelMarkAny counts every entry.
    virtual HRESULT GetSelectedObjectCount2(LONG Mark, LONG* retval) = 0;
    // Index starts at 1 and counts the entries with that mark.
    virtual HRESULT GetSelectedObject6(LONG Index, LONG Mark, IDispatch** retval) = 0;
    // The component the entry lies in; null when it lies in none.
    virtual HRESULT GetSelectedObjectsComponent4(LONG Index, LONG Mark, IDispatch** retval) = 0;

protected:
    ~ISelectionMgr() = default;
};

struct ISelectData : public IDispatch {
    virtual HRESULT get_Mark(LONG* retval) = 0;
    virtual HRESULT put_Mark(LONG Mark) = 0;

protected:
    ~ISelectData() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::ISelectionMgr, "83A33D59-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISelectData, "36D7DDA1-E823-4F8A-8ABC-0274FBC628D9");
