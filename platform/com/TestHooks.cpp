#include "HookState.h"

#include <atomic>

namespace com {
namespace {

// One pending failure: armed by a test, taken by the next call of its kind.
struct PendingFailure {
    std::atomic<bool> armed{false};
    std::atomic<HRESULT> code{S_OK};

    void arm(HRESULT hr) {
        code.store(hr);
        armed.store(true);
    }
    // Every array and stream call asks, so the unarmed answer is one relaxed load.
    std::optional<HRESULT> take() {
        if (!armed.load(std::memory_order_relaxed) || !armed.exchange(false)) {
            return std::nullopt;
        }
        return code.load();
    }
};

PendingFailure bstrFailure;
PendingFailure safeArrayFailures[5];
PendingFailure streamFailures[3];

std::atomic<long> bstrCount{0};
std::atomic<long> safeArrayCount{0};
std::atomic<long> safeArrayLockCount{0};
std::atomic<long> taskMemoryCount{0};

} // namespace

namespace test {

void failNextBstrAllocation() {
    bstrFailure.arm(E_OUTOFMEMORY);
}

void failNextSafeArrayCall(SafeArrayCall call, HRESULT hr) {
    safeArrayFailures[static_cast<int>(call)].arm(hr);
}

void failNextStreamCall(StreamCall call, HRESULT hr) {
    streamFailures[static_cast<int>(call)].arm(hr);
}

void clearFailures() {
    bstrFailure.take();
    for (auto& failure : safeArrayFailures) {
        failure.take();
    }
    for (auto& failure : streamFailures) {
        failure.take();
    }
}

long liveBstrs() {
    return bstrCount.load();
}
long liveSafeArrays() {
    return safeArrayCount.load();
}
long liveSafeArrayLocks() {
    return safeArrayLockCount.load();
}
long liveTaskMemoryBlocks() {
    return taskMemoryCount.load();
}

} // namespace test

namespace detail {

bool takeBstrFailure() {
    return bstrFailure.take().has_value();
}

std::optional<HRESULT> takeSafeArrayFailure(test::SafeArrayCall call) {
    return safeArrayFailures[static_cast<int>(call)].take();
}

std::optional<HRESULT> takeStreamFailure(test::StreamCall call) {
    return streamFailures[static_cast<int>(call)].take();
}

void countBstrs(long delta) {
    bstrCount += delta;
}
void countSafeArrays(long delta) {
    safeArrayCount += delta;
}
void countSafeArrayLocks(long delta) {
    safeArrayLockCount += delta;
}
void countTaskMemoryBlocks(long delta) {
    taskMemoryCount += delta;
}

} // namespace detail
} // namespace com
