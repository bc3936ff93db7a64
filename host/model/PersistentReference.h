// Persistent references: the ids of the components leading to an object, then the object's id,
// so that a reference taken in an assembly finds the object in the same component again.
#pragma once

#include "model/Component.h"
#include "model/Document.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace swhost::model {

// Outermost component first.
using ComponentPath = std::vector<std::shared_ptr<Component>>;

std::vector<std::uint8_t> encodeReference(const ComponentPath& context, ObjectId object);

struct ResolvedReference {
    std::shared_ptr<ModelObject> object;
    ComponentPath context;
};

// Empty when the bytes are malformed or name no live object.
std::optional<ResolvedReference> resolveReference(const Document& document,
                                                  const std::vector<std::uint8_t>& bytes);

} // namespace swhost::model
