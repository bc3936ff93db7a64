// The content of a part or assembly document.
#pragma once

#include "model/Component.h"
#include "model/Sketch.h"

#include <com/Types.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace swhost::model {

struct Document {
    // SldWorks::swDocPART or swDocASSEMBLY.
    LONG type = 0;
    // Full path of the file the document was opened from or saved to.
    std::string path;

    std::vector<std::shared_ptr<RefPlane>> planes;
    std::vector<std::shared_ptr<Face>> faces;
    std::vector<std::shared_ptr<CoordinateSystem>> coordinateSystems;
    std::vector<std::shared_ptr<Sketch>> sketches;
    std::vector<std::shared_ptr<Component>> components;
    // Add-in storage streams by name.
    std::map<std::string, std::vector<std::uint8_t>> storage;

    ObjectId nextId = 1;

    ObjectId newId() { return nextId++; }
    // Null when no live object of the document has this id.
    std::shared_ptr<ModelObject> find(ObjectId id) const;
    // Marks the object deleted and drops it from the document.
    void remove(ObjectId id);
    // The document's file name without folder.
    std::string title() const;
};

} // namespace swhost::model
