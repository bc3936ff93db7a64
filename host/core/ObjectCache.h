// One canonical host object per document object and context, for as long as anyone holds it.
// The cache does not hold the objects: a released object leaves it, and the next request makes
// a new one.
#pragma once

#include "model/PersistentReference.h"

#include <map>
#include <tuple>
#include <vector>

namespace swhost {

class HostObject;

class ObjectCache {
public:
    struct Key {
        const void* object;
        std::vector<const void*> context;
        // Tells apart the several host objects made from one document object (a segment and
        // its curve).
        int role = 0;
        bool operator<(const Key& other) const {
            return std::tie(object, context, role) <
                   std::tie(other.object, other.context, other.role);
        }
    };

    static Key keyOf(const void* object, const model::ComponentPath& context, int role = 0);

    HostObject* find(const Key& key) const;
    // The object replaces any other of the key.
    void enter(const Key& key, HostObject* object);
    // Nothing when the object is not, or no longer, the canonical one of its key.
    void leave(const HostObject* object);

private:
    using Objects = std::map<Key, HostObject*>;

    Objects objects_;
    // The key of each canonical object, so that the objects need not hold one.
    std::map<const HostObject*, Objects::iterator> keys_;
};

} // namespace swhost
