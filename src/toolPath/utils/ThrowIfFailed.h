#pragma once

#include <com/HResult.h>

#include <string>

// Throws Utils::ComStatusError(message, hr) when hr is a failure code; S_FALSE and every
// other success code pass.
void throwIfFailed(HRESULT hr, const std::string& message);
// The same, with the text built only for a failure.
void throwIfFailed(HRESULT hr, const char* message);
