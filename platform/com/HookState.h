// The stand-in's side of the test hooks: the calls take pending failures and keep the
// counters. Not for use outside platform/com.
#pragma once

#include <com/TestHooks.h>

#include <optional>

namespace com::detail {

bool takeBstrFailure();
std::optional<HRESULT> takeSafeArrayFailure(test::SafeArrayCall call);
std::optional<HRESULT> takeStreamFailure(test::StreamCall call);

void countBstrs(long delta);
void countSafeArrays(long delta);
void countSafeArrayLocks(long delta);
void countTaskMemoryBlocks(long delta);

} // namespace com::detail
