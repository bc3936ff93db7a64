// Files by path, over the POSIX calls: created or opened for writing, written and closed
// through a handle, and deleted. Paths are UTF-16 and go to the file system as UTF-8.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>

struct SECURITY_ATTRIBUTES;
struct OVERLAPPED;

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;

// Files here are never locked against others: the share modes are accepted and not enforced.
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;

constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;

constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);

// INVALID_HANDLE_VALUE when the file cannot be opened as asked. Security attributes and a
// template file are not provided (they must be null); attributes other than the file flags
// are ignored.
HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                   SECURITY_ATTRIBUTES* security, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile);
// Writes all bytes unless the file system refuses; `written` (may be null) gets the count
// written. Overlapped writes are not provided (FALSE).
BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytesToWrite, DWORD* written,
               OVERLAPPED* overlapped);
// FALSE for a handle that is not an open file of CreateFileW.
BOOL CloseHandle(HANDLE object);
BOOL DeleteFileW(LPCWSTR fileName);
