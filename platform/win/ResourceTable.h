// The resources of one kind (strings, bitmaps, registry scripts, type libraries) that the
// loaded modules define, by module handle and id, where the platform's resource compiler
// would put them. An entry defined at namespace scope of a module adds itself when the module
// loads and goes when it unloads.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>

#include <map>
#include <mutex>
#include <utility>

namespace win {

// The handle of the module that holds `address`; null for an address outside every module.
HINSTANCE moduleHandleOf(const void* address);

// Entries come at load time and lookups from any thread, so every access takes the lock.
template <class Value> class ResourceTable {
public:
    void add(HINSTANCE module, UINT id, Value value) {
        const std::lock_guard<std::mutex> lock(mutex_);
        entries_[{module, id}] = std::move(value);
    }
    void remove(HINSTANCE module, UINT id) {
        const std::lock_guard<std::mutex> lock(mutex_);
        entries_.erase({module, id});
    }
    // The entry's value, valid as long as the entry lives; null when the module has none.
    const Value* find(HINSTANCE module, UINT id) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = entries_.find({module, id});
        return found == entries_.end() ? nullptr : &found->second;
    }
    // The first value of any module that `matches`; null when none does.
    template <class Predicate> const Value* findIf(Predicate matches) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& entry : entries_) {
            if (matches(entry.second)) {
                return &entry.second;
            }
        }
        return nullptr;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::pair<HINSTANCE, UINT>, Value> entries_;
};

// One entry of a table, for the module whose data holds the entry object.
template <class Value> class ResourceEntry {
public:
    ResourceEntry(ResourceTable<Value>& table, UINT id, Value value)
        : table_(table), module_(moduleHandleOf(this)), id_(id) {
        table_.add(module_, id_, std::move(value));
    }
    ~ResourceEntry() { table_.remove(module_, id_); }
    ResourceEntry(const ResourceEntry&) = delete;
    ResourceEntry& operator=(const ResourceEntry&) = delete;

    UINT id() const { return id_; }

private:
    ResourceTable<Value>& table_;
    HINSTANCE module_;
    UINT id_;
};

} // namespace win
