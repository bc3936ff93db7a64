/*
 * Checks the wrappers around the application and its documents: finding a document, its type,
 * extension, views, open page and rebuild. Tests open fixtures, or a model built in memory, and
 * compare the wrapper's result with the host object. They then inject faults to pin down how each
 * result is judged, since the wrappers differ: some test for null before the status, one wants
 * exactly S_OK, others accept an empty object as an answer. A closing table covers the plain
 * failing status.
 */
#include "HostCallsTest.h"

#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/StringConvertion.h"

#include <gsl/gsl>

#include <functional>

namespace {

using swhost::Fault;

class DocumentWrappers : public HostCallsTest {};

TEST_F(DocumentWrappers, ActiveDocumentIsTheOpenedOne) {
    swhost::Document* part = open("part.json");
    // The cast picks the IModelDoc2 base of the host object, so that two pointers to the same
    // interface are compared.
    EXPECT_EQ(getActiveDocument(application).get().p, static_cast<SldWorks::IModelDoc2*>(part));
}

// Null is tested before the status: first with no document open, then with one open but the host
// returning null together with E_FAIL. Both must give the same text, without a code.
TEST_F(DocumentWrappers, NoActiveDocumentIsANullPointerWhateverTheCode) {
    const char* text = "in getActiveDocument() function get_IActiveDoc2() returned nullptr.";
    EXPECT_EQ(thrownText<Utils::NullPtr>([&] { getActiveDocument(application); }), text);
    open("part.json");
    inject("ISldWorks::get_IActiveDoc2", Fault::nullObject(E_FAIL));
    EXPECT_EQ(thrownText<Utils::NullPtr>([&] { getActiveDocument(application); }), text);
}

// An unknown path is an ordinary answer, an empty pointer, and raises nothing. Callers must test
// the result before using it.
TEST_F(DocumentWrappers, DocumentByPathIsEmptyForAPathNobodyOpened) {
    swhost::Document* part = open("part.json");
    CComBSTR path = toBSTR(fixture("part.json"));
    EXPECT_EQ(getOpenedDocumentByFullPath(application, path).p,
              static_cast<SldWorks::IModelDoc2*>(part));
    CComBSTR other = toBSTR(fixture("missing.json"));
    EXPECT_EQ(getOpenedDocumentByFullPath(application, other), nullptr);
}

// A type that is not supported yields false, not an exception; only a failing GetType call throws.
TEST_F(DocumentWrappers, OnlyPartsAndAssembliesAreSupported) {
    struct Case {
        LONG type;
        bool supported;
    };
    for (const Case& c :
         {Case{SldWorks::swDocNONE, false}, Case{SldWorks::swDocPART, true},
          Case{SldWorks::swDocASSEMBLY, true}, Case{SldWorks::swDocDRAWING, false}}) {
        // The model is built in memory and opened directly, so types without a fixture file can be
        // covered as well.
        auto model = std::make_shared<swhost::model::Document>();
        model->type = c.type;
        swhost::Document* document = application->open(model);
        EXPECT_EQ(getDocumentType(document), c.type);
        EXPECT_EQ(isSupportedDocumentType(document), c.supported) << "type " << c.type;
    }
}

// With null and E_FAIL together the null wins, so the error is Utils::NullPtr and the code is
// dropped. Swapping the two checks in the wrapper would turn it into a status error.
TEST_F(DocumentWrappers, ExtensionIsTestedForNullBeforeTheCode) {
    swhost::Document* part = open("part.json");
    EXPECT_NO_THROW(getExtension(part));
    inject("IModelDoc2::get_Extension", Fault::nullObject(E_FAIL));
    EXPECT_EQ(thrownText<Utils::NullPtr>([&] { getExtension(part); }),
              "in getExtension() function get_Extension() returned nullptr.");
}

TEST_F(DocumentWrappers, NoOpenPageGivesAnEmptyName) {
    EXPECT_EQ(getActivePropertyManagerPageName(open("part.json")), "");
}

// S_FALSE counts as success for SUCCEEDED but is refused here, and its value 1 shows up in the
// text. A success without a view is instead a gsl contract violation.
TEST_F(DocumentWrappers, ModelViewNeedsExactSuccess) {
    swhost::Document* part = open("part.json");
    EXPECT_EQ(getModelView(part).get().p, static_cast<SldWorks::IModelView*>(part->view()));
    inject("IModelDoc2::IGetFirstModelView", Fault::failure(S_FALSE));
    EXPECT_EQ(thrownText<Utils::ComStatusError>([&] { getModelView(part); }),
              "Failed to get model view. error code : 1");
    inject("IModelDoc2::IGetFirstModelView", Fault::nullObject());
    EXPECT_THROW(getModelView(part), gsl::fail_fast);
}

// Having no view is a valid state: the pointer is empty and hasActiveView answers false, neither
// of them throwing.
TEST_F(DocumentWrappers, ActiveViewIsEmptyForADocumentWithoutView) {
    swhost::Document* withView = open("part.json");
    EXPECT_EQ(getActiveView(withView).p, static_cast<SldWorks::IModelView*>(withView->view()));
    EXPECT_TRUE(hasActiveView(withView));
    swhost::Document* withoutView = open("assembly.json", false);
    EXPECT_EQ(getActiveView(withoutView), nullptr);
    EXPECT_FALSE(hasActiveView(withoutView));
}

TEST_F(DocumentWrappers, RebuildAnswersTheHostsFlag) {
    swhost::Document* part = open("part.json");
    EXPECT_TRUE(forceRebuild(part));
    EXPECT_EQ(part->rebuilds(), 1);
    // The call itself succeeds and only its result flag is false. The wrapper must pass that on as
    // false and keep exceptions for a failing status.
    inject("IModelDoc2::ForceRebuild3", Fault::falseFlag());
    EXPECT_FALSE(forceRebuild(part));
}

// The application and document are passed in when the row runs, so the lambdas capture nothing and
// take just the argument they need.
struct FailingCall {
    const char* member;
    const char* message;
    std::function<void(SldWorks::ISldWorks*, SldWorks::IModelDoc2*)> call;
};

// Calls checked with the failure test report the host's code after their message.
TEST_F(DocumentWrappers, FailuresCarryTheHostsCode) {
    swhost::Document* part = open("part.json");
    // The rows for get_IActiveDoc2 and get_Extension expect a status error, although null with the
    // same E_FAIL gave Utils::NullPtr in the tests above. Fault::failure and Fault::nullObject
    // therefore exercise two different branches of the same wrapper. GetType appears twice because
    // two wrappers call it, each with its own text.
    const std::vector<FailingCall> calls{
        {"ISldWorks::get_IActiveDoc2",
         "Failed to get active document(IModelDoc2) from ISldWorks. In function "
         "getActiveDocument().",
         [](auto* app, auto*) { getActiveDocument(app); }},
        {"ISldWorks::GetOpenDocumentByName", "Failed to get opened document by full path.",
         [](auto* app, auto*) { getOpenedDocumentByFullPath(app, CComBSTR(u"x")); }},
        {"IModelDoc2::GetType", "Failed to get document type.",
         [](auto*, auto* doc) { getDocumentType(doc); }},
        {"IModelDoc2::GetType",
         "Failed to get the type of the documen. In function isSupportedDocumentType().",
         [](auto*, auto* doc) { isSupportedDocumentType(doc); }},
        {"IModelDoc2::get_Extension",
         "Failed to get model doc extention. In function getExtension().",
         [](auto*, auto* doc) { getExtension(doc); }},
        {"IModelDocExtension::GetActivePropertyManagerPage",
         "Failed to get active property manager page name.",
         [](auto*, auto* doc) { getActivePropertyManagerPageName(doc); }},
        {"IModelDoc2::IGetFirstModelView", "Failed to get model view.",
         [](auto*, auto* doc) { getModelView(doc); }},
        {"IModelDoc2::get_ActiveView", "Failed to get documents active View.",
         [](auto*, auto* doc) { hasActiveView(doc); }},
        {"IModelDoc2::ForceRebuild3", "Failed to force rebuild document",
         [](auto*, auto* doc) { forceRebuild(doc); }},
    };
    // Each fault lasts for one call and is used up by its own row, so the order of the rows does
    // not matter.
    for (const FailingCall& c : calls) {
        inject(c.member, Fault::failure(E_FAIL));
        // The wrapper's text is followed by " error code : " and the signed decimal status, here
        // E_FAIL.
        EXPECT_EQ(thrownText<Utils::ComStatusError>([&] { c.call(application, part); }),
                  std::string(c.message) + " error code : -2147467259");
    }
}

} // namespace
