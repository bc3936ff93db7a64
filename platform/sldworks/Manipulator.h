// Manipulators shown in a model view.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct IManipulator : public IDispatch {
    // For a drag arrow: an object answering IDragArrowManipulator.
    virtual HRESULT GetSpecificManipulator(IDispatch** retval) = 0;
    virtual HRESULT Show(IModelDoc2* Document) = 0;
    virtual HRESULT Remove() = 0;

protected:
    ~IManipulator() = default;
};

struct IDragArrowManipulator : public IDispatch {
    virtual HRESULT put_Length(double Length) = 0;
    virtual HRESULT put_FixedLength(VARIANT_BOOL Fixed) = 0;
    // Model space.
    virtual HRESULT put_Origin(IMathPoint* Origin) = 0;
    virtual HRESULT put_Direction(IMathVector* Direction) = 0;

protected:
    ~IDragArrowManipulator() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::IManipulator, "96066A09-ACC0-45EC-8F97-43CA87445DA1");
COM_INTERFACE_IID(SldWorks::IDragArrowManipulator, "4A9CE84F-42B5-4047-BF37-EC2E101B42A2");
