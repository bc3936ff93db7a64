/*
 * Helpers for objects bound to document data: they find the binding behind a COM pointer, select
 * an object in its document and give the component around it.
 */
#include "objects/BoundObject.h"

#include "objects/Component.h"
#include "objects/DocumentState.h"

#include <sldworks/Selection.h>

namespace swhost {

IModelBound* modelBoundOf(IUnknown* object) {
    if (object == nullptr) {
        return nullptr;
    }
    IModelBound* bound = nullptr;
    if (FAILED(
            object->QueryInterface(com::iidOf<IModelBound>(), reinterpret_cast<void**>(&bound)))) {
        return nullptr;
    }
    // The caller holds the object, so the pointer stays valid without this reference.
    bound->Release();
    return bound;
}

bool selectInContext(const Context& context, const model::ModelObject& object, IDispatch* self,
                     bool append, LONG mark) {
    const auto document = context.document.lock();
    // The weak reference is empty once the document state is gone; the closed flag covers a state
    // that others still hold.
    if (!document || document->closed || object.deleted) {
        return false;
    }
    document->select(self, context.components, append, mark);
    return true;
}

LONG markOf(SldWorks::ISelectData* data) {
    LONG mark = 0;
    if (data != nullptr && FAILED(data->get_Mark(&mark))) {
        // A failed call may have written to mark, so it is reset.
        mark = 0;
    }
    return mark;
}

SldWorks::IComponent2* componentOf(const Context& context) {
    if (context.components.empty()) {
        return nullptr;
    }
    // A component's own context excludes itself: for the path A, B this looks up B in the context
    // A.
    auto* component = canonicalFor<Component>(context.outer(), context.components.back());
    component->AddRef();
    return component;
}

} // namespace swhost
