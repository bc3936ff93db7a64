/*
 * Fixes the stream name; changing it would orphan toolpaths already saved.
 */
#include "swImplementation/StorageStreamName.h"

namespace SolidWorksImplementation {

const std::string toolPathStorageName = "ToolPathPluginStorage";

} // namespace SolidWorksImplementation
