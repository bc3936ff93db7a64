/*
 * Judges a name in a fixed order and returns the text of the first problem found: already taken,
 * bad character, own file name too long. A toolpath's name is then also tried in the file name of
 * each segment, until one fails.
 */
#include "ui/NameRule.h"

#include "toolPathModel/FileNameRule.h"
#include "toolPathModel/ToolPath.h"

namespace Ui::Details {

namespace {

// Both callers pass a name already known to be taken, so whatever is not the toolpath's own name,
// or comes without a toolpath, is put down to a segment.
std::string takenText(const std::string& name, const ToolPathModel::ToolPath* toolPath) {
    const bool byToolPath = toolPath != nullptr && toolPath->getNameString() == name;
    return "The name \"" + name + "\" is already taken by " +
           (byToolPath ? "the toolpath." : "a segment.");
}

// The character and the own file's length, which both pages check alike.
std::string fileNameProblem(const std::string& name, const std::string& baseName) {
    // The character test looks at the bare name, the length test below at the whole base name,
    // which for a segment can also include the toolpath's name.
    if (const std::string problem = ToolPathModel::fileNameCharacterProblem(name);
        !problem.empty()) {
        return "The name " + problem + ".";
    }
    if (const std::string problem = ToolPathModel::fileNameLengthProblem(baseName);
        !problem.empty()) {
        return "With this name the file name " + problem + ".";
    }
    return {};
}

} // namespace

std::string toolPathNameProblem(const std::string& name, bool taken,
                                const ToolPathModel::ToolPath* toolPath) {
    if (taken) {
        return takenText(name, toolPath);
    }
    if (std::string problem = fileNameProblem(name, name); !problem.empty()) {
        return problem;
    }
    if (toolPath == nullptr) {
        return {};
    }
    // A name that fits the toolpath's own file can still be too long once combined with a
    // segment's name.
    for (const ToolPathModel::Segment& segment : toolPath->getSegments()) {
        const std::string problem = ToolPathModel::fileNameLengthProblem(
            ToolPathModel::segmentFileBaseName(name, segment.getName()));
        if (!problem.empty()) {
            return "With this name the file name of the segment " + segment.getName() + " " +
                   problem + ".";
        }
    }
    return {};
}

std::string segmentNameProblem(const std::string& name, bool taken,
                               const ToolPathModel::ToolPath* toolPath) {
    if (taken) {
        return takenText(name, toolPath);
    }
    // Without a toolpath there is nothing to combine with, so the segment's name alone is
    // measured.
    return fileNameProblem(name, toolPath == nullptr ? name
                                                     : ToolPathModel::segmentFileBaseName(
                                                           toolPath->getNameString(), name));
}

} // namespace Ui::Details
