// The calls through which the tree control reports the user's menu choices to the add-in.
// Both modules compile this declaration, so its slot order is the contract: the three of
// IUnknown, then the five below. Names are UTF-8, owned by the caller and valid only during
// the call. The methods report failure only by throwing; the exception reaches the control.
#pragma once

#include <com/Unknown.h>

struct IToolPathCB : public IUnknown {
    virtual void addToolPath() = 0;
    virtual void addSegment() = 0;
    // The name of the toolpath or of a segment; the add-in decides which it stands for.
    virtual void removeItem(const char* itemName) = 0;
    virtual void changeToolPath() = 0;
    virtual void changeSegment(const char* segmentName) = 0;

protected:
    ~IToolPathCB() = default;
};

COM_INTERFACE_IID(IToolPathCB, "8043BE76-A9A4-4057-ACEA-DBF4F652549D");
