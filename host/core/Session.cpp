/*
 * Makes the session own itself from the entry of its first live object until the last one leaves.
 */
#include "core/Session.h"

namespace swhost {

void Session::enter(Ledger::Entry& entry) {
    if (ledger.liveCount() == 0) {
        heldByObjects_ = shared_from_this();
    }
    ledger.enter(entry);
}

void Session::leave(Ledger::Entry& entry) {
    ledger.leave(entry);
    if (ledger.liveCount() == 0) {
        // Moved to a local so that the member is already empty if the session is destroyed at the
        // end of this scope.
        const std::shared_ptr<Session> last = std::move(heldByObjects_);
    }
}

} // namespace swhost
