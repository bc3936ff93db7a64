// The registry: a tree of keys under predefined roots, each key holding a default value and
// named values. One copy per process, kept in memory or in a file that every change rewrites
// whole under a lock, so that a host and the modules it loads see the same registrations and
// processes changing it at once all keep their changes.
#pragma once

#include <com/Types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;
using LSTATUS = LONG;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000u});
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001u});
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002u});
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t{0x80000003u});

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr LSTATUS ERROR_SUCCESS = 0;
constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
constexpr LSTATUS ERROR_WRITE_FAULT = 29;
constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
constexpr LSTATUS ERROR_MORE_DATA = 234;
constexpr LSTATUS ERROR_KEY_DELETED = 1018;

// Sub-key paths separate names by '\'; empty names are skipped, so an empty path names the
// key itself. Names compare without regard to ASCII case. A null or empty value name is the
// default value. Access rights are accepted and not checked.
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                        REGSAM access, const void* security, HKEY* result, DWORD* disposition);
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result);
// The predefined roots need no closing.
LSTATUS RegCloseKey(HKEY key);
// REG_SZ data is UTF-16 with its terminating NUL, `size` in bytes.
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD size);
// With null `data` only the type and the size are reported; ERROR_MORE_DATA when `*size` is
// too small, with the needed size in `*size`.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                         DWORD* size);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);
// Refused with ERROR_ACCESS_DENIED while the key has sub-keys.
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);
// Deletes the sub-key with everything below it; a null sub-key empties `key` itself of
// sub-keys and values.
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey);

namespace com::registry {

// Starts over with an empty registry kept in memory only.
void useMemory();
// Loads the registry from `path` (empty when the file does not exist) and rewrites the file
// after every change. Throws std::runtime_error when the file cannot be read or parsed.
void useFile(const std::string& path);
// Why the newest change that could not be written to the file was not ("cannot write FILE:
// the system's reason"); empty while every change was written.
std::string writeFailure();

// While it lives, the registry file's lock is held and changes by other processes wait, so
// that the changes made meanwhile are one change for them; it reads the file again when it
// takes the lock. Every change takes the lock for itself when none is held. Nothing is locked
// for a registry in memory. Throws std::runtime_error when the file cannot be locked or read.
class ChangeLock {
public:
    ChangeLock();
    ~ChangeLock();
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;
};

// Reading by full path in UTF-8, such as "HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32"; an
// empty value name is the default value.
bool keyExists(const std::string& keyPath);
std::optional<std::string> stringValue(const std::string& keyPath,
                                       const std::string& valueName = "");
std::optional<DWORD> dwordValue(const std::string& keyPath, const std::string& valueName = "");
std::vector<std::string> subKeys(const std::string& keyPath);
// Every key and value in the text form the file holds.
std::string dump();

} // namespace com::registry
