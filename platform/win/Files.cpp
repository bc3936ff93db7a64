/*
 * Carries out the file calls on POSIX descriptors. CreateFileW turns access and disposition into
 * open flags and adds a heap OpenFile to a set; its address is the handle. WriteFile and
 * CloseHandle accept only handles found in that set. The mutex guards the set and not the writing,
 * so a file must stay open until its writes have returned.
 */
#include <win/Files.h>

#include <win/WideText.h>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <unistd.h>

namespace {

struct OpenFile {
    int descriptor;
};

std::mutex& filesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<OpenFile*>& openFiles() {
    static std::set<OpenFile*> files;
    return files;
}

// The open file of the handle, or null.
OpenFile* fileOf(HANDLE handle) {
    // Only the pointer value is compared, so a foreign handle is not dereferenced.
    const std::lock_guard<std::mutex> lock(filesMutex());
    const auto found = openFiles().find(static_cast<OpenFile*>(handle));
    return found == openFiles().end() ? nullptr : *found;
}

int accessFlags(DWORD access) {
    const bool read = (access & GENERIC_READ) != 0;
    const bool write = (access & GENERIC_WRITE) != 0;
    // Access with neither bit set opens for reading.
    return read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
}

// -1 for an unknown disposition.
int creationFlags(DWORD disposition) {
    switch (disposition) {
    case CREATE_NEW:
        return O_CREAT | O_EXCL;
    case CREATE_ALWAYS:
        return O_CREAT | O_TRUNC;
    case OPEN_EXISTING:
        return 0;
    case OPEN_ALWAYS:
        return O_CREAT;
    case TRUNCATE_EXISTING:
        return O_TRUNC;
    default:
        // Zero is the valid answer for OPEN_EXISTING, so an unknown value needs a negative one.
        return -1;
    }
}

} // namespace

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD /*shareMode*/,
                   SECURITY_ATTRIBUTES* security, DWORD creationDisposition,
                   DWORD /*flagsAndAttributes*/, HANDLE templateFile) {
    const int creation = creationFlags(creationDisposition);
    if (fileName == nullptr || security != nullptr || templateFile != nullptr || creation < 0) {
        return INVALID_HANDLE_VALUE;
    }
    // The mode 0666 matters only when the file is created, and the process umask narrows it.
    // O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int descriptor = open(win::toUtf8(fileName).c_str(),
                                accessFlags(desiredAccess) | creation | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return INVALID_HANDLE_VALUE;
    }
    auto* file = new OpenFile{descriptor};
    const std::lock_guard<std::mutex> lock(filesMutex());
    openFiles().insert(file);
    return file;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytesToWrite, DWORD* written,
               OVERLAPPED* overlapped) {
    if (written != nullptr) {
        *written = 0;
    }
    OpenFile* open = fileOf(file);
    if (open == nullptr || overlapped != nullptr || (buffer == nullptr && bytesToWrite != 0)) {
        return FALSE;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    DWORD done = 0;
    while (done < bytesToWrite) {
        // write may take fewer bytes than asked: of 10 it may take 4, and the next round offers
        // the other 6. An interrupted call wrote nothing and is repeated.
        const ssize_t step = write(open->descriptor, bytes + done, bytesToWrite - done);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            break;
        }
        done += static_cast<DWORD>(step);
    }
    // Set on failure too, so the caller learns how much was written.
    if (written != nullptr) {
        *written = done;
    }
    return done == bytesToWrite ? TRUE : FALSE;
}

BOOL CloseHandle(HANDLE object) {
    OpenFile* file = nullptr;
    {
        const std::lock_guard<std::mutex> lock(filesMutex());
        const auto found = openFiles().find(static_cast<OpenFile*>(object));
        if (found == openFiles().end()) {
            return FALSE;
        }
        file = *found;
        // Leaving the set under the lock lets just one of two racing calls close and delete the
        // file; the other gets FALSE.
        openFiles().erase(found);
    }
    const bool closed = close(file->descriptor) == 0;
    delete file;
    // The handle is gone even when close reported an error.
    return closed ? TRUE : FALSE;
}

BOOL DeleteFileW(LPCWSTR fileName) {
    return fileName != nullptr && unlink(win::toUtf8(fileName).c_str()) == 0 ? TRUE : FALSE;
}
