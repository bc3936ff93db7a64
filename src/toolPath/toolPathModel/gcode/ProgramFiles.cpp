#include "toolPathModel/gcode/ProgramFiles.h"

#include "toolPathModel/gcode/ProgramRefused.h"
#include "utils/Failed.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>

namespace {

constexpr const char* lineEnd = "\r\n";
constexpr std::size_t lineEndSize = 2;
// The longest file name the file systems take, in bytes.
constexpr std::size_t maxFileName = 255;
// Tries at a free temporary name before giving up; another writer may hold the ones drawn.
constexpr int temporaryNameTries = 16;

std::string targetOf(const std::string& directory, const GCodeProgram& program) {
    return directory + "/" + program.getName() + ".nc";
}

[[noreturn]] void failOpen(const std::string& directory) {
    throw Utils::Failed("Failed to open file. Path to file " + directory);
}

[[noreturn]] void failWrite(const std::string& directory) {
    throw Utils::Failed("Failed to write file. Path to file " + directory);
}

// A name with a separator would write outside the folder, one with a NUL would be cut short by
// the file system and lose its extension; a folder in the target's place cannot be replaced.
bool canBeTarget(const std::string& directory, const GCodeProgram& program) {
    const std::string& name = program.getName();
    const std::string path = targetOf(directory, program);
    std::error_code ignored;
    return name.find('/') == std::string::npos && path.find('\0') == std::string::npos &&
           name.size() + 3 <= maxFileName && !std::filesystem::is_directory(path, ignored);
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

    // A new file in the folder, hidden from listings; null when none can be made.
    std::FILE* create(const std::string& directory) {
        for (int attempt = 0; attempt < temporaryNameTries; ++attempt) {
            const std::string path = directory + "/.gcode-" + std::to_string(random_()) + ".tmp";
            // "x": never an existing file, so nothing of anyone else is touched.
            if (std::FILE* file = std::fopen(path.c_str(), "wbx")) {
                paths_.push_back(path);
                return file;
            }
            if (errno != EEXIST) {
                return nullptr;
            }
        }
        return nullptr;
    }

    const std::string& path(std::size_t index) const { return paths_[index]; }
    // Renames them in order over the targets; the renamed ones are no longer temporaries.
    bool renameOver(const std::vector<std::string>& targets) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            std::error_code failed;
            std::filesystem::rename(paths_.front(), targets[i], failed);
            if (failed) {
                return false;
            }
            paths_.erase(paths_.begin());
        }
        return true;
    }

private:
    std::mt19937 random_;
    std::vector<std::string> paths_;
};

// Lines are gathered into chunks and each chunk is written in one call: a call per line costs
// about as much as formatting the line.
constexpr std::size_t chunkSize = 64 * 1024;

// True when every byte reached the file and it was closed.
bool writeLines(std::FILE* file, const GCodeProgram& program, std::uintmax_t& size) {
    bool written = true;
    size = 0;
    std::string chunk;
    chunk.reserve(chunkSize);
    const auto writeChunk = [&] {
        written = written && std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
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
    written = std::fflush(file) == 0 && !std::ferror(file) && written;
    return std::fclose(file) == 0 && written;
}

} // namespace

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
        if (!canBeTarget(directory, *program)) {
            failOpen(directory);
        }
        targets.push_back(targetOf(directory, *program));
    }
    Temporaries temporaries;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::FILE* file = temporaries.create(directory);
        if (file == nullptr) {
            failOpen(directory);
        }
        std::uintmax_t size = 0;
        std::error_code failed;
        if (!writeLines(file, *programs[i], size) ||
            std::filesystem::file_size(temporaries.path(i), failed) != size || failed) {
            failWrite(directory);
        }
    }
    if (!temporaries.renameOver(targets)) {
        failWrite(directory);
    }
}
