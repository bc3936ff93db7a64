/*
 * Translates between the names a user gives and the id paths that identify objects. Both
 * directions use visit, which walks the document depth first and offers each object to a callback
 * until one is accepted. findNamed compares names and throws when nothing fits, while nameWithIds
 * compares id paths and answers an empty optional. Where a name occurs twice, the first in walk
 * order wins.
 */
#include "session/ObjectNames.h"

#include "session/ActionRefused.h"

#include <sldworks/Constants.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace swhost::session {

namespace {

// Offers every object a user can name, components' objects included, to `take` until it
// answers true; the ids are those of the components leading to the object. Names are
// made only as far as they are read, so that a search does not copy the whole document.
using Take =
    std::function<bool(const std::string& name, const std::vector<model::ObjectId>& components,
                       model::ObjectId id, LONG selectionType)>;

// The prefix holds the component names entered so far and path their ids, so the two must grow
// together. A component is offered before its contents, and a true from take ends the walk on
// every level.
bool visit(const model::Document& document, const std::string& prefix,
           const std::vector<model::ObjectId>& path, const Take& take) {
    // This buffer is overwritten by the next offer, so a callback that wants to keep a name must
    // copy it.
    std::string name;
    const auto offer = [&](const std::string& own, model::ObjectId id, LONG selectionType) {
        name.assign(prefix).append(own);
        return take(name, path, id, selectionType);
    };
    for (const auto& plane : document.planes) {
        if (offer(plane->name, plane->id, SldWorks::swSelDATUMPLANES)) {
            return true;
        }
    }
    for (const auto& face : document.faces) {
        if (offer(face->name, face->id, SldWorks::swSelFACES)) {
            return true;
        }
    }
    for (const auto& system : document.coordinateSystems) {
        if (offer(system->name, system->id, SldWorks::swSelCOORDSYS)) {
            return true;
        }
    }
    std::string pointName;
    for (const auto& sketch : document.sketches) {
        if (offer(sketch->name, sketch->id, SldWorks::swSelSKETCHES)) {
            return true;
        }
        // Points are numbered from 1 in the sketch's own order: element 2 of Sketch1 is offered as
        // Sketch1/Point3.
        for (std::size_t i = 0; i < sketch->points.size(); ++i) {
            // The pages take sketch points under this type.
            pointName.assign(sketch->name).append("/Point").append(std::to_string(i + 1));
            if (offer(pointName, sketch->points[i]->id, SldWorks::swSelEXTSKETCHPOINTS)) {
                return true;
            }
        }
    }
    for (const auto& component : document.components) {
        if (offer(component->name, component->id, SldWorks::swSelCOMPONENTS)) {
            return true;
        }
        // A component without a document is offered itself but not entered. Inside component A
        // with id 4, the prefix is "A/" and the path {4}, so a plane Top is offered as "A/Top".
        if (component->document) {
            std::vector<model::ObjectId> inside = path;
            inside.push_back(component->id);
            if (visit(*component->document, prefix + component->name + "/", inside, take)) {
                return true;
            }
        }
    }
    return false;
}

// Builds the full path with the object's own id last, the form nameWithIds takes.
std::vector<model::ObjectId> idsOf(const std::vector<model::ObjectId>& components,
                                   model::ObjectId id) {
    std::vector<model::ObjectId> ids = components;
    ids.push_back(id);
    return ids;
}

// "Sketch/3" stands for "Sketch/Point3".
std::string spelledOut(const std::string& name) {
    const auto slash = name.rfind('/');
    // Only digits alone after the last slash are expanded: "A/Sketch1/3" becomes
    // "A/Sketch1/Point3". A trailing slash needs its own test, because the digit search finds
    // nothing wrong with an empty rest.
    if (slash == std::string::npos || slash + 1 == name.size() ||
        name.find_first_not_of("0123456789", slash + 1) != std::string::npos) {
        return name;
    }
    return name.substr(0, slash + 1) + "Point" + name.substr(slash + 1);
}

} // namespace

NamedObject findNamed(const model::Document& document, const std::string& name) {
    const std::string wanted = spelledOut(name);
    std::optional<NamedObject> named;
    visit(document, "", {},
          [&](const std::string& candidate, const std::vector<model::ObjectId>& components,
              model::ObjectId id, LONG selectionType) {
              if (candidate != wanted) {
                  return false;
              }
              named = NamedObject{candidate, idsOf(components, id), selectionType};
              return true;
          });
    if (!named) {
        // The message quotes the name as the user gave it, not the spelled-out form.
        throw ActionRefused("the document has no object named " + name);
    }
    return std::move(*named);
}

std::optional<std::string> nameWithIds(const model::Document& document,
                                       const std::vector<model::ObjectId>& ids) {
    std::optional<std::string> named;
    // Must come before the walk, since the callback reads ids.back().
    if (ids.empty()) {
        return named;
    }
    visit(document, "", {},
          [&](const std::string& candidate, const std::vector<model::ObjectId>& components,
              model::ObjectId id, LONG) {
              // {4, 9} matches only object 9 directly inside component 4. The lengths are compared
              // before std::equal, which reads as many elements of ids as there are components.
              if (id != ids.back() || components.size() + 1 != ids.size() ||
                  !std::equal(components.begin(), components.end(), ids.begin())) {
                  return false;
              }
              named = candidate;
              return true;
          });
    return named;
}

} // namespace swhost::session
