#include "model/Document.h"

#include <algorithm>

namespace swhost::model {

namespace {

template <class Object>
std::shared_ptr<ModelObject> findIn(const std::vector<std::shared_ptr<Object>>& objects,
                                    ObjectId id) {
    for (const auto& object : objects) {
        if (object->id == id && !object->deleted) {
            return object;
        }
    }
    return nullptr;
}

template <class Object> void eraseFrom(std::vector<std::shared_ptr<Object>>& objects, ObjectId id) {
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [id](const auto& object) { return object->id == id; }),
                  objects.end());
}

} // namespace

std::shared_ptr<ModelObject> Document::find(ObjectId id) const {
    for (auto found : {findIn(planes, id), findIn(faces, id), findIn(coordinateSystems, id),
                       findIn(sketches, id), findIn(components, id)}) {
        if (found) {
            return found;
        }
    }
    for (const auto& sketch : sketches) {
        if (auto point = findIn(sketch->points, id)) {
            return point;
        }
        if (auto segment = findIn(sketch->segments, id)) {
            return segment;
        }
    }
    return nullptr;
}

void Document::remove(ObjectId id) {
    const auto object = find(id);
    if (!object) {
        return;
    }
    object->deleted = true;
    if (const auto sketch = std::dynamic_pointer_cast<Sketch>(object)) {
        for (const auto& point : sketch->points) {
            point->deleted = true;
        }
        for (const auto& segment : sketch->segments) {
            segment->deleted = true;
        }
    }
    eraseFrom(planes, id);
    eraseFrom(faces, id);
    eraseFrom(coordinateSystems, id);
    eraseFrom(sketches, id);
    eraseFrom(components, id);
    for (const auto& sketch : sketches) {
        eraseFrom(sketch->points, id);
        eraseFrom(sketch->segments, id);
    }
}

std::string Document::title() const {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace swhost::model
