// A dispatch interface that records every call it receives, arguments as they lie in
// DISPPARAMS, and answers with a code the test chooses.
#pragma once

#include "TestComObject.h"

#include <com/Bstr.h>
#include <com/Variant.h>

#include <string>
#include <vector>

namespace ControllersTest {

struct RecordedArgument {
    VARTYPE vt;
    std::u16string text;
    IUnknown* object;
    VARIANT_BOOL flag;
};

struct RecordedCall {
    DISPID id;
    WORD flags;
    UINT namedArguments;
    bool resultRequested;
    std::vector<RecordedArgument> arguments;
};

class RecordingDispatch : public TestSupport::CountedObject<IDispatch> {
public:
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT*) override {
        RecordedCall call{id, flags, parameters->cNamedArgs, result != nullptr, {}};
        for (UINT i = 0; i < parameters->cArgs; ++i) {
            const VARIANT& v = parameters->rgvarg[i];
            RecordedArgument argument{v.vt, {}, nullptr, 0};
            if (v.vt == VT_BSTR) {
                argument.text.assign(v.bstrVal, SysStringLen(v.bstrVal));
            } else if (v.vt == VT_UNKNOWN) {
                argument.object = v.punkVal;
            } else if (v.vt == VT_BOOL) {
                argument.flag = v.boolVal;
            }
            call.arguments.push_back(argument);
        }
        calls.push_back(call);
        if (answer == DISP_E_EXCEPTION && exception) {
            *exception = EXCEPINFO{};
            exception->bstrSource = SysAllocString(u"RecordingDispatch");
            exception->bstrDescription = SysAllocString(u"the call failed");
            exception->scode = exceptionCode;
        }
        return answer;
    }

    std::vector<RecordedCall> calls;
    HRESULT answer = S_OK;
    // Put into the exception information when the answer is DISP_E_EXCEPTION.
    SCODE exceptionCode = 0;
};

} // namespace ControllersTest
