/*
 * Reads sketches, their segments, points and curves through the COM interfaces and compares them
 * with the test documents. The fixture's helpers walk from a sketch to its segments, from a
 * segment to its curve or end points, and from a curve to tessellated points. Many checks compare
 * pointers, since one model object is expected to answer as one COM object however it is reached.
 * Object ids, segment positions and coordinates in the tests depend on the contents of the two
 * documents opened here.
 */
#include "HostApplication.h"
#include "HostValues.h"

#include <sldworks/Constants.h>
#include <sldworks/Features.h>
#include <sldworks/Geometry.h>
#include <sldworks/Sketch.h>

using namespace swhost;
using SldWorks::ICurve;
using SldWorks::ISketch;
using SldWorks::ISketchPoint;
using SldWorks::ISketchSegment;

namespace {

class SketchObjects : public TestSupport::HostApplication {
protected:
    std::vector<CComPtr<ISketchSegment>> segmentsOf(ISketch* sketch) {
        CComVariant list;
        EXPECT_EQ(sketch->GetSketchSegments(&list), S_OK);
        std::vector<CComPtr<ISketchSegment>> segments;
        // Reads the array's memory directly. The elements belong to the list, which releases them
        // on return, so the cast below gives the segments references of their own.
        auto* const* data = static_cast<IDispatch* const*>(list.parray->pvData);
        for (ULONG i = 0; i < list.parray->rgsabound[0].cElements; ++i) {
            segments.push_back(as<ISketchSegment>(data[i]));
        }
        return segments;
    }
    CComPtr<ICurve> curveOf(ISketchSegment* segment) {
        IDispatch* curve = nullptr;
        EXPECT_EQ(segment->GetCurve(&curve), S_OK);
        return taken<ICurve>(curve);
    }
    // A template because lines and arcs offer the same two members without the tests needing a
    // common interface for them. The flag picks the start or the end point.
    template <class Line> CComPtr<ISketchPoint> end(Line* line, bool start) {
        IDispatch* point = nullptr;
        EXPECT_EQ(start ? line->GetStartPoint2(&point) : line->GetEndPoint2(&point), S_OK);
        return taken<ISketchPoint>(point);
    }
    // Both tolerances are fixed at 1e-5. The answer is a flat list with x, y and z of one point
    // after another.
    std::vector<double> tessellate(ICurve* curve, const std::vector<double>& from,
                                   const std::vector<double>& to) {
        CComVariant points;
        EXPECT_EQ(curve->GetTessPts(1e-5, 1e-5, arrayOf(from), arrayOf(to), &points), S_OK);
        return doublesOf(points);
    }
    // Answers the number of contours and whether the first one is closed. The closed state of
    // further contours is not looked at.
    std::pair<LONG, bool> contours(ISketch* sketch) {
        LONG count = 0;
        EXPECT_EQ(sketch->GetSketchContourCount(&count), S_OK);
        CComVariant list;
        EXPECT_EQ(sketch->GetSketchContours(&list), S_OK);
        VARIANT_BOOL closed = VARIANT_FALSE;
        // A sketch without contours still gives an array, but one with no elements, so reading the
        // first would run past its end. The flag then stays false.
        if (list.parray->rgsabound[0].cElements > 0) {
            as<SldWorks::ISketchContour>(static_cast<IDispatch**>(list.parray->pvData)[0])
                ->IsClosed(&closed);
        }
        return {count, closed != VARIANT_FALSE};
    }
};

} // namespace

TEST_F(SketchObjects, OneSketchObjectOneObjectPerVertexAndACurvePerSegment) {
    Document* part = open("part-with-sketch.json");
    const auto feature = object<SldWorks::IFeature>(part, {3});
    IDispatch* specific = nullptr;
    ASSERT_EQ(feature->GetSpecificFeature2(&specific), S_OK);
    const auto sketch = taken<ISketch>(specific);
    // Feature and sketch are two interfaces of one object: casting the sketch back gives the
    // pointer the test started from.
    EXPECT_EQ(as<SldWorks::IFeature>(sketch.p), feature);

    const auto segments = segmentsOf(sketch);
    ASSERT_EQ(segments.size(), 5u);
    const auto line = as<SldWorks::ISketchLine>(segments[0].p);
    const auto arc = as<SldWorks::ISketchArc>(segments[1].p);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(arc, nullptr);
    // The line ends where the arc starts, and both answer the same point object, not two with
    // equal coordinates.
    EXPECT_EQ(end(line.p, false), end(arc.p, true));

    SldWorks::ISketchArc* notAnArc = nullptr;
    // A line segment must refuse the arc interface, as callers may tell the kinds apart by asking
    // for it.
    EXPECT_EQ(segments[0]->QueryInterface(com::iidOf<SldWorks::ISketchArc>(),
                                          reinterpret_cast<void**>(&notAnArc)),
              E_NOINTERFACE);
    EXPECT_NE(curveOf(segments[0]), curveOf(segments[2]));
    // Asking twice gives the same curve. Both answers are held until the comparison is done, so
    // the first cannot be freed and made again in between.
    EXPECT_EQ(curveOf(segments[0]), curveOf(segments[0]));

    CComPtr<ISketch> ofPoint;
    ASSERT_EQ(end(line.p, true)->IGetSketch(&ofPoint), S_OK);
    EXPECT_EQ(ofPoint, sketch);

    const LONG types[] = {SldWorks::swSketchLINE, SldWorks::swSketchARC, SldWorks::swSketchLINE,
                          SldWorks::swSketchLINE, SldWorks::swSketchLINE};
    // Goes through the five segments in sketch order. The last one, at index 4, is the
    // construction line and the rest must not be marked so.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        LONG type = -1;
        ASSERT_EQ(segments[i]->GetType(&type), S_OK);
        EXPECT_EQ(type, types[i]);
        VARIANT_BOOL construction = VARIANT_TRUE;
        ASSERT_EQ(segments[i]->get_ConstructionGeometry(&construction), S_OK);
        EXPECT_EQ(construction != VARIANT_FALSE, i == 4);
    }
}

