// Where a host object over document data stands: the session, the open document it was reached
// through (for selection) and the components leading to it from that document.
#pragma once

#include "core/Session.h"
#include "model/PersistentReference.h"

#include <memory>

namespace swhost {

class DocumentState;

struct Context {
    std::shared_ptr<Session> session;
    // Not owned: objects stay callable after their document is closed and gone.
    std::weak_ptr<DocumentState> document;
    // Outermost component first; empty for an object of the document itself.
    model::ComponentPath components;

    // The context of the innermost component itself.
    Context outer() const {
        Context parent = *this;
        parent.components.pop_back();
        return parent;
    }
};

} // namespace swhost
