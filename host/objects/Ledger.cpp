#include "objects/Ledger.h"

#include "objects/HostObject.h"

namespace swhost {

Ledger::Snapshot Ledger::snapshot() const {
    Snapshot counts;
    for (const auto* object : live_) {
        counts[object] = object->references();
    }
    return counts;
}

std::vector<std::string> Ledger::changesSince(const Snapshot& before) const {
    std::vector<std::string> changes;
    for (const auto* object : live_) {
        const auto earlier = before.find(object);
        const ULONG was = earlier == before.end() ? 0 : earlier->second;
        if (earlier == before.end() || was != object->references()) {
            changes.push_back(std::string(object->kind()) + ": " + std::to_string(was) + " -> " +
                              std::to_string(object->references()) + " references");
        }
    }
    return changes;
}

} // namespace swhost
