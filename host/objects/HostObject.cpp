#include "objects/HostObject.h"

namespace swhost {

HostObject::HostObject(std::shared_ptr<Session> session) : session_(std::move(session)) {
    session_->ledger.enter(ledgerEntry_, this);
}

HostObject::~HostObject() {
    if (cacheKey_) {
        session_->objects.leave(*cacheKey_);
    }
    session_->ledger.leave(ledgerEntry_);
}

void HostObject::becomeCanonical(const ObjectCache::Key& key) {
    cacheKey_ = std::make_unique<ObjectCache::Key>(key);
    session_->objects.enter(key, this);
}

} // namespace swhost
