// What all objects of one running host share: its faults, its ledger and the canonical object
// of every document object.
#pragma once

#include "core/FaultTable.h"
#include "core/Ledger.h"
#include "core/ObjectCache.h"

#include <com/Types.h>

#include <memory>
#include <string>
#include <vector>

namespace swhost {

// A member call that a host object answered with a failure.
struct FailedCall {
    std::string member;
    HRESULT result;
    // What the host knows beyond the result, such as why a control's module does not load.
    std::string reason = {};
};

// Made with std::make_shared. Its objects point at it without owning it, so that making one
// costs no reference count; the session keeps itself alive while any of them lives.
struct Session : std::enable_shared_from_this<Session> {
    FaultTable faults;
    // Every failure the host's objects answered, in order, so that a command that failed can
    // say which host calls did.
    std::vector<FailedCall> failedCalls;
    Ledger ledger;
    ObjectCache objects;

    // Every host object enters as it is made and leaves as it goes.
    void enter(Ledger::Entry& entry);
    // May destroy the session: nothing of it is touched after the last object leaves.
    void leave(Ledger::Entry& entry);

private:
    std::shared_ptr<Session> heldByObjects_;
};

} // namespace swhost