TEST_F(SketchObjects, ContoursLeaveOutConstructionAndText) {
    Document* part = open("part-with-sketch.json");
    // The part's sketch has five segments but one closed contour, because the construction line
    // does not count.
    EXPECT_EQ(contours(object<ISketch>(part, {3})), std::make_pair(LONG{1}, true));
    Document* curves = open("host/curves.json");
    EXPECT_EQ(contours(object<ISketch>(curves, {2})).first, 2);
    // A sketch without any contour: count 0, and false because there is no first contour to ask.
    EXPECT_EQ(contours(object<ISketch>(curves, {20})), std::make_pair(LONG{0}, false));
}

TEST_F(SketchObjects, TessellationRunsFromTheGivenStartToTheGivenEnd) {
    Document* part = open("part-with-sketch.json");
    const auto segments = segmentsOf(object<ISketch>(part, {3}));
    const auto line = tessellate(curveOf(segments[0]), {0, 0, 0}, {0.02, 0, 0});
    // A straight line needs no points in between, so two points, six numbers, are the whole
    // answer.
    EXPECT_EQ(line, (std::vector<double>{0, 0, 0, 0.02, 0, 0}));

    const auto arc = curveOf(segments[1]);
    const auto forward = tessellate(arc, {0.02, 0, 0}, {0.02, 0.01, 0});
    // The same arc with the two ends exchanged. The points must then run the other way, beginning
    // at (0.02, 0.01, 0).
    const auto backward = tessellate(arc, {0.02, 0.01, 0}, {0.02, 0, 0});
    // More than two points, as a curved segment needs some in between. The checks below also rely
    // on there being at least one full point.
    ASSERT_GT(forward.size(), 6u);
    ASSERT_EQ(forward.size() % 3, 0u);
    // Compared exactly, without a tolerance: the first and last points have to be the given ends
    // themselves, so that neighbouring segments join without a gap.
    EXPECT_EQ(std::vector<double>(forward.begin(), forward.begin() + 3),
              (std::vector<double>{0.02, 0, 0}));
    EXPECT_EQ(std::vector<double>(forward.end() - 3, forward.end()),
              (std::vector<double>{0.02, 0.01, 0}));
    EXPECT_EQ(std::vector<double>(backward.begin(), backward.begin() + 3),
              (std::vector<double>{0.02, 0.01, 0}));
    for (std::size_t i = 0; i < forward.size(); i += 3) {
        // The arc is a half circle about (0.02, 0.005) with radius 0.005. Its start (0.02, 0) lies
        // 0.005 below the centre, and the points in between must keep that distance.
        const double r = std::hypot(forward[i] - 0.02, forward[i + 1] - 0.005);
        EXPECT_NEAR(r, 0.005, 1e-12);
    }

    CComVariant refused;
    // A tolerance of 0 could never be met and is refused as a bad argument.
    EXPECT_EQ(arc->GetTessPts(0.0, 1e-5, arrayOf({0.02, 0, 0}), arrayOf({0.02, 0.01, 0}), &refused),
              E_INVALIDARG);
}

TEST_F(SketchObjects, TessellationBeyondThePointLimitAnswersAFailure) {
    Document* part = open("part-with-sketch.json");
    const auto arc = curveOf(segmentsOf(object<ISketch>(part, {3}))[1]);
    CComVariant refused;
    // The arc is about 0.0157 long, so steps of 1e-300 would need more points than could be
    // stored. The member has to give up with a failure and leave the output empty, not run on.
    EXPECT_EQ(
        arc->GetTessPts(1e-5, 1e-300, arrayOf({0.02, 0, 0}), arrayOf({0.02, 0.01, 0}), &refused),
        E_OUTOFMEMORY);
    EXPECT_EQ(refused.vt, VT_EMPTY);
}

