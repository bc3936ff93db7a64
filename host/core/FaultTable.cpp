/*
 * Queues scripted faults per member name and hands them out one per call, oldest first. A member
 * has a queue only while at least one fault is left in it.
 */
#include "core/FaultTable.h"

namespace swhost {

void FaultTable::inject(const std::string& member, Fault fault, int calls) {
    // Returning before pending_[member] keeps an empty queue out of the map; takePending calls
    // front() without checking.
    if (calls <= 0) {
        return;
    }
    auto& queue = pending_[member];
    for (int i = 0; i < calls; ++i) {
        queue.push_back(fault);
    }
}

std::optional<Fault> FaultTable::takePending(std::string_view member) {
    const auto found = pending_.find(member);
    if (found == pending_.end()) {
        return std::nullopt;
    }
    const Fault fault = found->second.front();
    found->second.pop_front();
    if (found->second.empty()) {
        pending_.erase(found);
    }
    return fault;
}

int FaultTable::pending(std::string_view member) const {
    const auto found = pending_.find(member);
    return found == pending_.end() ? 0 : static_cast<int>(found->second.size());
}

} // namespace swhost
