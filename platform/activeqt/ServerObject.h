// The COM object around one control: IUnknown and IDispatch, the dispatch interface also
// answering the class's interface id, and IOleWindow for a widget, whose window a container
// shows. Calls by dispatch id reach the control's slots; an
// exception escaping a slot becomes DISP_E_EXCEPTION with its text in the EXCEPINFO. The
// last Release deletes the control. The object keeps the server in use while it lives.
#pragma once

#include <activeqt/DispatchTable.h>

#include <com/Dispatch.h>
#include <com/SelfDeleting.h>
#include <win/OleWindow.h>

#include <QObject>
#include <QPointer>

namespace qax {

class ServerObject : public com::SelfDeleting<IDispatch, IOleWindow> {
public:
    // Takes the control over; the count starts at 0.
    ServerObject(QObject* control, const IID& interfaceId);
    ~ServerObject() override;

    HRESULT QueryInterface(REFIID riid, void** object) override;

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                          DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

    // The widget's window id as the handle.
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL enterMode) override;

private:
    // Guarded, since a parent or the application may delete a widget first.
    QPointer<QObject> control_;
    DispatchTable table_;
    IID interfaceId_;
};

} // namespace qax
