// Sketches, their segments, points and contours. Coordinates are in the sketch's own space.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct ISketch : public IDispatch {
    // Array of IDispatch segments in sketch order.
    virtual HRESULT GetSketchSegments(VARIANT* retval) = 0;
    virtual HRESULT GetSketchContourCount(LONG* retval) = 0;
    // Array of IDispatch contours.
    virtual HRESULT GetSketchContours(VARIANT* retval) = 0;
    virtual HRESULT Is3D(VARIANT_BOOL* retval) = 0;
    // The face (swSelFACES) or plane (swSelDATUMPLANES) the sketch lies on.
    virtual HRESULT GetReferenceEntity(LONG* EntityType, IDispatch** retval) = 0;
    // Model (or component part) space to sketch space.
    virtual HRESULT get_ModelToSketchTransform(IMathTransform** retval) = 0;

protected:
    ~ISketch() = default;
};

struct ISketchSegment : public IDispatch {
    // swSketchLINE, swSketchARC, ...
    virtual HRESULT GetType(LONG* retval) = 0;
    // The segment's own ICurve.
    virtual HRESULT GetCurve(IDispatch** retval) = 0;
    virtual HRESULT get_ConstructionGeometry(VARIANT_BOOL* retval) = 0;
    virtual HRESULT Select4(VARIANT_BOOL Append, ISelectData* Data, VARIANT_BOOL* retval) = 0;

protected:
    ~ISketchSegment() = default;
};

struct ISketchLine : public IDispatch {
    virtual HRESULT GetStartPoint2(IDispatch** retval) = 0;
    virtual HRESULT GetEndPoint2(IDispatch** retval) = 0;

protected:
    ~ISketchLine() = default;
};

// A full circle answers the same point as start and end.
struct ISketchArc : public IDispatch {
    virtual HRESULT GetStartPoint2(IDispatch** retval) = 0;
    virtual HRESULT GetEndPoint2(IDispatch** retval) = 0;

protected:
    ~ISketchArc() = default;
};

struct ISketchSpline : public IDispatch {
    // Array of IDispatch sketch points; a closed spline repeats its first point last.
    virtual HRESULT GetPoints2(VARIANT* retval) = 0;

protected:
    ~ISketchSpline() = default;
};

// Segments that meet at a vertex share one point object.
struct ISketchPoint : public IDispatch {
    virtual HRESULT get_X(double* retval) = 0;
    virtual HRESULT get_Y(double* retval) = 0;
    virtual HRESULT get_Z(double* retval) = 0;
    virtual HRESULT IGetSketch(ISketch** retval) = 0;
    // Array of VT_I4, unique within the document.
    virtual HRESULT GetID(VARIANT* retval) = 0;
    virtual HRESULT Select4(VARIANT_BOOL Append, ISelectData* Data, VARIANT_BOOL* retval) = 0;

protected:
    ~ISketchPoint() = default;
};

struct ISketchContour : public IDispatch {
    virtual HRESULT IsClosed(VARIANT_BOOL* retval) = 0;

protected:
    ~ISketchContour() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::ISketch, "83A33D51-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchSegment, "83A33DBF-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchLine, "83A33DC1-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchArc, "83A33DC3-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchSpline, "83A33DCB-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchPoint, "83A33DBD-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ISketchContour, "EB53B513-E23D-4B6A-B48D-21828AF5F151");
