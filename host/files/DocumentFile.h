// Host documents as JSON files; the format is described in host/README.md.
#pragma once

#include "model/Document.h"

#include <cstdint>
#include <memory>
#include <string>

namespace swhost::files {

// Limits beyond which loading refuses a file, far beyond any real document: they keep loading
// within seconds and within memory whatever the file holds.
// Nesting of JSON arrays and objects; a document needs 6.
constexpr int maxNesting = 64;
// Assemblies placing assemblies, counting the one opened.
constexpr std::size_t maxPlacementDepth = 32;
constexpr std::uintmax_t maxFileBytes = std::uintmax_t{64} << 20;

// Loads the document and, for an assembly, the documents its components place (their files are
// relative to the assembly's folder); each file is read once and shared by every component
// placing it. Throws std::runtime_error naming the file, the place in it and the fault.
std::shared_ptr<model::Document> loadDocument(const std::string& path);

// Writes the document (not the documents its components place) and sets its path.
void saveDocument(model::Document& document, const std::string& path);

} // namespace swhost::files
