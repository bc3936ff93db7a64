/*
 * Reads sketches, their points, segments and curves through the wrappers and checks values, object
 * identity and exception texts. Most tests use objects of one open part. Where a special answer is
 * needed, small COM classes defined here stand in for a sketch or a curve. Faults armed on a host
 * member cover null objects and unusual success codes, and a table at the end checks that E_FAIL
 * reaches the text of a ComStatusError.
 */
#include "HostCallsTest.h"

#include "TestComObject.h"

#include "utils/CurveWrappers.h"
#include "utils/Exceptions.h"
#include "utils/SketchSegmentWrappers.h"
#include "utils/SketchWrappers.h"
#include "utils/VariantConversion.h"

#include <gsl/gsl>

#include <functional>

namespace {

using SldWorks::ICurve;
using SldWorks::ISketch;
using SldWorks::ISketchArc;
using SldWorks::ISketchLine;
using SldWorks::ISketchPoint;
using SldWorks::ISketchSegment;
using swhost::Fault;

class SketchWrappers : public HostCallsTest {
protected:
    // The part is declared first because the other members are looked up in it during
    // initialisation.
    swhost::Document* part = open("part.json");
    CComPtr<ISketch> sketch = object<ISketch>(part, {3});
    CComPtr<ISketch> faceSketch = object<ISketch>(part, {21});
    CComPtr<ISketchPoint> origin = object<ISketchPoint>(part, {4});
    // The line ends in this point and the arc starts in it; the end point test relies on that
    // shared vertex.
    CComPtr<ISketchPoint> corner = object<ISketchPoint>(part, {5});
    CComPtr<ISketchPoint> top = object<ISketchPoint>(part, {6});
    CComPtr<ISketchLine> line = object<ISketchLine>(part, {8});
    CComPtr<ISketchArc> arc = object<ISketchArc>(part, {9});
};

TEST_F(SketchWrappers, SketchOfAFeatureIsTheSketchItsPointsBelongTo) {
    // getSketch casts the object to IFeature, asks it for its specific feature and casts that to
    // ISketch. The result must be the same pointer as the sketch opened directly.
    const auto fromFeature = getSketch(object<IDispatch>(part, {3}));
    EXPECT_EQ(fromFeature.get(), sketch);
    EXPECT_EQ(getSketchPointSketch(corner).get(), sketch);
}

TEST_F(SketchWrappers, SketchCastsNameTheInterfaceThatIsMissing) {
    // This object is a feature, so the first cast passes and the second one fails on ISketch. The
    // object with id 4 below is a sketch point and already fails on IFeature. The text tells which
    // of the two casts stopped.
    EXPECT_EQ(thrownText<Utils::Failed>([&] { getSketch(object<IDispatch>(part, {2})); }),
              "Given COM object of interface struct IDispatch does not implement interface "
              "struct SldWorks::ISketch");
    EXPECT_EQ(thrownText<Utils::Failed>([&] { getSketch(object<IDispatch>(part, {4})); }),
              "Given COM object of interface struct IDispatch does not implement interface "
              "struct SldWorks::IFeature");
    // Success with a null feature has a text of its own and is reported before the cast to
    // ISketch.
    inject("IFeature::GetSpecificFeature2", Fault::nullObject());
    EXPECT_EQ(thrownText<Utils::NullPtr>([&] { getSketch(object<IDispatch>(part, {3})); }),
              "GetSpecificFeature2 have returned successful status and nullptr. Function "
              "getSketch().");
}

TEST_F(SketchWrappers, SketchQueries) {
    EXPECT_EQ(getSketchContourCount(sketch), 1);
    EXPECT_FALSE(isSketch3D(sketch));
    EXPECT_NO_THROW(getSketchEntity(sketch));
    EXPECT_NO_THROW(getSketchEntity(faceSketch));
}

TEST_F(SketchWrappers, ModelToSketchTransformIsTheInverseOfTheFacesFrame) {
    CComVariant data;
    ASSERT_EQ(getSketchTo3DTransform(faceSketch).get()->get_ArrayData(&data), S_OK);
    const std::vector<double> values = variantToVector<double>(data);
    ASSERT_EQ(values.size(), 16u);
    // The host's transform array holds nine rotation values and then three of translation, so
    // index 11 is the shift along z. A shift of -0.02 brings a point at height 0.02 over the
    // sketch's axes down to 0, as a transform from model to sketch must do.
    EXPECT_DOUBLE_EQ(values[11], -0.02);
    // A null transform with a success code ends in a gsl contract failure, unlike the E_FAIL row
    // in the table below, which gives a ComStatusError.
    inject("ISketch::get_ModelToSketchTransform", Fault::nullObject());
    EXPECT_THROW(getSketchTo3DTransform(sketch), gsl::fail_fast);
}

// Answers a reference entity of the given type, as a sketch on an edge would.
class SketchOnType : public TestSupport::TestComObject<ISketch> {
public:
    // The CComPtr member keeps a reference of its own, so the entity lives at least as long as
    // this object.
    SketchOnType(LONG type, IDispatch* entity) : type_(type), entity_(entity) {}

