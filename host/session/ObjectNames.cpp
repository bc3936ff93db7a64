#include "session/ObjectNames.h"

#include "session/ActionRefused.h"

#include <sldworks/Constants.h>

namespace swhost::session {

namespace {

void collect(const model::Document& document, const std::string& prefix,
             const std::vector<model::ObjectId>& path, std::vector<NamedObject>& found) {
    const auto add = [&](const std::string& name, model::ObjectId id, LONG selectionType) {
        std::vector<model::ObjectId> ids = path;
        ids.push_back(id);
        found.push_back({prefix + name, std::move(ids), selectionType});
    };
    for (const auto& plane : document.planes) {
        add(plane->name, plane->id, SldWorks::swSelDATUMPLANES);
    }
    for (const auto& face : document.faces) {
        add(face->name, face->id, SldWorks::swSelFACES);
    }
    for (const auto& system : document.coordinateSystems) {
        add(system->name, system->id, SldWorks::swSelCOORDSYS);
    }
    for (const auto& sketch : document.sketches) {
        add(sketch->name, sketch->id, SldWorks::swSelSKETCHES);
        for (std::size_t i = 0; i < sketch->points.size(); ++i) {
            // The pages take sketch points under this type.
            add(sketch->name + "/Point" + std::to_string(i + 1), sketch->points[i]->id,
                SldWorks::swSelEXTSKETCHPOINTS);
        }
    }
    for (const auto& component : document.components) {
        add(component->name, component->id, SldWorks::swSelCOMPONENTS);
        if (component->document) {
            std::vector<model::ObjectId> inside = path;
            inside.push_back(component->id);
            collect(*component->document, prefix + component->name + "/", inside, found);
        }
    }
}

// "Sketch/3" stands for "Sketch/Point3".
std::string spelledOut(const std::string& name) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos || slash + 1 == name.size() ||
        name.find_first_not_of("0123456789", slash + 1) != std::string::npos) {
        return name;
    }
    return name.substr(0, slash + 1) + "Point" + name.substr(slash + 1);
}

} // namespace

std::vector<NamedObject> namedObjects(const model::Document& document) {
    std::vector<NamedObject> found;
    collect(document, "", {}, found);
    return found;
}

NamedObject findNamed(const model::Document& document, const std::string& name) {
    const std::string wanted = spelledOut(name);
    for (NamedObject& object : namedObjects(document)) {
        if (object.name == wanted) {
            return std::move(object);
        }
    }
    throw ActionRefused("the document has no object named " + name);
}

} // namespace swhost::session
