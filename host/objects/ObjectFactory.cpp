#include "objects/ObjectFactory.h"

#include "objects/Component.h"
#include "objects/CoordinateSystem.h"
#include "objects/Face.h"
#include "objects/RefPlane.h"
#include "objects/Sketch.h"
#include "objects/SketchPoint.h"
#include "objects/SketchSegment.h"

namespace swhost {

namespace {

template <class Object, class Model>
bool tryKind(const Context& context, const std::shared_ptr<model::ModelObject>& object,
             IDispatch*& made) {
    if (const auto typed = std::dynamic_pointer_cast<Model>(object)) {
        made = handOutFor<Object>(context, typed);
        return true;
    }
    return false;
}

} // namespace

IDispatch* hostObjectFor(const Context& context,
                         const std::shared_ptr<model::ModelObject>& object) {
    IDispatch* made = nullptr;
    tryKind<Sketch, model::Sketch>(context, object, made) ||
        tryKind<CoordinateSystem, model::CoordinateSystem>(context, object, made) ||
        tryKind<RefPlane, model::RefPlane>(context, object, made) ||
        tryKind<Face, model::Face>(context, object, made) ||
        tryKind<SketchPoint, model::SketchPoint>(context, object, made) ||
        tryKind<SketchSegment, model::SketchSegment>(context, object, made) ||
        tryKind<Component, model::Component>(context, object, made);
    return made;
}

} // namespace swhost
