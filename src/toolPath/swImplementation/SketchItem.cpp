/*
 * Pairs a live sketch pointer with the reference text that can find the sketch again. A handle
 * built from text starts without a pointer and needs validate() before getSketch() or
 * liveSketch(), while one built from a sketch derives its text in the constructor. Status and
 * selection go by the pointer alone.
 */
#include "swImplementation/SketchItem.h"

#include "swImplementation/PersistentReference.h"
#include "utils/ComponentWrappers.h"
#include "utils/PersistentReferenceWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SelectionWrappers.h"
#include "utils/SketchWrappers.h"

#include <atl/AtlThrow.h>

#include <exception>
#include <utility>

using CadAbstractionLayer::ValidityStatus;
using namespace SldWorks;

namespace SolidWorksImplementation {

SketchItem::SketchItem(gsl::not_null<IModelDoc2*> document, const std::string& reference)
    : document(document), reference(reference) {}

SketchItem::SketchItem(gsl::not_null<IModelDoc2*> document, CComPtr<ISketch> sketch)
    : document(document), sketch(std::move(sketch)) {
    // The this-> matters here: the parameter of the same name has been moved from.
    ATLENSURE(this->sketch);
    reference = getPersistentReferenceString(document.get(), this->sketch.p);
}

ValidityStatus SketchItem::getValidityStatus() const {
    return sketch ? ValidityStatus::Valid : ValidityStatus::Invalid;
}

ValidityStatus SketchItem::validate() {
    try {
        sketch.Release();
        sketch = ::getSketch(getObjectByPersistentReference(document, reference)).get();
        // Runs before the contour and suppression tests, so a sketch they refuse still leaves its
        // refreshed text behind for a later validate().
        reference = getPersistentReference();
        // A path is made from exactly one contour.
        if (getSketchContourCount(sketch) != 1 ||
            isSuppressed(queryInterface<IFeature>(sketch).get())) {
            sketch.Release();
        }
        return getValidityStatus();
    } catch (const std::exception&) {
        sketch.Release();
        return ValidityStatus::Invalid;
    }
}

gsl::not_null<CComPtr<ISketch>> SketchItem::getSketch() const {
    return sketch;
}

gsl::not_null<ISketch*> SketchItem::liveSketch() const {
    return sketch.p;
}

std::string SketchItem::getPersistentReference() const {
    return currentReferenceString(document.get(), sketch, reference);
}

void SketchItem::select(const SelectOptions& options) const {
    if (sketch) {
        // clearSelection is handed over inverted: true arrives as false.
        selectSketch(document, sketch, !options.clearSelection, options.mark);
    }
}

} // namespace SolidWorksImplementation
