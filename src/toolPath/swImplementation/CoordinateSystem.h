// Handle on a reference coordinate-system feature: the live feature while the document can
// find it, and the persistent-reference text that finds it again after a reopen.
#pragma once

#include "swImplementation/SelectOptions.h"
#include "toolPathModel/ICoordinateSystem.h"

#include <atl/ComPtr.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

#include <string>

namespace SolidWorksImplementation {

class CoordinateSystem : public CadAbstractionLayer::ICoordinateSystem {
public:
    // Unresolved until validate() finds the feature.
    CoordinateSystem(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& reference);
    // Resolved; the reference text is taken from the host at once. An empty feature throws
    // the class library's E_FAIL failure.
    CoordinateSystem(gsl::not_null<SldWorks::IModelDoc2*> document,
                     CComPtr<SldWorks::IFeature> feature);

    // The feature name, with "@" and the component name inside an assembly component.
    // Unresolved: the class library's E_FAIL failure.
    std::string getName() const override;
    // Fresh from the live feature when the host gives it, else the stored text.
    std::string getPersistentReference() const override;
    // The coordinate system's frame in the document: inside a component, the component's
    // transform applied after the definition's. Unresolved: the class library's E_FAIL failure.
    CComPtr<SldWorks::IMathTransform> getTransform() const override;
    // Looks the feature up again; a suppressed feature or any failure leaves it unresolved.
    CadAbstractionLayer::ValidityStatus validate() override;
    // Valid while the live feature is held.
    CadAbstractionLayer::ValidityStatus getValidityStatus() const override;

    // Always adds to the selection, after clearing it when the options ask. Unresolved:
    // nothing happens.
    void select(const SelectOptions& options) const;

private:
    // Not counted: the document object holds the counted reference and outlives its handles.
    gsl::not_null<SldWorks::IModelDoc2*> document;
    CComPtr<SldWorks::IFeature> feature;
    std::string reference;
};

} // namespace SolidWorksImplementation
