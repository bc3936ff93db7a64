/*
 * Runs the command-manager wrappers against an in-process host and checks what reaches the host
 * and which value or exception comes back. Tests arm a fault in the shared session under the name
 * of a host member, and the next call of that member uses it up, so a repeated failure needs a new
 * fault. An injected failure changes the answer, but the host may still have done the work, which
 * is why some tests look at the host's state after the exception. The wrappers differ in how they
 * treat S_FALSE, false flags and null objects, and this is pinned down call by call.
 */
#include "HostCallRow.h"
#include "IdleApplication.h"
#include "ui/CommandManager.h"
#include "utils/CommandManagerWrappers.h"

#include <atl/ComBSTR.h>
#include <atl/ComPtr.h>
#include <atl/ComVariant.h>
#include <com/SafeArray.h>
#include <sldworks/Constants.h>

#include <gtest/gtest.h>

using namespace swhost;
using namespace swhost::ui;
using namespace SldWorks;

namespace {

// An application that only hands out command managers.
class CommandsOnlyApplication final : public TestSupport::IdleApplication {
public:
    // The base and the managers get the same session, so a fault armed there reaches both the
    // application and the command managers it hands out.
    explicit CommandsOnlyApplication(std::shared_ptr<Session> session)
        : IdleApplication(session), managers(session) {}
    const char* kind() const override { return "CommandsOnlyApplication"; }

    // The member name given to answer() is the key under which the tests arm faults for this call,
    // so the two strings have to stay equal.
    HRESULT GetCommandManager(LONG Cookie, ICommandManager** retval) override {
        return answer(
            "ISldWorks::GetCommandManager", [&] { return managers.get(Cookie, retval); }, retval);
    }

    CommandManagers managers;
};

// A manager whose tab list is whatever the test puts there.
class TabListManager final : public ComObject<ICommandManager> {
public:
    using ComObject::ComObject;
    const char* kind() const override { return "TabListManager"; }

    // The caller gets a copy, so a test can go on changing the tabs between calls.
    HRESULT GetCommandTabs(LONG, VARIANT* retval) override { return VariantCopy(retval, &tabs); }
    HRESULT AddCommandTab(LONG, BSTR, ICommandTab**) override { return E_NOTIMPL; }
    HRESULT RemoveCommandTab(ICommandTab*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT CreateFlyoutGroup(LONG, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR,
                              IFlyoutGroup**) override {
        return E_NOTIMPL;
    }
    HRESULT RemoveFlyoutGroup(LONG, VARIANT_BOOL*) override { return E_NOTIMPL; }

    CComVariant tabs;
};

class CommandManagerCalls : public ::testing::Test {
protected:
    std::shared_ptr<Session> session = std::make_shared<Session>();
    CComPtr<CommandsOnlyApplication> application{new CommandsOnlyApplication(session)};
    // A reference into the application's managers, so the application has to be declared first and
    // outlive it. Cookie 5 is the one the tests later pass to getCommandManager to get this same
    // manager back.
    CommandManager& host = application->managers.forCookie(5);
    ICommandManager* manager = &host;

