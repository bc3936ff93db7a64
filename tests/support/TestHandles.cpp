// The handle operations the model uses, resolved against a TestDocument: a handle is
// resolved when the document holds an object of the right kind under its reference text.

#include "TestDocument.h"

#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"
#include "utils/Exceptions.h"

using CadAbstractionLayer::ValidityStatus;
using TestSupport::TestDocument;

namespace SolidWorksImplementation {

namespace {

// The held pointer is the whole state of a handle; no separate flag could disagree with it.
template <class Interface> ValidityStatus statusOf(const CComPtr<Interface>& live) {
    return live ? ValidityStatus::Valid : ValidityStatus::Invalid;
}

// Releases what was held and holds what the document now finds, if it is of that kind.
template <class Interface>
ValidityStatus resolve(SldWorks::IModelDoc2* document, const std::string& reference,
                       CComPtr<Interface>& live) {
    // Released first, so that a lookup that fails or finds another kind of object leaves the
    // handle empty and not with its former object. The result code is not needed, because the
    // status is read from the pointer.
    live.Release();
    TestDocument::of(document).find(reference).QueryInterface(&live);
    return statusOf(live);
}

} // namespace

// Nothing is looked up here: a new handle is Invalid until validate() is called, and its
// construction leaves no trace in the document's lookup log.
CoordinateSystem::CoordinateSystem(gsl::not_null<SldWorks::IModelDoc2*> document,
                                   const std::string& reference)
    : document(document), reference(reference) {}

std::string CoordinateSystem::getName() const {
    throw Utils::NotImplemented("The model tests do not name coordinate systems.");
}

std::string CoordinateSystem::getPersistentReference() const {
    // The text given at construction, unchanged by validate().
    return reference;
}

CComPtr<SldWorks::IMathTransform> CoordinateSystem::getTransform() const {
    throw Utils::NotImplemented("The model tests do not transform coordinate systems.");
}

ValidityStatus CoordinateSystem::validate() {
    // Each call resolves anew and adds one lookup to the log, so objects added or removed in
    // between are noticed.
    return resolve(document, reference, feature);
}

ValidityStatus CoordinateSystem::getValidityStatus() const {
    // Reports what the last validate() found, without a lookup. An object removed since then still
    // counts as Valid.
    return statusOf(feature);
}

SketchItem::SketchItem(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& reference)
    : document(document), reference(reference) {}

ValidityStatus SketchItem::getValidityStatus() const {
    return statusOf(sketch);
}

ValidityStatus SketchItem::validate() {
    return resolve(document, reference, sketch);
}

gsl::not_null<CComPtr<SldWorks::ISketch>> SketchItem::getSketch() const {
    // Needs a successful validate() before it; an empty pointer breaks the contract of not_null.
    // The same holds for SketchPoint::getPoint().
    return sketch;
}

SketchPoint::SketchPoint(gsl::not_null<SldWorks::IModelDoc2*> document,
                         const std::string& reference)
    : document(document), reference(reference) {}

ValidityStatus SketchPoint::getValidityStatus() const {
    return statusOf(point);
}

ValidityStatus SketchPoint::validate() {
    return resolve(document, reference, point);
}

gsl::not_null<CComPtr<SldWorks::ISketchPoint>> SketchPoint::getPoint() const {
    return point;
}

} // namespace SolidWorksImplementation
