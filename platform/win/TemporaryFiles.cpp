/*
 * Answers the temporary folder and makes or names files, converting between the callers' UTF-16
 * and the UTF-8 of the POSIX calls. GetTempPathW works the folder out afresh on each call, from an
 * override guarded by a mutex and then the environment. GetTempFileNameW uses whatever folder it
 * is passed, and finds a free name by trying to create the file.
 */
#include <win/TemporaryFiles.h>

#include <win/WideText.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

std::mutex& folderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

std::string temporaryFolder() {
    std::string folder;
    {
        const std::lock_guard<std::mutex> lock(folderMutex());
        folder = chosenFolder();
    }
    if (folder.empty()) {
        const char* fromEnvironment = std::getenv("TMPDIR");
        folder = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "/tmp";
    }
    // The folder is never empty here, as /tmp stands in for a missing or empty TMPDIR, so back()
    // is valid.
    if (folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

com::WString fileNameFor(const com::WString& folder, const com::WString& prefix, UINT number) {
    // Room for four hex digits and the NUL; the mask keeps a larger number from needing a fifth
    // digit, so 0x12345 gives 2345.
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", number & 0xFFFFu);
    com::WString name = folder;
    if (name.empty() || name.back() != u'/') {
        name.push_back(u'/');
    }
    return name + prefix + win::toUtf16(digits) + u".tmp";
}

// Where the search for a free number starts; it moves on with every file made, so that
// successive calls rarely meet their own files again.
UINT nextNumber() {
    static UINT next = static_cast<UINT>(std::time(nullptr) ^ getpid());
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    return next++;
}

} // namespace

DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer) {
    const com::WString folder = win::toUtf16(temporaryFolder());
    const auto needed = static_cast<DWORD>(folder.size() + 1);
    if (buffer == nullptr || bufferLength < needed) {
        return needed;
    }
    std::copy(folder.begin(), folder.end(), buffer);
    buffer[folder.size()] = u'\0';
    return needed - 1;
}

UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR fileName) {
    if (pathName == nullptr || fileName == nullptr) {
        return 0;
    }
    const com::WString folder(pathName);
    const com::WString shortPrefix = com::WString(prefix == nullptr ? u"" : prefix).substr(0, 3);
    const auto hand = [&](const com::WString& name) {
        std::copy(name.begin(), name.end(), fileName);
        fileName[name.size()] = u'\0';
    };
    // The number always takes four digits, so this one check with 0 covers the names for every
    // number below.
    if (fileNameFor(folder, shortPrefix, 0).size() + 1 > MAX_PATH) {
        return 0;
    }
    if (unique != 0) {
        hand(fileNameFor(folder, shortPrefix, unique));
        return unique;
    }
    const UINT start = nextNumber();
    for (UINT step = 0; step < 0x10000u; ++step) {
        // Wraps past the top: a start of 0xFFFF tries FFFF, then 0, which is skipped because 0
        // means failure to the caller, then 0001.
        const UINT number = (start + step) & 0xFFFFu;
        if (number == 0) {
            continue;
        }
        const com::WString name = fileNameFor(folder, shortPrefix, number);
        // O_EXCL makes the existence test and the creation one step, so two processes cannot both
        // get the same name.
        const int descriptor =
            open(win::toUtf8(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            close(descriptor);
            hand(name);
            return number;
        }
        // Only a taken name is worth another number; an error such as a missing folder would come
        // back for each one.
        if (errno != EEXIST) {
            return 0;
        }
    }
    return 0;
}

namespace win::test {

void setTemporaryFolder(const std::string& folder) {
    const std::lock_guard<std::mutex> lock(folderMutex());
    chosenFolder() = folder;
}

} // namespace win::test
