// Host objects a toolpath refers to. Only their identity matters to the model, and the one
// question it asks the host: which sketch a sketch point belongs to.
#pragma once

#include "TestComObject.h"

#include <sldworks/SldWorks.h>

namespace TestSupport {

class TestSketch : public TestComObject<SldWorks::ISketch> {
public:
    HRESULT GetSketchSegments(VARIANT*) override { return E_NOTIMPL; }
    HRESULT GetSketchContourCount(LONG*) override { return E_NOTIMPL; }
    HRESULT GetSketchContours(VARIANT*) override { return E_NOTIMPL; }
    HRESULT Is3D(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT GetReferenceEntity(LONG*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_ModelToSketchTransform(SldWorks::IMathTransform**) override { return E_NOTIMPL; }
};

class TestSketchPoint : public TestComObject<SldWorks::ISketchPoint> {
public:
    // Without an owner the host answers S_OK and no sketch.
    explicit TestSketchPoint(SldWorks::ISketch* owner) : owner(owner) {}

    HRESULT IGetSketch(SldWorks::ISketch** retval) override { return owner.CopyTo(retval); }
    HRESULT get_X(double*) override { return E_NOTIMPL; }
    HRESULT get_Y(double*) override { return E_NOTIMPL; }
    HRESULT get_Z(double*) override { return E_NOTIMPL; }
    HRESULT GetID(VARIANT*) override { return E_NOTIMPL; }
    HRESULT Select4(VARIANT_BOOL, SldWorks::ISelectData*, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }

private:
    CComPtr<SldWorks::ISketch> owner;
};

class TestFeature : public TestComObject<SldWorks::IFeature> {
public:
    HRESULT GetSpecificFeature2(IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_Name(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetDefinition(IDispatch**) override { return E_NOTIMPL; }
    HRESULT Select2(VARIANT_BOOL, LONG, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT IsSuppressed(VARIANT_BOOL*) override { return E_NOTIMPL; }
};

} // namespace TestSupport
