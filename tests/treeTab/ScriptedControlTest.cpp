// The tab over a control of the test's own, registered for the tree control's class id: the
// dispatch calls the tab makes, and the control's answers that end making the tab.
#include "HostApplication.h"
#include "TempFolder.h"
#include "TestComObject.h"
#include "ThrownText.h"

#include "addin/IToolPathTree.h"
#include "addin/ToolPathTreeTab.h"
#include "swImplementation/Document.h"
#include "toolPathModel/ToolPath.h"
#include "utils/Exceptions.h"

#include <com/ClassFactory.h>
#include <com/ComCreation.h>
#include <comsupport/ComError.h>
#include <win/TemporaryFiles.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr CLSID treeClass = com::makeGuid("{417A4149-8965-460F-B72D-C0A654559B5A}");

// One recorded dispatch call. `types` follows the order of `rgvarg`, which holds the arguments
// last to first, and `object` is null for a call without arguments.
struct Call {
    DISPID id;
    std::vector<VARTYPE> types;
    IUnknown* object;
};

// Records every method call and answers `setCallbackAnswer` to dispatch id 65.
template <class Interface> class ScriptedControl : public TestSupport::TestComObject<Interface> {
public:
    ScriptedControl(std::vector<Call>& calls, HRESULT setCallbackAnswer)
        : calls(calls), setCallbackAnswer(setCallbackAnswer) {}

    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                   UINT*) override {
        Call call{id, {}, nullptr};
        for (UINT i = 0; i < parameters->cArgs; ++i) {
            call.types.push_back(parameters->rgvarg[i].vt);
            // With a single argument, as in the calls tested here, this is that argument's
            // pointer. It is stored without AddRef, so use it for comparing addresses, or call it
            // only while its owner is alive.
            call.object = parameters->rgvarg[i].punkVal;
        }
        calls.push_back(call);
        return id == 65 ? setCallbackAnswer : S_OK;
    }

private:
    // Refers to the factory's list, so the record can still be read after the control has been
    // released.
    std::vector<Call>& calls;
    HRESULT setCallbackAnswer;
};

// Hands out a ScriptedControl that implements either the tree interface or plain IDispatch. All
// controls made by one factory append to the same `calls`.
class ControlFactory final : public TestSupport::CountedUnknown<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
        // Keeps the control alive across the QueryInterface below, whose answer and pointer are
        // what the creator receives.
        CComPtr<IUnknown> control;
        if (answersTreeInterface) {
            control = static_cast<IToolPathTree*>(
                new ScriptedControl<IToolPathTree>(calls, setCallbackAnswer));
        } else {
            control =
                static_cast<IDispatch*>(new ScriptedControl<IDispatch>(calls, setCallbackAnswer));
        }
        return control->QueryInterface(riid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

    // This and `setCallbackAnswer` are read when a control is created, so a test must set them
    // before makeTab; a later change does not reach a control that already exists.
    bool answersTreeInterface = true;
    HRESULT setCallbackAnswer = S_OK;
    std::vector<Call> calls;
};

class ScriptedControlTest : public TestSupport::HostApplication {
protected:
    void SetUp() override {
        win::test::setTemporaryFolder(icons.path());
        // Registering the class object in the process lets creation by class id reach `factory`
        // without a registry entry. REGCLS_MULTIPLEUSE keeps the registration valid for several
        // creations, which the test that calls makeTab twice relies on.
        ASSERT_EQ(CoRegisterClassObject(treeClass, &factory, CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &registration),
                  S_OK);
    }
    void TearDown() override {
        // The factory is a member of the fixture, so COM has to let go of it here, before the
        // fixture is destroyed.
        CoRevokeClassObject(registration);
        win::test::setTemporaryFolder("");
    }

    // The tab gets the plain address of `document`, so it must not outlive the fixture; the tests
    // keep it in a local or drop it at once.
    std::unique_ptr<ToolPathTreeTab> makeTab() {
        return std::make_unique<ToolPathTreeTab>(0, CComPtr<SldWorks::ISldWorks>(application.p),
                                                 &document,
                                                 CComPtr<SldWorks::IModelDoc2>(hostDocument));
    }

