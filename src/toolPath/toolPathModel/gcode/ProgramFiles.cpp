#include "toolPathModel/gcode/ProgramFiles.h"

#include "toolPathModel/FileNameRule.h"
#include "toolPathModel/gcode/ProgramRefused.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace {

constexpr const char* lineEnd = "\r\n";
constexpr std::size_t lineEndSize = 2;
// Tries at a free temporary name before giving up; another writer may hold the ones drawn.
constexpr int temporaryNameTries = 16;
// A temporary is ".gcode-PID-RANDOM.tmp": the process id tells a later writer whether the
// one that made it still runs.
constexpr const char* temporaryPrefix = ".gcode-";
constexpr const char* temporarySuffix = ".tmp";
constexpr mode_t newFileMode = 0666;
// Until it takes the mode of the file it replaces, nobody else may read it.
constexpr mode_t replacingFileMode = 0600;
constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t permissionBits = 07777;

std::string targetOf(const std::string& directory, const GCodeProgram& program) {
    return directory + "/" + program.getName() + ".nc";
}

std::string systemReason(int error) {
    return std::strerror(error);
}

[[noreturn]] void failOpen(const std::string& directory, const std::string& reason) {
    throw ProgramFileFailed("Failed to open file. Path to file " + directory, reason);
}

[[noreturn]] void failWrite(const std::string& directory, const std::string& reason) {
    throw ProgramFileFailed("Failed to write file. Path to file " + directory, reason);
}

// Why the program's file cannot be made or replaced; empty when nothing stands in the way.
// A name with a separator would write outside the folder, one with a NUL would be cut short by
// the file system and lose its extension. A read-only target is kept even where the process
// could replace it, because the rename over it would not ask.
std::string targetProblem(const std::string& directory, const GCodeProgram& program) {
    const std::string& name = program.getName();
    const std::string path = targetOf(directory, program);
    std::string nameProblem = ToolPathModel::fileNameCharacterProblem(name);
    if (nameProblem.empty()) {
        nameProblem = ToolPathModel::fileNameLengthProblem(name);
    }
    if (!nameProblem.empty()) {
        return "The file name " + name + ".nc " + nameProblem + ".";
    }
    if (directory.find('\0') != std::string::npos) {
        return "The folder's name holds a NUL byte.";
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {};
    }
    if (S_ISDIR(status.st_mode)) {
        return "The file " + path + " cannot be written: " + systemReason(EISDIR) + ".";
    }
    if ((status.st_mode & writeBits) == 0) {
        return "The file " + path + " cannot be replaced: it is read-only.";
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return "The file " + path + " cannot be replaced: " + systemReason(errno) + ".";
    }
    return {};
}

// The permission bits of the file at PATH; none when there is no such file.
std::optional<mode_t> modeOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_mode & permissionBits;
}

bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The process id in a temporary's file name; none for any other name.
std::optional<pid_t> writerOf(const std::string& fileName) {
    const std::size_t prefix = std::strlen(temporaryPrefix);
    const std::size_t suffix = std::strlen(temporarySuffix);
    if (fileName.size() <= prefix + suffix || fileName.rfind(temporaryPrefix, 0) != 0 ||
        fileName.compare(fileName.size() - suffix, suffix, temporarySuffix) != 0) {
        return std::nullopt;
    }
    const std::string middle = fileName.substr(prefix, fileName.size() - prefix - suffix);
    const std::size_t dash = middle.find('-');
    const std::string pid = middle.substr(0, dash);
    // No process id has more digits; longer ones are not ours.
    constexpr std::size_t mostDigits = 9;
    if (dash == std::string::npos || !isNumber(pid) || pid.size() > mostDigits ||
        !isNumber(middle.substr(dash + 1))) {
        return std::nullopt;
    }
    const pid_t writer = static_cast<pid_t>(std::stol(pid));
    return writer > 0 ? std::optional<pid_t>(writer) : std::nullopt;
}

