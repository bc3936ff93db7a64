// The temporary folder and new, uniquely named files in it.
#pragma once

#include <com/Types.h>

#include <string>

constexpr DWORD MAX_PATH = 260;

// Copies the temporary folder, with a trailing separator, and answers its length. A buffer
// too small for it and its NUL receives nothing; the answer is then the size it needs.
// The folder is $TMPDIR, else /tmp, unless a test chose another.
DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer);

// Names a file "<folder>/<first 3 characters of prefix><4 hex digits>.tmp" into `fileName`
// (MAX_PATH characters). With `unique` 0 it creates the file, new and empty, under a number
// no file in the folder has yet, and answers that number; otherwise it only names the file
// with the low 16 bits of `unique` and answers `unique`. 0 when the file cannot be created or
// the name is longer than MAX_PATH.
UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR fileName);

namespace win::test {

// The folder GetTempPathW answers from now on (UTF-8, a separator is added); empty restores
// the default.
void setTemporaryFolder(const std::string& folder);

} // namespace win::test
