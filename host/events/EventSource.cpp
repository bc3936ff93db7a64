/*
 * Keeps one connection point per event interface and calls the sinks advised on it. Clients reach
 * a point through find and advise there; fire then looks up the same point by interface and
 * invokes its sinks one after another. Each answer is added to answers_, which grows until
 * clearAnswers is called.
 */
#include "events/EventSource.h"

#include "core/Outputs.h"
#include "core/Text.h"

#include <com/Bstr.h>
#include <com/Variant.h>

#include <algorithm>

namespace swhost::events {

EventSource::EventSource(std::shared_ptr<Session> session, IConnectionPointContainer* container,
                         const std::vector<IID>& events) {
    for (const auto& iid : events) {
        points_.emplace_back(new ConnectionPoint(session, container, iid));
    }
}

EventSource::~EventSource() {
    // A client may still hold a reference it got from find, so a point can outlive this source;
    // releasing points_ alone would not cut it off.
    for (const auto& point : points_) {
        point->disconnect();
    }
}

ConnectionPoint* EventSource::point(const IID& events) const {
    const auto found = std::find_if(points_.begin(), points_.end(),
                                    [&](const auto& point) { return point->events() == events; });
    // The pointer is borrowed: no reference is added, and null means the interface is not one of
    // this source's.
    return found == points_.end() ? nullptr : found->p;
}

HRESULT EventSource::find(REFIID events, IConnectionPoint** point) const {
    return withOutputs(
        [&] {
            ConnectionPoint* found = this->point(events);
            *point = found;
            if (found == nullptr) {
                return CONNECT_E_NOCONNECTION;
            }
            // The caller of a COM method owns the pointer it receives and will release it, so it
            // needs a reference of its own.
            found->AddRef();
            return S_OK;
        },
        point);
}

void EventSource::fire(const IID& events, DISPID dispid, const std::vector<std::string>& texts,
                       const std::function<void(HRESULT)>& answered) {
    ConnectionPoint* found = point(events);
    if (found == nullptr) {
        return;
    }
    for (const auto& [cookie, sink] : found->sinks()) {
        // Dispatch arguments go last to first.
        std::vector<VARIANT> arguments(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // For texts {"a", "b"}, "a" goes to arguments[1] and "b" to arguments[0].
            VARIANT& argument = arguments[texts.size() - 1 - i];
            VariantInit(&argument);
            argument.vt = VT_BSTR;
            argument.bstrVal = toBstr(texts[i]);
        }
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO exception{};
        UINT argumentError = 0;
        const HRESULT answer = sink->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                            &parameters, &result, &exception, &argumentError);
        VariantClear(&result);
        for (auto& argument : arguments) {
            VariantClear(&argument);
        }
        // Strings a sink puts into EXCEPINFO belong to the caller. The structure starts zeroed,
        // and SysFreeString accepts null, so this also holds when nothing was raised.
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrHelpFile);
        // Recorded before the callback runs, so the callback already finds this answer in
        // answers(). A failure code does not stop the loop.
        answers_.push_back({events, dispid, cookie, answer});
        if (answered) {
            answered(answer);
        }
    }
}

} // namespace swhost::events
