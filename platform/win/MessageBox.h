// The message box of the desktop.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;

constexpr INT IDOK = 1;

// Nothing is shown: the box goes into the desktop journal (win/DesktopJournal.h) and is
// answered as the user pressing OK.
INT MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
