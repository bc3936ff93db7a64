// Host documents as JSON files; the format is described in host/README.md.
#pragma once

#include "model/Document.h"

#include <memory>
#include <string>

namespace swhost::files {

// Loads the document and, for an assembly, the documents its components place (their files are
// relative to the assembly's folder). Throws std::runtime_error naming the file and the fault.
std::shared_ptr<model::Document> loadDocument(const std::string& path);

// Writes the document (not the documents its components place) and sets its path.
void saveDocument(model::Document& document, const std::string& path);

} // namespace swhost::files
