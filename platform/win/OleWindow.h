// The window of an embedded object: a container asks a control for it to show the control in
// its own frame.
#pragma once

#include <com/Guid.h>
#include <com/HResult.h>
#include <com/Unknown.h>
#include <win/Handles.h>

struct IOleWindow : public IUnknown {
    virtual HRESULT GetWindow(HWND* window) = 0;
    virtual HRESULT ContextSensitiveHelp(BOOL enterMode) = 0;

protected:
    ~IOleWindow() = default;
};

COM_INTERFACE_IID(IOleWindow, "00000114-0000-0000-C000-000000000046");
