// A dispatch object whose methods are found by name, as an add-in's command callbacks are.
// Each method answers a 32-bit integer and counts its calls.
#pragma once

#include "TestComObject.h"

#include <com/Guid.h>
#include <com/Variant.h>

#include <map>
#include <string>
#include <vector>

class NamedCallbacks final : public TestSupport::CountedObject<IDispatch> {
public:
    // Name -> the integer the method answers.
    std::map<std::u16string, LONG> methods;
    std::vector<std::u16string> calls;

    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (count != 1) {
            return E_INVALIDARG;
        }
        const auto found = methods.find(names[0]);
        if (found == methods.end()) {
            ids[0] = DISPID_UNKNOWN;
            return DISP_E_UNKNOWNNAME;
        }
        ids[0] = static_cast<DISPID>(std::distance(methods.begin(), found));
        return S_OK;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO*, UINT*) override {
        if (flags != DISPATCH_METHOD || params == nullptr || params->cArgs != 0 || id < 0 ||
            id >= static_cast<DISPID>(methods.size())) {
            return DISP_E_MEMBERNOTFOUND;
        }
        const auto method = std::next(methods.begin(), id);
        calls.push_back(method->first);
        if (result != nullptr) {
            result->vt = VT_I4;
            result->lVal = method->second;
        }
        return S_OK;
    }
};
