// The numbers behind any implementation of the math interfaces, read through the interfaces
// themselves (the host's own math objects are read directly), and the array data the math
// objects give out.
#pragma once

#include "geometry/Transform.h"

#include <com/Variant.h>
#include <sldworks/Math.h>

namespace swhost {

// E_INVALIDARG for a null object or array data that is not 3 (16) doubles.
HRESULT readPoint(SldWorks::IMathPoint* point, geometry::Vec3& value);
HRESULT readVector(SldWorks::IMathVector* vector, geometry::Vec3& value);
HRESULT readTransform(SldWorks::IMathTransform* transform, geometry::Transform& value);
HRESULT readVec3(const VARIANT& arrayData, geometry::Vec3& value);

HRESULT putVec3(const geometry::Vec3& value, VARIANT* to);

} // namespace swhost
