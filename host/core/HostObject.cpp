/*
 * Ties an object's lifetime to its session: construction enters it in the ledger, destruction
 * takes it out of cache and ledger.
 */
#include "core/HostObject.h"

namespace swhost {

HostObject::HostObject(Session& session) : session_(&session) {
    session_->enter(*this);
}

HostObject::~HostObject() {
    if (canonical_) {
        session_->objects.leave(this);
    }
    // Goes last, since the session and its cache may be destroyed in this call.
    session_->leave(*this);
}

void HostObject::becomeCanonical(const ObjectCache::Key& key) {
    canonical_ = true;
    session_->objects.enter(key, this);
}

} // namespace swhost
