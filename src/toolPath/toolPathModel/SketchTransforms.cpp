/*
 * Looks up the two transforms between a sketch and its document, which callers apply in turn: the
 * sketch's first, then the component's if it is not null.
 */
#include "toolPathModel/SketchTransforms.h"

#include "utils/ComponentWrappers.h"
#include "utils/MathWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SketchWrappers.h"

using SldWorks::IEntity;
using SldWorks::IMathTransform;
using SldWorks::ISketch;

gsl::not_null<CComPtr<IMathTransform>> getSketchInverseTransform(gsl::not_null<ISketch*> sketch) {
    return getInverseTransform(getSketchTo3DTransform(sketch).get().p);
}

CComPtr<IMathTransform> getSketchComponentTransform(gsl::not_null<ISketch*> sketch) {
    const auto entity = queryInterface<IEntity>(sketch.get());
    const auto component = getComponent(entity.get().p);
    // No component is an ordinary answer and not an error, so callers have to test the result
    // before applying it.
    if (!component) {
        return nullptr;
    }
    return getComponentTransform(component).get();
}
