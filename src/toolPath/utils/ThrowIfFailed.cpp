/*
 * Both overloads test with FAILED; the std::string one passes its characters to the other.
 */
#include "utils/ThrowIfFailed.h"

#include "utils/Exceptions.h"

void throwIfFailed(HRESULT hr, const std::string& message) {
    throwIfFailed(hr, message.c_str());
}

void throwIfFailed(HRESULT hr, const char* message) {
    if (FAILED(hr)) {
        throw Utils::ComStatusError(message, hr);
    }
}
