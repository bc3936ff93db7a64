#include "HookState.h"

#include <atomic>

namespace com {

using detail::bstrFailure;
using detail::safeArrayFailures;
using detail::streamFailures;

namespace {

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
