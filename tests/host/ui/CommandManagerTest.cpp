/*
 * Drives the command manager through its COM interfaces as an add-in would, then reads the host's
 * own objects to see what was stored. CommandManagers hands out one manager per add-in cookie, and
 * that manager holds the tabs and flyout groups the tests create. Clicks travel from a stored item
 * through the manager to the callback target set for the cookie, here a NamedCallbacks object that
 * logs each method run. Many refusals show up in an output flag beside S_OK, so the tests check
 * both.
 */
#include "ui/CommandManager.h"
#include "NamedCallbacks.h"

#include <atl/ComBSTR.h>
#include <atl/ComPtr.h>
#include <atl/ComSafeArray.h>
#include <atl/ComVariant.h>
#include <sldworks/Constants.h>

#include <gtest/gtest.h>

using namespace swhost;
using namespace swhost::ui;
using namespace SldWorks;

namespace {

class CommandManagerTest : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions cannot be used in a
    // function that returns a value; after a failure the caller gets whatever the call left in the
    // pointer.
    CComPtr<ICommandTab> addTab(LONG type, const char16_t* name) {
        CComPtr<ICommandTab> tab;
        EXPECT_EQ(manager->AddCommandTab(type, CComBSTR(name), &tab), S_OK);
        return tab;
    }
    // Unpacks a tab list into plain pointers for comparison by identity. They carry no reference,
    // so the tabs must be held elsewhere while the result is in use. A variant of another type,
    // such as the VT_EMPTY given for no tabs, yields an empty vector.
    static std::vector<IDispatch*> listed(const VARIANT& tabs) {
        std::vector<IDispatch*> found;
        if (tabs.vt != (VT_ARRAY | VT_DISPATCH)) {
            return found;
        }
        CComSafeArray<IDispatch*> array(tabs.parray);
        for (LONG i = 0; i < static_cast<LONG>(array.GetCount()); ++i) {
            found.push_back(array.GetAt(i));
        }
        return found;
    }
    // Packs the values into an array variant, the form in which AddCommands takes its ids and its
    // styles.
    static CComVariant integers(const std::vector<int>& values) {
        CComSafeArray<int> array(static_cast<ULONG>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            array.SetAt(static_cast<LONG>(i), values[i]);
        }
        return CComVariant(static_cast<SAFEARRAY*>(array));
    }
    // The four image strings come back from settings().images in this same order: s, l, si, li.
    // The callback names are only stored here, so a test that clicks must also set a callback
    // target.
    CComPtr<IFlyoutGroup> createFlyout(LONG id) {
        CComPtr<IFlyoutGroup> group;
        EXPECT_EQ(manager->CreateFlyoutGroup(
                      id, CComBSTR(u"Export Toolpath"), CComBSTR(u"Tip"), CComBSTR(u"Hint"),
                      CComBSTR(u"s"), CComBSTR(u"l"), CComBSTR(u"si"), CComBSTR(u"li"),
                      CComBSTR(u"flyoutClicked"), CComBSTR(u"enabled"), &group),
                  S_OK);
        return group;
    }

    // Members are initialised in declaration order, so the session must stay above the managers
    // built from it, and the managers above the pointer taken from them.
    std::shared_ptr<Session> session = std::make_shared<Session>();
    // Before the managers, which hold it.
    NamedCallbacks addin;
    CommandManagers managers{session};
    CommandManager* manager = &managers.forCookie(3);
};

} // namespace

