/*
 * Calls the test server's ICalculator purely through IDispatch, so that names, argument
 * conversion, results and error codes all come from the type library description. The fixture
 * builds a module, asks it for the class factory of SecondClass and keeps only the object's
 * IDispatch pointer. Tests turn names into ids with idOf and go through call, which reverses the
 * arguments as Invoke expects. The last test uses the module itself to follow the library's
 * registry entries through registration and removal.
 */
#include "LeakCheck.h"
#include "TestServerModule.h"

#include <atl/ComPtr.h>
#include <atl/ModulePath.h>
#include <com/Bstr.h>
#include <com/ClassFactory.h>
#include <com/Registry.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using TestServer::ICalculator;

class TypeLibraryDispatch : public PlatformTest::LeakCheck {
protected:
    // The registry is switched to memory before the module exists, so nothing the module writes
    // can reach another one. registrationFailure is static and would otherwise carry over from an
    // earlier test. The factory is a local and is released on return, leaving dispatch as the
    // fixture's one hold on the server.
    void SetUp() override {
        LeakCheck::SetUp();
        com::registry::useMemory();
        TestServer::FirstClass::registrationFailure = S_OK;
        module.emplace();
        CComPtr<IClassFactory> factory;
        ASSERT_EQ(module->DllGetClassObject(TestServer::secondClassId, com::iidOf<IClassFactory>(),
                                            reinterpret_cast<void**>(&factory)),
                  S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, com::iidOf<IDispatch>(),
                                          reinterpret_cast<void**>(&dispatch)),
                  S_OK);
    }
    // The object is released while its module still exists, and the base class runs last, after
    // everything the fixture holds is gone.
    void TearDown() override {
        dispatch.Release();
        module.reset();
        com::registry::useMemory();
        LeakCheck::TearDown();
    }

    // The result code is dropped on purpose: for an unknown name the id itself comes back as
    // DISPID_UNKNOWN. The name is copied first because GetIDsOfNames takes pointers to writable
    // text.
    DISPID idOf(const char16_t* name) {
        std::u16string text(name);
        LPOLESTR names[] = {text.data()};
        DISPID id = 0;
        dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        return id;
    }

    // Arguments in call order; they are handed over last to first.
    HRESULT call(DISPID id, std::vector<VARIANT> arguments, VARIANT* result = nullptr,
                 UINT* argumentError = nullptr, WORD flags = DISPATCH_METHOD) {
        std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
        // The fields are the arguments, the named ids, the argument count and the named count;
        // call passes no named arguments.
        DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
        return dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result,
                                nullptr, argumentError);
    }

    // Fills only the union member that belongs to the type. Any other type, such as VT_R8 or
    // VT_BSTR, falls through to lVal; with the value 0 that gives a variant with the wanted type
    // and an all-zero value, enough for the type mismatch cases.
    static VARIANT integer(VARTYPE type, long long value) {
        VARIANT v{};
        v.vt = type;
        if (type == VT_UI4) {
            v.ulVal = static_cast<ULONG>(value);
        } else if (type == VT_I2) {
            v.iVal = static_cast<SHORT>(value);
        } else {
            v.lVal = static_cast<LONG>(value);
        }
        return v;
    }

    // An optional lets SetUp and TearDown choose when the module is made and destroyed, rather
    // than tying it to the fixture's own lifetime.
    std::optional<TestServer::Module> module;
    CComPtr<IDispatch> dispatch;
};

TEST_F(TypeLibraryDispatch, NamesGiveTheDescribedIdsWithoutRegardToCase) {
    EXPECT_EQ(idOf(u"Add"), 1);
    EXPECT_EQ(idOf(u"dEsCrIbE"), 2);
    EXPECT_EQ(idOf(u"RESET"), 4);
    EXPECT_EQ(idOf(u"Missing"), DISPID_UNKNOWN);

    std::u16string method = u"add";
    std::u16string second = u"SECOND";
    std::u16string unknown = u"third";
    LPOLESTR names[] = {method.data(), second.data(), unknown.data()};
    // The first name is the method and the rest are its parameters, numbered from 0, so "SECOND"
    // is 1. One unknown name fails the whole call, yet the array is still filled: the known method
    // keeps its id and the unknown slot holds DISPID_UNKNOWN.
    DISPID ids[3] = {0, 0, 0};
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 2, LOCALE_USER_DEFAULT, ids), S_OK);
    EXPECT_EQ(ids[1], 1) << "a parameter's id is its position";
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 3, LOCALE_USER_DEFAULT, ids),
              DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[2], DISPID_UNKNOWN);
    EXPECT_EQ(dispatch->GetIDsOfNames(com::iidOf<IUnknown>(), names, 1, LOCALE_USER_DEFAULT, ids),
              DISP_E_UNKNOWNINTERFACE);
}

