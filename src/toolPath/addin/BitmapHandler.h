// CBitmapHandler: the add-in's IBitmapHandler. Create it directly as a CComObject (a module
// object must exist) or through the module's class factory; it remembers the files it made
// until Dispose, and leaves them on disk when destroyed without Dispose.
//
//   CComObject<CBitmapHandler>* handler = nullptr;
//   CComObject<CBitmapHandler>::CreateInstance(&handler);
//   CComPtr<IBitmapHandler> icons(handler);
//   CComBSTR path;
//   throwIfFailed(icons->CreateBitmapFileFromResource(110, &path), "...");
#pragma once

#include "addin/GCodeGeneratorIds.h"
#include "addin/IBitmapHandler.h"

#include <atl/ComCoClass.h>
#include <atl/ComMap.h>
#include <atl/ComObjectRoot.h>
#include <atl/DispatchImpl.h>

#include <list>

class CBitmapHandler
    : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
      public ATL::CComCoClass<CBitmapHandler, &CLSID_BitmapHandler>,
      public ATL::IDispatchImpl<IBitmapHandler, &com::InterfaceTraits<IBitmapHandler>::iid,
                                &LIBID_GCodeGeneratorLib, 1, 0> {
public:
    DECLARE_REGISTRY_RESOURCEID(102)

    BEGIN_COM_MAP(CBitmapHandler)
    COM_INTERFACE_ENTRY(IBitmapHandler)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    CBitmapHandler() = default;
    virtual ~CBitmapHandler() = default;

    // The class table starts and ends every class; this one keeps no class-level state.
    static void ObjectMain(bool) {}

    HRESULT CreateBitmapFileFromResource(ULONG resID, BSTR* retval) override;
    HRESULT Dispose() override;

private:
    static BSTR makeTempFileName();
    static bool saveBitmapToFile(BSTR path, HBITMAP bitmap, HPALETTE palette);
    void deleteCreatedFiles();

    std::list<com::WString> createdFiles_;
};
