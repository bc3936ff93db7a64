#include "objects/FaultTable.h"

namespace swhost {

void FaultTable::inject(const std::string& member, Fault fault, int calls) {
    auto& queue = pending_[member];
    for (int i = 0; i < calls; ++i) {
        queue.push_back(fault);
    }
}

std::optional<Fault> FaultTable::take(const std::string& member) {
    const auto found = pending_.find(member);
    if (found == pending_.end() || found->second.empty()) {
        return std::nullopt;
    }
    const Fault fault = found->second.front();
    found->second.pop_front();
    return fault;
}

int FaultTable::pending(const std::string& member) const {
    const auto found = pending_.find(member);
    return found == pending_.end() ? 0 : static_cast<int>(found->second.size());
}

} // namespace swhost
