// The COM library's per-thread initialisation. A thread joins a single-threaded or the
// multithreaded apartment with its first successful CoInitializeEx; each success, S_FALSE
// included, needs one CoUninitialize.
#pragma once

#include <com/HResult.h>

constexpr DWORD COINIT_MULTITHREADED = 0x0;
constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
constexpr DWORD COINIT_DISABLE_OLE1DDE = 0x4;
constexpr DWORD COINIT_SPEED_OVER_MEMORY = 0x8;

// S_OK on the thread's first call, S_FALSE when it is already in the same kind of apartment,
// RPC_E_CHANGED_MODE (and nothing to balance) when it is in the other kind. `reserved` must
// be null.
HRESULT CoInitializeEx(void* reserved, DWORD coInit);
// Balances one successful CoInitializeEx; the thread leaves its apartment with the last.
void CoUninitialize();
