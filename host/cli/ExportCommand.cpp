#include "cli/ExportCommand.h"

#include "objects/Application.h"
#include "swImplementation/Document.h"
#include "toolPathModel/ToolPath.h"
#include "toolPathModel/gcode/ProgramBuilding.h"
#include "toolPathModel/gcode/ProgramFiles.h"
#include "utils/SldAppWrapper.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace swhost::cli {

namespace {

constexpr int exported = 0;
constexpr int refused = 1;

// The system's application pointer for as long as the export runs.
class PublishedApplication {
public:
    explicit PublishedApplication(SldWorks::ISldWorks* application) {
        SldAppWrapper::set(application);
    }
    ~PublishedApplication() { SldAppWrapper::reset(); }
    PublishedApplication(const PublishedApplication&) = delete;
    PublishedApplication& operator=(const PublishedApplication&) = delete;
};

std::vector<GCodeProgram> buildPrograms(const ToolPathModel::ToolPath& toolPath, bool eachSegment) {
    if (eachSegment) {
        return buildSegmentPrograms(toolPath);
    }
    return {buildToolPathProgram(toolPath)};
}

int writePrograms(const ToolPathModel::ToolPath& toolPath, const ExportArguments& arguments,
                  std::ostream& out, std::ostream& err) {
    try {
        // Every program is built before the first file is written.
        const std::vector<GCodeProgram> programs = buildPrograms(toolPath, arguments.eachSegment);
        writeProgramFiles(programs, arguments.folder);
        for (const GCodeProgram& program : programs) {
            out << "Wrote " << arguments.folder << "/" << program.getName() << ".nc\n";
        }
    } catch (const std::exception& failure) {
        err << "Error saving to file.\n" << failure.what() << "\n";
        return refused;
    } catch (...) {
        err << "Error saving to file.\n";
        return refused;
    }
    out << "Toolpath successfully exported\n";
    return exported;
}

} // namespace

int runExport(const ExportArguments& arguments, std::ostream& out, std::ostream& err) {
    const CComPtr<Application> application = Application::create();
    const PublishedApplication published(application);

    swhost::Document* opened = nullptr;
    try {
        opened = application->open(arguments.document);
    } catch (const std::exception& failure) {
        err << "Cannot open the document " << arguments.document << ": " << failure.what() << "\n";
        return refused;
    }

    // Loading, then validating against the document, is what opening a document does.
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(opened)};
    document.loadToolPath();
    document.notifyToolPathUpdated();

    const ToolPathModel::ToolPath* toolPath = document.getToolPath();
    if (toolPath == nullptr) {
        err << "The document " << arguments.document
            << " holds no toolpath: there is nothing to export.\n";
        return refused;
    }
    if (toolPath->getSegmentCount() == 0) {
        err << "The toolpath " << toolPath->getNameString()
            << " has no segments: there is nothing to export.\n";
        return refused;
    }
    if (ToolPathModel::isInvalidStatus(toolPath->getStatus())) {
        err << "The toolpath tree contains errors. Correct them to correctly generate G-code.\n";
        return refused;
    }
    if (!std::filesystem::is_directory(arguments.folder)) {
        err << "The folder " << arguments.folder << " does not exist.\n";
        return refused;
    }
    return writePrograms(*toolPath, arguments, out, err);
}

} // namespace swhost::cli
