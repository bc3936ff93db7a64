/*
 * Tests the library's exported entry points, what registering writes and unregistering removes,
 * and the add-in object's registry script run by itself. AddinRegistration keeps the registry in a
 * file of its own for the length of a test, and AddinScript adds a run of the script through ATL's
 * registrar. The library is loaded once and shared by the tests, so an object or server lock that
 * one of them left behind would change what canUnloadNow answers in the next. The expected keys
 * and values are spelt out as text and compared one by one.
 */
#include "AddinModule.h"
#include "TempFolder.h"

#include "addin/GCodeGeneratorIds.h"
#include "addin/RegistryScripts.h"

#include <atl/RegObject.h>
#include <com/ClassFactory.h>
#include <com/Registry.h>
#include <com/ThreadLocale.h>
#include <win/WideText.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using AddinTest::AddinModule;

// The ids are written out here and not made from the CLSID constants, so the tests compare with
// fixed text.
const std::string bitmapHandlerKey =
    "HKEY_CLASSES_ROOT\\CLSID\\{DB1A3830-EA2A-442E-BD0C-A85EA04EF9A3}";
const std::string addinClassKey =
    "HKEY_CLASSES_ROOT\\CLSID\\{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}";
const std::string addinsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\AddIns";
const std::string libraryKey = "HKEY_CLASSES_ROOT\\TypeLib\\{36A5457D-9913-40E8-BBED-817D1DCE1F8B}";
const std::string typeLibrary = "{36A5457D-9913-40E8-BBED-817D1DCE1F8B}";

// canonical removes symbolic links and relative parts and throws when the file does not exist. The
// registered paths are compared with this text, so the server has to write the resolved path too.
std::string modulePath() {
    return std::filesystem::canonical(PATH_ADDIN_MODULE).string();
}

