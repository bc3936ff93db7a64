// Handle on a sketch point: the live point while the document can find it, and the
// persistent-reference text that finds it again after a reopen.
#pragma once

#include "toolPathModel/ValidityStatus.h"

#include <atl/ComPtr.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

#include <string>

namespace SolidWorksImplementation {

class SketchPoint {
public:
    // Unresolved until validate() finds the point.
    SketchPoint(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& reference);

    // Valid while the live point is held.
    CadAbstractionLayer::ValidityStatus getValidityStatus() const;
    // Looks the point up again from its reference text.
    CadAbstractionLayer::ValidityStatus validate();
    // Throws gsl::fail_fast while unresolved.
    gsl::not_null<CComPtr<SldWorks::ISketchPoint>> getPoint() const;

private:
    // Not counted: the document object holds the counted reference and outlives its handles.
    gsl::not_null<SldWorks::IModelDoc2*> document;
    CComPtr<SldWorks::ISketchPoint> point;
    std::string reference;
};

} // namespace SolidWorksImplementation
