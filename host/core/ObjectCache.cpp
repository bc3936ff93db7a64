/*
 * Maps each key to its canonical object and each object back to its map entry, owning neither.
 * Both maps change together, so leave needs only the pointer.
 */
#include "core/ObjectCache.h"

namespace swhost {

ObjectCache::Key ObjectCache::keyOf(const void* object, const model::ComponentPath& context,
                                    int role) {
    Key key{object, {}, role};
    for (const auto& component : context) {
        key.context.push_back(component.get());
    }
    return key;
}

HostObject* ObjectCache::find(const Key& key) const {
    const auto found = objects_.find(key);
    return found == objects_.end() ? nullptr : found->second;
}

void ObjectCache::enter(const Key& key, HostObject* object) {
    const auto [entry, inserted] = objects_.try_emplace(key, object);
    if (!inserted) {
        // Without this, the displaced object's later leave would erase the entry that now belongs
        // to its successor.
        keys_.erase(entry->second);
        entry->second = object;
    }
    // Storing the iterator works because std::map iterators stay valid until their own element is
    // erased.
    keys_[object] = entry;
}

void ObjectCache::leave(const HostObject* object) {
    const auto found = keys_.find(object);
    if (found != keys_.end()) {
        objects_.erase(found->second);
        keys_.erase(found);
    }
}

} // namespace swhost