    // Creates a group that differs between calls only in its id. The four images go in as 109,
    // 108, 106, 107, an order the wrapper changes before the host sees them.
    CComPtr<IFlyoutGroup> flyout(int id) {
        return createFlyoutGroup(
                   manager, id, CComBSTR(u"Export Toolpath"), CComBSTR(u"Export Toolpath"),
                   CComBSTR(u"Press to export toolpath"), CComBSTR(u"toolPathExportCallback"),
                   CComBSTR(u"toolPathExportEnableCallback"), CComBSTR(u"109"), CComBSTR(u"108"),
                   CComBSTR(u"106"), CComBSTR(u"107"))
            .get();
    }
};

} // namespace

// S_FALSE counts as success here as long as an object comes with it. A failure code becomes a
// ComStatusError naming the cookie, and a null object breaks the wrapper's contract and fails
// fast.
TEST_F(CommandManagerCalls, TheManagerOfTheCookieIsHandedOutAlsoWithSFalse) {
    EXPECT_EQ(getCommandManager(application, 5).get().p, manager);
    session->faults.inject("ISldWorks::GetCommandManager", Fault::failure(S_FALSE));
    EXPECT_EQ(getCommandManager(application, 5).get().p, manager);

    session->faults.inject("ISldWorks::GetCommandManager", Fault::failure(E_FAIL));
    expectComStatusError([&] { getCommandManager(application, -7); },
                         "Can not get command manager for cookie = -7", E_FAIL);
    session->faults.inject("ISldWorks::GetCommandManager", Fault::nullObject());
    EXPECT_THROW(getCommandManager(application, 5), gsl::fail_fast);
}

// A document type without tabs gives an empty vector, not an error. Tabs are listed per document
// type in the order they were added.
TEST_F(CommandManagerCalls, TabsComeBackInTheHostsOrderAndNoneAsAnEmptyList) {
    EXPECT_TRUE(getCommandTabs(manager, swDocPART).empty());
    const auto first = addCommandTab(manager, swDocPART, CComBSTR(u"VQ Toolpath Generator"));
    const auto second = addCommandTab(manager, swDocPART, CComBSTR(u"Other"));
    // Same name as the first part tab but another document type, so the size of 2 below also shows
    // that the lists are kept apart.
    addCommandTab(manager, swDocASSEMBLY, CComBSTR(u"VQ Toolpath Generator"));
    EXPECT_EQ(host.tabs(swDocPART).front()->name(), u"VQ Toolpath Generator");

    const auto tabs = getCommandTabs(manager, swDocPART);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0], first);
    EXPECT_EQ(tabs[1], second);

    removeCommandTab(manager, first.get());
    EXPECT_EQ(getCommandTabs(manager, swDocPART).size(), 1u);

    session->faults.inject("ICommandManager::GetCommandTabs", Fault::failure(E_FAIL));
    expectComStatusError([&] { getCommandTabs(manager, 2); },
                         "Failed to get the command tabs for document type = 2", E_FAIL);
}

// Walks through three bad lists, each getting one step further: no array at all, an array with a
// null element, and an element that is a live object but no ICommandTab.
TEST_F(CommandManagerCalls, ATabListThatIsNoListOfTabsIsRefused) {
    CComPtr<TabListManager> listing(new TabListManager(session));
    // The object that is no tab is the listing manager itself, seen through IDispatch.
    CComPtr<IDispatch> notATab(listing->canonical());

    listing->tabs.vt = VT_ARRAY | VT_DISPATCH;
    listing->tabs.parray = nullptr;
    expectThrowsWithText<Utils::NullPtr>([&] { getCommandTabs(listing, 1); },
                                         "Variant has nullptr instead of safearray.");

    // A new vector's elements start as null, which is the second bad case. The variant owns the
    // array from the next line on, and the local pointer only serves to fill it.
    SAFEARRAY* elements = SafeArrayCreateVector(VT_DISPATCH, 0, 1);
    listing->tabs.parray = elements;
    expectThrowsWithText<Utils::NullPtr>([&] { getCommandTabs(listing, 1); },
                                         "Can't query interface of nullptr object");

    LONG index = 0;
    // Interface elements are passed as the pointer itself, not its address, and the array adds its
    // own reference.
    SafeArrayPutElement(elements, &index, notATab.p);
    expectThrowsWithText<Utils::Failed>([&] { getCommandTabs(listing, 1); },
                                        "Given COM object of interface struct IDispatch does not "
                                        "implement interface struct SldWorks::ICommandTab");
    // The array now holds a reference to the manager that owns it. Without clearing it, this cycle
    // would keep the manager alive after the test.
    listing->tabs.Clear();
}

// The same message opens both failures: a failure code adds the code to it, while S_OK with a null
// tab gives a NullPtr whose text names the host member.
TEST_F(CommandManagerCalls, AddingATabNamesItAndTheTypeInItsFailures) {
    const CComBSTR name(u"VQ Toolpath Generator");
    const std::string message =
        "Failed to add the command tab named \"VQ Toolpath Generator\" for document type = 1";
    session->faults.inject("ICommandManager::AddCommandTab", Fault::failure(E_FAIL));
    expectComStatusError([&] { addCommandTab(manager, 1, name); }, message, E_FAIL);

    session->faults.inject("ICommandManager::AddCommandTab", Fault::nullObject());
    expectThrowsWithText<Utils::NullPtr>(
        [&] { addCommandTab(manager, 1, name); },
        message + ". ICommandManager::AddCommandTab have returned S_OK and nullptr.");

    // Counted after the two faulty calls, so the check does not depend on whether those left tabs
    // behind.
    const std::size_t before = host.tabs(1).size();
    // A default CComBSTR is a null string. The fail-fast comes only after the host call, so the
    // tab exists although the caller got no pointer to it.
    EXPECT_THROW(addCommandTab(manager, 1, CComBSTR()), gsl::fail_fast);
    EXPECT_EQ(host.tabs(1).size(), before + 1) << "the host had added the tab";
}

