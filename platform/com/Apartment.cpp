#include <com/Apartment.h>

#include <com/TestHooks.h>

namespace {

using com::test::ApartmentKind;
using com::test::ApartmentState;

thread_local ApartmentState apartment{ApartmentKind::None, 0};

} // namespace

HRESULT CoInitializeEx(void* reserved, DWORD coInit) {
    if (reserved != nullptr) {
        return E_INVALIDARG;
    }
    const ApartmentKind kind = (coInit & COINIT_APARTMENTTHREADED) != 0
                                   ? ApartmentKind::SingleThreaded
                                   : ApartmentKind::MultiThreaded;
    if (apartment.initCount == 0) {
        apartment = {kind, 1};
        return S_OK;
    }
    if (apartment.kind != kind) {
        return RPC_E_CHANGED_MODE;
    }
    ++apartment.initCount;
    return S_FALSE;
}

void CoUninitialize() {
    if (apartment.initCount == 0) {
        return;
    }
    if (--apartment.initCount == 0) {
        apartment.kind = ApartmentKind::None;
    }
}

namespace com::test {

ApartmentState currentApartment() {
    return apartment;
}

} // namespace com::test
