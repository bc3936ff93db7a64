// The document's toolpath pointer in the storage archive: the toolpath and its segments as
// construct data, every CAD object as its persistent-reference text.
#pragma once

#include "swImplementation/SolidworksArchive.h"
#include "toolPathModel/ToolPath.h"

#include <memory>

namespace SolidWorksImplementation {

// Null writes Boost's null pointer. A coordinate system or start point whose optional is
// engaged with a null pointer, or a number that is not finite, throws Utils::IncorrectUsage.
void writeToolPath(Utils::SolidworksOArchive& archive, const ToolPathModel::ToolPath* toolPath);

// The toolpath with all its handles unresolved, made through the archive's document; null when
// the archive holds none. Fails on a class stored in a newer version than the one written here,
// on a number that is not finite or a tolerance below the pages' smallest, and on anything but
// white space after the toolpath.
std::unique_ptr<ToolPathModel::ToolPath> readToolPath(Utils::SolidworksIArchive& archive);

} // namespace SolidWorksImplementation