// These wrappers are stricter than getCommandManager: S_FALSE with true, S_OK with false and a
// failure code all throw the same Utils::Failed without a code. A ComStatusError would not be
// caught by the helper and would fail the test.
TEST_F(CommandManagerCalls, BooleanAnswersPassOnlyAsSOkWithTrue) {
    const auto tab = addCommandTab(manager, 1, CComBSTR(u"Tab"));
    const auto box = addCommandTabBox(tab.get());
    flyout(1);
    const std::vector<HostCallRow> calls = {
        {"ICommandManager::RemoveCommandTab", [&] { removeCommandTab(manager, tab.get()); },
         "Failed to remove the CommandManager tab"},
        {"ICommandManager::RemoveFlyoutGroup", [&] { removeFlyoutGroup(manager, 1); },
         "Can not remove flyout group with id = 1"},
        {"ICommandTabBox::AddCommands",
         [&] {
             addCommandsToTabBox(box.get(), {{3, 36}});
         },
         "Failed to add tab box to CommandManager tab."},
    };
    for (const HostCallRow& row : calls) {
        SCOPED_TRACE(row.member);
        // S_FALSE first, while the host still answers true.
        for (const Fault fault :
             {Fault::failure(S_FALSE), Fault::falseFlag(S_OK), Fault::failure(E_FAIL)}) {
            session->faults.inject(row.member, fault);
            expectThrowsWithText<Utils::Failed>(row.call, row.message);
        }
    }
    // The first fault let the host remove the group.
    flyout(1);
    removeFlyoutGroup(manager, 1);
    EXPECT_EQ(host.flyout(1), nullptr);
    // The group is already gone, so this time the host itself refuses and no fault is needed.
    expectThrowsWithText<Utils::Failed>([&] { removeFlyoutGroup(manager, 1); },
                                        "Can not remove flyout group with id = 1");
}

// Each pair is a command id and its text type. Pairs from one call keep their order, and a call
// with an empty list succeeds and adds nothing.
TEST_F(CommandManagerCalls, ATabBoxGetsTheCommandIdsAndTextTypesInOrder) {
    const auto tab = addCommandTab(manager, 2, CComBSTR(u"Tab"));
    const auto box = addCommandTabBox(tab.get());
    addCommandsToTabBox(box.get(), {{7, 36}, {-1, 4}});
    addCommandsToTabBox(box.get(), {});
    // Casts down from the interface to the host's own class to read what it stored, which works
    // only because this host made the tab.
    const auto* held = static_cast<CommandTab*>(static_cast<ICommandTab*>(tab.get()))->boxes()[0].p;
    EXPECT_EQ(held->commands(), (std::vector<std::pair<LONG, LONG>>{{7, 36}, {-1, 4}}));

    session->faults.inject("ICommandTab::AddCommandTabBox", Fault::failure(S_FALSE));
    expectThrowsWithText<Utils::Failed>([&] { addCommandTabBox(tab.get()); },
                                        "Failed to add tab box to CommandManager tab.");
    session->faults.inject("ICommandTab::AddCommandTabBox", Fault::nullObject());
    expectThrowsWithText<Utils::Failed>([&] { addCommandTabBox(tab.get()); },
                                        "Failed to add tab box to CommandManager tab.");
}

