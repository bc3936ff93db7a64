// Every live host object with its reference count, so that a test can assert that a scenario
// gave back every reference it took.
#pragma once

#include <com/Types.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace swhost {

class HostObject;

class Ledger {
public:
    using Snapshot = std::map<const HostObject*, ULONG>;

    void enter(const HostObject* object) { live_.insert(object); }
    void leave(const HostObject* object) { live_.erase(object); }

    std::size_t liveCount() const { return live_.size(); }
    Snapshot snapshot() const;
    // One line per object that is new since the snapshot or whose count changed, e.g.
    // "SketchPoint: 0 -> 1 references"; empty when all is as it was.
    std::vector<std::string> changesSince(const Snapshot& before) const;

private:
    std::set<const HostObject*> live_;
};

} // namespace swhost
