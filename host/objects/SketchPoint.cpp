/*
 * Answers a sketch point's coordinates, owning sketch, ids and selection from the bound model
 * point. The three coordinate getters share one body and differ only in a member pointer and the
 * name given to answer. The id list also depends on the bound context, so one model point reached
 * through two component paths gives two different lists.
 */
#include "objects/SketchPoint.h"

#include "objects/Sketch.h"
#include "objects/VariantArrays.h"

namespace swhost {

// The axis picks the field to read: with &Vec3::y, a position of (1, 2, 3) answers 2.
HRESULT SketchPoint::coordinate(const char* member, double geometry::Vec3::*axis, double* retval) {
    return answer(
        member,
        [&] {
            *retval = object().position.*axis;
            return S_OK;
        },
        retval);
}

HRESULT SketchPoint::get_X(double* retval) {
    return coordinate("ISketchPoint::get_X", &geometry::Vec3::x, retval);
}

HRESULT SketchPoint::get_Y(double* retval) {
    return coordinate("ISketchPoint::get_Y", &geometry::Vec3::y, retval);
}

HRESULT SketchPoint::get_Z(double* retval) {
    return coordinate("ISketchPoint::get_Z", &geometry::Vec3::z, retval);
}

HRESULT SketchPoint::IGetSketch(SldWorks::ISketch** retval) {
    return answer(
        "ISketchPoint::IGetSketch",
        [&] {
            // The point refers to its sketch weakly; the locked pointer keeps the sketch alive
            // while its host object is found.
            const auto sketch = object().sketch.lock();
            if (!sketch) {
                return E_FAIL;
            }
            *retval = handOut<SldWorks::ISketch>(canonicalFor<Sketch>(boundContext(), sketch));
            return S_OK;
        },
        retval);
}

HRESULT SketchPoint::GetID(VARIANT* retval) {
    return answer(
        "ISketchPoint::GetID",
        [&] {
            // A point with id 12 inside component 7 of component 3 answers {3, 7, 12}; without
            // components it answers {12}.
            std::vector<LONG> ids;
            for (const auto& component : boundContext().components) {
                ids.push_back(static_cast<LONG>(component->id));
            }
            ids.push_back(static_cast<LONG>(object().id));
            return putLongs(ids, retval);
        },
        retval);
}

HRESULT SketchPoint::Select4(VARIANT_BOOL Append, SldWorks::ISelectData* Data,
                             VARIANT_BOOL* retval) {
    return selectThis("ISketchPoint::Select4", Append != VARIANT_FALSE, markOf(Data), retval);
}

} // namespace swhost
