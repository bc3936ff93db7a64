// The export commands of the flyout: the toolpath of the active part or assembly written as
// G-code into a folder the user picks, the outcome told in a message box.
#include "addin/GCodeGenerator.h"

#include "addin/EntryPointAnswer.h"
#include "toolPathModel/FileNameRule.h"
#include "toolPathModel/ToolPath.h"
#include "toolPathModel/ValidityStatus.h"
#include "toolPathModel/gcode/ProgramBuilding.h"
#include "toolPathModel/gcode/ProgramFiles.h"
#include "utils/ComInitializer.h"
#include "utils/DocumentWrappers.h"
#include "utils/StringConvertion.h"

#include <com/ComCreation.h>
#include <com/TaskMemory.h>
#include <win/FileDialog.h>
#include <win/MessageBox.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void showMessage(HWND owner, const char16_t* text, const char16_t* caption) {
    MessageBoxW(owner, text, caption, MB_OK);
}

struct TaskMemoryFree {
    void operator()(WCHAR* block) const { CoTaskMemFree(block); }
};

// Thrown by a writer that finds not one program to write; it writes no file.
struct NothingToWrite {};

// The success text, naming the segments that were left out for having no path.
com::WString exportedText(const std::vector<std::string>& withoutPath) {
    if (withoutPath.empty()) {
        return u"Toolpath successfully exported";
    }
    std::string names;
    for (const std::string& name : withoutPath) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return toWString("Toolpath exported. Segments without a path were left out: " + names + ".");
}

// "Error saving to file." and, where the failure says it, why.
com::WString savingFailedText(const std::string& reason) {
    const std::string failed = "Error saving to file.";
    return toWString(reason.empty() ? failed : failed + " " + reason);
}

// Refuses, before anything is built or written, an item whose name cannot stand in the name of
// its file: a document may hold names from before the pages checked them.
void checkFileName(const char* item, const std::string& name, const std::string& baseName) {
    if (const std::string problem = ToolPathModel::fileNameCharacterProblem(name);
        !problem.empty()) {
        throw Utils::Failed("The name of the " + std::string(item) + " " + name + " " + problem +
                            ".");
    }
    if (const std::string problem = ToolPathModel::fileNameLengthProblem(baseName);
        !problem.empty()) {
        throw Utils::Failed("The file name of the " + std::string(item) + " " + name + " " +
                            problem + ".");
    }
}

} // namespace

HRESULT GCodeGenerator::toolPathExportEnableCallback(LONG* status) {
    if (status == nullptr) {
        return E_POINTER;
    }
    *status = 0;
    return answerHostOr(S_OK, [&] {
        const Project* project = getActiveProject();
        const ToolPathModel::ToolPath* toolPath =
            project == nullptr ? nullptr : project->getModel().getToolPath();
        if (toolPath != nullptr && toolPath->getSegmentCount() != 0) {
            *status = 1;
        }
        return S_OK;
    });
}

HRESULT GCodeGenerator::toolPathExportCallback() {
    return S_OK;
}

HRESULT GCodeGenerator::exportToolPathToNC() {
    // A failure before the folder is chosen ends the command without a word to the user.
    return answerHostOr(S_OK, [&] {
        exportWith(&GCodeGenerator::writeToolPathToFolder);
        return S_OK;
    });
}

HRESULT GCodeGenerator::exportToolPathSegmentsToNC() {
    return answerHostOr(S_OK, [&] {
        exportWith(&GCodeGenerator::writeSegmentsToFolder);
        return S_OK;
    });
}

Project* GCodeGenerator::getActiveProject() {
    // Not connected: the class library's own failure, which is no std::exception.
    SldWorks::ISldWorks* const host = application.operator->();
    try {
        const auto document = getActiveDocument(host);
        if (!getActivePropertyManagerPageName(document.get()).empty() ||
            !isSupportedDocumentType(document.get())) {
            return nullptr;
        }
        return findProject(document.get());
    } catch (const std::exception&) {
        return nullptr;
    }
}

