// The base of the host objects over document data: the context they were reached through and
// the document object they keep alive, with the entity members they share.
#pragma once

#include "core/HostObject.h"
#include "objects/ModelBound.h"

#include <sldworks/Features.h>

namespace swhost {

// Adds the object to the selection of the document of the context. False when that document
// is closed or the document object deleted.
bool selectInContext(const Context& context, const model::ModelObject& object, IDispatch* self,
                     bool append, LONG mark);
// The mark the select data carries; 0 for none.
LONG markOf(SldWorks::ISelectData* data);
// The innermost component of the context, with a new reference; null for none.
SldWorks::IComponent2* componentOf(const Context& context);

template <class Model, class... Interfaces>
class BoundObject : public ComObject<Interfaces..., IModelBound> {
public:
    BoundObject(Context context, std::shared_ptr<Model> object)
        : ComObject<Interfaces..., IModelBound>(context.session), context_(std::move(context)),
          object_(std::move(object)) {}

    std::shared_ptr<model::ModelObject> boundObject() const override { return object_; }
    const Context& boundContext() const override { return context_; }
    Model& object() const { return *object_; }
    const std::shared_ptr<Model>& sharedObject() const { return object_; }

protected:
    HRESULT selectThis(const char* member, bool append, LONG mark, VARIANT_BOOL* retval) {
        return this->answer(
            member,
            [&] {
                *retval = selectInContext(context_, *object_, this->canonical(), append, mark)
                              ? VARIANT_TRUE
                              : VARIANT_FALSE;
                return S_OK;
            },
            retval);
    }
    HRESULT componentThis(const char* member, SldWorks::IComponent2** retval) {
        return this->answer(
            member,
            [&] {
                *retval = componentOf(context_);
                return S_OK;
            },
            retval);
    }

private:
    Context context_;
    std::shared_ptr<Model> object_;
};

// The canonical object of the document object in the context, made when there is none.
template <class Object, class Model>
Object* canonicalFor(const Context& context, const std::shared_ptr<Model>& object, int role = 0) {
    const auto key = ObjectCache::keyOf(static_cast<const model::ModelObject*>(object.get()),
                                        context.components, role);
    if (auto* found = dynamic_cast<Object*>(context.session->objects.find(key))) {
        return found;
    }
    auto* made = new Object(context, object);
    made->becomeCanonical(key);
    return made;
}

// The IDispatch of the canonical object, with a new reference.
template <class Object, class Model>
IDispatch* handOutFor(const Context& context, const std::shared_ptr<Model>& object, int role = 0) {
    return handOut(canonicalFor<Object>(context, object, role)->canonical());
}

} // namespace swhost
