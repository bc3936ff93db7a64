/*
 * Creates feature manager tabs through the COM interface and follows the hosted control from
 * creation to release. The fixture registers a class factory under a fixed class id, so asking a
 * document's view manager for a tab of that class produces a control the test can observe. The
 * factory counts living controls, which shows when a tab has let its control go. Tests then delete
 * the tab, close the document or ask for classes that cannot be created, and check what the view
 * and the manager still answer.
 */
#include "HostApplication.h"
#include "TempFolder.h"
#include "TestComObject.h"

#include <atl/ComBSTR.h>
#include <com/ComCreation.h>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace swhost;

namespace {

// The same id in two forms: the text goes into the tab request, the binary form into the class
// registration. They must agree, or the tab's class is not found.
const char16_t* const treeClassText = u"{417A4149-8965-460F-B72D-C0A654559B5A}";
constexpr CLSID treeClass = com::makeGuid("417A4149-8965-460F-B72D-C0A654559B5A");

// A control that records the dispatch ids it is invoked with; it serves 54 to 69.
class RecordingControl final : public TestSupport::TestComObject<IDispatch> {
public:
    // The counter belongs to the factory and is held by reference, so the factory must outlive its
    // controls.
    explicit RecordingControl(int& alive) : alive_(alive) { ++alive_; }
    ~RecordingControl() { --alive_; }

    HRESULT Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                   UINT*) override {
        if (dispid < 54 || dispid > 69) {
            return DISP_E_MEMBERNOTFOUND;
        }
        invoked.push_back(dispid);
        return S_OK;
    }

    std::vector<DISPID> invoked;

private:
    int& alive_;
};

class ControlFactory final : public TestSupport::CountedUnknown<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
        // The local pointer holds the control while the caller's reference is taken. If the
        // interface is refused, the control is destroyed on return and the count drops back.
        CComPtr<RecordingControl> control(new RecordingControl(alive));
        return control->QueryInterface(riid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

    int alive = 0;
};

class FeatureManagerTabs : public TestSupport::HostApplication {
protected:
    void SetUp() override {
        ASSERT_EQ(CoRegisterClassObject(treeClass, &factory, CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &registration),
                  S_OK);
        // The temporary stream closes at the end of the statement, so the icon file exists on disk
        // before any tab is made.
        std::ofstream(icon) << "BM";
    }
    void TearDown() override { CoRevokeClassObject(registration); }

    CComPtr<SldWorks::IModelViewManager> managerOf(Document* document) {
        CComPtr<SldWorks::IModelViewManager> manager;
        EXPECT_EQ(document->get_ModelViewManager(&manager), S_OK);
        return manager;
    }
    HRESULT createTab(SldWorks::IModelViewManager* manager, const char16_t* classId,
                      SldWorks::IFeatMgrView** view) {
        // These strings are freed when the helper returns. A tab that is asked for its request
        // later must therefore have kept copies.
        CComBSTR file(icon.c_str());
        CComBSTR id(classId);
        CComBSTR key(u"");
        CComBSTR title(u"Toolpath Tree");
        return manager->CreateFeatureMgrControl2(file, id, key, title, 0, view);
    }

    ControlFactory factory;
    DWORD registration = 0;
    TestSupport::TempFolder folder;
    // Built from the folder, so it has to be declared after it: members are initialised in the
    // order of declaration.
    std::string icon = folder.file("swt1.tmp");
};

