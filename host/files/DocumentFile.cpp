#include "files/DocumentFile.h"

#include "files/Base64.h"
#include "geometry/CircularArc.h"
#include "geometry/EllipticalArc.h"
#include "geometry/Line.h"
#include "geometry/Spline.h"

#include <sldworks/Constants.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace swhost::files {

namespace {

using nlohmann::json;
using namespace swhost::model;
using geometry::Transform;
using geometry::Vec3;

const std::map<std::string, LONG> segmentTypes{{"line", SldWorks::swSketchLINE},
                                               {"arc", SldWorks::swSketchARC},
                                               {"ellipse", SldWorks::swSketchELLIPSE},
                                               {"spline", SldWorks::swSketchSPLINE},
                                               {"text", SldWorks::swSketchTEXT}};

Vec3 readVec3(const json& value) {
    const auto v = value.get<std::vector<double>>();
    if (v.size() != 3) {
        throw std::runtime_error("a point needs three coordinates");
    }
    return {v[0], v[1], v[2]};
}

json writeVec3(const Vec3& v) {
    return json::array({v.x, v.y, v.z});
}

Transform readTransform(const json& object, const char* key) {
    if (!object.contains(key)) {
        return Transform::identity();
    }
    const auto values = object.at(key).get<std::vector<double>>();
    if (values.size() != 16) {
        throw std::runtime_error(std::string("\"") + key + "\" needs 16 values");
    }
    Transform::Array array{};
    std::copy(values.begin(), values.end(), array.begin());
    return Transform::fromArray(array);
}

json writeTransform(const Transform& transform) {
    const auto array = transform.toArray();
    return json(std::vector<double>(array.begin(), array.end()));
}

class Reader {
public:
    Reader(Document& document, const std::string& folder, std::vector<std::string>& loading)
        : document_(document), folder_(folder), loading_(loading) {}

    void read(const json& file) {
        const auto type = file.at("type").get<std::string>();
        if (type == "part") {
            document_.type = SldWorks::swDocPART;
        } else if (type == "assembly") {
            document_.type = SldWorks::swDocASSEMBLY;
        } else {
            throw std::runtime_error("unknown document type \"" + type + "\"");
        }
        for (const auto& item : file.value("planes", json::array())) {
            auto plane = std::make_shared<RefPlane>(claim(item), item.value("name", ""));
            plane->frame = readTransform(item, "transform");
            plane->suppressed = item.value("suppressed", false);
            document_.add(document_.planes, plane);
        }
        for (const auto& item : file.value("faces", json::array())) {
            auto face = std::make_shared<Face>(claim(item), item.value("name", ""));
            face->frame = readTransform(item, "transform");
            document_.add(document_.faces, face);
        }
        for (const auto& item : file.value("coordinateSystems", json::array())) {
            auto system = std::make_shared<CoordinateSystem>(claim(item), item.value("name", ""));
            system->frame = readTransform(item, "transform");
            system->suppressed = item.value("suppressed", false);
            document_.add(document_.coordinateSystems, system);
        }
        for (const auto& item : file.value("sketches", json::array())) {
            document_.add(document_.sketches, readSketch(item));
        }
        for (const auto& item : file.value("components", json::array())) {
            document_.add(document_.components, readComponent(item));
        }
        const json storage = file.value("storage", json::object());
        for (const auto& [name, text] : storage.items()) {
            document_.storage[name] = decodeBase64(text.get<std::string>());
        }
        document_.nextId = std::max(document_.nextId, file.value("nextId", ObjectId{1}));
    }

private:
    ObjectId claim(const json& item) {
        const auto id = item.at("id").get<ObjectId>();
        if (id == 0 || !ids_.insert(id).second) {
            throw std::runtime_error("id " + std::to_string(id) + " is zero or used twice");
        }
        document_.nextId = std::max(document_.nextId, id + 1);
        return id;
    }

