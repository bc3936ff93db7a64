// What all objects of one running host share: its faults, its ledger and the canonical object
// of every document object.
#pragma once

#include "objects/FaultTable.h"
#include "objects/Ledger.h"
#include "objects/ObjectCache.h"

#include <com/Types.h>

#include <string>
#include <vector>

namespace swhost {

// A member call that a host object answered with a failure.
struct FailedCall {
    std::string member;
    HRESULT result;
};

struct Session {
    FaultTable faults;
    // Every failure the host's objects answered, in order, so that a command that failed can
    // say which host calls did.
    std::vector<FailedCall> failedCalls;
    Ledger ledger;
    ObjectCache objects;
};

} // namespace swhost
