#include "TestServerModule.h"

#include <atl/ModulePath.h>
#include <atl/RegObject.h>
#include <com/Registry.h>
#include <com/Utf.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const std::string classKey = "HKEY_CLASSES_ROOT\\CLSID\\{7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60}";
const std::string addinKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\TestHost\\AddIns\\{7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60}";

std::string narrow(const com::WString& text) {
    return std::string(text.begin(), text.end());
}

void writeString(HKEY root, const char16_t* path, const char16_t* name, const char16_t* text) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const com::WString value(text);
    ASSERT_EQ(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>((value.size() + 1) * 2)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

class Registrar : public ::testing::Test {
protected:
    void SetUp() override {
        com::registry::useMemory();
        module.emplace();
    }
    void TearDown() override {
        module.reset();
        com::registry::useMemory();
    }

    static HRESULT run(const char* script, bool registering,
                       const char16_t* replacement = u"plain") {
        ATL::CRegObject registrar;
        registrar.AddReplacement(u"NAME", replacement);
        const com::WString text = com::utf8ToUtf16(script);
        return registering ? registrar.StringRegister(text.c_str())
                           : registrar.StringUnregister(text.c_str());
    }

    std::optional<TestServer::Module> module;
};

TEST_F(Registrar, AClassScriptWritesItsKeysWithTheModulesPathAndAnEmptyAppId) {
    ASSERT_EQ(module->UpdateRegistryFromResource(201, TRUE), S_OK);

    const std::string modulePath = narrow(ATL::modulePathOf(module->GetModuleInstance()));
    EXPECT_FALSE(modulePath.empty());
    EXPECT_EQ(com::registry::stringValue(classKey + "\\InprocServer32"), modulePath);
    EXPECT_EQ(com::registry::stringValue(classKey + "\\InprocServer32", "ThreadingModel"), "Both");
    EXPECT_EQ(com::registry::stringValue(classKey), "First Class");
    EXPECT_EQ(com::registry::stringValue(classKey, "AppID"), "");
    EXPECT_TRUE(com::registry::keyExists(classKey + "\\Programmable"));
    EXPECT_EQ(com::registry::stringValue("HKEY_CLASSES_ROOT\\TestServer.First.1\\CLSID"),
              "{7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60}");
    // The empty application id names AppID itself.
    EXPECT_EQ(com::registry::stringValue("HKEY_CLASSES_ROOT\\AppID"), "TestServer");
    EXPECT_EQ(com::registry::stringValue("HKEY_CLASSES_ROOT\\AppID\\TestServer.so", "AppID"), "");
    EXPECT_EQ(com::registry::dwordValue(addinKey), 0u);
    EXPECT_EQ(com::registry::stringValue(addinKey, "Title"), "First's title");
    EXPECT_EQ(com::registry::stringValue(addinKey, "Description"), "First's title AddIn");
}

TEST_F(Registrar, RegisteringReplacesForceRemoveSubtreesAndKeepsTheirNeighbours) {
    writeString(HKEY_CLASSES_ROOT,
                u"CLSID\\{7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60}\\Programmable\\Stale", nullptr,
                u"old");
    writeString(HKEY_CLASSES_ROOT, u"CLSID\\{7C2D4E11-5B1A-4C3D-8E2F-1A2B3C4D5E60}\\Old", u"Left",
                u"old");
    writeString(HKEY_CLASSES_ROOT, u"CLSID\\{00000000-0000-0000-0000-000000000001}", nullptr,
                u"neighbour");

    ASSERT_EQ(module->UpdateRegistryFromResource(201, TRUE), S_OK);
    EXPECT_FALSE(com::registry::keyExists(classKey + "\\Old"));
    EXPECT_TRUE(com::registry::keyExists(classKey + "\\Programmable"));
    EXPECT_TRUE(com::registry::subKeys(classKey + "\\Programmable").empty());
    EXPECT_EQ(com::registry::stringValue(
                  "HKEY_CLASSES_ROOT\\CLSID\\{00000000-0000-0000-0000-000000000001}"),
              "neighbour");
}

TEST_F(Registrar, UnregisteringRemovesTheClassKeysAndKeepsNoRemoveKeysWithOthersContents) {
    writeString(HKEY_CLASSES_ROOT, u"AppID\\{00000000-0000-0000-0000-000000000002}", nullptr,
                u"another server");
    writeString(HKEY_LOCAL_MACHINE, u"SOFTWARE\\TestHost\\AddIns\\Other", nullptr, u"other");
    ASSERT_EQ(module->UpdateRegistryFromResource(201, TRUE), S_OK);
    ASSERT_EQ(module->UpdateRegistryFromResource(201, FALSE), S_OK);

    EXPECT_FALSE(com::registry::keyExists(classKey));
    EXPECT_FALSE(com::registry::keyExists("HKEY_CLASSES_ROOT\\TestServer.First.1"));
    EXPECT_FALSE(com::registry::keyExists(addinKey));
    EXPECT_FALSE(com::registry::keyExists("HKEY_CLASSES_ROOT\\AppID\\TestServer.so"));
    EXPECT_EQ(com::registry::stringValue("HKEY_CLASSES_ROOT\\AppID"), std::nullopt)
        << "only the value the empty application id wrote goes";
    EXPECT_TRUE(com::registry::keyExists(
        "HKEY_CLASSES_ROOT\\AppID\\{00000000-0000-0000-0000-000000000002}"));
    EXPECT_TRUE(com::registry::keyExists("HKEY_CLASSES_ROOT\\CLSID"));
    EXPECT_TRUE(com::registry::keyExists("HKEY_LOCAL_MACHINE\\SOFTWARE\\TestHost\\AddIns\\Other"));

    EXPECT_EQ(module->UpdateRegistryFromResource(201, FALSE), S_OK)
        << "what is already gone is not a failure";
    EXPECT_EQ(module->UpdateRegistryFromResource(299, TRUE),
              HRESULT_FROM_WIN32(ATL::ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(Registrar, NumbersQuotesAndReplacementsAreReadAsWritten) {
    ASSERT_EQ(run(R"(HKCU { 'Key %NAME% 100%%' = d '0x1F' { val Plain = d '4294967295'
                                                      val Quoted = s 'it''s %NAME%' } })",
                  true, u"it's } HKLM {"),
              S_OK);
    const std::string key = "HKEY_CURRENT_USER\\Key it's } HKLM { 100%";
    EXPECT_EQ(com::registry::dwordValue(key), 0x1Fu);
    EXPECT_EQ(com::registry::dwordValue(key, "Plain"), 0xFFFFFFFFu);
    EXPECT_EQ(com::registry::stringValue(key, "Quoted"), "it's it's } HKLM {")
        << "replaced text does not end the quotes or the block";
    EXPECT_FALSE(com::registry::keyExists("HKEY_LOCAL_MACHINE\\Key"));
}

TEST_F(Registrar, AMalformedScriptIsRefusedBeforeTheRegistryChanges) {
    const char* scripts[] = {
        "HKCR { Written = s 'x' ",
        "HKCR { Written } HKXX { Key }",
        "HKCR { Written = s 'unterminated }",
        "HKCR { Written = x 'kind' }",
        "HKCR { Written = d '12a' }",
        "HKCR { Written = d '4294967296' }",
        "HKCR { Written = s '%UNKNOWN%' }",
        "HKCR { Written { val = s 'x' } }",
        "HKCR { Written { val Name s 'x' } }",
        "HKCR { = s 'x' }",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        EXPECT_EQ(run(script, true), DISP_E_EXCEPTION);
        EXPECT_EQ(run(script, false), DISP_E_EXCEPTION);
        EXPECT_FALSE(com::registry::keyExists("HKEY_CLASSES_ROOT\\Written"));
    }
}

TEST_F(Registrar, ADeleteKeyIsOnlyRemovedWithItsSubtree) {
    writeString(HKEY_CLASSES_ROOT, u"Obsolete\\Below", nullptr, u"old");
    ASSERT_EQ(run("HKCR { Delete Obsolete { Kept } Made }", true), S_OK);
    EXPECT_FALSE(com::registry::keyExists("HKEY_CLASSES_ROOT\\Obsolete"));
    EXPECT_TRUE(com::registry::keyExists("HKEY_CLASSES_ROOT\\Made"));
}

} // namespace
