#include "com/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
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

constexpr const char* temporarySuffix = ".tmp";
// What mkstemps puts in place of its six X: letters and digits.
constexpr std::size_t uniqueLength = 6;
// No process id has more digits; a longer number is not one of ours.
constexpr std::size_t mostPidDigits = 9;

// ".NAME.PID-XXXXXX.tmp": hidden, naming the writing process, and unique to this write, so that
// writers never share a temporary file and a later write knows whose one it finds.
std::string temporaryTemplate(const std::string& folder, const std::string& name) {
    return folder + "." + name + "." + std::to_string(getpid()) + "-" +
           std::string(uniqueLength, 'X') + temporarySuffix;
}

template <class Test> bool allOf(std::string_view text, Test test) {
    for (const char c : text) {
        if (test(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// The writer of a temporary file that temporaryTemplate named; none for any other file name.
std::optional<pid_t> writerOf(std::string_view fileName) {
    const std::string_view suffix = temporarySuffix;
    if (fileName.size() <= suffix.size() || fileName.front() != '.' ||
        fileName.substr(fileName.size() - suffix.size()) != suffix) {
        return std::nullopt;
    }
    std::string_view stem = fileName.substr(1, fileName.size() - 1 - suffix.size());
    if (stem.size() <= uniqueLength + 1 || stem[stem.size() - uniqueLength - 1] != '-' ||
        !allOf(stem.substr(stem.size() - uniqueLength), [](int c) { return std::isalnum(c); })) {
        return std::nullopt;
    }
    stem.remove_suffix(uniqueLength + 1);
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    const std::string_view pid = stem.substr(dot + 1);
    if (pid.empty() || pid.size() > mostPidDigits ||
        !allOf(pid, [](int c) { return std::isdigit(c); })) {
        return std::nullopt;
    }
    const pid_t writer = static_cast<pid_t>(std::stol(std::string(pid)));
    return writer > 0 ? std::optional<pid_t>(writer) : std::nullopt;
}

// Removes the temporary files that writers killed part of the way left in the folder; those of
// running processes, this one's, and every other file stay.
void removeStaleTemporaries(const std::string& folder) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::optional<pid_t> writer = writerOf(entry->d_name);
        if (!writer || *writer == getpid() || kill(*writer, 0) == 0 || errno != ESRCH) {
            continue;
        }
        const std::string path = folder + entry->d_name;
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            unlink(path.c_str());
        }
    }
    closedir(listing);
}

} // namespace

void replaceFile(const std::string& path, std::string_view bytes) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = temporaryTemplate(slash == std::string::npos ? "" : folder, name);
    // A file that could not be written in place is not replaced either.
    if (access(path.c_str(), W_OK) != 0 && errno != ENOENT) {
        fail(errno);
    }
    removeStaleTemporaries(folder);
    const int fd = mkstemps(temporary.data(), static_cast<int>(std::strlen(temporarySuffix)));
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