    HRESULT GetReferenceEntity(LONG* EntityType, IDispatch** retval) override {
        *EntityType = type_;
        // CopyTo adds a reference for the caller. For a null entity it stores null and still
        // returns S_OK, which gives the case of a face type without a face.
        return entity_.CopyTo(retval);
    }
    // The remaining methods refuse with E_NOTIMPL, so a wrapper that started to call one of them
    // would meet a failure and not a made-up value.
    HRESULT GetSketchSegments(VARIANT*) override { return E_NOTIMPL; }
    HRESULT GetSketchContourCount(LONG*) override { return E_NOTIMPL; }
    HRESULT GetSketchContours(VARIANT*) override { return E_NOTIMPL; }
    HRESULT Is3D(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT get_ModelToSketchTransform(SldWorks::IMathTransform**) override { return E_NOTIMPL; }

private:
    LONG type_;
    CComPtr<IDispatch> entity_;
};

TEST_F(SketchWrappers, ReferenceEntityMustBeAFaceOrAPlane) {
    const CComPtr<IDispatch> plane = object<IDispatch>(part, {1});
    // The entity is a real plane and only the reported type says edge, so the refusal comes from
    // the type alone.
    const auto onEdge = TestSupport::makeTestObject<SketchOnType>(SldWorks::swSelEDGES, plane);
    EXPECT_EQ(thrownText<Utils::Failed>([&] { getSketchEntity(onEdge); }),
              "Failed to get sketch reference entity.");
    const auto onPlane =
        TestSupport::makeTestObject<SketchOnType>(SldWorks::swSelDATUMPLANES, plane);
    EXPECT_NO_THROW(getSketchEntity(onPlane));
    // The type is accepted here, but there is no entity behind it, which is a different exception
    // from that for a wrong type.
    const auto onNothing = TestSupport::makeTestObject<SketchOnType>(SldWorks::swSelFACES, nullptr);
    EXPECT_THROW(getSketchEntity(onNothing), Utils::NullPtr);
}

TEST_F(SketchWrappers, PointCoordinatesAreReadXThenYThenZ) {
    // The comparison is exact, so a conversion of units or any rounding in the wrapper would show
    // up here.
    EXPECT_EQ(getPointCoordinates(corner), (std::array<double, 3>{0.1, 0, 0}));
    // X is read before the failure is met, and the text names the coordinate that could not be
    // read.
    inject("ISketchPoint::get_Y", Fault::failure(E_FAIL));
    EXPECT_EQ(thrownText<Utils::ComStatusError>([&] { getPointCoordinates(corner); }),
              "Can't get Y coordinate of the sketch point. Function getPointCoordinates. error "
              "code : -2147467259");
}

TEST_F(SketchWrappers, PointSketchNeedsExactSuccessWithASketch) {
    // S_FALSE counts as success for the SUCCEEDED macro, so the wrapper has to compare with S_OK
    // itself. A null sketch with success gives the same text, and neither case carries a host
    // code.
    for (const Fault& fault : {Fault::failure(S_FALSE), Fault::nullObject()}) {
        inject("ISketchPoint::IGetSketch", fault);
        EXPECT_EQ(thrownText<Utils::Failed>([&] { getSketchPointSketch(corner); }),
                  "Failed to get sketch of sketch point. Function getSketchPointSketch().");
    }
}

TEST_F(SketchWrappers, SegmentsAnswerTheirTypeCurveAndConstructionFlag) {
    const auto lineSegment = object<ISketchSegment>(part, {8});
    const auto arcSegment = object<ISketchSegment>(part, {9});
    EXPECT_EQ(getSketchSegmentType(lineSegment), SldWorks::swSketchLINE);
    EXPECT_EQ(getSketchSegmentType(arcSegment), SldWorks::swSketchARC);
    EXPECT_NE(getSketchSegmentCurve(lineSegment).get(), getSketchSegmentCurve(arcSegment).get());
    EXPECT_FALSE(isConstructionGeometry(lineSegment));
    EXPECT_TRUE(isConstructionGeometry(object<ISketchSegment>(part, {10})));
}

TEST_F(SketchWrappers, EndPointsAreTheSharedVertices) {
    // The type of the raw pointer decides whether the line or the arc interface is asked, so the
    // interface pointers are passed as they are and not as ISketchSegment.
    EXPECT_EQ(getSketchSegmentStartPoint(line.p).get(), origin);
    EXPECT_EQ(getSketchSegmentEndPoint(line.p).get(), corner);
    EXPECT_EQ(getSketchSegmentStartPoint(arc.p).get(), corner);
    EXPECT_EQ(getSketchSegmentEndPoint(arc.p).get(), top);
}

TEST_F(SketchWrappers, EndPointsNeedExactSuccessWithAPoint) {
    const char* start =
        "Can't get start point parameters. In function getSketchSegmentStartPoint().";
    const char* end = "Can't get end point parameters. In function getSketchSegmentEndPoint().";
    // The line covers the start point and the arc the end point. Each fault is used up by the call
    // right after it, so the two do not mix within a pass.
    for (const Fault& fault : {Fault::failure(S_FALSE), Fault::nullObject()}) {
        inject("ISketchLine::GetStartPoint2", fault);
        EXPECT_EQ(thrownText<Utils::Failed>([&] { getSketchSegmentStartPoint(line.p); }), start);
        inject("ISketchArc::GetEndPoint2", fault);
        EXPECT_EQ(thrownText<Utils::Failed>([&] { getSketchSegmentEndPoint(arc.p); }), end);
    }
}

TEST_F(SketchWrappers, CurveEvaluationAndReverseEvaluationAgree) {
    const auto curve = getSketchSegmentCurve(object<ISketchSegment>(part, {9}));
    // The point has to lie on the arc's curve. Reverse evaluation turns it into a parameter, and
    // evaluating that parameter must lead back to the same place, apart from rounding within
    // 1e-12.
    const double t = getCurveReverseEval(curve.get(), 0.15, 0.05, 0.0);
    const auto point = getCurvePointEvaluate(curve.get(), t);
    EXPECT_NEAR(point[0], 0.15, 1e-12);
    EXPECT_NEAR(point[1], 0.05, 1e-12);
    EXPECT_NEAR(point[2], 0.0, 1e-12);
}

// Answers every evaluation with the given values.
class CurveAnswering : public TestSupport::TestComObject<ICurve> {
public:
    explicit CurveAnswering(std::vector<double> values) : values_(std::move(values)) {}

