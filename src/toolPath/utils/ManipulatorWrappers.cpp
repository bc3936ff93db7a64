/*
 * Turns host calls on a manipulator and its drag arrow into functions that return normally or
 * throw through throwIfFailed. A caller fetches the specific object from getSpecificManipulator,
 * asks it for the drag arrow interface, and then sets origin, direction and length on that.
 */
#include "utils/ManipulatorWrappers.h"

#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

using namespace SldWorks;

gsl::not_null<CComPtr<IDispatch>> getSpecificManipulator(IManipulator* manipulator) {
    CComPtr<IDispatch> specific;
    throwIfFailed(manipulator->GetSpecificManipulator(&specific),
                  "Failed to get specific manipulator.");
    // The conversion to not_null takes place here, so a null object stops at this return.
    return specific;
}

void putDirection(IDragArrowManipulator* arrow, IMathVector* direction) {
    throwIfFailed(arrow->put_Direction(direction), "Failed to put direction of manipulator.");
}

void putFixedLength(IDragArrowManipulator* arrow, bool fixed) {
    throwIfFailed(arrow->put_FixedLength(toVariantBool(fixed)),
                  "Failed to put fixed length in IDragArrowManipulator.");
}

void putLength(IDragArrowManipulator* arrow, double length) {
    throwIfFailed(arrow->put_Length(length), "Failed to set length of DragArrowManipulator.");
}

void putOrigin(IDragArrowManipulator* arrow, IMathPoint* origin) {
    throwIfFailed(arrow->put_Origin(origin), "Failed to put origin of manipulator.");
}

void showManipulator(IManipulator* manipulator, IModelDoc2* document) {
    throwIfFailed(manipulator->Show(document), "Failed to show manipulator.");
}
