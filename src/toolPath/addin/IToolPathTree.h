// The tree control's dispatch interface. The add-in never links the control: it asks the
// control for this interface and drives it only by dispatch id.
#pragma once

#include <com/Dispatch.h>
#include <com/Guid.h>

struct IToolPathTree : public IDispatch {
protected:
    ~IToolPathTree() = default;
};

COM_INTERFACE_IID(IToolPathTree, "E1FFE80A-C85F-4258-A6C6-7CEA50CD2496");
