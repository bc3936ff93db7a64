// The part coordinate system of a toolpath, as the model and its storage see it.
#pragma once

#include "toolPathModel/ValidityStatus.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <string>

namespace CadAbstractionLayer {

class ICoordinateSystem {
public:
    // The name shown to the user.
    virtual std::string getName() const = 0;
    // The text that finds the coordinate system again after the document was reopened.
    virtual std::string getPersistentReference() const = 0;
    virtual CComPtr<SldWorks::IMathTransform> getTransform() const = 0;
    // Looks the coordinate system up again from its reference text.
    virtual ValidityStatus validate() = 0;
    // The status as last resolved; does not touch the CAD application.
    virtual ValidityStatus getValidityStatus() const = 0;
    virtual ~ICoordinateSystem() = default;
};

} // namespace CadAbstractionLayer
