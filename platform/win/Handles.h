// Window and module handles: opaque values the host gives out and the system only passes on.
#pragma once

#define DECLARE_OPAQUE_HANDLE(name)                                                                \
    struct name##__;                                                                               \
    using name = name##__*

DECLARE_OPAQUE_HANDLE(HWND);
DECLARE_OPAQUE_HANDLE(HINSTANCE);
DECLARE_OPAQUE_HANDLE(HBITMAP);
DECLARE_OPAQUE_HANDLE(HPALETTE);
using HMODULE = HINSTANCE;
using HANDLE = void*;

#undef DECLARE_OPAQUE_HANDLE