TEST_F(CommandManagerTest, TabsAreListedPerDocumentTypeInTheOrderAddedUntilRemoved) {
    CComVariant none;
    EXPECT_EQ(manager->GetCommandTabs(swDocPART, &none), S_OK);
    EXPECT_EQ(none.vt, VT_EMPTY);

    CComPtr<ICommandTab> assemblyTab = addTab(swDocASSEMBLY, u"VQ Toolpath Generator");
    // Two part tabs share one name on purpose: a tab is told apart by its object, so both are
    // listed and either can be removed alone.
    CComPtr<ICommandTab> first = addTab(swDocPART, u"VQ Toolpath Generator");
    CComPtr<ICommandTab> second = addTab(swDocPART, u"VQ Toolpath Generator");
    CComVariant tabs;
    ASSERT_EQ(manager->GetCommandTabs(swDocPART, &tabs), S_OK);
    EXPECT_EQ(listed(tabs), (std::vector<IDispatch*>{first.p, second.p}));
    EXPECT_EQ(manager->tabs(swDocASSEMBLY).front()->name(), u"VQ Toolpath Generator");

    VARIANT_BOOL removed = VARIANT_FALSE;
    EXPECT_EQ(manager->RemoveCommandTab(first, &removed), S_OK);
    EXPECT_EQ(removed, VARIANT_TRUE);
    // Removing a tab that is already gone still succeeds as a call; only the flag tells that
    // nothing was removed.
    EXPECT_EQ(manager->RemoveCommandTab(first, &removed), S_OK);
    EXPECT_EQ(removed, VARIANT_FALSE);
    ASSERT_EQ(manager->tabs(swDocPART).size(), 1u);
    EXPECT_EQ(static_cast<ICommandTab*>(manager->tabs(swDocPART).front()), second.p);
}

TEST_F(CommandManagerTest, ACookieKeepsItsManagerAndItsTabsForTheWholeSession) {
    CComPtr<ICommandManager> firstConnection;
    ASSERT_EQ(managers.get(3, &firstConnection), S_OK);
    addTab(swDocPART, u"VQ Toolpath Generator");
    // Gives up the add-in's reference before connecting again, so that finding the same manager
    // and its tab shows that their life does not hang on the client's pointer.
    firstConnection.Release();

    CComPtr<ICommandManager> secondConnection;
    ASSERT_EQ(managers.get(3, &secondConnection), S_OK);
    EXPECT_EQ(secondConnection.p, static_cast<ICommandManager*>(manager));
    EXPECT_EQ(manager->tabs(swDocPART).size(), 1u);

    CComPtr<ICommandManager> otherAddin;
    ASSERT_EQ(managers.get(4, &otherAddin), S_OK);
    EXPECT_NE(otherAddin.p, secondConnection.p);
}

TEST_F(CommandManagerTest, ATabBoxTakesCommandsOnlyAsTwoIntegerArraysOfOneLength) {
    CComPtr<ICommandTab> tab = addTab(swDocPART, u"Tab");
    CComPtr<ICommandTabBox> box;
    ASSERT_EQ(tab->AddCommandTabBox(&box), S_OK);
    auto* held = static_cast<CommandTabBox*>(box.p);

    // Ids and styles pair up by position: {5, 6} with {36, 4} becomes (5, 36) and (6, 4).
    const CComVariant ids = integers({5, 6});
    const CComVariant styles = integers({36, 4});
    VARIANT_BOOL added = VARIANT_FALSE;
    // Two ids against one style, and then a plain integer in place of an array, are refused as a
    // whole: the flag stays false and no command is stored, not even the pair that would match.
    EXPECT_EQ(box->AddCommands(ids, integers({36}), &added), E_INVALIDARG);
    EXPECT_EQ(box->AddCommands(ids, CComVariant(36), &added), E_INVALIDARG);
    EXPECT_EQ(added, VARIANT_FALSE);
    EXPECT_TRUE(held->commands().empty());

    EXPECT_EQ(box->AddCommands(ids, styles, &added), S_OK);
    EXPECT_EQ(added, VARIANT_TRUE);
    EXPECT_EQ(held->commands(), (std::vector<std::pair<LONG, LONG>>{{5, 36}, {6, 4}}));
    EXPECT_EQ(static_cast<CommandTab*>(tab.p)->boxes().size(), 1u);
}