// Add has three parameters, but the caller passes two; the trailing pointer is served from the
// result variant, here -5 + 12 = 7. The 99 is a marker showing that a successful call leaves the
// argument error alone.
TEST_F(TypeLibraryDispatch, AnOutRetvalResultComesBackInTheResultVariant) {
    VARIANT sum{};
    UINT argumentError = 99;
    ASSERT_EQ(call(idOf(u"add"), {integer(VT_I4, -5), integer(VT_UI4, 12)}, &sum, &argumentError),
              S_OK);
    EXPECT_EQ(sum.vt, VT_I4);
    EXPECT_EQ(sum.lVal, 7);
    EXPECT_EQ(argumentError, 99u);

    std::u16string text = u"x";
    VARIANT argument{};
    argument.vt = VT_BSTR;
    argument.bstrVal = SysAllocString(text.c_str());
    VARIANT description{};
    ASSERT_EQ(call(2, {argument}, &description), S_OK);
    ASSERT_EQ(description.vt, VT_BSTR);
    EXPECT_EQ(com::WString(description.bstrVal), u"described: x");
    // The string in the result belongs to the caller, who must clear it.
    VariantClear(&description);

    EXPECT_EQ(call(2, {argument}), S_OK) << "a result nobody takes is freed";
    VariantClear(&argument);

    // Starts with an integer in it, so the check proves that a method without a result empties the
    // variant instead of leaving it as it was.
    VARIANT nothing = integer(VT_I4, 3);
    EXPECT_EQ(call(4, {}, &nothing), S_OK);
    EXPECT_EQ(nothing.vt, VT_EMPTY);
}

// A SHORT is widened and a reference is read through its pointer, giving 2 + 40 = 42. The refused
// cases then show that a value outside the parameter's range is an overflow, while a wrong kind of
// value is a type mismatch.
TEST_F(TypeLibraryDispatch, ArgumentsConvertWithinRangeAndByReference) {
    LONG referenced = 40;
    VARIANT byReference{};
    byReference.vt = VT_BYREF | VT_I4;
    byReference.byref = &referenced;
    VARIANT sum{};
    ASSERT_EQ(call(1, {integer(VT_I2, 2), byReference}, &sum), S_OK);
    EXPECT_EQ(sum.lVal, 42);

    // The slot counts in the reversed list, so with two arguments the second parameter is slot 0
    // and the first is slot 1. A -1 does not fit the ULONG second, hence slot 0; 0x80000000 is one
    // more than a LONG can hold as first, hence slot 1.
    const struct {
        VARIANT first;
        VARIANT second;
        HRESULT expected;
        UINT slot;
    } refused[] = {
        {integer(VT_I4, 1), integer(VT_I4, -1), DISP_E_OVERFLOW, 0},
        {integer(VT_UI4, 0x80000000u), integer(VT_I4, 1), DISP_E_OVERFLOW, 1},
        {integer(VT_R8, 0), integer(VT_I4, 1), DISP_E_TYPEMISMATCH, 1},
        {integer(VT_I4, 1), integer(VT_BSTR, 0), DISP_E_TYPEMISMATCH, 0},
    };
    for (const auto& c : refused) {
        UINT slot = 99;
        VARIANT untouched{};
        EXPECT_EQ(call(1, {c.first, c.second}, &untouched, &slot), c.expected);
        EXPECT_EQ(slot, c.slot) << "the slot of the refused argument in the reversed list";
        EXPECT_EQ(untouched.vt, VT_EMPTY);
    }
}

