// The add-in object's dual interface: the command callbacks the host calls by name.
#pragma once

#include <com/Dispatch.h>

struct IGCodeGenerator : public IDispatch {
    // 1 while the export items are enabled, else 0.
    virtual HRESULT toolPathExportEnableCallback(LONG* status) = 0;
    virtual HRESULT toolPathExportCallback() = 0;
    virtual HRESULT exportToolPathToNC() = 0;
    virtual HRESULT exportToolPathSegmentsToNC() = 0;

protected:
    ~IGCodeGenerator() = default;
};

COM_INTERFACE_IID(IGCodeGenerator, "D6349994-2B35-4B69-BD59-82EBA61666D1");
