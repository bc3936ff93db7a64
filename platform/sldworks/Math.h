// Math points, vectors and transforms. Every operation answers a new object.
//
// A transform's array data is 16 doubles: a 3x3 rotation row after row (the rows are the images
// of the x, y and z axes), the translation (3), the scale (1) and 3 unused values. Points map as
// p' = p * R * scale + t; vectors lose the translation.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct IMathUtility : public IDispatch {
    // ArrayData holds three doubles; the result answers IMathPoint.
    virtual HRESULT CreatePoint(VARIANT ArrayData, IDispatch** retval) = 0;
    // ArrayData holds three doubles; the result answers IMathVector.
    virtual HRESULT CreateVector(VARIANT ArrayData, IDispatch** retval) = 0;
    // ArrayData holds the 16 doubles; the result answers IMathTransform.
    virtual HRESULT CreateTransform(VARIANT ArrayData, IDispatch** retval) = 0;

protected:
    ~IMathUtility() = default;
};

struct IMathPoint : public IDispatch {
    virtual HRESULT get_ArrayData(VARIANT* retval) = 0;
    virtual HRESULT MultiplyTransform(IMathTransform* Transform, IDispatch** retval) = 0;
    // The vector this - Other.
    virtual HRESULT Subtract(IMathPoint* Other, IDispatch** retval) = 0;
    virtual HRESULT AddVector(IMathVector* Vector, IDispatch** retval) = 0;

protected:
    ~IMathPoint() = default;
};

struct IMathVector : public IDispatch {
    virtual HRESULT get_ArrayData(VARIANT* retval) = 0;
    virtual HRESULT Add(IMathVector* Other, IDispatch** retval) = 0;
    virtual HRESULT Subtract(IMathVector* Other, IDispatch** retval) = 0;
    virtual HRESULT Scale(double Factor, IDispatch** retval) = 0;
    virtual HRESULT GetLength(double* retval) = 0;
    // The zero vector normalises to itself.
    virtual HRESULT Normalise(IDispatch** retval) = 0;
    virtual HRESULT MultiplyTransform(IMathTransform* Transform, IDispatch** retval) = 0;

protected:
    ~IMathVector() = default;
};

struct IMathTransform : public IDispatch {
    virtual HRESULT get_ArrayData(VARIANT* retval) = 0;
    virtual HRESULT Inverse(IDispatch** retval) = 0;
    // The transform that applies Other first, then this.
    virtual HRESULT Multiply(IMathTransform* Other, IDispatch** retval) = 0;

protected:
    ~IMathTransform() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::IMathUtility, "99C03953-7567-468F-9815-F0D75304ADC8");
COM_INTERFACE_IID(SldWorks::IMathPoint, "F7D97F84-162E-11D4-AEAB-00C04FA0AC51");
COM_INTERFACE_IID(SldWorks::IMathVector, "F7D97F86-162E-11D4-AEAB-00C04FA0AC51");
COM_INTERFACE_IID(SldWorks::IMathTransform, "F7D97F82-162E-11D4-AEAB-00C04FA0AC51");
