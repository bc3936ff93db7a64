/*
 * Resolves sketch points from reference text and answers questions about the live point.
 * validate() drops the old point, looks it up by text, checks that it has an id and then refreshes
 * the text. The owning sketch is cached on the first successful isOnSketch() question and is
 * dropped by the next validate().
 */
#include "swImplementation/SketchPoint.h"

#include "swImplementation/PersistentReference.h"
#include "utils/Exceptions.h"
#include "utils/PersistentReferenceWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SelectionWrappers.h"
#include "utils/SketchWrappers.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/AtlThrow.h>
#include <atl/ComVariant.h>

#include <exception>
#include <utility>

using CadAbstractionLayer::ValidityStatus;
using namespace SldWorks;

namespace SolidWorksImplementation {

namespace {

const char* const pointIdMessage =
    "Can't get sketch point id. In function SketchPoint::validate().";

// A point that the host can no longer identify is as good as deleted.
void requirePointId(ISketchPoint* point) {
    CComVariant id;
    throwIfFailed(point->GetID(&id), pointIdMessage);
    // A call that succeeds but yields no numbers counts as a failure too.
    if (variantToVector<int>(id).empty()) {
        throw Utils::Failed(pointIdMessage);
    }
}

} // namespace

SketchPoint::SketchPoint(gsl::not_null<IModelDoc2*> document, const std::string& reference)
    : document(document), reference(reference) {}

SketchPoint::SketchPoint(gsl::not_null<IModelDoc2*> document, CComPtr<ISketchPoint> point)
    : document(document), point(std::move(point)) {
    ATLENSURE(this->point);
    reference = getPersistentReferenceString(document.get(), this->point.p);
}

ValidityStatus SketchPoint::getValidityStatus() const {
    return point ? ValidityStatus::Valid : ValidityStatus::Invalid;
}

ValidityStatus SketchPoint::validate() {
    try {
        // The cached sketch belongs to the old point; left in place, isOnSketch() would go on
        // answering for it after a new lookup.
        owningSketch.Release();
        point.Release();
        point =
            queryInterface<ISketchPoint>(getObjectByPersistentReference(document, reference)).get();
        // A throw here skips the refresh below, so the stored text stays as it was for a later
        // attempt.
        requirePointId(point);
        reference = getPersistentReference();
        return getValidityStatus();
    } catch (const std::exception&) {
        point.Release();
        return ValidityStatus::Invalid;
    }
}

gsl::not_null<CComPtr<ISketchPoint>> SketchPoint::getPoint() const {
    return point;
}

bool SketchPoint::isOnSketch(ISketch* sketch) const {
    if (!owningSketch) {
        owningSketch = getSketchPointSketch(getPoint().get()).get();
    }
    // Compares interface pointers, not names or reference texts.
    return owningSketch.p == sketch;
}

std::array<double, 3> SketchPoint::getCoordinates() const {
    ATLENSURE(point);
    return getPointCoordinates(point);
}

std::string SketchPoint::getPersistentReference() const {
    return currentReferenceString(document.get(), point, reference);
}

void SketchPoint::select(const SelectOptions& options) const {
    if (point) {
        selectSketchSegment(document, point, !options.clearSelection, options.mark);
    }
}

} // namespace SolidWorksImplementation
