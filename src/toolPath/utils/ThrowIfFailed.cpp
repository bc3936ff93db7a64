#include "utils/ThrowIfFailed.h"

#include "utils/Exceptions.h"

void throwIfFailed(HRESULT hr, const std::string& message) {
    if (FAILED(hr)) {
        throw Utils::ComStatusError(message, hr);
    }
}
