#include "utils/ComInitializer.h"

#include "utils/Exceptions.h"

#include <com/Apartment.h>

namespace Utils {

ComInitializer::ComInitializer() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
        throw Failed("Failed to init the COM library.");
    }
}

ComInitializer::~ComInitializer() {
    CoUninitialize();
}

} // namespace Utils