HRESULT GCodeGenerator::exportWith(Writer writer) {
    Project* project = getActiveProject();
    if (project == nullptr) {
        return S_OK;
    }
    const SolidWorksImplementation::Document& model = project->getModel();
    const ToolPathModel::ToolPath* toolPath = model.getToolPath();
    if (toolPath == nullptr) {
        return S_OK;
    }
    if (ToolPathModel::isInvalidStatus(toolPath->getStatus())) {
        showMessage(model.getHwnd(),
                    u"The toolpath tree contains errors. Correct them to correctly generate "
                    u"G-code.",
                    u"Warning");
        return S_OK;
    }
    const std::string folder = pickFolder(model.getHwnd());
    if (folder.empty()) {
        return S_OK;
    }
    try {
        const std::vector<std::string> withoutPath = writer(*toolPath, folder);
        showMessage(model.getHwnd(), exportedText(withoutPath).c_str(),
                    withoutPath.empty() ? u"Information" : u"Warning");
    } catch (const NothingToWrite&) {
        showMessage(model.getHwnd(),
                    u"Nothing was exported: no segment of the toolpath has a path.", u"Warning");
    } catch (const ProgramRefused& refused) {
        showMessage(model.getHwnd(),
                    toWString(std::string("Nothing was exported. ") + refused.what()).c_str(),
                    u"Error");
    } catch (const ProgramFileFailed& failed) {
        showMessage(model.getHwnd(), savingFailedText(failed.reason()).c_str(), u"Error");
    } catch (const std::exception& failed) {
        showMessage(model.getHwnd(), savingFailedText(failed.what()).c_str(), u"Error");
    } catch (...) {
        showMessage(model.getHwnd(), savingFailedText({}).c_str(), u"Error");
    }
    return S_OK;
}

std::string GCodeGenerator::pickFolder(HWND owner) {
    // Declared first, so that COM is uninitialised only after the dialog is released.
    const Utils::ComInitializer com;
    CComPtr<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_ALL,
                                com::iidOf<IFileOpenDialog>(),
                                reinterpret_cast<void**>(&dialog))) ||
        !dialog || FAILED(dialog->SetOptions(FOS_PICKFOLDERS)) || FAILED(dialog->Show(owner))) {
        return {};
    }
    CComPtr<IShellItem> item;
    if (FAILED(dialog->GetResult(&item)) || !item) {
        return {};
    }
    LPWSTR name = nullptr;
    const HRESULT named = item->GetDisplayName(SIGDN_FILESYSPATH, &name);
    const std::unique_ptr<WCHAR, TaskMemoryFree> owned(name);
    if (FAILED(named) || !owned) {
        return {};
    }
    return toUtf8(com::WString(owned.get()));
}

std::vector<std::string>
GCodeGenerator::writeToolPathToFolder(const ToolPathModel::ToolPath& toolPath,
                                      const std::string& folder) {
    checkFileName("toolpath", toolPath.getNameString(), toolPath.getNameString());
    std::vector<std::string> withoutPath;
    buildToolPathProgram(toolPath, &withoutPath).writeToFile(folder);
    return withoutPath;
}

std::vector<std::string>
GCodeGenerator::writeSegmentsToFolder(const ToolPathModel::ToolPath& toolPath,
                                      const std::string& folder) {
    const std::string& toolPathName = toolPath.getNameString();
    checkFileName("toolpath", toolPathName, toolPathName);
    for (const ToolPathModel::Segment& segment : toolPath.getSegments()) {
        checkFileName("segment", segment.getName(),
                      ToolPathModel::segmentFileBaseName(toolPathName, segment.getName()));
    }
    std::vector<std::string> withoutPath;
    // Everything is built before the first file is written, and written all or nothing.
    const std::vector<GCodeProgram> programs = buildSegmentPrograms(toolPath, &withoutPath);
    if (programs.empty()) {
        throw NothingToWrite{};
    }
    writeProgramFiles(programs, folder);
    return withoutPath;
}
