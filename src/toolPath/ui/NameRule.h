// Why the toolpath page or the segment page refuses a name, in words for the page's message
// area: a name another item bears, a character a file name cannot hold, a file name that would
// be too long. The controller decides whether a name is taken; the rest follows the names the
// export gives its files.
#pragma once

#include <string>

namespace ToolPathModel {
class ToolPath;
} // namespace ToolPathModel

namespace Ui::Details {

// Empty when the toolpath may bear NAME. TAKEN: the controller refuses the name as another
// item's. TOOLPATH: the document's toolpath (null when there is none), whose segments' files
// carry the toolpath's name too.
std::string toolPathNameProblem(const std::string& name, bool taken,
                                const ToolPathModel::ToolPath* toolPath);

// Empty when a segment of TOOLPATH (null when there is none) may bear NAME; TAKEN as above.
std::string segmentNameProblem(const std::string& name, bool taken,
                               const ToolPathModel::ToolPath* toolPath);

} // namespace Ui::Details
