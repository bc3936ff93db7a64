// Curves of sketch segments, faces and reference planes.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct ICurve : public IDispatch {
    // Point x, y, z followed by NumDerivs derivatives; also outside the end parameters.
    virtual HRESULT Evaluate2(double Parameter, LONG NumDerivs, VARIANT* retval) = 0;
    // Parameter of the curve point closest to x, y, z.
    virtual HRESULT ReverseEvaluate(double X, double Y, double Z, double* retval) = 0;
    virtual HRESULT GetEndParams(double* Start, double* End, VARIANT_BOOL* IsClosed,
                                 VARIANT_BOOL* IsPeriodic, VARIANT_BOOL* retval) = 0;
    // Flat x, y, z doubles from StartPoint to EndPoint, both included; StartPoint and EndPoint
    // are arrays of three doubles.
    virtual HRESULT GetTessPts(double ChordTolerance, double LengthTolerance, VARIANT StartPoint,
                               VARIANT EndPoint, VARIANT* retval) = 0;

protected:
    ~ICurve() = default;
};

struct IFace2 : public IDispatch {
    // Unit normal, three doubles.
    virtual HRESULT get_Normal(VARIANT* retval) = 0;

protected:
    ~IFace2() = default;
};

struct IRefPlane : public IDispatch {
    // Plane frame to document (or component part) space; its z axis is the normal.
    virtual HRESULT get_Transform(IMathTransform** retval) = 0;

protected:
    ~IRefPlane() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::ICurve, "83A33D44-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::IFace2, "4A8BA4D8-DA25-4B75-8E2D-4922B74D81ED");
COM_INTERFACE_IID(SldWorks::IRefPlane, "83A33D84-27C5-11CE-BFD4-00400513BB57");
