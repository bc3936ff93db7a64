// Every live host object with its reference count, so that a test can assert that a scenario
// gave back every reference it took.
#pragma once

#include <com/Types.h>

#include <map>
#include <string>
#include <vector>

namespace swhost {

class HostObject;

class Ledger {
public:
    using Snapshot = std::map<const HostObject*, ULONG>;

    // The ledger's record, a base of every host object: a link in the list of live objects,
    // so that entering and leaving cost no allocation.
    class Entry {
    public:
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    protected:
        Entry() = default;
        ~Entry() = default;

    private:
        friend class Ledger;
        Entry* previous_ = this;
        Entry* next_ = this;
    };

    Ledger() = default;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    void enter(Entry& entry);
    void leave(Entry& entry);

    std::size_t liveCount() const { return count_; }
    Snapshot snapshot() const;
    // One line per object that is new since the snapshot or whose count changed, e.g.
    // "SketchPoint: 0 -> 1 references"; empty when all is as it was.
    std::vector<std::string> changesSince(const Snapshot& before) const;

private:
    struct Head : Entry {};

    template <class Visit> void forEachLive(Visit visit) const;

    Head head_;
    std::size_t count_ = 0;
};

} // namespace swhost
