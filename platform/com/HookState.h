// The stand-in's side of the test hooks: the calls take pending failures and keep the
// counters. Not for use outside platform/com.
#pragma once

#include <com/TestHooks.h>

#include <atomic>
#include <optional>

namespace com::detail {

// One pending failure: armed by a test, taken by the next call of its kind. Every array and
// stream call asks, so the unarmed answer is one relaxed load, inlined into the call.
struct PendingFailure {
    std::atomic<bool> armed{false};
    std::atomic<HRESULT> code{S_OK};

    void arm(HRESULT hr) {
        code.store(hr);
        armed.store(true);
    }
    std::optional<HRESULT> take() {
        if (!armed.load(std::memory_order_relaxed) || !armed.exchange(false)) {
            return std::nullopt;
        }
        return code.load();
    }
};

inline PendingFailure bstrFailure;
inline PendingFailure safeArrayFailures[5];
inline PendingFailure streamFailures[3];

inline bool takeBstrFailure() {
    return bstrFailure.take().has_value();
}
inline std::optional<HRESULT> takeSafeArrayFailure(test::SafeArrayCall call) {
    return safeArrayFailures[static_cast<int>(call)].take();
}
inline std::optional<HRESULT> takeStreamFailure(test::StreamCall call) {
    return streamFailures[static_cast<int>(call)].take();
}

void countBstrs(long delta);
void countSafeArrays(long delta);
void countSafeArrayLocks(long delta);
void countTaskMemoryBlocks(long delta);

} // namespace com::detail
