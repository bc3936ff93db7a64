// Handle on a 2D sketch: the live sketch while the document can find it, and the
// persistent-reference text that finds it again after a reopen.
#pragma once

#include "swImplementation/SelectOptions.h"
#include "toolPathModel/ValidityStatus.h"

#include <atl/ComPtr.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

#include <string>

namespace SolidWorksImplementation {

class SketchItem {
public:
    // Unresolved until validate() finds the sketch.
    SketchItem(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& reference);
    // Resolved; the reference text is taken from the host at once. An empty sketch throws
    // the class library's E_FAIL failure.
    SketchItem(gsl::not_null<SldWorks::IModelDoc2*> document, CComPtr<SldWorks::ISketch> sketch);

    // Valid while the live sketch is held.
    CadAbstractionLayer::ValidityStatus getValidityStatus() const;
    // Looks the sketch up again from its reference text. Only a sketch of exactly one contour
    // that is not suppressed stays resolved; any failure leaves it unresolved.
    CadAbstractionLayer::ValidityStatus validate();
    // Throws gsl::fail_fast while unresolved.
    gsl::not_null<CComPtr<SldWorks::ISketch>> getSketch() const;
    // The same, uncounted, for comparing with another sketch: the toolpath's status compares
    // one for each start point.
    gsl::not_null<SldWorks::ISketch*> liveSketch() const;
    // Fresh from the live sketch when the host gives it, else the stored text.
    std::string getPersistentReference() const;
    // Unresolved: nothing happens.
    void select(const SelectOptions& options) const;

private:
    // Not counted: the document object holds the counted reference and outlives its handles.
    gsl::not_null<SldWorks::IModelDoc2*> document;
    CComPtr<SldWorks::ISketch> sketch;
    std::string reference;
};

} // namespace SolidWorksImplementation
