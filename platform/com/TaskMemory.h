// The COM task allocator: memory that one side allocates and the other frees.
#pragma once

#include <cstddef>

// Null when the memory is not available.
void* CoTaskMemAlloc(std::size_t size);
// Null is a no-op.
void CoTaskMemFree(void* block);
