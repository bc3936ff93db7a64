/*
 * Keeps the typed object lists of a document and its id index in step. add goes through index,
 * find answers from the index alone, and remove clears both and sets the deleted flag for outside
 * holders.
 */
#include "model/Document.h"

#include <algorithm>

namespace swhost::model {

namespace {

template <class Object> void eraseFrom(std::vector<std::shared_ptr<Object>>& objects, ObjectId id) {
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [id](const auto& object) { return object->id == id; }),
                  objects.end());
}

} // namespace

std::shared_ptr<ModelObject> Document::find(ObjectId id) const {
    const auto found = byId_.find(id);
    if (found == byId_.end() || found->second->deleted) {
        return nullptr;
    }
    return found->second;
}

void Document::index(const std::shared_ptr<ModelObject>& object) {
    // emplace keeps the first object stored under an id and ignores a later one.
    byId_.emplace(object->id, object);
}

void Document::index(const std::shared_ptr<Sketch>& sketch) {
    byId_.emplace(sketch->id, sketch);
    for (const auto& point : sketch->points) {
        byId_.emplace(point->id, point);
    }
    for (const auto& segment : sketch->segments) {
        byId_.emplace(segment->id, segment);
    }
}

void Document::remove(ObjectId id) {
    // This shared pointer keeps the object alive while the index and the lists let go of it.
    const auto object = find(id);
    if (!object) {
        return;
    }
    object->deleted = true;
    byId_.erase(id);
    if (const auto sketch = std::dynamic_pointer_cast<Sketch>(object)) {
        for (const auto& point : sketch->points) {
            point->deleted = true;
            byId_.erase(point->id);
        }
        for (const auto& segment : sketch->segments) {
            segment->deleted = true;
            byId_.erase(segment->id);
        }
    }
    // The id is tried on each list because the concrete type is not known here; lists without it
    // stay as they are.
    eraseFrom(planes, id);
    eraseFrom(faces, id);
    eraseFrom(coordinateSystems, id);
    eraseFrom(sketches, id);
    eraseFrom(components, id);
    // A removed sketch has already left the list, so its own points and segments stay in it for
    // those who still hold it.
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
