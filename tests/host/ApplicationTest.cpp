/*
 * Drives the host application through its COM members and checks the documents, views, revision,
 * math utility and property pages it hands out. Documents are opened from test data, then reached
 * by different routes and compared by pointer, so that identity counts and not just equal content.
 * Faults injected into the session by member name make a single call fail, and the tests then
 * check which effects of that call still took place. Activating and closing documents decides what
 * the later calls return.
 */
#include "HostApplication.h"
#include "HostValues.h"
#include "TestComObject.h"
#include "TestData.h"
#include "ui/RecordingPageHandler.h"

#include "core/FaultTable.h"
#include "ui/PropertyPage.h"

#include <atl/ComBSTR.h>
#include <com/Bstr.h>
#include <sldworks/Constants.h>

using namespace swhost;
using SldWorks::IModelDoc2;
using TestSupport::testData;

namespace {

using Application_ = TestSupport::HostApplication;

// The pointers are borrowed from the array, so they are good only while the VARIANT lives. An
// empty list must still carry an array, since its bounds are read without a check.
std::vector<IDispatch*> objectsOf(const VARIANT& list) {
    EXPECT_EQ(list.vt, VT_ARRAY | VT_DISPATCH);
    auto* const* data = static_cast<IDispatch* const*>(list.parray->pvData);
    return {data, data + list.parray->rgsabound[0].cElements};
}

} // namespace

TEST_F(Application_, OneDocumentPointerWhicheverWayItIsReached) {
    Document* part = open("part-with-sketch.json");
    Document* assembly = open("assembly-with-component.json");

    CComPtr<IModelDoc2> active;
    ASSERT_EQ(application->get_IActiveDoc2(&active), S_OK);
    // The cast picks the document's IModelDoc2 base, so both sides are pointers to the same
    // interface.
    EXPECT_EQ(active.p, static_cast<IModelDoc2*>(assembly));

    CComPtr<IDispatch> byName;
    ASSERT_EQ(application->GetOpenDocumentByName(
                  CComBSTR(testData("part-with-sketch.json").c_str()), &byName),
              S_OK);
    EXPECT_EQ(as<IModelDoc2>(byName).p, static_cast<IModelDoc2*>(part));

    CComVariant list;
    ASSERT_EQ(application->GetDocuments(&list), S_OK);
    const auto documents = objectsOf(list);
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(as<IModelDoc2>(documents[0]).p, static_cast<IModelDoc2*>(part));
    EXPECT_EQ(as<IModelDoc2>(documents[1]).p, static_cast<IModelDoc2*>(assembly));

    // Opening a file that is already open returns the existing document and makes no second one.
    EXPECT_EQ(application->open(testData("part-with-sketch.json")), part);
    CComPtr<IDispatch> none;
    // An unknown name is not an error: the call succeeds and gives a null object.
    ASSERT_EQ(application->GetOpenDocumentByName(CComBSTR("/no/such.json"), &none), S_OK);
    EXPECT_EQ(none, nullptr);
}

TEST_F(Application_, ActiveDocumentFollowsActivationAndClosing) {
    Document* part = open("part-with-sketch.json");
    Document* assembly = open("assembly-with-component.json");
    application->activate(part);
    CComPtr<IModelDoc2> active;
    application->get_IActiveDoc2(&active);
    EXPECT_EQ(active.p, static_cast<IModelDoc2*>(part));
    // The next call writes into the pointer's address, so the reference it holds has to be
    // released first or it would leak.
    active.Release();

    // The active document is the one being closed, so the remaining one takes over. When the last
    // one closes, the answer is S_OK with null.
    application->close(part);
    application->get_IActiveDoc2(&active);
    EXPECT_EQ(active.p, static_cast<IModelDoc2*>(assembly));
    active.Release();
    application->close(assembly);
    EXPECT_EQ(application->get_IActiveDoc2(&active), S_OK);
    EXPECT_EQ(active, nullptr);
    CComVariant list;
    ASSERT_EQ(application->GetDocuments(&list), S_OK);
    EXPECT_TRUE(objectsOf(list).empty());
}

TEST_F(Application_, DocumentTypesAndViews) {
    Document* part = open("part-with-sketch.json");
    // Opened with false, the assembly gets no view, and its active view is then null with S_OK.
    Document* assembly = open("assembly-with-component.json", false);
    LONG type = 0;
    ASSERT_EQ(part->GetType(&type), S_OK);
    EXPECT_EQ(type, SldWorks::swDocPART);
    ASSERT_EQ(assembly->GetType(&type), S_OK);
    EXPECT_EQ(type, SldWorks::swDocASSEMBLY);

    CComPtr<IDispatch> activeView;
    ASSERT_EQ(part->get_ActiveView(&activeView), S_OK);
    CComPtr<SldWorks::IModelView> first;
    ASSERT_EQ(part->IGetFirstModelView(&first), S_OK);
    EXPECT_EQ(as<SldWorks::IModelView>(activeView), first);
    LONGLONG window = 0;
    ASSERT_EQ(first->GetViewHWndx64(&window), S_OK);
    EXPECT_NE(window, 0);

    CComPtr<IDispatch> noView;
    ASSERT_EQ(assembly->get_ActiveView(&noView), S_OK);
    EXPECT_EQ(noView, nullptr);
}

