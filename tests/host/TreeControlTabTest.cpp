// The real tree control hosted in a tab: its module registered into a registry file and
// loaded by the host through that registration, as the add-in's host does.
#include "HostApplication.h"
#include "ServerRegistration.h"
#include "TempFolder.h"

#include <atl/ComBSTR.h>
#include <com/Registry.h>

#include <gtest/gtest.h>

using namespace swhost;

namespace {

constexpr IID treeInterface = com::makeGuid("E1FFE80A-C85F-4258-A6C6-7CEA50CD2496");

class TreeControlTab : public TestSupport::HostApplication {
protected:
    void TearDown() override { com::registry::useMemory(); }

    TestSupport::TempFolder folder;
};

TEST_F(TreeControlTab, TheRegisteredTreeControlIsLoadedForTheTabAndAnswersItsInterface) {
    com::registry::useFile(folder.file("registry.txt"));
    TestSupport::registerServer(PATH_TREE_VIEW_MODULE);
    Document* document = open("part-with-sketch.json");
    CComPtr<SldWorks::IModelViewManager> manager;
    ASSERT_EQ(document->get_ModelViewManager(&manager), S_OK);

    CComBSTR icon(u"");
    CComBSTR classId(u"{417A4149-8965-460F-B72D-C0A654559B5A}");
    CComBSTR key(u"");
    CComBSTR title(u"Toolpath Tree");
    CComPtr<SldWorks::IFeatMgrView> view;
    ASSERT_EQ(manager->CreateFeatureMgrControl2(icon, classId, key, title, 0, &view), S_OK);

    CComPtr<IUnknown> control;
    ASSERT_EQ(view->GetControl(&control), S_OK);
    CComPtr<IDispatch> tree;
    ASSERT_EQ(control->QueryInterface(treeInterface, reinterpret_cast<void**>(&tree)), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(tree->Invoke(69, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr,
                           nullptr, nullptr),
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
    CComBSTR classId(u"{417A4149-8965-460F-B72D-C0A654559B5A}");
    CComBSTR empty(u"");
    CComPtr<SldWorks::IFeatMgrView> view;
    EXPECT_EQ(manager->CreateFeatureMgrControl2(empty, classId, empty, empty, 0, &view),
              REGDB_E_CLASSNOTREG);
}

} // namespace