TEST(AddinEntryPoints, ClassObjectsOfClassesOutsideTheTableAreNotAvailable) {
    AddinModule& module = AddinModule::loaded();
    // The class is one the library does serve, so the refusal is due to the null result pointer
    // alone.
    EXPECT_EQ(module.getClassObject(CLSID_BitmapHandler, com::iidOf<IClassFactory>(), nullptr),
              E_POINTER);
    // Three class ids the project declares but does not offer through this entry point, and one
    // made up for the test.
    for (const CLSID& absent : {CLSID_DocView, CLSID_PMPageHandler, CLSID_UserPropertyManagerPage,
                                com::makeGuid("00000000-0000-0000-0000-000000000001")}) {
        // Starts out non-null, so the check below shows that the failing call itself cleared it.
        void* factory = &module;
        EXPECT_EQ(module.getClassObject(absent, com::iidOf<IClassFactory>(), &factory),
                  CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_EQ(factory, nullptr);
    }
    CComPtr<IClassFactory> factory;
    ASSERT_EQ(module.getClassObject(CLSID_BitmapHandler, com::iidOf<IClassFactory>(),
                                    reinterpret_cast<void**>(&factory.p)),
              S_OK);
    CComPtr<IClassFactory> again;
    ASSERT_EQ(module.getClassObject(CLSID_BitmapHandler, com::iidOf<IClassFactory>(),
                                    reinterpret_cast<void**>(&again.p)),
              S_OK);
    // Compares the addresses: both requests must give the same factory object.
    EXPECT_EQ(factory, again) << "made once";
}

TEST(AddinEntryPoints, LiveObjectsAndServerLocksKeepTheLibraryLoaded) {
    AddinModule& module = AddinModule::loaded();
    // Holds only if the earlier tests in this process released their objects and locks.
    EXPECT_EQ(module.canUnloadNow(), S_OK);
    CComPtr<IBitmapHandler> handler = module.createBitmapHandler();
    EXPECT_EQ(module.canUnloadNow(), S_FALSE) << "a bitmap handler exists";
    handler.Release();
    // The factory used inside createBitmapHandler was released when that call returned, so the
    // handler was the last thing in use.
    EXPECT_EQ(module.canUnloadNow(), S_OK);

    CComPtr<IClassFactory> factory;
    ASSERT_EQ(module.getClassObject(CLSID_BitmapHandler, com::iidOf<IClassFactory>(),
                                    reinterpret_cast<void**>(&factory.p)),
              S_OK);
    ASSERT_EQ(factory->LockServer(TRUE), S_OK);
    // The lock has to outlast the pointer it was set through: once the factory is released, the
    // lock alone must keep the answer at S_FALSE.
    factory.Release();
    EXPECT_EQ(module.canUnloadNow(), S_FALSE) << "the server is locked";
    // Release has set the pointer to null, so writing to factory.p again loses no reference. The
    // lock belongs to the server, so it can be undone through a factory fetched anew.
    ASSERT_EQ(module.getClassObject(CLSID_BitmapHandler, com::iidOf<IClassFactory>(),
                                    reinterpret_cast<void**>(&factory.p)),
              S_OK);
    EXPECT_EQ(module.canUnloadNow(), S_FALSE) << "a client holds the factory";
    // Locks are counted, so each LockServer(TRUE) needs its LockServer(FALSE); a missing one would
    // keep the library in use for the rest of the process.
    ASSERT_EQ(factory->LockServer(FALSE), S_OK);
    factory.Release();
    EXPECT_EQ(module.canUnloadNow(), S_OK);
}

class AddinRegistration : public ::testing::Test {
protected:
    // The file lies in the test's own folder, so no keys carry over from one test to the next.
    void SetUp() override { com::registry::useFile(folder.file("registry")); }
    // Runs before the members are destroyed, so the registry has let go of the file when its
    // folder goes.
    void TearDown() override { com::registry::useMemory(); }

    TestSupport::TempFolder folder;
};

TEST_F(AddinRegistration, RegisteringWritesTheBitmapHandlerAndTheTypeLibraryIntoTheFile) {
    // Registering must leave the calling thread's locale as it found it.
    const LCID locale = GetThreadLocale();
    ASSERT_EQ(AddinModule::loaded().registerServer(), S_OK);
    EXPECT_EQ(GetThreadLocale(), locale);

    using com::registry::stringValue;
    // The versioned and the version-independent name each lead to the class id, and CurVer leads
    // from the second name to the first.
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.BitmapHandler.1"),
              "BitmapHandler Class");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.BitmapHandler.1\\CLSID"),
              "{DB1A3830-EA2A-442E-BD0C-A85EA04EF9A3}");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.BitmapHandler"),
              "BitmapHandler Class");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.BitmapHandler\\CLSID"),
              "{DB1A3830-EA2A-442E-BD0C-A85EA04EF9A3}");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.BitmapHandler\\CurVer"),
              "GCodeGenerator.BitmapHandler.1");
    EXPECT_EQ(stringValue(bitmapHandlerKey), "BitmapHandler Class");
    EXPECT_EQ(stringValue(bitmapHandlerKey, "AppID"), "");
    EXPECT_EQ(stringValue(bitmapHandlerKey + "\\ProgID"), "GCodeGenerator.BitmapHandler.1");
    EXPECT_EQ(stringValue(bitmapHandlerKey + "\\VersionIndependentProgID"),
              "GCodeGenerator.BitmapHandler");
    // This key is a mark without a value to compare, so only its presence is checked.
    EXPECT_TRUE(com::registry::keyExists(bitmapHandlerKey + "\\Programmable"));
    EXPECT_EQ(stringValue(bitmapHandlerKey + "\\InprocServer32"), modulePath());
    // Both means that the object can be created directly in a single-threaded or a multithreaded
    // apartment.
    EXPECT_EQ(stringValue(bitmapHandlerKey + "\\InprocServer32", "ThreadingModel"), "Both");
    EXPECT_EQ(stringValue(bitmapHandlerKey + "\\TypeLib"), typeLibrary);

    EXPECT_EQ(stringValue(libraryKey + "\\1.0"), "GCodeGenerator 1.0 Type Library");
    // The path below the library's id is its version, the language, where 0 is neutral, and the
    // platform.
    EXPECT_EQ(stringValue(libraryKey + "\\1.0\\0\\win64"), modulePath());
    // Registering a type library also writes a key for its interfaces, and each of these must
    // point back to the library's id.
    for (const char* iid :
         {"{D6349994-2B35-4B69-BD59-82EBA61666D1}", "{D0CED2C0-5B19-4EDF-A6E6-EA174CE3E4AA}",
          "{11176244-E852-4BFD-8EB3-FC89DD67F37C}", "{FE975816-6A38-438C-9D81-8ED4A56E9963}",
          "{35807E9C-B0D5-405F-B057-37A902EDDCC2}"}) {
        EXPECT_EQ(stringValue(std::string("HKEY_CLASSES_ROOT\\Interface\\") + iid + "\\TypeLib"),
                  typeLibrary)
            << iid;
    }
}

TEST_F(AddinRegistration, UnregisteringRemovesTheClassAndLibraryButKeepsTheSharedKeys) {
    ASSERT_EQ(AddinModule::loaded().registerServer(), S_OK);
    ASSERT_EQ(AddinModule::loaded().unregisterServer(), S_OK);

    // The interface id at the end is one of the five that registering writes; it shows that the
    // interface keys go together with the library.
    for (const std::string& removed :
         {std::string("HKEY_CLASSES_ROOT\\GCodeGenerator.BitmapHandler.1"),
          std::string("HKEY_CLASSES_ROOT\\GCodeGenerator.BitmapHandler"), bitmapHandlerKey,
          libraryKey,
          std::string("HKEY_CLASSES_ROOT\\Interface\\{11176244-E852-4BFD-8EB3-FC89DD67F37C}")}) {
        EXPECT_FALSE(com::registry::keyExists(removed)) << removed;
    }
    // Other classes have their keys under CLSID too, so removing it would take their registration
    // along.
    EXPECT_TRUE(com::registry::keyExists("HKEY_CLASSES_ROOT\\CLSID"));
}

