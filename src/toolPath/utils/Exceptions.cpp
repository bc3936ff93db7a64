#include "utils/Exceptions.h"

namespace Utils {

ComStatusError::ComStatusError(const std::string& message, HRESULT code)
    : std::runtime_error(message + " error code : " + std::to_string(code)), code_(code) {}

} // namespace Utils