TEST_F(FeatureManagerTabs, ATabHostsTheControlOfItsClassAndKeepsWhatItWasMadeWith) {
    Document* document = open("part-with-sketch.json");
    CComPtr<SldWorks::IModelViewManager> manager = managerOf(document);
    CComPtr<SldWorks::IModelViewManager> again = managerOf(document);
    // A document has one manager, and asking twice gives the same object.
    EXPECT_EQ(manager.p, again.p);

    CComPtr<SldWorks::IFeatMgrView> view;
    ASSERT_EQ(createTab(manager, treeClassText, &view), S_OK);
    EXPECT_EQ(document->put_FeatureManagerSplitterPosition(0.0), S_OK);

    const auto tabs = document->modelViewManager().openTabs();
    ASSERT_EQ(tabs.size(), 1u);
    const TabRequest& request = tabs[0]->request();
    EXPECT_EQ(request.bitmapFile, icon);
    EXPECT_TRUE(request.bitmapFileExisted);
    EXPECT_EQ(request.classId, "{417A4149-8965-460F-B72D-C0A654559B5A}");
    EXPECT_EQ(request.licenseKey, "");
    EXPECT_EQ(request.title, "Toolpath Tree");
    EXPECT_EQ(request.pane, 0);
    EXPECT_EQ(document->splitterPosition(), 0.0);

    CComPtr<IUnknown> control;
    ASSERT_EQ(view->GetControl(&control), S_OK);
    EXPECT_EQ(control.p, tabs[0]->control());
    CComPtr<IDispatch> tree;
    ASSERT_EQ(control.QueryInterface(&tree), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(tree->Invoke(69, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr,
                           nullptr, nullptr),
              S_OK);
    // The cast is valid because the registered factory creates no other type. The id 69 is the
    // upper end of the range the control accepts.
    EXPECT_EQ(static_cast<RecordingControl*>(tree.p)->invoked, std::vector<DISPID>{69});
}

TEST_F(FeatureManagerTabs, DeactivatingAndDeletingTakeTheTabDownAndLetTheControlGo) {
    Document* document = open("part-with-sketch.json");
    CComPtr<SldWorks::IFeatMgrView> view;
    ASSERT_EQ(createTab(managerOf(document), treeClassText, &view), S_OK);
    EXPECT_EQ(factory.alive, 1);

    VARIANT_BOOL done = VARIANT_FALSE;
    EXPECT_EQ(view->DeActivateView(&done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    EXPECT_EQ(view->DeleteView(&done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    // The view is still held here, so the control was released by the deletion and not by the
    // view's own end.
    EXPECT_EQ(factory.alive, 0);
    EXPECT_TRUE(document->modelViewManager().openTabs().empty());

    // Deleting twice is no error: the call succeeds and the flag says that nothing was done.
    // GetControl, which has nothing left to hand out, fails instead.
    EXPECT_EQ(view->DeleteView(&done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    CComPtr<IUnknown> control;
    EXPECT_EQ(view->GetControl(&control), E_UNEXPECTED);
    EXPECT_EQ(control.p, nullptr);
}

TEST_F(FeatureManagerTabs, ClosingTheDocumentRemovesItsTabsWhileTheirViewsStayCallable) {
    // Held because the document is still used after it has been closed.
    const CComPtr<Document> document(open("part-with-sketch.json"));
    CComPtr<SldWorks::IModelViewManager> manager = managerOf(document);
    CComPtr<SldWorks::IFeatMgrView> view;
    ASSERT_EQ(createTab(manager, treeClassText, &view), S_OK);

    application->close(document);

    EXPECT_EQ(factory.alive, 0);
    EXPECT_EQ(managerOf(document).p, manager.p);
    // Starts as true to prove that the call writes false once the tab has gone.
    VARIANT_BOOL done = VARIANT_TRUE;
    EXPECT_EQ(view->DeActivateView(&done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    EXPECT_EQ(view->DeleteView(&done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
}

TEST_F(FeatureManagerTabs, AClassThatCannotBeCreatedMakesNoTab) {
    Document* document = open("part-with-sketch.json");
    const struct {
        const char16_t* classId;
        HRESULT expected;
    } cases[] = {
        {u"{00000000-1111-2222-3333-444444444444}", REGDB_E_CLASSNOTREG},
        {u"not a class id", E_INVALIDARG},
    };
    for (const auto& c : cases) {
        // A pointer that is neither null nor usable, so that null afterwards must have been
        // written by the failed call. It is only compared, not followed.
        SldWorks::IFeatMgrView* view = reinterpret_cast<SldWorks::IFeatMgrView*>(1);
        EXPECT_EQ(createTab(managerOf(document), c.classId, &view), c.expected);
        EXPECT_EQ(view, nullptr);
    }
    EXPECT_TRUE(document->modelViewManager().tabs().empty());
    // A missing icon does not prevent the tab. The request merely records that the file was not
    // there when the tab was made.
    std::remove(icon.c_str());
    CComPtr<SldWorks::IFeatMgrView> view;
    ASSERT_EQ(createTab(managerOf(document), treeClassText, &view), S_OK);
    EXPECT_FALSE(document->modelViewManager().tabs().back()->request().bitmapFileExisted);
}

} // namespace
