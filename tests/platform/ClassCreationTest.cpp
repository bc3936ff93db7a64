#include "TestComObject.h"

#include <com/ComCreation.h>
#include <com/Registry.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr CLSID someClass = com::makeGuid("6B1F0E52-3C0A-4A4E-9D1B-1E2F3A4B5C6D");

class Product final : public TestSupport::TestComObject<IDispatch> {};

// Makes products, refusing aggregation, and remembers what it was asked.
class Factory final : public TestSupport::TestComObject<IDispatch, IClassFactory> {
public:
    explicit Factory(HRESULT failure = S_OK) : failure_(failure) {}

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        ++created;
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        if (FAILED(failure_)) {
            return failure_;
        }
        CComPtr<Product> product(new Product);
        return product->QueryInterface(riid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

    int created = 0;

private:
    HRESULT failure_;
};

class ClassCreation : public ::testing::Test {
protected:
    void SetUp() override {
        com::registry::useMemory();
        com::test::clearCreationRequests();
    }
    void TearDown() override { com::registry::useMemory(); }

    static void registerServer(const std::string& module) {
        HKEY key = nullptr;
        const std::u16string path =
            u"CLSID\\{6B1F0E52-3C0A-4A4E-9D1B-1E2F3A4B5C6D}\\InprocServer32";
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const std::u16string value(module.begin(), module.end());
        ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>((value.size() + 1) * 2)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    static HRESULT create(void** object, DWORD context = CLSCTX_ALL, IUnknown* outer = nullptr) {
        return CoCreateInstance(someClass, outer, context, com::iidOf<IDispatch>(), object);
    }
};

TEST_F(ClassCreation, ARegisteredFactoryMakesTheObjectUntilItIsRevoked) {
    CComPtr<Factory> factory(new Factory);
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(someClass, static_cast<IClassFactory*>(factory),
                                    CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    EXPECT_NE(cookie, 0u);

    CComPtr<IDispatch> product;
    EXPECT_EQ(create(reinterpret_cast<void**>(&product)), S_OK);
    EXPECT_NE(product.p, nullptr);
    IUnknown* aggregate = product;
    CComPtr<IDispatch> refused;
    EXPECT_EQ(create(reinterpret_cast<void**>(&refused), CLSCTX_ALL, aggregate),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(refused.p, nullptr);
    EXPECT_EQ(factory->created, 2);

    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_EQ(CoRevokeClassObject(cookie), CO_E_OBJNOTREG);
    CComPtr<IDispatch> afterwards;
    EXPECT_EQ(create(reinterpret_cast<void**>(&afterwards)), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(factory->created, 2);

    const auto requests = com::test::creationRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].clsid, someClass);
    EXPECT_EQ(requests[0].context, CLSCTX_ALL);
    EXPECT_EQ(requests[0].iid, com::iidOf<IDispatch>());
}

TEST_F(ClassCreation, TheNewestRegistrationOfAClassServesAndTheFactorysFailureIsTheAnswer) {
    CComPtr<Factory> older(new Factory);
    CComPtr<Factory> failing(new Factory(E_OUTOFMEMORY));
    DWORD first = 0;
    DWORD second = 0;
    ASSERT_EQ(CoRegisterClassObject(someClass, static_cast<IClassFactory*>(older), 1, 1, &first),
              S_OK);
    ASSERT_EQ(CoRegisterClassObject(someClass, static_cast<IClassFactory*>(failing), 1, 1, &second),
              S_OK);

    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(create(&object), E_OUTOFMEMORY);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(older->created, 0);

    EXPECT_EQ(CoRevokeClassObject(second), S_OK);
    CComPtr<IDispatch> product;
    EXPECT_EQ(create(reinterpret_cast<void**>(&product)), S_OK);
    EXPECT_EQ(CoRevokeClassObject(first), S_OK);
}

TEST_F(ClassCreation, OnlyFactoriesCanBeRegistered) {
    CComPtr<Product> notAFactory(new Product);
    DWORD cookie = 5;
    EXPECT_EQ(CoRegisterClassObject(someClass, notAFactory, 1, 1, &cookie), E_NOINTERFACE);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(CoRegisterClassObject(someClass, nullptr, 1, 1, &cookie), E_POINTER);
}

TEST_F(ClassCreation, TheRegistrysServerModuleIsLoadedOnlyWhenItCanServe) {
    const struct {
        const char* module;
        DWORD context;
        HRESULT expected;
    } cases[] = {
        {nullptr, CLSCTX_ALL, REGDB_E_CLASSNOTREG},
        {"/nonexistent/libServer.so", CLSCTX_ALL, HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND)},
        {PLATFORM_COM_MODULE, CLSCTX_ALL, CO_E_ERRORINDLL},
        {PLATFORM_COM_MODULE, CLSCTX_LOCAL_SERVER, REGDB_E_CLASSNOTREG},
    };
    for (const auto& c : cases) {
        com::registry::useMemory();
        if (c.module != nullptr) {
            registerServer(c.module);
        }
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(create(&object, c.context), c.expected) << (c.module ? c.module : "none");
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_EQ(create(nullptr), E_POINTER);
}

} // namespace
