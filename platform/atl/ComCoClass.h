// CComCoClass<T, &CLSID>: makes T a creatable class of the class table: created through the
// standard class factory as a CComObject<T>, not aggregatable, with no object description.
//
//   class CBitmapHandler : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
//                          public ATL::CComCoClass<CBitmapHandler, &CLSID_BitmapHandler>,
//                          public ATL::IDispatchImpl<IBitmapHandler, ...> {
//   public:
//       DECLARE_REGISTRY_RESOURCEID(102)
//       BEGIN_COM_MAP(CBitmapHandler) ... END_COM_MAP()
//   };
//   OBJECT_ENTRY_AUTO(CLSID_BitmapHandler, CBitmapHandler)
#pragma once

#include <atl/ComClassFactory.h>
#include <atl/ComObject.h>
#include <atl/ComObjectCached.h>
#include <atl/Creator.h>

namespace ATL {

template <class T, const CLSID* pclsid> class CComCoClass {
public:
    using _ClassFactoryCreatorClass = CComCreator<CComObjectCached<CComClassFactory>>;
    using _CreatorClass =
        CComCreator2<CComCreator<CComObject<T>>, CComFailCreator<CLASS_E_NOAGGREGATION>>;

    static const CLSID& WINAPI GetObjectCLSID() { return *pclsid; }
    static LPCOLESTR WINAPI GetObjectDescription() { return nullptr; }
};

} // namespace ATL