    // Parameter and derivative count are ignored, so a test controls the length of the answer
    // through the constructor alone.
    HRESULT Evaluate2(double, LONG, VARIANT* retval) override {
        CComVariant data = vectorDoubleToSafeArray(values_);
        *retval = data;
        // The assignment above copied the VARIANT bit by bit, so both now point to the same array.
        // VariantInit marks data as empty without freeing anything; otherwise its destructor would
        // destroy the array that the caller has just received.
        VariantInit(&data);
        return S_OK;
    }
    HRESULT ReverseEvaluate(double, double, double, double*) override { return E_NOTIMPL; }
    HRESULT GetEndParams(double*, double*, VARIANT_BOOL*, VARIANT_BOOL*, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT GetTessPts(double, double, VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }

private:
    std::vector<double> values_;
};

TEST(CurveEvaluation, TakesThePointBeforeTheDerivativesAndNeedsThreeValues) {
    // Six values stand for a point and one derivative. The wrapper takes the first three, giving
    // {1, 2, 3} and not {4, 5, 6}.
    const auto withDerivative =
        TestSupport::makeTestObject<CurveAnswering>(std::vector<double>{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(getCurvePointEvaluate(withDerivative, 0.5), (std::array<double, 3>{1, 2, 3}));
    // With two values there is no z, and the wrapper must refuse the answer before it reads a
    // third element.
    const auto tooShort = TestSupport::makeTestObject<CurveAnswering>(std::vector<double>{1, 2});
    EXPECT_EQ(thrownText<Utils::Failed>([&] { getCurvePointEvaluate(tooShort, 0.5); }),
              "Failed to get evaluated data from curve. In function getCurvePointEvaluate().");
}

// The unnamed namespace keeps this type apart from the struct of the same name in
// SelectionWrappersTest.cpp.
struct FailingCall {
    const char* member;
    const char* message;
    std::function<void()> call;
};

TEST_F(SketchWrappers, FailuresCarryTheHostsCode) {
    const auto lineSegment = object<ISketchSegment>(part, {8});
    // The curve is fetched before the first fault is armed, so the rows for ICurve reach the
    // evaluation and do not fail earlier.
    const auto curve = getSketchSegmentCurve(lineSegment);
    // The lambdas hold references to the locals above and to the fixture, and they run within this
    // test. The Y coordinate is missing here because the coordinate test already covers it.
    const std::vector<FailingCall> calls{
        {"IFeature::GetSpecificFeature2", "Failed to get specific feature. Function getSketch().",
         [&] { getSketch(object<IDispatch>(part, {3})); }},
        {"ISketch::GetSketchContourCount", "Failed in to get sketch coutour count.",
         [&] { getSketchContourCount(sketch); }},
        {"ISketch::Is3D", "Can't check if sketch is 3D. In function isSketch3D().",
         [&] { isSketch3D(sketch); }},
        {"ISketch::GetReferenceEntity",
         "Can't get sketch reference entity. Function getSketchEntity().",
         [&] { getSketchEntity(sketch); }},
        {"ISketch::get_ModelToSketchTransform",
         "Failed to get transformation from sketch. Function getSketchTo3DTransform().",
         [&] { getSketchTo3DTransform(sketch); }},
        {"ISketchPoint::get_X",
         "Can't get X coordinate of the sketch point. Function getPointCoordinates.",
         [&] { getPointCoordinates(corner); }},
        {"ISketchPoint::get_Z",
         "Can't get Z coordinate of the sketch point. Function getPointCoordinates.",
         [&] { getPointCoordinates(corner); }},
        {"ISketchSegment::GetType", "Can't get sketch segment type. Function getSketchSegmentType.",
         [&] { getSketchSegmentType(lineSegment); }},
        {"ISketchSegment::GetCurve",
         "Can't get sketch segment curve. Function getSketchSegmentCurve.",
         [&] { getSketchSegmentCurve(lineSegment); }},
        {"ISketchSegment::get_ConstructionGeometry",
         "Can't check if sketch segment is construction geometry. In function "
         "isSupportSegmentType().",
         [&] { isConstructionGeometry(lineSegment); }},
        {"ICurve::Evaluate2",
         "Can't get evaluate curve parametr. In function getCurvePointEvaluate().",
         [&] { getCurvePointEvaluate(curve.get(), 0.0); }},
        {"ICurve::ReverseEvaluate",
         "Can't calculate u parameters for xyz coordinates. In function getCurveReverseEval().",
         [&] { getCurveReverseEval(curve.get(), 0, 0, 0); }},
    };
    for (const FailingCall& c : calls) {
        // One E_FAIL for each row; it is 0x80004005, which reads as -2147467259 when printed as a
        // signed number.
        inject(c.member, Fault::failure(E_FAIL));
        EXPECT_EQ(thrownText<Utils::ComStatusError>(c.call),
                  std::string(c.message) + " error code : -2147467259");
    }
}

} // namespace