    TestSupport::TempFolder icons;
    ControlFactory factory;
    DWORD registration = 0;
    // Must stay declared before `document`, whose initializer wraps this pointer.
    swhost::Document* hostDocument = open("storage/part.json");
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
};

TEST_F(ScriptedControlTest, TheTabCallsTheControlByDispatchIdWithItsObjects) {
    auto tab = makeTab();
    // No change callback is set on the document in this fixture, so setting and removing the
    // toolpath dispatch nothing by themselves. The calls recorded come from making the tab and
    // from the tab methods named here.
    document.setToolPath(
        ToolPathModel::ToolPath("Path", 0.04, 0.03, 0.06, 0.002, 0.2, 1e-4, {}, {}));
    ToolPathModel::ToolPath* toolPath = document.getToolPath();
    tab->showToolPath();
    tab->resetToolPath(toolPath);
    tab->resetToolPath(nullptr);
    tab->updateView();
    document.removeToolPath();
    tab->showToolPath();

    const std::vector<Call>& calls = factory.calls;
    // One call with id 65 from making the tab and one each from the first showToolPath, the two
    // resets and updateView. The last showToolPath finds no toolpath and adds none.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].id, 65);
    EXPECT_EQ(calls[0].types, std::vector<VARTYPE>{VT_UNKNOWN});
    IToolPathCB* callbacks = nullptr;
    ASSERT_EQ(calls[0].object->QueryInterface(com::iidOf<IToolPathCB>(),
                                              reinterpret_cast<void**>(&callbacks)),
              S_OK);
    const struct {
        DISPID id;
        std::vector<VARTYPE> types;
        IUnknown* object;
    } expected[] = {
        {67, {VT_UNKNOWN}, static_cast<IUnknown*>(toolPath)},
        {68, {VT_UNKNOWN}, static_cast<IUnknown*>(toolPath)},
        {68, {VT_UNKNOWN}, nullptr},
        {69, {}, nullptr},
    };
    // Entry 0 is the callback call checked above, so expected[i] belongs to calls[i + 1]. A reset
    // to null still passes one VT_UNKNOWN argument, holding a null pointer.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i + 1].id, expected[i].id);
        EXPECT_EQ(calls[i + 1].types, expected[i].types) << expected[i].id;
        EXPECT_EQ(calls[i + 1].object, expected[i].object) << expected[i].id;
    }
}

// The class can be created but refuses IToolPathTree. The tab must fail then, and must not leave
// an open tab behind in the host.
TEST_F(ScriptedControlTest, AControlWithoutTheTreeInterfaceFailsTheTab) {
    factory.answersTreeInterface = false;
    EXPECT_EQ(TestSupport::thrownText<Utils::Failed>([&] { makeTab(); }),
              "Failed to create tree tab.");
    EXPECT_TRUE(hostDocument->modelViewManager().openTabs().empty());
}

TEST_F(ScriptedControlTest, ACallbackAnswerOtherThanSOkFailsTheTab) {
    // S_FALSE passes a SUCCEEDED check, so this case shows that the answer is compared with S_OK
    // itself; the 1 in the text is the value of S_FALSE.
    factory.setCallbackAnswer = S_FALSE;
    EXPECT_EQ(TestSupport::thrownText<Utils::ComStatusError>([&] { makeTab(); }),
              "Failed to set callbacks for toolpath tree. error code : 1");

    // A real failure code arrives as a _com_error instead of a ComStatusError, so the code it
    // carries is checked rather than a text.
    factory.setCallbackAnswer = E_FAIL;
    try {
        makeTab();
        ADD_FAILURE() << "made";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_FAIL);
    }
    EXPECT_TRUE(hostDocument->modelViewManager().openTabs().empty());
}

} // namespace
