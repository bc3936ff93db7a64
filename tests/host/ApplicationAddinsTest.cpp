// Start-up as the host does it: the add-ins listed under the add-in key are created by class
// id, connected with cookies of their own, named with the reason when they fail, and
// disconnected at the end.
#include "HostApplication.h"
#include "TestComObject.h"

#include "objects/ApplicationAddins.h"

#include <com/ComCreation.h>
#include <com/Registry.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Each class id is spelled twice, here as a structure and below as the registry text: 0x5A1E0001
// is the first group, and the eight bytes form the last two, 8000 and 000000000001. Change both
// together, or the listed key no longer leads to the registered factory. The third key has no
// structure because no factory is registered for it.
const CLSID connectingClass = {0x5A1E0001, 0x0000, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};
const CLSID refusingClass = {0x5A1E0002, 0x0000, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x02}};
const char16_t* const connectingKey = u"{5A1E0001-0000-4000-8000-000000000001}";
const char16_t* const refusingKey = u"{5A1E0002-0000-4000-8000-000000000002}";
const char16_t* const unregisteredKey = u"{5A1E0003-0000-4000-8000-000000000003}";

// What every fake add-in was told, in order.
std::vector<std::string> calls;

class FakeAddin final
    : public com::SelfDeleting<TestSupport::AnsweringUnknown<SWPublished::ISwAddin>> {
public:
    explicit FakeAddin(bool connects) : connects_(connects) {}
    // Records the cookie, and adds a mark when no application was passed, so an expected entry of
    // plain "connect 1" also proves that the add-in received one.
    HRESULT ConnectToSW(IDispatch* application, LONG cookie, VARIANT_BOOL* connected) override {
        calls.push_back("connect " + std::to_string(cookie) + (application ? "" : " without"));
        *connected = connects_ ? VARIANT_TRUE : VARIANT_FALSE;
        // A refusal still returns S_OK and is told only through the out flag, so the host has to
        // look at both.
        return S_OK;
    }
    HRESULT DisconnectFromSW(VARIANT_BOOL* disconnected) override {
        calls.push_back("disconnect");
        *disconnected = VARIANT_TRUE;
        return S_OK;
    }

private:
    bool connects_;
};

class AddinFactory final : public TestSupport::CountedUnknown<IClassFactory> {
public:
    explicit AddinFactory(bool connects) : connects_(connects) {}
    // The local pointer keeps the new add-in alive during the query. Once it goes out of scope,
    // the reference that a successful query gave the caller is the one that remains; after a
    // failed query none does.
    HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
        CComPtr<SWPublished::ISwAddin> addin(new FakeAddin(connects_));
        return addin->QueryInterface(riid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    bool connects_;
};

// The ASSERT leaves only this helper when the key can't be made; the calling test runs on.
void listAddin(const char16_t* classId, const std::u16string& title) {
    const std::u16string path = std::u16string(u"SOFTWARE\\SolidWorks\\AddIns\\") + classId;
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    // The size is in bytes and includes the terminator: "First" has 5 characters, so (5 + 1) * 2 =
    // 12.
    RegSetValueExW(key, u"Title", 0, REG_SZ, reinterpret_cast<const BYTE*>(title.c_str()),
                   static_cast<DWORD>((title.size() + 1) * sizeof(char16_t)));
    RegCloseKey(key);
}

class ApplicationAddinsTest : public TestSupport::HostApplication {
protected:
    void SetUp() override {
        com::registry::useMemory();
        // The list is shared by the whole file and would otherwise carry entries over from an
        // earlier test.
        calls.clear();
        ASSERT_EQ(CoRegisterClassObject(connectingClass, &connecting, CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &connectingRegistration),
                  S_OK);
        ASSERT_EQ(CoRegisterClassObject(refusingClass, &refusing, CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &refusingRegistration),
                  S_OK);
    }
    void TearDown() override {
        // The factories are members of the fixture and are destroyed after TearDown, so their
        // registrations have to end here, before the pointers go stale.
        CoRevokeClassObject(connectingRegistration);
        CoRevokeClassObject(refusingRegistration);
        com::registry::useMemory();
    }

    AddinFactory connecting{true};
    AddinFactory refusing{false};
    DWORD connectingRegistration = 0;
    DWORD refusingRegistration = 0;
};

} // namespace

TEST_F(ApplicationAddinsTest, EveryListedAddinIsCreatedAndConnectedWithACookieOfItsOwn) {
    listAddin(connectingKey, u"First");
    listAddin(refusingKey, u"Second");
    listAddin(unregisteredKey, u"Third");
    {
        // The inner scope makes the host's end part of the test: the last "disconnect" in the
        // expected calls comes from destroying this object.
        swhost::ApplicationAddins addins(application);
        // Only failures are reported, each as the title and the reason. The refusing add-in has
        // still used up cookie 2.
        EXPECT_THAT(addins.start(),
                    ElementsAre("Second: ConnectToSW answered that it did not connect",
                                "Third: its class {5A1E0003-0000-4000-8000-000000000003} is not "
                                "registered"));
        ASSERT_EQ(addins.addins().size(), 3u);
        EXPECT_TRUE(addins.addins()[0].connected);
        EXPECT_FALSE(addins.addins()[1].connected);
        // An add-in that couldn't be created keeps its place in the list with a null object, so
        // the indexes follow the listing.
        EXPECT_EQ(addins.addins()[2].object, nullptr);

        // A reconnect keeps the add-in's cookie, so that it finds its commands again.
        EXPECT_EQ(addins.disconnect(addins.addins()[0]), "");
        EXPECT_EQ(addins.connect(addins.addins()[0]), "");
        // Without an object there is nothing to call, so this returns the reason and adds no entry
        // to the calls.
        EXPECT_EQ(addins.connect(addins.addins()[2]), "it was not loaded");
    }
    // Only the connected add-in is disconnected when the host ends.
    EXPECT_THAT(calls,
                ElementsAre("connect 1", "connect 2", "disconnect", "connect 1", "disconnect"));
}
