#pragma once

#include "geometry/Transform.h"
#include "model/ModelObject.h"

#include <memory>
#include <string>

namespace swhost::model {

struct Document;

// A part (or sub-assembly) placed in an assembly.
struct Component : ModelObject {
    Component(ObjectId objectId, std::string componentName)
        : ModelObject(objectId), name(std::move(componentName)) {}

    // "Part1-1" style instance name.
    std::string name;
    // The placed document's file, as written in the assembly.
    std::string file;
    std::shared_ptr<Document> document;
    // Component space to assembly space.
    geometry::Transform transform;
    bool suppressed = false;
};

} // namespace swhost::model
