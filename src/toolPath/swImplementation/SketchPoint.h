// Handle on a sketch point: the live point while the document can find it, and the
// persistent-reference text that finds it again after a reopen.
#pragma once

#include "swImplementation/SelectOptions.h"
#include "toolPathModel/ValidityStatus.h"

#include <atl/ComPtr.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

#include <array>
#include <string>

namespace SolidWorksImplementation {

class SketchPoint {
public:
    // Unresolved until validate() finds the point.
    SketchPoint(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& reference);
    // Resolved; the reference text is taken from the host at once. An empty point throws
    // the class library's E_FAIL failure.
    SketchPoint(gsl::not_null<SldWorks::IModelDoc2*> document,
                CComPtr<SldWorks::ISketchPoint> point);

    // Valid while the live point is held.
    CadAbstractionLayer::ValidityStatus getValidityStatus() const;
    // Looks the point up again from its reference text; a point whose identifier the host
    // cannot give, or any failure, leaves it unresolved.
    CadAbstractionLayer::ValidityStatus validate();
    // Throws gsl::fail_fast while unresolved.
    gsl::not_null<CComPtr<SldWorks::ISketchPoint>> getPoint() const;
    // Whether the live point belongs to the sketch. A live point never moves to another
    // sketch, so the host is asked for its sketch once per resolution; a failed question
    // throws Utils::Failed and is asked again next time.
    bool isOnSketch(SldWorks::ISketch* sketch) const;
    // X, Y, Z in the sketch's own space. Unresolved: the class library's E_FAIL failure.
    std::array<double, 3> getCoordinates() const;
    // Fresh from the live point when the host gives it, else the stored text.
    std::string getPersistentReference() const;
    // Unresolved: nothing happens.
    void select(const SelectOptions& options) const;

private:
    // Not counted: the document object holds the counted reference and outlives its handles.
    gsl::not_null<SldWorks::IModelDoc2*> document;
    CComPtr<SldWorks::ISketchPoint> point;
    mutable CComPtr<SldWorks::ISketch> owningSketch;
    std::string reference;
};

} // namespace SolidWorksImplementation
