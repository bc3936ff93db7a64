/*
 * Leads from a sketch feature to its sketch, and reads properties of that sketch and of its
 * points. Results the host returns as IDispatch are narrowed to the wanted interface by
 * queryInterface, which also rejects null. Results that arrive already typed are checked for null
 * by an explicit test or by the not_null return type.
 */
#include "utils/SketchWrappers.h"

#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

using namespace SldWorks;

gsl::not_null<CComPtr<ISketch>> getSketch(gsl::not_null<CComPtr<IDispatch>> feature) {
    // An object that is not a feature is refused here with Utils::Failed, before the host is asked
    // for anything.
    const auto asFeature = queryInterface<IFeature>(feature);
    CComPtr<IDispatch> specific;
    throwIfFailed(asFeature.get()->GetSpecificFeature2(&specific),
                  "Failed to get specific feature. Function getSketch().");
    if (!specific) {
        throw Utils::NullPtr("GetSpecificFeature2 have returned successful status and nullptr. "
                             "Function getSketch().");
    }
    // A feature of another kind has a specific object too; this request is what rejects it.
    return queryInterface<ISketch>(specific);
}

LONG getSketchContourCount(ISketch* sketch) {
    LONG count = 0;
    throwIfFailed(sketch->GetSketchContourCount(&count), "Failed in to get sketch coutour count.");
    return count;
}

bool isSketch3D(ISketch* sketch) {
    VARIANT_BOOL is3D = VARIANT_FALSE;
    throwIfFailed(sketch->Is3D(&is3D), "Can't check if sketch is 3D. In function isSketch3D().");
    return toBool(is3D);
}

gsl::not_null<CComPtr<IEntity>> getSketchEntity(ISketch* sketch) {
    // Preset to an accepted type, so if the host succeeds without setting it, the outcome rests on
    // the entity pointer.
    LONG type = swSelFACES;
    CComPtr<IDispatch> entity;
    throwIfFailed(sketch->GetReferenceEntity(&type, &entity),
                  "Can't get sketch reference entity. Function getSketchEntity().");
    // The type has to be tested, because other entities such as edges also answer IEntity and
    // would pass the request below. A null entity of an accepted type throws Utils::NullPtr there.
    if (type != swSelFACES && type != swSelDATUMPLANES) {
        throw Utils::Failed("Failed to get sketch reference entity.");
    }
    return queryInterface<IEntity>(entity);
}

gsl::not_null<CComPtr<IMathTransform>> getSketchTo3DTransform(ISketch* sketch) {
    CComPtr<IMathTransform> transform;
    throwIfFailed(sketch->get_ModelToSketchTransform(&transform),
                  "Failed to get transformation from sketch. Function getSketchTo3DTransform().");
    // A null transform after a success status is stopped by the not_null conversion here.
    return transform;
}

// Makes one host call per coordinate. The first failure throws, so a partly filled array is never
// returned.
std::array<double, 3> getPointCoordinates(ISketchPoint* point) {
    std::array<double, 3> coordinates{0.0, 0.0, 0.0};
    throwIfFailed(point->get_X(&coordinates[0]),
                  "Can't get X coordinate of the sketch point. Function getPointCoordinates.");
    throwIfFailed(point->get_Y(&coordinates[1]),
                  "Can't get Y coordinate of the sketch point. Function getPointCoordinates.");
    throwIfFailed(point->get_Z(&coordinates[2]),
                  "Can't get Z coordinate of the sketch point. Function getPointCoordinates.");
    return coordinates;
}

gsl::not_null<CComPtr<ISketch>> getSketchPointSketch(ISketchPoint* sketchPoint) {
    CComPtr<ISketch> sketch;
    const HRESULT hr = sketchPoint->IGetSketch(&sketch);
    if (hr != S_OK || !sketch) {
        throw Utils::Failed(
            "Failed to get sketch of sketch point. Function getSketchPointSketch().");
    }
    return sketch;
}
