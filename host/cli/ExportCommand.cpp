#include "cli/ExportCommand.h"

#include "session/ActionRefused.h"
#include "session/UserSession.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace swhost::cli {

namespace {

namespace fs = std::filesystem;

constexpr int exported = 0;
constexpr int refused = 1;

using FolderState = std::map<std::string, std::pair<fs::file_time_type, std::uintmax_t>>;

FolderState folderState(const std::string& folder) {
    FolderState state;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code ignored;
        state[entry.path().filename().string()] = {entry.last_write_time(ignored),
                                                   entry.file_size(ignored)};
    }
    return state;
}

// Files new or changed since `before`, by name: the clock may give files written one after
// the other the same time.
std::vector<std::string> writtenSince(const FolderState& before, const std::string& folder) {
    std::vector<std::string> written;
    for (const auto& [name, stamp] : folderState(folder)) {
        const auto found = before.find(name);
        if (found == before.end() || found->second != stamp) {
            written.push_back(name);
        }
    }
    return written;
}

// Why nothing can be written into the folder; empty when a file can be.
std::string writeProblem(const std::string& folder) {
    const std::string probe = folder + "/.swhost-write-probe";
    std::ofstream file(probe);
    if (!file) {
        return "cannot write into " + folder + ": " + std::strerror(errno);
    }
    file.close();
    std::error_code ignored;
    fs::remove(probe, ignored);
    return {};
}

std::string folderProblem(const std::string& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) {
        return "The folder " + folder + " does not exist.";
    }
    if (!fs::is_directory(status)) {
        return folder + " is not a folder.";
    }
    return {};
}

std::string disabledReason(session::UserSession& user, const std::string& document) {
    if (user.application().activeDocument()->model().storage.empty()) {
        return "The document " + document + " holds no toolpath: there is nothing to export.";
    }
    return "The add-in finds no toolpath with segments in " + document +
           ": there is nothing to export (or its stored toolpath could not be read).";
}

int exportWith(session::UserSession& user, const CommandLine& line, std::ostream& out,
               std::ostream& err) {
    const char* callback = line.eachSegment ? "exportToolPathSegmentsToNC" : "exportToolPathToNC";
    if (!user.enabled(callback)) {
        err << disabledReason(user, line.operand) << "\n";
        return refused;
    }
    const FolderState before = folderState(line.folder);
    user.answerFolderDialog(line.folder);
    user.click(callback);
    for (const std::string& name : writtenSince(before, line.folder)) {
        out << "Wrote " << line.folder << "/" << name << "\n";
    }
    const std::vector<std::string> boxes = user.takeMessages();
    if (boxes.empty()) {
        err << "The export showed no message and wrote nothing.\n";
        return refused;
    }
    // The last box is the outcome: the add-in shows "Information" only for success.
    const std::string& outcome = boxes.back();
    const std::string text = outcome.substr(outcome.find(": ") + 2);
    if (outcome.rfind("Information: ", 0) == 0) {
        out << text << "\n";
        return exported;
    }
    err << text << "\n";
    if (outcome.rfind("Error: ", 0) == 0) {
        if (const std::string problem = writeProblem(line.folder); !problem.empty()) {
            err << problem << "\n";
        }
    }
    return refused;
}

} // namespace

int runExport(const CommandLine& line, std::ostream& out, std::ostream& err) {
    session::UserSession user(out);
    const std::vector<std::string> failures = user.start();
    for (const std::string& failure : failures) {
        err << "swhost: " << failure << "\n";
    }
    try {
        if (const std::string problem = folderProblem(line.folder); !problem.empty()) {
            err << problem << "\n";
            return refused;
        }
        user.open(line.operand);
        return exportWith(user, line, out, err);
    } catch (const session::ActionRefused& failure) {
        err << failure.what() << "\n";
        return refused;
    }
}

} // namespace swhost::cli
