#include "LeakCheck.h"
#include "TestServerModule.h"

#include <atl/ComPtr.h>
#include <com/ClassFactory.h>
#include <com/Dispatch.h>
#include <com/Registry.h>
#include <com/ThreadLocale.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

using TestServer::firstClassId;
using TestServer::IGreeter;
using TestServer::secondClassId;

class ClassModule : public PlatformTest::LeakCheck {
protected:
    void SetUp() override {
        LeakCheck::SetUp();
        com::registry::useMemory();
        TestServer::journal().clear();
        TestServer::FirstClass::registrationFailure = S_OK;
        module.emplace();
    }
    void TearDown() override {
        TestServer::FirstClass::registrationFailure = S_OK;
        module.reset();
        com::registry::useMemory();
        LeakCheck::TearDown();
    }

    CComPtr<IClassFactory> factoryOf(const CLSID& clsid) {
        CComPtr<IClassFactory> factory;
        EXPECT_EQ(module->DllGetClassObject(clsid, com::iidOf<IClassFactory>(),
                                            reinterpret_cast<void**>(&factory)),
                  S_OK);
        return factory;
    }

    std::optional<TestServer::Module> module;
};

TEST_F(ClassModule, TheModuleStartsAndEndsEachClassInTableOrder) {
    EXPECT_EQ(TestServer::journal(), (std::vector<std::string>{"start first", "start second"}));
    module.reset();
    EXPECT_EQ(TestServer::journal(), (std::vector<std::string>{"start first", "start second",
                                                               "stop first", "stop second"}));
}

TEST_F(ClassModule, ClassObjectsAreServedOnlyForListedClassesAndMadeOnce) {
    void* answered = &answered;
    EXPECT_EQ(module->DllGetClassObject(TestServer::unlistedClassId, com::iidOf<IClassFactory>(),
                                        &answered),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(answered, nullptr);
    EXPECT_EQ(module->DllGetClassObject(firstClassId, com::iidOf<IClassFactory>(), nullptr),
              E_POINTER);
    EXPECT_EQ(module->DllGetClassObject(firstClassId, com::iidOf<IDispatch>(), &answered),
              E_NOINTERFACE);

    const CComPtr<IClassFactory> first = factoryOf(firstClassId);
    EXPECT_EQ(factoryOf(firstClassId).p, first.p) << "the table keeps the factory it made";
    EXPECT_NE(factoryOf(secondClassId).p, first.p);
}

TEST_F(ClassModule, TheFactoryMakesItsClassAndRefusesAggregation) {
    const struct {
        const CLSID& clsid;
        int greeting;
    } classes[] = {{firstClassId, 1}, {secondClassId, 2}};
    for (const auto& c : classes) {
        SCOPED_TRACE(com::toString(c.clsid));
        const CComPtr<IClassFactory> factory = factoryOf(c.clsid);
        CComPtr<IGreeter> greeter;
        ASSERT_EQ(factory->CreateInstance(nullptr, com::iidOf<IGreeter>(),
                                          reinterpret_cast<void**>(&greeter)),
                  S_OK);
        EXPECT_EQ(greeter->greet(), c.greeting);

        void* refused = &refused;
        EXPECT_EQ(factory->CreateInstance(greeter, com::iidOf<IUnknown>(), &refused),
                  CLASS_E_NOAGGREGATION);
        EXPECT_EQ(refused, nullptr);
        refused = &refused;
        EXPECT_EQ(factory->CreateInstance(nullptr, com::iidOf<IClassFactory>(), &refused),
                  E_NOINTERFACE);
        EXPECT_EQ(refused, nullptr);
        EXPECT_EQ(factory->CreateInstance(nullptr, com::iidOf<IGreeter>(), nullptr), E_POINTER);
    }
    EXPECT_EQ(module->GetLockCount(), 0) << "a refused object is gone with its lock";
}

TEST_F(ClassModule, ObjectsHeldFactoriesAndServerLocksKeepTheModuleLoaded) {
    EXPECT_EQ(module->DllCanUnloadNow(), S_OK);
    CComPtr<IClassFactory> factory = factoryOf(firstClassId);
    EXPECT_EQ(module->DllCanUnloadNow(), S_FALSE) << "a client holds the factory";

    CComPtr<IGreeter> greeter;
    ASSERT_EQ(factory->CreateInstance(nullptr, com::iidOf<IGreeter>(),
                                      reinterpret_cast<void**>(&greeter)),
              S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    factory.Release();
    EXPECT_EQ(module->GetLockCount(), 2) << "the object and the server lock";

    greeter.Release();
    EXPECT_EQ(module->DllCanUnloadNow(), S_FALSE);
    factoryOf(firstClassId)->LockServer(FALSE);
    EXPECT_EQ(module->DllCanUnloadNow(), S_OK)
        << "the factory the table keeps does not hold the module";
}

TEST_F(ClassModule, RegistrationRunsEachClassInOrderUnderTheSystemLocale) {
    SetThreadLocale(0x0407);
    ASSERT_EQ(module->DllRegisterServer(), S_OK);
    EXPECT_EQ(GetThreadLocale(), 0x0407u);
    EXPECT_EQ(TestServer::journal().back(), "register first in system locale");
    EXPECT_TRUE(com::registry::keyExists(
        "HKEY_CLASSES_ROOT\\CLSID\\{7C2D4E12-5B1A-4C3D-8E2F-1A2B3C4D5E60}\\InprocServer32"));

    ASSERT_EQ(module->DllUnregisterServer(), S_OK);
    EXPECT_EQ(GetThreadLocale(), 0x0407u);
    EXPECT_EQ(TestServer::journal().back(), "unregister first in system locale");
    EXPECT_FALSE(com::registry::keyExists(
        "HKEY_CLASSES_ROOT\\CLSID\\{7C2D4E12-5B1A-4C3D-8E2F-1A2B3C4D5E60}"));
    SetThreadLocale(0x0409);
}

TEST_F(ClassModule, TheFirstFailingClassEndsTheRegistrationWithItsCode) {
    TestServer::FirstClass::registrationFailure = E_ACCESSDENIED;
    EXPECT_EQ(module->DllRegisterServer(), E_ACCESSDENIED);
    EXPECT_FALSE(com::registry::keyExists(
        "HKEY_CLASSES_ROOT\\CLSID\\{7C2D4E12-5B1A-4C3D-8E2F-1A2B3C4D5E60}"))
        << "the second class was not registered";
    EXPECT_EQ(module->DllUnregisterServer(), E_ACCESSDENIED);
}

} // namespace
