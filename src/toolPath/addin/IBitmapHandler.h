// Writes bitmap resources of the add-in's module to temporary image files, for the host's
// calls that take icons only as files, and deletes those files again on Dispose.
#pragma once

#include <com/Dispatch.h>

struct IBitmapHandler : public IDispatch {
    // The new file's path, owned by the caller; E_FAIL when no file was made. Only the low
    // 16 bits of `resID` name the bitmap.
    virtual HRESULT CreateBitmapFileFromResource(ULONG resID, BSTR* retval) = 0;
    // Deletes every file made so far; always S_OK.
    virtual HRESULT Dispose() = 0;

protected:
    ~IBitmapHandler() = default;
};

COM_INTERFACE_IID(IBitmapHandler, "11176244-E852-4BFD-8EB3-FC89DD67F37C");
