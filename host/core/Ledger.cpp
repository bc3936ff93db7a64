/*
 * Links the live objects into a ring that starts and ends at head_, so entering and leaving take
 * constant time, while snapshots and comparisons walk the ring from oldest to newest.
 */
#include "core/Ledger.h"

#include "core/HostObject.h"

namespace swhost {

template <class Visit> void Ledger::forEachLive(Visit visit) const {
    // In an empty ring head_ points at itself, so the loop ends before the cast, which would be
    // wrong for head_.
    for (const Entry* entry = head_.next_; entry != &head_; entry = entry->next_) {
        visit(static_cast<const HostObject*>(entry));
    }
}

void Ledger::enter(Entry& entry) {
    entry.previous_ = head_.previous_;
    entry.next_ = &head_;
    head_.previous_->next_ = &entry;
    head_.previous_ = &entry;
    ++count_;
}

void Ledger::leave(Entry& entry) {
    entry.previous_->next_ = entry.next_;
    entry.next_->previous_ = entry.previous_;
    entry.previous_ = entry.next_ = &entry;
    --count_;
}

Ledger::Snapshot Ledger::snapshot() const {
    Snapshot counts;
    forEachLive([&](const HostObject* object) { counts[object] = object->references(); });
    return counts;
}

std::vector<std::string> Ledger::changesSince(const Snapshot& before) const {
    std::vector<std::string> changes;
    // Only live objects are visited, so one destroyed since the snapshot yields no line. A count
    // that went from 1 to 3 yields "1 -> 3 references".
    forEachLive([&](const HostObject* object) {
        const auto earlier = before.find(object);
        const ULONG was = earlier == before.end() ? 0 : earlier->second;
        if (earlier == before.end() || was != object->references()) {
            changes.push_back(std::string(object->kind()) + ": " + std::to_string(was) + " -> " +
                              std::to_string(object->references()) + " references");
        }
    });
    return changes;
}

} // namespace swhost
