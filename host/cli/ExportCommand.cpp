#include "cli/ExportCommand.h"

#include "session/ActionRefused.h"
#include "session/UserSession.h"

#include <com/HResult.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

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

std::string systemReason(int error) {
    return std::strerror(error);
}

// Why the file cannot be written; empty when nothing stands in the way the host can see.
std::string writeProblem(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (fs::is_directory(status)) {
        return systemReason(EISDIR);
    }
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const bool writable = fs::exists(status) ? ::access(file.c_str(), W_OK) == 0
                                             : ::access(folder.c_str(), W_OK | X_OK) == 0;
    return writable ? std::string() : systemReason(errno);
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

// The files the export writes, named as the add-in names them after the items of its tree:
// the toolpath's name, or with each segment the toolpath's and the segment's names joined.
std::vector<std::string> exportedNames(const std::vector<session::TreeLine>& tree,
                                       bool eachSegment) {
    std::vector<std::string> names;
    std::string toolPath;
    for (const session::TreeLine& line : tree) {
        if (line.depth == 0) {
            toolPath = line.text;
            if (!eachSegment) {
                names.push_back(toolPath);
            }
        } else if (line.depth == 1 && eachSegment) {
            names.push_back(toolPath + "_" + line.text);
        }
    }
    return names;
}

std::string answerText(const FailedCall& call) {
    return "the host answered " + call.member + " with " + resultText(call.result) +
           (call.reason.empty() ? "" : ": " + call.reason);
}

// What the host can tell of an export whose box reported an error: the host calls that
// failed during it, and why the files it writes cannot be written.
std::vector<std::string> hostDetail(session::UserSession& user, const CommandLine& line,
                                    std::size_t callsBefore) {
    std::vector<std::string> detail;
    const std::vector<FailedCall>& calls = user.failedCalls();
    for (std::size_t i = callsBefore; i < calls.size(); ++i) {
        detail.push_back(answerText(calls[i]));
    }
    std::vector<session::TreeLine> tree;
    try {
        tree = user.tree();
    } catch (const session::ActionRefused&) {
        return detail;
    }
    std::set<std::string> seen;
    for (const std::string& name : exportedNames(tree, line.eachSegment)) {
        const std::string file = line.folder + "/" + name + ".nc";
        if (!seen.insert(name).second) {
            detail.push_back("more than one program would be written to " + file);
        } else if (const std::string problem = writeProblem(file); !problem.empty()) {
            detail.push_back("cannot write " + file + ": " + problem);
        }
    }
    return detail;
}

std::string textOf(const std::string& box) {
    return box.substr(box.find(": ") + 2);
}

// Every line of standard error names the program, as its other failures do.
void report(const std::string& text, std::ostream& err) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        err << "swhost: " << line << "\n";
    }
}

void print(const std::vector<std::string>& boxes, std::ostream& to) {
    for (const std::string& box : boxes) {
        to << textOf(box) << "\n";
    }
}

void report(const std::vector<std::string>& boxes, std::ostream& err) {
    for (const std::string& box : boxes) {
        report(textOf(box), err);
    }
}

// A document that shows no tree got no project from the add-in; the host calls that failed
// since it was opened say why, such as a tree control whose module does not load.
std::string disabledReason(session::UserSession& user, const std::string& document,
                           std::size_t callsBefore) {
    if (user.application().activeDocument()->model().storage.empty()) {
        return "The document " + document + " holds no toolpath: there is nothing to export.";
    }
    const std::vector<FailedCall>& calls = user.failedCalls();
    if (calls.size() > callsBefore) {
        try {
            user.tree();
        } catch (const session::ActionRefused&) {
            std::string reason =
                "The add-in gave " + document + " no toolpath tree, so there is nothing to export";
            for (std::size_t i = callsBefore; i < calls.size(); ++i) {
                reason += ": " + answerText(calls[i]);
            }
            return reason;
        }
    }
    return "The add-in finds no toolpath with segments in " + document +
           ": there is nothing to export.";
}

int exportWith(session::UserSession& user, const CommandLine& line, std::size_t openCalls,
               std::ostream& out, std::ostream& err) {
    const char* callback = line.eachSegment ? "exportToolPathSegmentsToNC" : "exportToolPathToNC";
    // Boxes the add-in showed while the document opened, such as an unreadable stored
    // toolpath, come before the export's own.
    std::vector<std::string> boxes = user.takeMessages();
    if (!user.enabled(callback)) {
        report(boxes, err);
        report(disabledReason(user, line.operand, openCalls), err);
        return refused;
    }
    const FolderState before = folderState(line.folder);
    const std::size_t callsBefore = user.failedCalls().size();
    user.answerFolderDialog(line.folder);
    user.click(callback);
    for (const std::string& name : writtenSince(before, line.folder)) {
        out << "Wrote " << line.folder << "/" << name << "\n";
    }
    const std::vector<std::string> shown = user.takeMessages();
    boxes.insert(boxes.end(), shown.begin(), shown.end());
    if (shown.empty()) {
        report(boxes, err);
        report("The export showed no message and wrote nothing.", err);
        return refused;
    }
    // The last box is the outcome: the add-in shows "Information" only for success.
    if (shown.back().rfind("Information: ", 0) == 0) {
        print(boxes, out);
        return exported;
    }
    report(boxes, err);
    // The add-in gives its own reason after the text where it has one; only a box without
    // one gets the host's.
    if (shown.back() == "Error: Error saving to file.") {
        for (const std::string& detail : hostDetail(user, line, callsBefore)) {
            report(detail, err);
        }
    }
    return refused;
}

} // namespace

int runExport(const CommandLine& line, std::ostream& out, std::ostream& err) {
    session::UserSession user(out);
    const std::vector<std::string> failures = user.start();
    for (const std::string& failure : failures) {
        report(failure, err);
    }
    // Without an add-in there is no export command: the reason was just given.
    if (!user.anyAddinConnected()) {
        return refused;
    }
    try {
        if (const std::string problem = folderProblem(line.folder); !problem.empty()) {
            report(problem, err);
            return refused;
        }
        const std::size_t openCalls = user.failedCalls().size();
        user.open(line.operand);
        return exportWith(user, line, openCalls, out, err);
    } catch (const session::ActionRefused& failure) {
        report(failure.what(), err);
        return refused;
    }
}

} // namespace swhost::cli