// The wrapper's image parameters are not in the host's order: 109, 108, 106, 107 arrive as 107,
// 106, 109, 108, so the fourth and third come first, followed by the first and second.
TEST_F(CommandManagerCalls, AFlyoutGetsItsImagesInTheHostsOrderAndStartsWithoutItems) {
    const CComPtr<IFlyoutGroup> group = flyout(1);
    const FlyoutGroupSettings& made = host.flyout(1)->settings();
    EXPECT_EQ(made.images, (std::array<com::WString, 4>{u"107", u"106", u"109", u"108"}));
    EXPECT_EQ(made.title, u"Export Toolpath");
    EXPECT_EQ(made.hint, u"Press to export toolpath");
    EXPECT_EQ(made.callback, CallbackName(u"toolPathExportCallback"));
    EXPECT_EQ(made.enableCallback, CallbackName(u"toolPathExportEnableCallback"));
    EXPECT_EQ(getFlyoutGroupCommandId(group), host.flyout(1)->commandId());

    // Creation reports a failure code, S_FALSE and a null object alike, with the id but without a
    // status code.
    for (const Fault fault :
         {Fault::failure(E_FAIL), Fault::failure(S_FALSE), Fault::nullObject()}) {
        session->faults.inject("ICommandManager::CreateFlyoutGroup", fault);
        expectThrowsWithText<Utils::Failed>([&] { flyout(7); },
                                            "Can not create new flyout group with id = 7");
    }

    // The wrapper empties a group right after creating it. A failure in this second step is thrown
    // without removing the group, so id 8 stays taken in the host.
    session->faults.inject("IFlyoutGroup::RemoveAllCommandItems", Fault::failure(E_FAIL));
    expectComStatusError([&] { flyout(8); },
                         "Failed to delete all commands item from FlyoutGroup. Function "
                         "createExportButton().",
                         E_FAIL);
    EXPECT_NE(host.flyout(8), nullptr) << "the group stays created";

    session->faults.inject("IFlyoutGroup::get_CmdID", Fault::failure(E_FAIL));
    expectComStatusError([&] { getFlyoutGroupCommandId(group); },
                         "Failed to get command id for flyout groups", E_FAIL);
}

// A null callback arrives at the host as no callback at all, which is a std::nullopt and not a
// CallbackName without text.
TEST_F(CommandManagerCalls, ItemsSendEmptyCallbacksAsNullAndNameTheItemInTheirFailure) {
    const CComPtr<IFlyoutGroup> group = flyout(1);
    const int first = addCommandItem(group, CComBSTR(u"One .nc file for all segments"),
                                     CComBSTR(u"Export created toolpath to nc file"),
                                     CComBSTR(u"exportToolPathToNC"), CComBSTR(u""), 0);
    const int second = addCommandItem(group, CComBSTR(u"Two"), CComBSTR(u"Hint"), CComBSTR(),
                                      CComBSTR(u"toolPathExportEnableCallback"), 3);
    // A reference to the host's live list, so the size checked at the end also counts items added
    // later.
    const auto& items = host.flyout(1)->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].commandId, first);
    EXPECT_EQ(items[1].commandId, second);
    EXPECT_EQ(items[0].name, u"One .nc file for all segments");
    EXPECT_EQ(items[0].callback, CallbackName(u"exportToolPathToNC"));
    EXPECT_EQ(items[0].enableCallback, std::nullopt);
    EXPECT_EQ(items[1].callback, std::nullopt);
    EXPECT_EQ(items[1].imageIndex, 3);

    session->faults.inject("IFlyoutGroup::AddCommandItem", Fault::failure(E_FAIL));
    expectComStatusError(
        [&] { addCommandItem(group, CComBSTR(u"One"), CComBSTR(), CComBSTR(), CComBSTR(), 0); },
        "Failed to add command item \"One", E_FAIL);

    // With a null name the fail-fast wins over the armed failure code, so no ComStatusError is
    // seen.
    session->faults.inject("IFlyoutGroup::AddCommandItem", Fault::failure(E_FAIL));
    EXPECT_THROW(addCommandItem(group, CComBSTR(), CComBSTR(), CComBSTR(), CComBSTR(), 0),
                 gsl::fail_fast);
    // No fault is armed now, and the null name is still refused although the host accepted the
    // item.
    EXPECT_THROW(addCommandItem(group, CComBSTR(), CComBSTR(), CComBSTR(), CComBSTR(), 0),
                 gsl::fail_fast);
    // Two items from the start plus the three calls that threw make 5: an exception from
    // addCommandItem does not mean that the host has no new item.
    EXPECT_EQ(items.size(), 5u) << "the host added every item";
}
