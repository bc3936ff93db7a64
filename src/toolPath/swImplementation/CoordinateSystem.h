// Handle on a reference coordinate-system feature: the live feature while the document can
// find it, and the persistent-reference text that finds it again after a reopen.
#pragma once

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

    std::string getName() const override;
    std::string getPersistentReference() const override;
    CComPtr<SldWorks::IMathTransform> getTransform() const override;
    CadAbstractionLayer::ValidityStatus validate() override;
    // Valid while the live feature is held.
    CadAbstractionLayer::ValidityStatus getValidityStatus() const override;

private:
    // Not counted: the document object holds the counted reference and outlives its handles.
    gsl::not_null<SldWorks::IModelDoc2*> document;
    CComPtr<SldWorks::IFeature> feature;
    std::string reference;
};

} // namespace SolidWorksImplementation
