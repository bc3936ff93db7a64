// The class library's per-module state, which its entry points switch to on entry. Each
// module here has only its own state, so switching changes nothing.
//
//   STDAPI DllCanUnloadNow() {
//       AFX_MANAGE_STATE(AfxGetStaticModuleState());
//       return AfxDllCanUnloadNow() == S_OK && _AtlModule.GetLockCount() == 0 ? S_OK : S_FALSE;
//   }
#pragma once

#include <com/HResult.h>

#include <atomic>

struct AFX_MODULE_STATE {};

namespace mfc::detail {

inline AFX_MODULE_STATE moduleState;
// The class library's own objects that keep the module loaded.
inline std::atomic<LONG> oleLockCount{0};

} // namespace mfc::detail

inline AFX_MODULE_STATE* AfxGetStaticModuleState() {
    return &mfc::detail::moduleState;
}

// Holds the module state for the rest of the scope.
class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE*) {}
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;
};

#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE2 afxManagedState(state)

inline void AfxOleLockApp() {
    ++mfc::detail::oleLockCount;
}
inline void AfxOleUnlockApp() {
    --mfc::detail::oleLockCount;
}

// S_OK when none of the class library's own objects keeps the module, else S_FALSE.
inline HRESULT AfxDllCanUnloadNow() {
    return mfc::detail::oleLockCount == 0 ? S_OK : S_FALSE;
}
