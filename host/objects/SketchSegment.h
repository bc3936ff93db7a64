#pragma once

#include "model/Sketch.h"
#include "objects/BoundObject.h"

#include <sldworks/Sketch.h>

namespace swhost {

// A sketch segment; lines answer ISketchLine, arcs ISketchArc and splines ISketchSpline.
class SketchSegment final
    : public BoundObject<model::SketchSegment, SldWorks::ISketchSegment, SldWorks::ISketchLine,
                         SldWorks::ISketchArc, SldWorks::ISketchSpline> {
public:
    using BoundObject::BoundObject;

    const char* kind() const override { return "SketchSegment"; }

    HRESULT GetType(LONG* retval) override;
    // Its own curve object; E_NOTIMPL for sketch text, which has none.
    HRESULT GetCurve(IDispatch** retval) override;
    HRESULT get_ConstructionGeometry(VARIANT_BOOL* retval) override;
    HRESULT Select4(VARIANT_BOOL Append, SldWorks::ISelectData* Data,
                    VARIANT_BOOL* retval) override;

    HRESULT GetStartPoint2(IDispatch** retval) override;
    HRESULT GetEndPoint2(IDispatch** retval) override;
    HRESULT GetPoints2(VARIANT* retval) override;

protected:
    bool answers(REFIID riid) const override;

private:
    HRESULT endPoint(const char* member, std::size_t which, IDispatch** retval);
};

} // namespace swhost