// The add-in object's script, run as its class's registration will run it.
class AddinScript : public AddinRegistration {
protected:
    // Runs the same script in either direction: StringRegister writes its keys, StringUnregister
    // removes them. The registrar puts the replacements in place of %MODULE% and %APPID% while it
    // reads the script, so they have to be added first.
    HRESULT run(bool doRegister) {
        ATL::CRegObject registrar;
        // Kept in a named variable, as the script is below, so that the pointer from c_str() stays
        // valid during the call.
        const com::WString path = win::toUtf16(modulePath());
        registrar.AddReplacement(u"MODULE", path.c_str());
        registrar.AddReplacement(u"APPID", u"");
        const com::WString script = win::toUtf16(Addin::addinRegistryScript);
        return doRegister ? registrar.StringRegister(script.c_str())
                          : registrar.StringUnregister(script.c_str());
    }
};

TEST_F(AddinScript, RegisteringWritesTheProgIdsTheClassAndTheHostsAddinKey) {
    ASSERT_EQ(run(true), S_OK);

    using com::registry::stringValue;
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\AppID"), "GCodeGenerator")
        << "an empty application id names the AppID key itself";
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\AppID\\kxGCodeGenerator.dll", "AppID"), "");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.SwAddin.1"), "SwAddin Class");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.SwAddin.1\\CLSID"),
              "{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.SwAddin"), "SwAddin Class");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.SwAddin\\CLSID"),
              "{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}");
    EXPECT_EQ(stringValue("HKEY_CLASSES_ROOT\\GCodeGenerator.SwAddin\\CurVer"),
              "GCodeGenerator.SwAddin.1");
    EXPECT_EQ(stringValue(addinClassKey), "SwAddin Class");
    EXPECT_EQ(stringValue(addinClassKey, "AppID"), "");
    EXPECT_EQ(stringValue(addinClassKey + "\\ProgID"), "GCodeGenerator.SwAddin.1");
    EXPECT_EQ(stringValue(addinClassKey + "\\VersionIndependentProgID"), "GCodeGenerator.SwAddin");
    EXPECT_TRUE(com::registry::keyExists(addinClassKey + "\\Programmable"));
    EXPECT_EQ(stringValue(addinClassKey + "\\InprocServer32"), modulePath());
    EXPECT_EQ(stringValue(addinClassKey + "\\InprocServer32", "ThreadingModel"), "Both");
    EXPECT_EQ(stringValue(addinClassKey + "\\TypeLib"), typeLibrary);

    // SolidWorks looks for its add-ins in the subkeys of AddIns, each named after the add-in's
    // class id.
    const std::string addin = addinsKey + "\\{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}";
    // The key's unnamed value is a DWORD, unlike the strings around it, and is read with
    // dwordValue for that reason.
    EXPECT_EQ(com::registry::dwordValue(addin), 0u);
    EXPECT_EQ(stringValue(addin, "Title"), "VQ Toolpath Generator");
    EXPECT_EQ(stringValue(addin, "Description"), "VQ Toolpath Generator AddIn");
}

TEST_F(AddinScript, RegisteringAgainReplacesTheClassAndAddinKeysWhole) {
    // A subkey that the script does not write. Merely overwriting values would leave it in place,
    // so it vanishes only if the add-in's key is deleted whole before it is written again.
    const std::string stale = addinsKey + "\\{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}\\Stale";
    HKEY key = nullptr;
    // RegCreateKeyExW also creates the missing keys on the way down, so the registry may be empty
    // at this point.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE,
                              u"SOFTWARE\\SolidWorks\\AddIns\\{D8D9E28D-C4A6-4F51-8CB4-"
                              u"6AAE1FECC26F}\\Stale",
                              0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Closed before the script runs, so no open handle is left on the key that is to be deleted.
    RegCloseKey(key);
    ASSERT_EQ(run(true), S_OK);
    EXPECT_FALSE(com::registry::keyExists(stale));
}

TEST_F(AddinScript, UnregisteringRemovesTheAddinButKeepsTheSharedKeys) {
    ASSERT_EQ(run(true), S_OK);
    ASSERT_EQ(run(false), S_OK);

    // Of the AppID branch only the subkey named after the library goes; AppID itself is among the
    // keys that must stay.
    for (const std::string& removed :
         {std::string("HKEY_CLASSES_ROOT\\GCodeGenerator.SwAddin.1"),
          std::string("HKEY_CLASSES_ROOT\\GCodeGenerator.SwAddin"), addinClassKey,
          std::string("HKEY_CLASSES_ROOT\\AppID\\kxGCodeGenerator.dll"),
          addinsKey + "\\{D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F}"}) {
        EXPECT_FALSE(com::registry::keyExists(removed)) << removed;
    }
    // These are the parents of the removed keys, up to the add-ins key itself. Other programs and
    // other add-ins store their keys there, so unregistering must stop below them.
    for (const std::string& kept :
         {std::string("HKEY_CLASSES_ROOT\\AppID"), std::string("HKEY_CLASSES_ROOT\\CLSID"),
          std::string("HKEY_LOCAL_MACHINE\\SOFTWARE"),
          std::string("HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks"), addinsKey}) {
        EXPECT_TRUE(com::registry::keyExists(kept)) << kept;
    }
}

} // namespace
