#include "objects/ObjectCache.h"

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

} // namespace swhost
