// A small in-process server for the class-library tests: a module with two classes in its
// class table, each registered by a script of the module's resources. The module object is
// made by each test, since other tests of this program make modules of their own.
#pragma once

#include <atl/ComCoClass.h>
#include <atl/DispatchImpl.h>
#include <atl/DllModule.h>

#include <string>
#include <vector>

namespace TestServer {

struct IGreeter : public IUnknown {
    virtual int greet() = 0;

protected:
    ~IGreeter() = default;
};

// A dual interface, called by name and id through the module's type library.
struct ICalculator : public IDispatch {
    virtual HRESULT Add(LONG first, ULONG second, LONG* sum) = 0;
    virtual HRESULT Describe(BSTR text, BSTR* description) = 0;
    virtual HRESULT Refuse() = 0;
    virtual HRESULT Reset() = 0;

protected:
    ~ICalculator() = default;
};

} // namespace TestServer

COM_INTERFACE_IID(TestServer::IGreeter, "7C2D4E10-5B1A-4C3D-8E2F-1A2B3C4D5E60");
COM_INTERFACE_IID(TestServer::ICalculator, "7C2D4E15-5B1A-4C3D-8E2F-1A2B3C4D5E60");

namespace TestServer {

inline constexpr CLSID firstClassId = com::makeGuid("7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60");
inline constexpr CLSID secondClassId = com::makeGuid("7C2D4E12-5B1A-4C3D-8E2F-1A2B3C4D5E60");
inline constexpr CLSID unlistedClassId = com::makeGuid("7C2D4E13-5B1A-4C3D-8E2F-1A2B3C4D5E60");
inline constexpr GUID libraryId = com::makeGuid("7C2D4E14-5B1A-4C3D-8E2F-1A2B3C4D5E60");

// What the classes' class-level hooks and registrations did, in order.
std::vector<std::string>& journal();

// Registers with the script of resource 201; a failure set here is answered instead.
class FirstClass : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                   public ATL::CComCoClass<FirstClass, &firstClassId>,
                   public IGreeter {
public:
    BEGIN_COM_MAP(FirstClass)
    COM_INTERFACE_ENTRY(IGreeter)
    END_COM_MAP()

    virtual ~FirstClass() = default;

    static HRESULT WINAPI UpdateRegistry(BOOL doRegister);
    static void ObjectMain(bool starting);

    int greet() override { return 1; }

    static inline HRESULT registrationFailure = S_OK;
};

class SecondClass : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                    public ATL::CComCoClass<SecondClass, &secondClassId>,
                    public IGreeter,
                    public ATL::IDispatchImpl<ICalculator, &com::InterfaceTraits<ICalculator>::iid,
                                              &libraryId, 1, 0> {
public:
    DECLARE_REGISTRY_RESOURCEID(202)

    BEGIN_COM_MAP(SecondClass)
    COM_INTERFACE_ENTRY(IGreeter)
    COM_INTERFACE_ENTRY(ICalculator)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    virtual ~SecondClass() = default;

    static void ObjectMain(bool starting);

    int greet() override { return 2; }

    // The sum; E_INVALIDARG when it does not fit.
    HRESULT Add(LONG first, ULONG second, LONG* sum) override;
    // "described: " and the text.
    HRESULT Describe(BSTR text, BSTR* description) override;
    HRESULT Refuse() override { return E_ACCESSDENIED; }
    HRESULT Reset() override {
        ++resets;
        return S_OK;
    }

    int resets = 0;
};

class Module : public ATL::CAtlDllModuleT<Module> {
public:
    DECLARE_LIBID(libraryId)
};

} // namespace TestServer
