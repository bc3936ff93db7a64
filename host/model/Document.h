// The content of a part or assembly document.
#pragma once

#include "model/Component.h"
#include "model/Sketch.h"

#include <com/Types.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace swhost::model {

// Objects come in through add and leave through remove, which keep the index that find
// answers from.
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
    // Appends the object to one of the lists above, or to a sketch's points or segments; a
    // sketch comes with the points and segments it holds.
    template <class Object>
    void add(std::vector<std::shared_ptr<Object>>& list, std::shared_ptr<Object> object) {
        index(object);
        list.push_back(std::move(object));
    }
    // Null when no live object of the document has this id.
    std::shared_ptr<ModelObject> find(ObjectId id) const;
    // Marks the object deleted and drops it from the document.
    void remove(ObjectId id);
    // The document's file name without folder.
    std::string title() const;

private:
    void index(const std::shared_ptr<ModelObject>& object);
    void index(const std::shared_ptr<Sketch>& sketch);

    std::unordered_map<ObjectId, std::shared_ptr<ModelObject>> byId_;
};

} // namespace swhost::model
