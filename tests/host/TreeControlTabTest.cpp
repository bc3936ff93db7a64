// The real tree control hosted in a tab: its module registered into a registry file and
// loaded by the host through that registration, as the add-in's host does.
#include "HostApplication.h"
#include "ServerRegistration.h"
#include "TempFolder.h"

#include "session/ActionRefused.h"
#include "session/TreeControl.h"
#include "utils/ToolPathTreeDispatchIds.h"

#include <atl/ComBSTR.h>
#include <com/Registry.h>
#include <comsupport/DispatchMethod.h>

#include <gtest/gtest.h>

#include <string>

using namespace swhost;

namespace {

constexpr IID treeInterface = com::makeGuid("E1FFE80A-C85F-4258-A6C6-7CEA50CD2496");
constexpr const char16_t* treeControlClass = u"{417A4149-8965-460F-B72D-C0A654559B5A}";

class TreeControlTab : public TestSupport::HostApplication {
protected:
    void TearDown() override { com::registry::useMemory(); }

    // A part, with the tree control's module registered into the test's registry file.
    Document* partWithRegisteredControl() {
        com::registry::useFile(folder.file("registry.txt"));
        TestSupport::registerServer(PATH_TREE_VIEW_MODULE);
        return open("part-with-sketch.json");
    }
    // The registered control in a new tab of a part.
    FeatureManagerTab& controlTab() {
        Document* document = partWithRegisteredControl();
        CComPtr<SldWorks::IModelViewManager> manager;
        EXPECT_EQ(document->get_ModelViewManager(&manager), S_OK);
        CComBSTR empty(u"");
        CComBSTR classId(treeControlClass);
        CComPtr<SldWorks::IFeatMgrView> view;
        EXPECT_EQ(manager->CreateFeatureMgrControl2(empty, classId, empty, empty, 0, &view), S_OK);
        return *document->modelViewManager().tabs().back();
    }
    static HRESULT call(FeatureManagerTab& tab, DISPID id, const char16_t* name = nullptr) {
        CComPtr<IDispatch> tree;
        EXPECT_EQ(tab.control()->QueryInterface(treeInterface, reinterpret_cast<void**>(&tree)),
                  S_OK);
        if (name == nullptr) {
            return comsupport::invokeMethod(tree, id);
        }
        CComBSTR text(name);
        return comsupport::invokeMethod(tree, id, {text.m_str});
    }
    // The refusal of right-clicking the item and choosing Edit, empty when it is chosen.
    static std::string refusalOfEditing(FeatureManagerTab& tab, const std::string& item) {
        try {
            session::TreeControl(tab).choose(item, "Edit");
            return "";
        } catch (const session::ActionRefused& refused) {
            return refused.what();
        }
    }

    TestSupport::TempFolder folder;
};

// The session finds items by their text from what it learnt of the tree's changes, so every
// change must reach it: added, renamed and removed items.
TEST_F(TreeControlTab, TheSessionFindsEachItemByTheTextItShowsNowAfterEveryChange) {
    namespace Id = ToolPathTreeDispatchId;
    FeatureManagerTab& tab = controlTab();
    ASSERT_EQ(call(tab, Id::addToolPathToTree, u"Path"), S_OK);
    EXPECT_EQ(refusalOfEditing(tab, "Path"), "");
    ASSERT_EQ(call(tab, Id::addSegmentToTree, u"A"), S_OK);
    ASSERT_EQ(call(tab, Id::addSegmentToTree, u"B"), S_OK);
    EXPECT_EQ(refusalOfEditing(tab, "A"), "");
    EXPECT_EQ(refusalOfEditing(tab, "C"), "the tree shows no item C");

    EXPECT_EQ(refusalOfEditing(tab, "B"), "");
    ASSERT_EQ(call(tab, Id::changeItemInTree, u"A"), S_OK);
    EXPECT_EQ(refusalOfEditing(tab, "B"), "the tree shows no item B");
    EXPECT_EQ(refusalOfEditing(tab, "A"), "the tree shows more than one item A");

    ASSERT_EQ(call(tab, Id::updateView), S_OK);
    EXPECT_EQ(refusalOfEditing(tab, "Path"), "");
    ASSERT_EQ(call(tab, Id::removeItemFromTree), S_OK);
    EXPECT_EQ(refusalOfEditing(tab, "A"), "the tree shows no item A");
    EXPECT_EQ(refusalOfEditing(tab, "Path"), "the tree shows no item Path");
}

TEST_F(TreeControlTab, TheRegisteredTreeControlIsLoadedForTheTabAndAnswersItsInterface) {
    Document* document = partWithRegisteredControl();
    CComPtr<SldWorks::IModelViewManager> manager;
    ASSERT_EQ(document->get_ModelViewManager(&manager), S_OK);

    CComBSTR icon(u"");
    CComBSTR classId(treeControlClass);
    CComBSTR key(u"");
    CComBSTR title(u"Toolpath Tree");
    CComPtr<SldWorks::IFeatMgrView> view;
    ASSERT_EQ(manager->CreateFeatureMgrControl2(icon, classId, key, title, 0, &view), S_OK);

    CComPtr<IUnknown> control;
    ASSERT_EQ(view->GetControl(&control), S_OK);
    CComPtr<IDispatch> tree;
    ASSERT_EQ(control->QueryInterface(treeInterface, reinterpret_cast<void**>(&tree)), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(tree->Invoke(ToolPathTreeDispatchId::updateView, IID_NULL, LOCALE_USER_DEFAULT,
                           DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              S_OK);

    VARIANT_BOOL done = VARIANT_FALSE;
    EXPECT_EQ(view->DeActivateView(&done), S_OK);
    EXPECT_EQ(view->DeleteView(&done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    EXPECT_EQ(document->modelViewManager().tabs().back()->control(), nullptr);
}

TEST_F(TreeControlTab, WithoutTheRegistrationTheClassIsUnknown) {
    Document* document = open("part-with-sketch.json");
    CComPtr<SldWorks::IModelViewManager> manager;
    ASSERT_EQ(document->get_ModelViewManager(&manager), S_OK);
    CComBSTR classId(treeControlClass);
    CComBSTR empty(u"");
    CComPtr<SldWorks::IFeatMgrView> view;
    EXPECT_EQ(manager->CreateFeatureMgrControl2(empty, classId, empty, empty, 0, &view),
              REGDB_E_CLASSNOTREG);
}

} // namespace
