#include <com/TaskMemory.h>

#include "HookState.h"

#include <cstdlib>

void* CoTaskMemAlloc(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block != nullptr) {
        com::detail::countTaskMemoryBlocks(1);
    }
    return block;
}

void CoTaskMemFree(void* block) {
    if (block == nullptr) {
        return;
    }
    com::detail::countTaskMemoryBlocks(-1);
    std::free(block);
}
