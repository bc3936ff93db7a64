#include "com/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace com {

namespace {

[[noreturn]] void fail(int error) {
    throw std::runtime_error(std::strerror(error));
}

mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The error number of the first failed write, or 0.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return errno;
        }
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    return 0;
}

} // namespace

void replaceFile(const std::string& path, std::string_view bytes) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Hidden, and unique to this write, so that writers never share a temporary file.
    std::string temporary = (slash == std::string::npos ? "" : folder) + "." + name + ".XXXXXX";
    // A file that could not be written in place is not replaced either.
    if (access(path.c_str(), W_OK) != 0 && errno != ENOENT) {
        fail(errno);
    }
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        fail(errno);
    }
    const auto abandon = [&](int error, bool closed) {
        if (!closed) {
            close(fd);
        }
        unlink(temporary.c_str());
        fail(error);
    };
    struct stat existing {};
    const mode_t mode =
        stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
    if (fchmod(fd, mode) != 0) {
        abandon(errno, false);
    }
    if (const int error = writeAll(fd, bytes); error != 0) {
        abandon(error, false);
    }
    if (fsync(fd) != 0) {
        abandon(errno, false);
    }
    if (close(fd) != 0) {
        abandon(errno, true);
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        abandon(errno, true);
    }
    // The rename is made durable too; the new content is in place either way, so a folder
    // that cannot be flushed does not fail the write.
    if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

} // namespace com
