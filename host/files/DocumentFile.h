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

// A document's identity: the absolute path with links, "." and ".." resolved as far as the
// file or its folders exist.
std::string canonicalPath(const std::string& path);

// Loads the document and, for an assembly, the documents its components place (their files are
// relative to the assembly's folder); each file is read once and shared by every component
// placing it. Each document's path is its file's canonical path. Throws std::runtime_error
// naming the file, the place in it and the fault.
std::shared_ptr<model::Document> loadDocument(const std::string& path);

// Writes the document (not the documents its components place) as compact JSON and sets its
// path to the file's canonical path. A component's relative file is written relative to the
// new folder when the document moves to another one. The file is replaced whole or not at all
// (com::replaceFile); a document larger than maxFileBytes, which loading would refuse, is
// refused before the file is touched. Throws std::runtime_error naming the file and the fault.
void saveDocument(model::Document& document, const std::string& path);

} // namespace swhost::files