TEST_F(Application_, RevisionAndMathUtility) {
    CComBSTR revision;
    ASSERT_EQ(application->RevisionNumber(&revision), S_OK);
    EXPECT_EQ(com::WString(revision, revision.Length()), u"27.3.0");
    // The revision is read at each call, so a change takes effect after the first answer has been
    // given.
    application->setRevision("13.0");
    revision.Empty();
    application->RevisionNumber(&revision);
    EXPECT_EQ(com::WString(revision, revision.Length()), u"13.0");

    // The same utility is handed out each time, so pointers to it can be compared.
    CComPtr<SldWorks::IMathUtility> first;
    CComPtr<SldWorks::IMathUtility> again;
    ASSERT_EQ(application->IGetMathUtility(&first), S_OK);
    ASSERT_EQ(application->IGetMathUtility(&again), S_OK);
    EXPECT_EQ(first, again);
}

TEST_F(Application_, FaultsReachTheApplicationMembers) {
    open("part-with-sketch.json");
    // The two faults differ in kind: the first returns its code with a null object, while the
    // second carries a success code, and the utility is still delivered along with it.
    session().faults.inject("ISldWorks::get_IActiveDoc2", Fault::nullObject(E_FAIL));
    session().faults.inject("ISldWorks::IGetMathUtility", Fault::failure(S_FALSE));
    const auto before = session().ledger.snapshot();
    CComPtr<IModelDoc2> active;
    EXPECT_EQ(application->get_IActiveDoc2(&active), E_FAIL);
    EXPECT_EQ(active, nullptr);
    CComPtr<SldWorks::IMathUtility> utility;
    EXPECT_EQ(application->IGetMathUtility(&utility), S_FALSE);
    EXPECT_NE(utility, nullptr);
    // The utility has to be let go before the ledger is compared, or the reference held here would
    // count as a change.
    utility.Release();
    EXPECT_TRUE(session().ledger.changesSince(before).empty());
}

// The command manager would call a target the add-in had let go after hearing of the failure.
TEST_F(Application_, AFaultedCallbackRegistrationKeepsNoTarget) {
    TestSupport::CountedObject<IDispatch> target;
    // Starts as true, so the false expected below can only have been written by the failing call.
    VARIANT_BOOL registered = VARIANT_TRUE;
    session().faults.inject("ISldWorks::SetAddinCallbackInfo", Fault::failure(E_FAIL));

    EXPECT_EQ(application->SetAddinCallbackInfo(0, &target, 3, &registered), E_FAIL);

    EXPECT_EQ(registered, VARIANT_FALSE);
    EXPECT_EQ(target.references, 0u);
    EXPECT_EQ(application->commandManagers().forCookie(3).invoke(u"exportToolPathToNC"),
              DISP_E_UNKNOWNNAME);

    session().faults.inject("ISldWorks::SetAddinCallbackInfo", Fault::failure(S_FALSE));
    EXPECT_EQ(application->SetAddinCallbackInfo(0, &target, 3, &registered), S_FALSE);
    EXPECT_EQ(target.references, 1u) << "a success code lets the work happen";
    // The target lives on this test's stack while the application belongs to the fixture and
    // outlives it, so the reference is dropped before the target goes.
    application->commandManagers().forCookie(3).setCallbackTarget(nullptr);
}

// The add-in makes a document's pages while another document may be active; the page shows
// where the user is when it is shown, and another document's close leaves it open.
TEST_F(Application_, APageShowsInTheDocumentActiveWhenItIsShown) {
    Document* shownIn = open("part-with-sketch.json");
    // Opened last, so this document is the active one when the page is made.
    Document* madeIn = open("assembly-with-component.json");
    RecordingPageHandler handler;
    CComPtr<IDispatch> made;
    LONG errors = -1;
    ASSERT_EQ(
        application->CreatePropertyManagerPage(CComBSTR(u"Toolpath"), 7, &handler, &errors, &made),
        S_OK);
    const CComPtr<SldWorks::IPropertyManagerPage2> page = as<SldWorks::IPropertyManagerPage2>(made);

    application->activate(shownIn);
    ASSERT_EQ(page->Show2(0, &errors), S_OK);
    EXPECT_EQ(errors, 0);
    EXPECT_NE(shownIn->state().pages().openPage(), nullptr);
    EXPECT_EQ(madeIn->state().pages().openPage(), nullptr);

    application->close(madeIn);
    EXPECT_NE(shownIn->state().pages().openPage(), nullptr);
    // Closing the document the page was made in sends the handler no notice: the list still holds
    // the activation alone.
    EXPECT_EQ(handler.calls, std::vector<std::string>{"AfterActivation"});
}