// Removes the temporaries of writers that no longer run, such as one killed in the middle of
// an export; those of running writers, and every other file, stay.
void removeStaleTemporaries(const std::string& directory) {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(directory, failed)) {
        const std::optional<pid_t> writer = writerOf(entry.path().filename().string());
        if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

// The files written but not yet renamed; whatever is left of them goes at the end.
class Temporaries {
public:
    Temporaries() : random_(std::random_device{}()) {}
    ~Temporaries() {
        for (const std::string& path : paths_) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
    Temporaries(const Temporaries&) = delete;
    Temporaries& operator=(const Temporaries&) = delete;

    // A new file in the folder, hidden from listings, with the permission bits given (those of
    // the file it replaces) or else those of any new file; null with errno set when none can
    // be made.
    std::FILE* create(const std::string& directory, std::optional<mode_t> mode) {
        for (int attempt = 0; attempt < temporaryNameTries; ++attempt) {
            const std::string path = directory + "/" + temporaryPrefix +
                                     std::to_string(::getpid()) + "-" + std::to_string(random_()) +
                                     temporarySuffix;
            // O_EXCL: never an existing file, so nothing of anyone else is touched.
            const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                    mode ? replacingFileMode : newFileMode);
            if (made < 0) {
                if (errno != EEXIST) {
                    return nullptr;
                }
                continue;
            }
            paths_.push_back(path);
            if (!mode || ::fchmod(made, *mode) == 0) {
                if (std::FILE* file = ::fdopen(made, "wb")) {
                    return file;
                }
            }
            const int error = errno;
            ::close(made);
            errno = error;
            return nullptr;
        }
        errno = EEXIST;
        return nullptr;
    }

    const std::string& path(std::size_t index) const { return paths_[index]; }
    // Renames them in order over the targets; the renamed ones are no longer temporaries.
    // Answers the system's reason of a refused rename, empty when all were renamed.
    std::string renameOver(const std::vector<std::string>& targets) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            std::error_code failed;
            std::filesystem::rename(paths_.front(), targets[i], failed);
            if (failed) {
                return "The file " + targets[i] + " could not be replaced: " + failed.message() +
                       ".";
            }
            paths_.erase(paths_.begin());
        }
        return {};
    }

private:
    std::mt19937 random_;
    std::vector<std::string> paths_;
};

// Lines are gathered into chunks and each chunk is written in one call: a call per line costs
// about as much as formatting the line.
constexpr std::size_t chunkSize = 64 * 1024;

// 0 when every byte reached the file and it was closed, else the system's error (EIO when it
// gave none).
int writeLines(std::FILE* file, const GCodeProgram& program, std::uintmax_t& size) {
    int error = 0;
    size = 0;
    std::string chunk;
    chunk.reserve(chunkSize);
    const auto keep = [&error](bool done) {
        if (!done && error == 0) {
            error = errno != 0 ? errno : EIO;
        }
    };
    const auto writeChunk = [&] {
        errno = 0;
        keep(std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size());
        size += chunk.size();
        chunk.clear();
    };
    for (const std::string& line : program.getLines()) {
        chunk.append(line).append(lineEnd, lineEndSize);
        if (chunk.size() >= chunkSize) {
            writeChunk();
        }
    }
    writeChunk();
    errno = 0;
    keep(std::fflush(file) == 0 && !std::ferror(file));
    errno = 0;
    keep(std::fclose(file) == 0);
    return error;
}

} // namespace

ProgramFileFailed::ProgramFileFailed(const std::string& failure, const std::string& reason)
    : Utils::Failed(failure + ". " + reason), reason_(reason) {}

void writeProgramFiles(const std::vector<GCodeProgram>& programs, const std::string& directory) {
    std::vector<const GCodeProgram*> pointers;
    pointers.reserve(programs.size());
    for (const GCodeProgram& program : programs) {
        pointers.push_back(&program);
    }
    writeProgramFiles(pointers, directory);
}

void writeProgramFiles(const std::vector<const GCodeProgram*>& programs,
                       const std::string& directory) {
    std::set<std::string> names;
    for (const GCodeProgram* program : programs) {
        if (!names.insert(program->getName()).second) {
            throw ProgramRefused("Two programs are named \"" + program->getName() +
                                 "\": one file would replace the other. No file was written.");
        }
    }
    std::vector<std::string> targets;
    for (const GCodeProgram* program : programs) {
        if (const std::string problem = targetProblem(directory, *program); !problem.empty()) {
            failOpen(directory, problem);
        }
        targets.push_back(targetOf(directory, *program));
    }
    removeStaleTemporaries(directory);
    Temporaries temporaries;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::FILE* file = temporaries.create(directory, modeOf(targets[i]));
        if (file == nullptr) {
            failOpen(directory, "No new file can be created in the folder " + directory + ": " +
                                    systemReason(errno) + ".");
        }
        std::uintmax_t size = 0;
        int error = writeLines(file, *programs[i], size);
        std::error_code measured;
        if (error == 0 &&
            (std::filesystem::file_size(temporaries.path(i), measured) != size || measured)) {
            error = measured ? measured.value() : EIO;
        }
        if (error != 0) {
            failWrite(directory, "The file " + targets[i] +
                                     " could not be written: " + systemReason(error) + ".");
        }
    }
    if (const std::string refused = temporaries.renameOver(targets); !refused.empty()) {
        failWrite(directory, refused);
    }
}