TEST_F(SketchObjects, ClosedCurvesGoOnceAroundFromTheirSeam) {
    Document* curves = open("host/curves.json");
    const auto segments = segmentsOf(object<ISketch>(curves, {2}));
    const auto circle = curveOf(segments[2]);
    double start = -1, finish = -1;
    VARIANT_BOOL closed = VARIANT_FALSE, periodic = VARIANT_FALSE, done = VARIANT_FALSE;
    ASSERT_EQ(circle->GetEndParams(&start, &finish, &closed, &periodic, &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    EXPECT_EQ(closed, VARIANT_TRUE);
    EXPECT_EQ(start, 0.0);
    EXPECT_NEAR(finish, 2 * M_PI, 1e-12);
    // The seam belongs to both ends of the range, 0 and 2 pi. The answer has to be 0, and the
    // start value of -1 shows that it was written.
    double seam = -1;
    ASSERT_EQ(circle->ReverseEvaluate(0.05, 0, 0, &seam), S_OK);
    EXPECT_EQ(seam, 0.0);

    // Equal start and end mean one full turn and not a curve of no length. More than nine numbers
    // are more than three points, and the last must equal the first exactly.
    const auto around = tessellate(circle, {0.05, 0, 0}, {0.05, 0, 0});
    ASSERT_GT(around.size(), 9u);
    EXPECT_EQ(std::vector<double>(around.end() - 3, around.end()),
              std::vector<double>(around.begin(), around.begin() + 3));

    const auto arc = as<SldWorks::ISketchArc>(segments[2].p);
    // A full circle also answers as an arc, whose start and end are one and the same point object.
    EXPECT_EQ(end(arc.p, true), end(arc.p, false));
}

TEST_F(SketchObjects, SplineAndEllipseEndsAgreeExactlyWithTheirPoints) {
    Document* curves = open("host/curves.json");
    const auto segments = segmentsOf(object<ISketch>(curves, {2}));
    const auto spline = curveOf(segments[0]);
    double start = 0, finish = 0;
    VARIANT_BOOL closed, periodic, done;
    ASSERT_EQ(spline->GetEndParams(&start, &finish, &closed, &periodic, &done), S_OK);
    CComVariant atEnd;
    ASSERT_EQ(spline->Evaluate2(finish, 0, &atEnd), S_OK);
    // Exact equality is intended: evaluating at the end parameter must give the end point without
    // rounding error.
    EXPECT_EQ(doublesOf(atEnd), (std::vector<double>{0.02, 0, 0}));
    CComVariant withDerivative;
    ASSERT_EQ(spline->Evaluate2(start, 1, &withDerivative), S_OK);
    // One derivative was asked for, so three numbers for the position are followed by three for
    // the derivative.
    EXPECT_EQ(doublesOf(withDerivative).size(), 6u);

    CComVariant points;
    ASSERT_EQ(as<SldWorks::ISketchSpline>(segments[0].p)->GetPoints2(&points), S_OK);
    // The size is checked before index 2 is read below. The third point is the spline's last.
    ASSERT_EQ(points.parray->rgsabound[0].cElements, 3u);
    const auto last = as<ISketchPoint>(static_cast<IDispatch**>(points.parray->pvData)[2]);
    // The next segment starts at the spline's last point, and both must answer the same object for
    // it.
    EXPECT_EQ(last, end(as<SldWorks::ISketchLine>(segments[1].p).p, true));

    LONG ellipseType = -1;
    ASSERT_EQ(segments[3]->GetType(&ellipseType), S_OK);
    EXPECT_EQ(ellipseType, SldWorks::swSketchELLIPSE);
    CComVariant ellipseStart;
    ASSERT_EQ(curveOf(segments[3])->Evaluate2(0.0, 0, &ellipseStart), S_OK);
    // Parameter 0 lies at (0.1, 0, 0), again compared exactly.
    EXPECT_EQ(doublesOf(ellipseStart), (std::vector<double>{0.1, 0, 0}));

    IDispatch* textCurve = nullptr;
    // The fifth segment has no curve to give. It is still listed among the segments, so code that
    // walks them has to expect this answer.
    EXPECT_EQ(segments[4]->GetCurve(&textCurve), E_NOTIMPL);
}

TEST_F(SketchObjects, ReferenceEntityAndModelToSketchTransform) {
    Document* curves = open("host/curves.json");
    const auto sketch = object<ISketch>(curves, {2});
    LONG type = SldWorks::swSelFACES;
    IDispatch* entity = nullptr;
    ASSERT_EQ(sketch->GetReferenceEntity(&type, &entity), S_OK);
    EXPECT_EQ(type, SldWorks::swSelFACES);
    const auto face = taken<SldWorks::IFace2>(entity);
    CComVariant normal;
    ASSERT_EQ(face->get_Normal(&normal), S_OK);
    EXPECT_EQ(doublesOf(normal), (std::vector<double>{0, 0, 1}));

    CComPtr<SldWorks::IMathTransform> modelToSketch;
    ASSERT_EQ(sketch->get_ModelToSketchTransform(&modelToSketch), S_OK);
    // The face frame turns a quarter about z and lifts by 0.02: model (0, 0.01, 0.02) is
    // sketch (0.01, 0, 0).
    const auto& frame = curves->model().faces[0]->frame;
    // The frame leads from the sketch to the model, so the transform the other way is its inverse.
    // The sixteen values are compared exactly.
    EXPECT_EQ(arrayDataOf(modelToSketch.p), transformArray(frame.inverse()));

    Document* part = open("part-with-sketch.json");
    // Cleared first, so the type left over from the face cannot be taken for this sketch's answer.
    type = 0;
    ASSERT_EQ(object<ISketch>(part, {3})->GetReferenceEntity(&type, &entity), S_OK);
    EXPECT_EQ(type, SldWorks::swSelDATUMPLANES);
    // The plane reached through the sketch is the same object as the one fetched from the document
    // by its id 1.
    EXPECT_EQ(taken<SldWorks::IRefPlane>(entity).p, object<SldWorks::IRefPlane>(part, {1}).p);

    VARIANT_BOOL is3D = VARIANT_FALSE;
    const auto sketch3D = object<ISketch>(curves, {20});
    ASSERT_EQ(sketch3D->Is3D(&is3D), S_OK);
    EXPECT_EQ(is3D, VARIANT_TRUE);
    // A 3D sketch lies on no plane or face. The call still succeeds, with the type for nothing and
    // a null entity that overwrites the old, already released pointer.
    ASSERT_EQ(sketch3D->GetReferenceEntity(&type, &entity), S_OK);
    EXPECT_EQ(type, SldWorks::swSelNOTHING);
    EXPECT_EQ(entity, nullptr);
}

TEST_F(SketchObjects, PointCoordinatesAndIds) {
    Document* part = open("part-with-sketch.json");
    const auto point = object<ISketchPoint>(part, {6});
    // The point's z is 0, so z starts at 1 to show that the member writes it.
    double x = 0, y = 0, z = 1;
    ASSERT_EQ(point->get_X(&x), S_OK);
    ASSERT_EQ(point->get_Y(&y), S_OK);
    ASSERT_EQ(point->get_Z(&z), S_OK);
    EXPECT_EQ(std::vector<double>({x, y, z}), (std::vector<double>{0.02, 0.01, 0}));
    CComVariant id;
    ASSERT_EQ(point->GetID(&id), S_OK);
    // The id comes as an array of 32-bit whole numbers, and its first element is the id the point
    // was fetched with.
    EXPECT_EQ(id.vt, VT_ARRAY | VT_I4);
    EXPECT_EQ(static_cast<LONG*>(id.parray->pvData)[0], 6);
}

TEST_F(SketchObjects, FaultsOnSketchMembersAndALedgerCleanAfterwards) {
    Document* part = open("part-with-sketch.json");
    const auto before = session().ledger.snapshot();
    {
        // The inner block matters: sketch, segments and curves are released at its end, before the
        // ledger is compared with the snapshot.
        const auto sketch = object<ISketch>(part, {3});
        session().faults.inject("ISketch::GetReferenceEntity", Fault::nullObject(S_FALSE));
        session().faults.inject("ISketchSegment::GetCurve", Fault::failure(E_FAIL));
        LONG type = 0;
        IDispatch* entity = nullptr;
        EXPECT_EQ(sketch->GetReferenceEntity(&type, &entity), S_FALSE);
        EXPECT_EQ(entity, nullptr);
        // The fault empties the object and changes the result code, but the type is still filled
        // in.
        EXPECT_EQ(type, SldWorks::swSelDATUMPLANES);
        const auto segments = segmentsOf(sketch);
        IDispatch* curve = nullptr;
        EXPECT_EQ(segments[0]->GetCurve(&curve), E_FAIL);
        // Despite E_FAIL the curve is handed out with a reference, which the caller must release
        // like any other. Skipping that would leave a difference in the ledger.
        ASSERT_NE(curve, nullptr);
        curve->Release();
        // The fault was used up by the call above, so this GetCurve works again. The points are
        // not looked at, the call is here to show that tessellating leaves no reference behind.
        tessellate(curveOf(segments[1]), {0.02, 0, 0}, {0.02, 0.01, 0});
    }
    EXPECT_TRUE(session().ledger.changesSince(before).empty());
}
