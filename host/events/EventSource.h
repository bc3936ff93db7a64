#pragma once

#include "events/ConnectionPoint.h"

#include <atl/ComPtr.h>
#include <com/Types.h>

#include <functional>
#include <string>
#include <vector>

namespace swhost::events {

// One sink's answer to one fired event.
struct EventAnswer {
    IID events;
    DISPID dispid;
    DWORD cookie;
    HRESULT result;
};

// The connection points of an object that fires events, one per event interface, and the
// firing: every sink advised at the time is invoked by dispatch id in advising order.
class EventSource {
public:
    EventSource(std::shared_ptr<Session> session, IConnectionPointContainer* container,
                const std::vector<IID>& events);
    ~EventSource();
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    // IConnectionPointContainer::FindConnectionPoint.
    HRESULT find(REFIID events, IConnectionPoint** point) const;
    // The UTF-8 texts go as BSTR arguments, in their natural order. Sinks advised or unadvised by a
    // handler take effect from the next event on. `answered` hears each sink's answer as it comes.
    void fire(const IID& events, DISPID dispid, const std::vector<std::string>& texts = {},
              const std::function<void(HRESULT)>& answered = {});
    ConnectionPoint* point(const IID& events) const;

    // Every answer since the source was made, in firing order.
    const std::vector<EventAnswer>& answers() const { return answers_; }
    void clearAnswers() { answers_.clear(); }

private:
    std::vector<CComPtr<ConnectionPoint>> points_;
    std::vector<EventAnswer> answers_;
};

} // namespace swhost::events
