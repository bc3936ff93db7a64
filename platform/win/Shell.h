// The shell call that opens a document or web address.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>

constexpr INT SW_HIDE = 0;
constexpr INT SW_SHOW = 5;

// Nothing is launched: the request goes into the desktop journal (win/DesktopJournal.h).
// Answers a value above 32, the shell's success.
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                        LPCWSTR directory, INT showCommand);