    std::shared_ptr<Sketch> readSketch(const json& item) {
        auto sketch = std::make_shared<Sketch>(claim(item), item.value("name", ""));
        sketch->suppressed = item.value("suppressed", false);
        sketch->is3D = item.value("is3D", false);
        if (item.contains("on")) {
            const auto on = item.at("on").get<ObjectId>();
            sketch->reference = document_.find(on);
            if (!std::dynamic_pointer_cast<RefPlane>(sketch->reference) &&
                !std::dynamic_pointer_cast<Face>(sketch->reference)) {
                throw std::runtime_error("sketch " + std::to_string(sketch->id) +
                                         " lies on no plane or face");
            }
        }
        std::map<ObjectId, std::shared_ptr<SketchPoint>> points;
        for (const auto& p : item.value("points", json::array())) {
            auto point = std::make_shared<SketchPoint>(claim(p), readVec3(p.at("at")));
            point->sketch = sketch;
            points[point->id] = point;
            sketch->points.push_back(point);
        }
        const auto pointAt = [&points](const json& id) {
            const auto found = points.find(id.get<ObjectId>());
            if (found == points.end()) {
                throw std::runtime_error("segment names point " + id.dump() +
                                         " that its sketch does not have");
            }
            return found->second;
        };
        for (const auto& s : item.value("segments", json::array())) {
            const auto kind = s.at("type").get<std::string>();
            const auto type = segmentTypes.find(kind);
            if (type == segmentTypes.end()) {
                throw std::runtime_error("unknown segment type \"" + kind + "\"");
            }
            auto segment = std::make_shared<SketchSegment>(claim(s), type->second);
            segment->construction = s.value("construction", false);
            if (type->second == SldWorks::swSketchSPLINE) {
                std::vector<Vec3> through;
                for (const auto& id : s.at("points")) {
                    segment->definingPoints.push_back(pointAt(id));
                    through.push_back(segment->definingPoints.back()->position);
                }
                segment->ends = {segment->definingPoints.front(), segment->definingPoints.back()};
                segment->curve = std::make_shared<geometry::Spline>(through);
            } else if (type->second != SldWorks::swSketchTEXT) {
                segment->ends = {pointAt(s.at("start")), pointAt(s.at("end"))};
                const Vec3 start = segment->ends[0]->position;
                const Vec3 end = segment->ends[1]->position;
                if (type->second == SldWorks::swSketchLINE) {
                    segment->curve = std::make_shared<geometry::Line>(start, end);
                } else {
                    segment->center = readVec3(s.at("center"));
                    if (s.contains("normal")) {
                        segment->normal = readVec3(s.at("normal"));
                    }
                    if (type->second == SldWorks::swSketchARC) {
                        segment->curve = std::make_shared<geometry::CircularArc>(
                            segment->center, segment->normal, start, end);
                    } else {
                        segment->majorAxis = readVec3(s.at("majorAxis"));
                        segment->minorRadius = s.at("minorRadius").get<double>();
                        segment->curve = std::make_shared<geometry::EllipticalArc>(
                            segment->center, segment->majorAxis, segment->minorRadius,
                            segment->normal, start, end);
                    }
                }
            }
            sketch->segments.push_back(segment);
        }
        return sketch;
    }

    std::shared_ptr<Component> readComponent(const json& item);

    Document& document_;
    const std::string& folder_;
    std::vector<std::string>& loading_;
    std::set<ObjectId> ids_;
};

std::shared_ptr<Document> load(const std::string& path, std::vector<std::string>& loading) {
    if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
        throw std::runtime_error(path + ": the assembly places itself");
    }
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be opened");
    }
    auto document = std::make_shared<Document>();
    document->path = path;
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    loading.push_back(path);
    try {
        Reader(*document, folder, loading).read(json::parse(in));
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    loading.pop_back();
    return document;
}

