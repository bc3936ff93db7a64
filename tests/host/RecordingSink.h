// An event sink as the add-in's dispatch sinks are: it answers IUnknown, IDispatch and its
// event interface, records every event with its text arguments, answers S_OK unless told
// otherwise and may act inside a handler.
#pragma once

#include "TestComObject.h"

#include "core/Text.h"

#include <atl/ComPtr.h>
#include <com/ConnectionPoint.h>
#include <com/Dispatch.h>
#include <com/Variant.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace HostTest {

struct ReceivedEvent {
    DISPID dispid;
    std::vector<std::string> texts;

    bool operator==(const ReceivedEvent& other) const {
        return dispid == other.dispid && texts == other.texts;
    }
};

class RecordingSink : public TestSupport::CountedObject<IDispatch> {
public:
    explicit RecordingSink(const IID& events) : events_(events) {}

    // The event interface is answered as IDispatch.
    HRESULT QueryInterface(REFIID riid, void** object) override {
        return CountedObject::QueryInterface(riid == events_ ? com::iidOf<IDispatch>() : riid,
                                             object);
    }

    HRESULT Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT*,
                   EXCEPINFO*, UINT*) override {
        ReceivedEvent event{dispid, {}};
        // Arguments arrive last to first.
        for (UINT i = parameters->cArgs; i-- > 0;) {
            const VARIANT& argument = parameters->rgvarg[i];
            event.texts.push_back(argument.vt == VT_BSTR ? swhost::toUtf8(argument.bstrVal)
                                                         : "not a text");
        }
        methodCalls += flags == DISPATCH_METHOD ? 1 : 0;
        received.push_back(event);
        if (const auto handler = handlers.find(dispid); handler != handlers.end()) {
            handler->second();
        }
        const auto answer = answers.find(dispid);
        return answer == answers.end() ? S_OK : answer->second;
    }

    // Advises the sink on the source's point for its event interface; the cookie is kept.
    HRESULT adviseOn(IUnknown* source) {
        CComPtr<IConnectionPoint> point = pointOf(source);
        return point ? point->Advise(static_cast<IDispatch*>(this), &cookie) : E_FAIL;
    }
    HRESULT unadviseFrom(IUnknown* source) {
        CComPtr<IConnectionPoint> point = pointOf(source);
        return point ? point->Unadvise(cookie) : E_FAIL;
    }
    std::vector<DISPID> dispids() const {
        std::vector<DISPID> ids;
        for (const auto& event : received) {
            ids.push_back(event.dispid);
        }
        return ids;
    }

    DWORD cookie = 0;
    int methodCalls = 0;
    std::vector<ReceivedEvent> received;
    std::map<DISPID, HRESULT> answers;
    std::map<DISPID, std::function<void()>> handlers;

private:
    CComPtr<IConnectionPoint> pointOf(IUnknown* source) const {
        CComPtr<IConnectionPointContainer> container;
        CComPtr<IConnectionPoint> point;
        if (SUCCEEDED(source->QueryInterface(com::iidOf<IConnectionPointContainer>(),
                                             reinterpret_cast<void**>(&container))) &&
            container) {
            container->FindConnectionPoint(events_, &point);
        }
        return point;
    }

    IID events_;
};

} // namespace HostTest
