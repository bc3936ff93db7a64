/*
 * Answers the ISketch members from the model sketch and hands out host objects for the parts it
 * refers to. Segments and the reference entity are obtained through handOutFor in the sketch's own
 * context, whereas contours and the transform are wrapped in objects made anew for each call. The
 * list members gather owned references first and leave their release to putOwnedObjects.
 */
#include "objects/Sketch.h"

#include "objects/Face.h"
#include "objects/MathTransform.h"
#include "objects/RefPlane.h"
#include "objects/SketchContour.h"
#include "objects/SketchSegment.h"
#include "objects/VariantArrays.h"

#include <sldworks/Constants.h>

namespace swhost {

HRESULT Sketch::GetSketchSegments(VARIANT* retval) {
    return answer(
        "ISketch::GetSketchSegments",
        [&] {
            // Each element holds a reference from handOutFor, so the list must end in
            // putOwnedObjects; putObjects would leave one reference too many on each segment.
            std::vector<IDispatch*> segments;
            for (const auto& segment : object().segments) {
                segments.push_back(handOutFor<SketchSegment>(boundContext(), segment));
            }
            return putOwnedObjects(segments, retval);
        },
        retval);
}

// Takes the size of the same contours() result that GetSketchContours walks, so count and array
// agree as long as the sketch does not change between the calls.
HRESULT Sketch::GetSketchContourCount(LONG* retval) {
    return answer(
        "ISketch::GetSketchContourCount",
        [&] {
            *retval = static_cast<LONG>(object().contours().size());
            return S_OK;
        },
        retval);
}

HRESULT Sketch::GetSketchContours(VARIANT* retval) {
    return answer(
        "ISketch::GetSketchContours",
        [&] {
            std::vector<IDispatch*> contours;
            for (const auto& contour : object().contours()) {
                // Only the closed flag goes into the new object, which therefore keeps its answer
                // when the sketch changes later.
                contours.push_back(
                    handOut((new SketchContour(sharedSession(), contour.closed))->canonical()));
            }
            return putOwnedObjects(contours, retval);
        },
        retval);
}

HRESULT Sketch::Is3D(VARIANT_BOOL* retval) {
    return answer(
        "ISketch::Is3D",
        [&] {
            *retval = object().is3D ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        },
        retval);
}

HRESULT Sketch::GetReferenceEntity(LONG* EntityType, IDispatch** retval) {
    return answer(
        "ISketch::GetReferenceEntity",
        [&] {
            *EntityType = SldWorks::swSelNOTHING;
            // The type is already swSelNOTHING here, so a null reference, or one that is neither
            // plane nor face, needs no branch: both casts give null.
            if (const auto plane = std::dynamic_pointer_cast<model::RefPlane>(object().reference)) {
                *EntityType = SldWorks::swSelDATUMPLANES;
                *retval = handOutFor<RefPlane>(boundContext(), plane);
            } else if (const auto face =
                           std::dynamic_pointer_cast<model::Face>(object().reference)) {
                *EntityType = SldWorks::swSelFACES;
                *retval = handOutFor<Face>(boundContext(), face);
            }
            return S_OK;
        },
        EntityType, retval);
}

HRESULT Sketch::get_ModelToSketchTransform(SldWorks::IMathTransform** retval) {
    return answer(
        "ISketch::get_ModelToSketchTransform",
        [&] {
            *retval = handOut<SldWorks::IMathTransform>(
                new MathTransform(session(), object().modelToSketch()));
            return S_OK;
        },
        retval);
}

} // namespace swhost