TEST_F(TypeLibraryDispatch, TheCallsShapeIsCheckedAndTheMethodsOwnAnswerPasses) {
    VARIANT sum{};
    // Both arguments convert, so this refusal comes from Add itself: 0x7FFFFFFF + 1 no longer fits
    // a LONG. The result variant stays empty although Add was reached.
    EXPECT_EQ(call(1, {integer(VT_I4, 0x7FFFFFFF), integer(VT_UI4, 1)}, &sum), E_INVALIDARG);
    EXPECT_EQ(sum.vt, VT_EMPTY);
    EXPECT_EQ(call(3, {}), E_ACCESSDENIED);
    // The described ids run from 1 to 4, so 9 belongs to no method.
    EXPECT_EQ(call(9, {}), DISP_E_MEMBERNOTFOUND);
    // Id 4 exists, but not as a property to be set. Method and property-get together are accepted,
    // since a caller that cannot tell the two apart sends both flags.
    EXPECT_EQ(call(4, {}, nullptr, nullptr, DISPATCH_PROPERTYPUT), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(call(4, {}, nullptr, nullptr, DISPATCH_METHOD | DISPATCH_PROPERTYGET), S_OK);
    // The count has to match exactly: Add is one argument short here, and Reset gets one too many.
    EXPECT_EQ(call(1, {integer(VT_I4, 1)}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(call(4, {integer(VT_I4, 1)}), DISP_E_BADPARAMCOUNT);

    VARIANT argument = integer(VT_I4, 1);
    DISPID named = 0;
    // One argument that is also named; the last field is the number of named arguments.
    DISPPARAMS withName{&argument, &named, 1, 1};
    EXPECT_EQ(
        dispatch->Invoke(4, IID_NULL, 0, DISPATCH_METHOD, &withName, nullptr, nullptr, nullptr),
        DISP_E_NONAMEDARGS);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(dispatch->Invoke(4, com::iidOf<IUnknown>(), 0, DISPATCH_METHOD, &none, nullptr,
                               nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
}

TEST_F(TypeLibraryDispatch, TheTypeLibraryIsRegisteredWithTheServerAndRemovedWithIt) {
    ASSERT_EQ(module->DllRegisterServer(), S_OK);
    const std::string version =
        "HKEY_CLASSES_ROOT\\TypeLib\\{7C2D4E14-5B1A-4C3D-8E2F-1A2B3C4D5E60}\\1.0";
    const com::WString path = ATL::modulePathOf(module->GetModuleInstance());
    // Narrows character by character, which holds as long as the module path is plain ASCII.
    const std::string modulePath(path.begin(), path.end());
    EXPECT_EQ(com::registry::stringValue(version), "TestServer 1.0 Type Library");
    EXPECT_EQ(com::registry::stringValue(version + "\\0\\win64"), modulePath);
    EXPECT_EQ(com::registry::stringValue(version + "\\FLAGS"), "0");
    // The help directory is the module's folder including the trailing slash, hence the + 1.
    EXPECT_EQ(com::registry::stringValue(version + "\\HELPDIR"),
              modulePath.substr(0, modulePath.rfind('/') + 1));
    // Both described interfaces are registered, even IUnused, which has no methods. The proxy
    // class is the system's Automation marshaler, which works from the type library and so needs
    // the TypeLib and Version entries beside it.
    for (const char* iid :
         {"{7C2D4E15-5B1A-4C3D-8E2F-1A2B3C4D5E60}", "{7C2D4E16-5B1A-4C3D-8E2F-1A2B3C4D5E60}"}) {
        SCOPED_TRACE(iid);
        const std::string key = std::string("HKEY_CLASSES_ROOT\\Interface\\") + iid;
        EXPECT_TRUE(com::registry::keyExists(key));
        EXPECT_EQ(com::registry::stringValue(key + "\\ProxyStubClsid32"),
                  "{00020424-0000-0000-C000-000000000046}");
        EXPECT_EQ(com::registry::stringValue(key + "\\TypeLib"),
                  "{7C2D4E14-5B1A-4C3D-8E2F-1A2B3C4D5E60}");
        EXPECT_EQ(com::registry::stringValue(key + "\\TypeLib", "Version"), "1.0");
    }
    EXPECT_EQ(com::registry::stringValue("HKEY_CLASSES_ROOT\\Interface\\{7C2D4E15-5B1A-4C3D-"
                                         "8E2F-1A2B3C4D5E60}"),
              "ICalculator");

    ASSERT_EQ(module->DllUnregisterServer(), S_OK);
    EXPECT_FALSE(com::registry::keyExists(
        "HKEY_CLASSES_ROOT\\TypeLib\\{7C2D4E14-5B1A-4C3D-8E2F-1A2B3C4D5E60}"));
    EXPECT_FALSE(com::registry::keyExists(
        "HKEY_CLASSES_ROOT\\Interface\\{7C2D4E15-5B1A-4C3D-8E2F-1A2B3C4D5E60}"));
    // Only the server's own keys go; the parents are shared with other servers and must survive.
    EXPECT_TRUE(com::registry::keyExists("HKEY_CLASSES_ROOT\\TypeLib"));
    EXPECT_TRUE(com::registry::keyExists("HKEY_CLASSES_ROOT\\Interface"));
}

} // namespace
