/*
 * Keeps the sinks advised on one event interface and answers the connection point calls for them.
 * Advise asks the sink for that interface and stores it under a new cookie, by which Unadvise
 * finds it again. These two calls can be changed by injected faults; the others do not consult the
 * fault table. After disconnect the list is empty and Advise fails with E_UNEXPECTED.
 */
#include "events/ConnectionPoint.h"

namespace swhost::events {

namespace {

// Process-wide, so that a cookie of one point is never taken for one of another.
DWORD nextCookie() {
    static DWORD cookie = 0;
    // The first cookie is 1, so 0, which a refused Advise leaves in the output, names no sink
    // unless the counter wraps.
    return ++cookie;
}

} // namespace

ConnectionPoint::ConnectionPoint(std::shared_ptr<Session> session,
                                 IConnectionPointContainer* container, const IID& events)
    : HostObject(std::move(session)), container_(container), events_(events) {}

ConnectionPoint::~ConnectionPoint() = default;

// Returns a copy, so sinks that advise or unadvise while the caller walks it do not disturb the
// walk.
std::vector<std::pair<DWORD, CComPtr<IDispatch>>> ConnectionPoint::sinks() const {
    return sinks_;
}

void ConnectionPoint::disconnect() {
    container_ = nullptr;
    std::vector<std::pair<DWORD, CComPtr<IDispatch>>> leaving;
    // The sinks are released when the local goes out of scope. A sink that calls back at that
    // moment finds the list empty and the container already gone.
    leaving.swap(sinks_);
}

HRESULT ConnectionPoint::QueryInterface(REFIID riid, void** object) {
    return withOutputs(
        [&] {
            if (riid != com::iidOf<IUnknown>() && riid != com::iidOf<IConnectionPoint>()) {
                return E_NOINTERFACE;
            }
            *object = static_cast<IConnectionPoint*>(this);
            AddRef();
            return S_OK;
        },
        object);
}

ULONG ConnectionPoint::Release() {
    const ULONG left = dropReference();
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
    return withOutputs(
        [&] {
            *iid = events_;
            return S_OK;
        },
        iid);
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return withOutputs(
        [&] {
            *container = container_;
            if (container_ == nullptr) {
                return E_UNEXPECTED;
            }
            // The point itself holds no reference to the container; this one is for the caller.
            container_->AddRef();
            return S_OK;
        },
        container);
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    return answerKeeping(
        "IConnectionPoint::Advise",
        [&] {
            if (sink == nullptr) {
                return E_POINTER;
            }
            if (container_ == nullptr) {
                return E_UNEXPECTED;
            }
            CComPtr<IDispatch> events;
            // A sink that reports success but returns a null pointer is refused as well, so the
            // list holds no null entries.
            if (FAILED(sink->QueryInterface(events_, reinterpret_cast<void**>(&events.p))) ||
                !events) {
                return CONNECT_E_CANNOTCONNECT;
            }
            *cookie = nextCookie();
            // The list takes its own reference; the one from QueryInterface is released when the
            // local ends.
            sinks_.emplace_back(*cookie, events);
            return S_OK;
        },
        cookie);
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
    // The sink goes even when a fault answers: its owner counts it as gone either way and may
    // be destroyed next.
    return answer("IConnectionPoint::Unadvise", [&] {
        for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
            if (it->first == cookie) {
                // Released after leaving the list: the sink's end may call back into the point.
                const CComPtr<IDispatch> leaving = it->second;
                // Erasing invalidates the iterator, which is harmless only because the loop is
                // left at once.
                sinks_.erase(it);
                return S_OK;
            }
        }
        // Also the answer to a second Unadvise with the same cookie.
        return CONNECT_E_NOCONNECTION;
    });
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    if (connections != nullptr) {
        *connections = nullptr;
    }
    return E_NOTIMPL;
}

} // namespace swhost::events
