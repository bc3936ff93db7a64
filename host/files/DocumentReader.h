// The content of one document file, read with every value checked before it is used. Limits
// and the format are described in host/README.md.
#pragma once

#include "model/Document.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace swhost::files {

// No coordinate, length or radius of a document lies further out, in metres: well beyond any
// machined part, and far enough from overflow that transforms and squares stay finite.
constexpr double maxCoordinate = 1e6;
// Scale factors of transforms lie between its inverse and itself.
constexpr double maxScale = 1e3;

// Segment types by their names in the file.
const std::map<std::string, LONG>& segmentTypes();

// The document a component places, given its file as written and the component's place.
using PlacedDocuments = std::function<std::shared_ptr<model::Document>(const std::string& file,
                                                                       const std::string& place)>;

// Fills the document from the file's JSON; throws std::runtime_error naming the place of the
// first fault, e.g. "sketches[0].segments[2].points: a spline needs at least 2 points".
void readDocument(const nlohmann::json& file, model::Document& document,
                  const PlacedDocuments& placed);

} // namespace swhost::files
