// Test hooks of the COM stand-in, process-wide: injected failures for the next call of a
// kind, counters of what is alive, and the calling thread's apartment.
#pragma once

#include <com/HResult.h>

namespace com::test {

enum class SafeArrayCall { Create, Lock, Copy, Bounds, Vartype };
enum class StreamCall { Read, Write, Seek };

// The next SysAllocString/SysAllocStringLen/SysReAllocStringLen fails as out of memory.
void failNextBstrAllocation();
// The next call of the kind answers `hr` (Lock also covers SafeArrayAccessData, Bounds both
// SafeArrayGetLBound and SafeArrayGetUBound). Create answers a null array; the code is not
// reported there.
void failNextSafeArrayCall(SafeArrayCall call, HRESULT hr);
// The next call of the kind on any memory stream answers `hr`. A failure code transfers and
// moves nothing; a success code (S_FALSE) lets the call do its work and replaces its answer.
void failNextStreamCall(StreamCall call, HRESULT hr);
// Drops every failure not yet taken.
void clearFailures();

long liveBstrs();
long liveSafeArrays();
// Locks taken and not yet released, over all live arrays.
long liveSafeArrayLocks();
long liveTaskMemoryBlocks();

enum class ApartmentKind { None, SingleThreaded, MultiThreaded };
struct ApartmentState {
    ApartmentKind kind;
    // Successful CoInitializeEx calls (S_FALSE included) not yet balanced by CoUninitialize.
    unsigned initCount;
};
ApartmentState currentApartment();

} // namespace com::test
