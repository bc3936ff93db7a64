#pragma once

#include <cstdint>
#include <memory>

namespace swhost::model {

// Unique within a document and never reused, so persistent references stay unambiguous.
using ObjectId = std::uint32_t;

// Anything of a document that a persistent reference can name.
struct ModelObject {
    explicit ModelObject(ObjectId objectId) : id(objectId) {}
    virtual ~ModelObject() = default;
    ModelObject(const ModelObject&) = delete;
    ModelObject& operator=(const ModelObject&) = delete;

    const ObjectId id;
    // A deleted object stays readable for those who hold it, but no lookup finds it.
    bool deleted = false;
};

} // namespace swhost::model
