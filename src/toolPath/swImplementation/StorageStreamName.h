// The name of the document's add-in stream that holds the toolpath.
#pragma once

#include <string>

namespace SolidWorksImplementation {

extern const std::string toolPathStorageName;

} // namespace SolidWorksImplementation
