/*
 * Supplies the resources and method bodies of the test server: two registration scripts, a type
 * library description and the class table entries. The module finds the scripts and the library by
 * resource number, so these numbers have to agree with the ones the classes name. Registration and
 * the class-level start and stop hooks leave a line in one shared journal, from which a test can
 * read what ran and in which order.
 */
#include "TestServerModule.h"

#include <atl/RegistryResource.h>
#include <atl/TypeLibrary.h>
#include <com/Bstr.h>
#include <com/Dispatch.h>
#include <com/ThreadLocale.h>

namespace TestServer {

// The list is built on first use, so it is ready even for code that runs during static
// initialisation. Nothing here empties it; entries pile up until a caller clears them.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

namespace {

std::string localeText() {
    return GetThreadLocale() == LOCALE_SYSTEM_DEFAULT ? "system locale" : "other locale";
}

// NoRemove keeps a shared key when the server is unregistered, while ForceRemove clears a key
// before writing it anew. A doubled quote inside a value stands for one quote, so the title reads
// First's title.
const ATL::RegistryResource firstScript(201, R"rgs(
HKCR
{
    NoRemove AppID
    {
        '%APPID%' = s 'TestServer'
        'TestServer.so' { val AppID = s '%APPID%' }
    }
    TestServer.First.1 = s 'First Class' { CLSID = s '{7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60}' }
    NoRemove CLSID
    {
        ForceRemove {7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60} = s 'First Class'
        {
            val AppID = s '%APPID%'
            ProgID = s 'TestServer.First.1'
            ForceRemove Programmable
            InprocServer32 = s '%MODULE%' { val ThreadingModel = s 'Both' }
        }
    }
}
HKLM
{
    NoRemove SOFTWARE
    {
        NoRemove TestHost
        {
            NoRemove AddIns
            {
                ForceRemove {7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60} = d '0'
                {
                    val Title = s 'First''s title'
                    val Description = s 'First''s title AddIn'
                }
            }
        }
    }
}
)rgs");

const ATL::RegistryResource secondScript(202, R"rgs(
HKCR
{
    NoRemove CLSID
    {
        ForceRemove {7C2D4E12-5B1A-4C3D-8E2F-1A2B3C4D5E60} = s 'Second Class'
        {
            InprocServer32 = s '%MODULE%' { val ThreadingModel = s 'Both' }
        }
    }
}
)rgs");

// Names are looked up and calls are made from this table, so the ids and the order of the
// parameter names must follow the method signatures. The version 1.0 has to match the 1, 0 given
// to IDispatchImpl in SecondClass.
const ATL::TypeLibraryDescription library{
    "TestServerLib",
    libraryId,
    1,
    0,
    "TestServer 1.0 Type Library",
    {{"ICalculator",
      com::iidOf<ICalculator>(),
      "ICalculator Interface",
      {ATL::method<&ICalculator::Add>("Add", 1, "method Add", {"first", "second", "sum"}),
       ATL::method<&ICalculator::Describe>("Describe", 2, "method Describe",
                                           {"text", "description"}),
       ATL::method<&ICalculator::Refuse>("Refuse", 3, "method Refuse"),
       ATL::method<&ICalculator::Reset>("Reset", 4, "method Reset")}},
     {"IUnused", com::makeGuid("7C2D4E16-5B1A-4C3D-8E2F-1A2B3C4D5E60"), "IUnused Interface", {}}},
    {{"SecondClass", secondClassId, "Second Class"}}};

const ATL::TypeLibraryResource typeLibrary(1, library);

} // namespace

HRESULT SecondClass::Add(LONG first, ULONG second, LONG* sum) {
    // The sum is formed in 64 bits because a ULONG may exceed any LONG. Only the top needs a
    // check: second is never negative, so the total cannot fall below first.
    const long long total = static_cast<long long>(first) + second;
    if (total > 0x7FFFFFFF) {
        return E_INVALIDARG;
    }
    *sum = static_cast<LONG>(total);
    return S_OK;
}

HRESULT SecondClass::Describe(BSTR text, BSTR* description) {
    // The length comes from the BSTR and not from a terminator, so a text with embedded nulls is
    // kept whole.
    const com::WString described = u"described: " + com::WString(text, SysStringLen(text));
    *description = SysAllocStringLen(described.c_str(), static_cast<UINT>(described.size()));
    return *description == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT WINAPI FirstClass::UpdateRegistry(BOOL doRegister) {
    // The entry is written before the failure check, so a refused registration shows up in the
    // journal too.
    journal().push_back(std::string(doRegister ? "register" : "unregister") + " first in " +
                        localeText());
    if (FAILED(registrationFailure)) {
        return registrationFailure;
    }
    // Must name the same number as firstScript above.
    return ATL::_pAtlModule->UpdateRegistryFromResource(201, doRegister);
}

void FirstClass::ObjectMain(bool starting) {
    journal().push_back(starting ? "start first" : "stop first");
}

void SecondClass::ObjectMain(bool starting) {
    journal().push_back(starting ? "start second" : "stop second");
}

} // namespace TestServer

OBJECT_ENTRY_AUTO(TestServer::firstClassId, TestServer::FirstClass)
OBJECT_ENTRY_AUTO(TestServer::secondClassId, TestServer::SecondClass)
