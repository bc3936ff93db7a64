// Features of a document and the faces sketches can lie on.
#pragma once

#include "geometry/Transform.h"
#include "model/ModelObject.h"

#include <string>

namespace swhost::model {

struct Feature : ModelObject {
    Feature(ObjectId objectId, std::string featureName)
        : ModelObject(objectId), name(std::move(featureName)) {}

    std::string name;
    bool suppressed = false;
};

// Its frame maps plane space to document space; the z axis is the plane normal.
struct RefPlane : Feature {
    using Feature::Feature;
    geometry::Transform frame;
};

// Its frame maps coordinate-system space to document space.
struct CoordinateSystem : Feature {
    using Feature::Feature;
    geometry::Transform frame;
};

// A planar face; its frame maps face space to document space, the z axis being the normal.
struct Face : ModelObject {
    Face(ObjectId objectId, std::string faceName)
        : ModelObject(objectId), name(std::move(faceName)) {}

    std::string name;
    geometry::Transform frame;
};

} // namespace swhost::model
