// What all objects of one running host share: its faults, its ledger and the canonical object
// of every document object.
#pragma once

#include "objects/FaultTable.h"
#include "objects/Ledger.h"
#include "objects/ObjectCache.h"

namespace swhost {

struct Session {
    FaultTable faults;
    Ledger ledger;
    ObjectCache objects;
};

} // namespace swhost