std::shared_ptr<Component> Reader::readComponent(const json& item) {
    auto component = std::make_shared<Component>(claim(item), item.value("name", ""));
    component->file = item.at("file").get<std::string>();
    component->transform = readTransform(item, "transform");
    component->suppressed = item.value("suppressed", false);
    const bool absolute = !component->file.empty() && component->file.front() == '/';
    component->document = load(absolute ? component->file : folder_ + component->file, loading_);
    return component;
}

json writeSketch(const Sketch& sketch) {
    json item{{"id", sketch.id},
              {"name", sketch.name},
              {"suppressed", sketch.suppressed},
              {"is3D", sketch.is3D}};
    if (sketch.reference) {
        item["on"] = sketch.reference->id;
    }
    item["points"] = json::array();
    for (const auto& point : sketch.points) {
        item["points"].push_back({{"id", point->id}, {"at", writeVec3(point->position)}});
    }
    item["segments"] = json::array();
    for (const auto& segment : sketch.segments) {
        const auto type = std::find_if(segmentTypes.begin(), segmentTypes.end(),
                                       [&](const auto& t) { return t.second == segment->type; });
        json s{{"id", segment->id}, {"type", type->first}, {"construction", segment->construction}};
        if (segment->type == SldWorks::swSketchSPLINE) {
            s["points"] = json::array();
            for (const auto& point : segment->definingPoints) {
                s["points"].push_back(point->id);
            }
        } else if (segment->type != SldWorks::swSketchTEXT) {
            s["start"] = segment->ends[0]->id;
            s["end"] = segment->ends[1]->id;
            if (segment->type != SldWorks::swSketchLINE) {
                s["center"] = writeVec3(segment->center);
                s["normal"] = writeVec3(segment->normal);
            }
            if (segment->type == SldWorks::swSketchELLIPSE) {
                s["majorAxis"] = writeVec3(segment->majorAxis);
                s["minorRadius"] = segment->minorRadius;
            }
        }
        item["segments"].push_back(s);
    }
    return item;
}

} // namespace

std::shared_ptr<Document> loadDocument(const std::string& path) {
    std::vector<std::string> loading;
    return load(path, loading);
}

void saveDocument(Document& document, const std::string& path) {
    json file{{"type", document.type == SldWorks::swDocASSEMBLY ? "assembly" : "part"},
              {"nextId", document.nextId}};
    file["planes"] = json::array();
    for (const auto& plane : document.planes) {
        file["planes"].push_back({{"id", plane->id},
                                  {"name", plane->name},
                                  {"suppressed", plane->suppressed},
                                  {"transform", writeTransform(plane->frame)}});
    }
    file["faces"] = json::array();
    for (const auto& face : document.faces) {
        file["faces"].push_back(
            {{"id", face->id}, {"name", face->name}, {"transform", writeTransform(face->frame)}});
    }
    file["coordinateSystems"] = json::array();
    for (const auto& system : document.coordinateSystems) {
        file["coordinateSystems"].push_back({{"id", system->id},
                                             {"name", system->name},
                                             {"suppressed", system->suppressed},
                                             {"transform", writeTransform(system->frame)}});
    }
    file["sketches"] = json::array();
    for (const auto& sketch : document.sketches) {
        file["sketches"].push_back(writeSketch(*sketch));
    }
    file["components"] = json::array();
    for (const auto& component : document.components) {
        file["components"].push_back({{"id", component->id},
                                      {"name", component->name},
                                      {"file", component->file},
                                      {"suppressed", component->suppressed},
                                      {"transform", writeTransform(component->transform)}});
    }
    file["storage"] = json::object();
    for (const auto& [name, bytes] : document.storage) {
        file["storage"][name] = encodeBase64(bytes);
    }
    std::ofstream out(path);
    out << file.dump(2) << '\n';
    if (!out) {
        throw std::runtime_error(path + ": cannot be written");
    }
    document.path = path;
}

} // namespace swhost::files
