/*
 * Serves every kind of sketch segment from one class, with the model segment's type deciding which
 * specific interfaces it answers. The getters do not rely on that choice alone: the curve and the
 * end points are checked for presence before they are handed out. End points and spline points
 * become SketchPoint objects in the segment's own context.
 */
#include "objects/SketchSegment.h"

#include "objects/Curve.h"
#include "objects/SketchPoint.h"
#include "objects/VariantArrays.h"

#include <sldworks/Constants.h>

namespace swhost {

// The class inherits the line, arc and spline interfaces together, so this filter is what keeps a
// line from passing as an arc. For an arc, ISketchArc gives true, ISketchLine and ISketchSpline
// give false, and an interface outside these three gives true.
bool SketchSegment::answers(REFIID riid) const {
    const LONG type = object().type;
    if (riid == com::iidOf<SldWorks::ISketchLine>()) {
        return type == SldWorks::swSketchLINE;
    }
    if (riid == com::iidOf<SldWorks::ISketchArc>()) {
        return type == SldWorks::swSketchARC;
    }
    if (riid == com::iidOf<SldWorks::ISketchSpline>()) {
        return type == SldWorks::swSketchSPLINE;
    }
    return true;
}

HRESULT SketchSegment::GetType(LONG* retval) {
    return answer(
        "ISketchSegment::GetType",
        [&] {
            *retval = object().type;
            return S_OK;
        },
        retval);
}

HRESULT SketchSegment::GetCurve(IDispatch** retval) {
    return answer(
        "ISketchSegment::GetCurve",
        [&] {
            // The check is needed here because the Curve object is bound to the segment itself,
            // not to its curve member.
            if (!object().curve) {
                return E_NOTIMPL;
            }
            *retval = handOutFor<Curve>(boundContext(), sharedObject(), Curve::role);
            return S_OK;
        },
        retval);
}

HRESULT SketchSegment::get_ConstructionGeometry(VARIANT_BOOL* retval) {
    return answer(
        "ISketchSegment::get_ConstructionGeometry",
        [&] {
            *retval = object().construction ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        },
        retval);
}

HRESULT SketchSegment::Select4(VARIANT_BOOL Append, SldWorks::ISelectData* Data,
                               VARIANT_BOOL* retval) {
    return selectThis("ISketchSegment::Select4", Append != VARIANT_FALSE, markOf(Data), retval);
}

HRESULT SketchSegment::endPoint(const char* member, std::size_t which, IDispatch** retval) {
    return answer(
        member,
        [&] {
            // Exactly two ends are required, which also keeps the subscript in range: which is 0
            // for the start and 1 for the end.
            if (object().ends.size() != 2) {
                return E_NOTIMPL;
            }
            *retval = handOutFor<SketchPoint>(boundContext(), object().ends[which]);
            return S_OK;
        },
        retval);
}

// One override serves both the line and the arc interface, so the type is read only to report the
// call under a fitting name; anything but an arc is reported as a line.
HRESULT SketchSegment::GetStartPoint2(IDispatch** retval) {
    return endPoint(object().type == SldWorks::swSketchARC ? "ISketchArc::GetStartPoint2"
                                                           : "ISketchLine::GetStartPoint2",
                    0, retval);
}

HRESULT SketchSegment::GetEndPoint2(IDispatch** retval) {
    return endPoint(object().type == SldWorks::swSketchARC ? "ISketchArc::GetEndPoint2"
                                                           : "ISketchLine::GetEndPoint2",
                    1, retval);
}

HRESULT SketchSegment::GetPoints2(VARIANT* retval) {
    return answer(
        "ISketchSpline::GetPoints2",
        [&] {
            // A segment without defining points gives an empty array, not a failure.
            std::vector<IDispatch*> points;
            for (const auto& point : object().definingPoints) {
                points.push_back(handOutFor<SketchPoint>(boundContext(), point));
            }
            return putOwnedObjects(points, retval);
        },
        retval);
}

} // namespace swhost
