// Objects of a document by the names the host shows: a plane, face, coordinate system or
// sketch by its name; inside a component with the component's name in front
// ("Bracket-1/Hole"); a sketch point by its sketch and "PointN", its place in the sketch counted
// from 1 ("Pocket/Point3", also "Pocket/3").
#pragma once

#include "model/Document.h"

#include <optional>
#include <string>
#include <vector>

namespace swhost::session {

struct NamedObject {
    std::string name;
    // The components leading to the object, then its own id, as Document::object takes them.
    std::vector<model::ObjectId> ids;
    // The selection type a pick of it has, e.g. swSelSKETCHES.
    LONG selectionType = 0;
};

// Throws ActionRefused for a name that names nothing.
NamedObject findNamed(const model::Document& document, const std::string& name);
// The name of the object that `ids` lead to, as NamedObject::ids holds them; none when no
// object a user can name has them.
std::optional<std::string> nameWithIds(const model::Document& document,
                                       const std::vector<model::ObjectId>& ids);

} // namespace swhost::session
