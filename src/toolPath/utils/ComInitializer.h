// Scope guard that keeps COM initialised (single-threaded apartment) on the calling thread
// for the life of a block.
#pragma once

namespace Utils {

class ComInitializer {
public:
    // Throws Utils::Failed "Failed to init the COM library." when initialisation fails;
    // "already initialised" (S_FALSE) succeeds and is balanced like any other success.
    ComInitializer();
    ~ComInitializer();

    ComInitializer(const ComInitializer&) = delete;
    ComInitializer& operator=(const ComInitializer&) = delete;
};

} // namespace Utils