TEST_F(CommandManagerTest, AFlyoutKeepsItsSettingsAndItemsWithDistinctCommandIds) {
    CComPtr<IFlyoutGroup> group = createFlyout(1);
    FlyoutGroup* flyout = manager->flyout(1);
    ASSERT_EQ(static_cast<IFlyoutGroup*>(flyout), group.p);
    EXPECT_EQ(flyout->settings().title, u"Export Toolpath");
    EXPECT_EQ(flyout->settings().images, (std::array<com::WString, 4>{u"s", u"l", u"si", u"li"}));

    LONG first = 0;
    LONG second = 0;
    EXPECT_EQ(group->AddCommandItem(CComBSTR(u"One"), CComBSTR(u"Hint"), 0, CComBSTR(u"one"),
                                    nullptr, &first),
              S_OK);
    // A null hint and an empty callback name are both accepted. The empty name is stored as a
    // name, whereas the null enable callback of the first item is stored as no value at all.
    EXPECT_EQ(group->AddCommandItem(CComBSTR(u"Two"), nullptr, 2, CComBSTR(u""),
                                    CComBSTR(u"enabled"), &second),
              S_OK);
    LONG groupId = 0;
    EXPECT_EQ(group->get_CmdID(&groupId), S_OK);
    // The group has a command id of its own, which must differ from those of its items as well.
    EXPECT_NE(first, second);
    EXPECT_NE(groupId, first);
    EXPECT_NE(groupId, second);
    ASSERT_EQ(flyout->items().size(), 2u);
    EXPECT_EQ(flyout->items()[0].enableCallback, std::nullopt);
    EXPECT_EQ(flyout->items()[1].callback, CallbackName(u""));
    EXPECT_EQ(flyout->items()[1].imageIndex, 2);

    EXPECT_EQ(group->RemoveAllCommandItems(), S_OK);
    EXPECT_TRUE(flyout->items().empty());
}

// Creating a group under an id in use makes flyout(1) answer the newer one, even while the caller
// still holds the older. Removing that id leaves nothing under it, so the replaced group does not
// come back.
TEST_F(CommandManagerTest, RemovingAFlyoutFindsItOnceAndANewGroupReplacesOneWithItsId) {
    CComPtr<IFlyoutGroup> old = createFlyout(1);
    CComPtr<IFlyoutGroup> replacement = createFlyout(1);
    EXPECT_EQ(static_cast<IFlyoutGroup*>(manager->flyout(1)), replacement.p);

    VARIANT_BOOL removed = VARIANT_FALSE;
    EXPECT_EQ(manager->RemoveFlyoutGroup(1, &removed), S_OK);
    EXPECT_EQ(removed, VARIANT_TRUE);
    EXPECT_EQ(manager->flyout(1), nullptr);
    EXPECT_EQ(manager->RemoveFlyoutGroup(1, &removed), S_OK);
    EXPECT_EQ(removed, VARIANT_FALSE);
}

TEST_F(CommandManagerTest, ClicksRunTheNamedCallbackOnlyWhileTheEnableCallbackAnswersNonZero) {
    // The numbers are what the methods answer. Only the one from the enable callback decides
    // anything here, and 1 means enabled.
    addin.methods = {{u"enabled", 1}, {u"export", 0}, {u"flyoutClicked", 0}};
    managers.setCallbackTarget(3, &addin);
    CComPtr<IFlyoutGroup> group = createFlyout(1);
    LONG id = 0;
    group->AddCommandItem(CComBSTR(u"One"), nullptr, 0, CComBSTR(u"export"), CComBSTR(u"enabled"),
                          &id);
    // With neither callback the item counts as enabled, yet a click on it has nothing to run and
    // answers S_FALSE.
    group->AddCommandItem(CComBSTR(u"Two"), nullptr, 0, nullptr, nullptr, &id);
    const CommandItem& exportItem = manager->flyout(1)->items()[0];
    const CommandItem& noCallback = manager->flyout(1)->items()[1];

    EXPECT_TRUE(manager->isEnabled(exportItem));
    EXPECT_EQ(manager->click(exportItem), S_OK);
    EXPECT_EQ(manager->clickFlyout(*manager->flyout(1)), S_OK);
    EXPECT_EQ(manager->click(noCallback), S_FALSE);

    // The enable callback is asked afresh for each query and click, so changing its answer takes
    // effect at once.
    addin.methods[u"enabled"] = 0;
    EXPECT_FALSE(manager->isEnabled(exportItem));
    EXPECT_EQ(manager->click(exportItem), S_FALSE);
    EXPECT_TRUE(manager->isEnabled(noCallback));
    EXPECT_EQ(manager->invoke(u"unknown"), DISP_E_UNKNOWNNAME);
    // The log in order: isEnabled asks once; the item click asks and then runs export; the flyout
    // click asks and then runs flyoutClicked; the last two entries are the query and the refused
    // click after the answer became 0. The item without callbacks adds nothing, and the unknown
    // name fails at lookup, before a call is logged.
    EXPECT_EQ(addin.calls,
              (std::vector<std::u16string>{u"enabled", u"enabled", u"export", u"enabled",
                                           u"flyoutClicked", u"enabled", u"enabled"}));
}
