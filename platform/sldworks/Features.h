// Entities, features, assembly components and coordinate-system definitions.
#pragma once

#include <com/Dispatch.h>
#include <sldworks/Forward.h>

namespace SldWorks {

struct IEntity : public IDispatch {
    virtual HRESULT Select4(VARIANT_BOOL Append, ISelectData* Data, VARIANT_BOOL* retval) = 0;
    // Null when the entity lies in no component.
    virtual HRESULT IGetComponent2(IComponent2** retval) = 0;

protected:
    ~IEntity() = default;
};

struct IComponent2 : public IDispatch {
    // "Part1-1" style instance name.
    virtual HRESULT get_Name2(BSTR* retval) = 0;
    // The name under which IModelDoc2::DeSelectByID finds the component.
    virtual HRESULT GetSelectByIDString(BSTR* retval) = 0;
    virtual HRESULT IsSuppressed(VARIANT_BOOL* retval) = 0;
    // Component part space to assembly space.
    virtual HRESULT get_Transform2(IMathTransform** retval) = 0;

protected:
    ~IComponent2() = default;
};

struct IFeature : public IDispatch {
    // For a sketch feature: the ISketch of the same object.
    virtual HRESULT GetSpecificFeature2(IDispatch** retval) = 0;
    virtual HRESULT get_Name(BSTR* retval) = 0;
    // For a coordinate system: its ICoordinateSystemFeatureData.
    virtual HRESULT GetDefinition(IDispatch** retval) = 0;
    virtual HRESULT Select2(VARIANT_BOOL Append, LONG Mark, VARIANT_BOOL* retval) = 0;
    virtual HRESULT IsSuppressed(VARIANT_BOOL* retval) = 0;

protected:
    ~IFeature() = default;
};

struct ICoordinateSystemFeatureData : public IDispatch {
    // Coordinate-system frame to document (or component part) space.
    virtual HRESULT get_Transform(IMathTransform** retval) = 0;

protected:
    ~ICoordinateSystemFeatureData() = default;
};

} // namespace SldWorks

COM_INTERFACE_IID(SldWorks::IEntity, "83A33D65-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::IComponent2, "655D6F2A-5441-45D1-8CBA-D35FB26988E4");
COM_INTERFACE_IID(SldWorks::IFeature, "83A33D38-27C5-11CE-BFD4-00400513BB57");
COM_INTERFACE_IID(SldWorks::ICoordinateSystemFeatureData, "9A543F7E-B9E9-49F4-B18A-BC310C8F079B");
