/*
 * Checks what members do with their output pointers when a required one is null, when the call
 * fails and when an optional one is left out. The tests call the members of sketches, curves, the
 * application and documents directly. They then read the session's list of failed calls and its
 * pending faults, which show in what order a member checks, notes and answers.
 */
#include "HostApplication.h"

#include <atl/ComBSTR.h>
#include <sldworks/Features.h>
#include <sldworks/Geometry.h>
#include <sldworks/Sketch.h>

#include <functional>

using namespace swhost;

namespace {

class MemberOutputs : public TestSupport::HostApplication {
protected:
    CComPtr<SldWorks::ICurve> lineCurve(Document* part) {
        IDispatch* curve = nullptr;
        EXPECT_EQ(object<SldWorks::ISketchSegment>(part, {8})->GetCurve(&curve), S_OK);
        CComPtr<SldWorks::ICurve> taken;
        // Attach takes over the reference GetCurve handed out without adding another, so the curve
        // is released once.
        taken.Attach(static_cast<SldWorks::ICurve*>(curve));
        return taken;
    }
};

} // namespace

TEST_F(MemberOutputs, ANullOutputIsRefusedAndNotedAndUsesUpNoFault) {
    Document* part = open("part-with-sketch.json");
    const auto sketch = object<SldWorks::ISketch>(part, {3});
    const auto curve = lineCurve(part);
    LONG type = 0;
    double start = 0;
    VARIANT_BOOL flag = VARIANT_FALSE;
    const std::vector<std::pair<std::string, std::function<HRESULT()>>> calls{
        {"ISketch::Is3D", [&] { return sketch->Is3D(nullptr); }},
        {"ISketch::GetReferenceEntity", [&] { return sketch->GetReferenceEntity(&type, nullptr); }},
        {"ICurve::GetEndParams",
         [&] { return curve->GetEndParams(&start, nullptr, &flag, &flag, &flag); }},
        {"ISldWorks::RevisionNumber", [&] { return application->RevisionNumber(nullptr); }},
        {"IModelDoc2::GetType", [&] { return part->GetType(nullptr); }},
    };
    for (const auto& [member, call] : calls) {
        // The fault would answer E_FAIL if it were looked up first. Getting E_POINTER, with the
        // fault still pending once, shows that the null check comes before it and uses nothing up.
        session().faults.inject(member, Fault::failure(E_FAIL));
        EXPECT_EQ(call(), E_POINTER) << member;
        // Calling back on an empty list is undefined, so the test stops here if the refusal was
        // not noted.
        ASSERT_FALSE(session().failedCalls.empty());
        EXPECT_EQ(session().failedCalls.back().member, member);
        EXPECT_EQ(session().failedCalls.back().result, E_POINTER) << member;
        EXPECT_EQ(session().faults.pending(member), 1) << member;
    }
}

TEST_F(MemberOutputs, OutputsAreEmptyWhateverTheMemberAnswers) {
    Document* part = open("part-with-sketch.json");
    // A start value other than 0 makes the clearing visible: the output that was given is reset
    // even though the other one is null.
    LONG type = 99;
    EXPECT_EQ(object<SldWorks::ISketch>(part, {3})->GetReferenceEntity(&type, nullptr), E_POINTER);
    EXPECT_EQ(type, 0);

    VARIANT evaluated;
    // Filled with a number beforehand, so an empty variant after the refused call can only come
    // from the member itself.
    evaluated.vt = VT_I4;
    evaluated.lVal = 7;
    EXPECT_EQ(lineCurve(part)->Evaluate2(0.0, 5, &evaluated), E_INVALIDARG);
    EXPECT_EQ(evaluated.vt, VT_EMPTY);
}

TEST_F(MemberOutputs, AFlagTheCallerMayLeaveOutIsNotRequired) {
    Document* part = open("part-with-sketch.json");
    CComBSTR name{"ToolPathPluginStorage"};
    // The null flag pointer is accepted with S_OK, and the call is not noted as failed.
    EXPECT_EQ(part->IRelease3rdPartyStorage(name, nullptr), S_OK);
    EXPECT_TRUE(session().failedCalls.empty());
}
