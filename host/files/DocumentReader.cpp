/*
 * Fills a Document from parsed JSON and checks each value on the way. Reader walks the lists in a
 * fixed order, planes and faces before the sketches that lie on them, and points before the
 * segments that join them. Ids are claimed through one set for the whole document, while a
 * component's file is handed to the PlacedDocuments callback, which supplies the placed document.
 * Faults go to refuse with the place in the file where they were found.
 */
#include "files/DocumentReader.h"

#include "files/Base64.h"
#include "files/JsonFields.h"
#include "geometry/CircularArc.h"
#include "geometry/EllipticalArc.h"
#include "geometry/Line.h"
#include "geometry/Spline.h"

#include <sldworks/Constants.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace swhost::files {

namespace {

using namespace swhost::model;
using geometry::Transform;
using geometry::Vec3;

// One id more than the largest must still be an id, for nextId.
constexpr std::uint64_t maxId = std::numeric_limits<ObjectId>::max() - 1;
// How far the rows of a rotation may be from unit length and right angles.
constexpr double rotationTolerance = 1e-6;

double coordinate(const json& value, const std::string& place) {
    const double number = asNumber(value, place);
    // The limit applies to the magnitude and includes maxCoordinate itself, on both sides of the
    // origin.
    if (std::abs(number) > maxCoordinate) {
        refuse(place, "must lie within " + std::to_string(static_cast<long>(maxCoordinate)) +
                          " m of the origin");
    }
    return number;
}

Vec3 readVec3(const json& value, const std::string& place) {
    const json& array = asArray(value, place);
    if (array.size() != 3) {
        refuse(place, "needs three coordinates");
    }
    return {coordinate(array[0], elementPlace(place, 0)),
            coordinate(array[1], elementPlace(place, 1)),
            coordinate(array[2], elementPlace(place, 2))};
}

Vec3 readDirection(const json& value, const std::string& place) {
    const Vec3 direction = readVec3(value, place);
    // Written as a negation so that a length that is not a number is refused too. The vector is
    // returned as given, not scaled to unit length.
    if (!(geometry::length(direction) > 0.0)) {
        refuse(place, "must not be the zero vector");
    }
    return direction;
}

// Rows of unit length at right angles: a rotation, possibly with a mirror.
bool isRotation(const std::array<double, 9>& r) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The dot product of rows i and j has to be 1 for a row with itself and 0 for two
            // different rows. A row (2, 0, 0) gives 4 and fails; the rows (1, 0, 0), (0, 1, 0),
            // (0, 0, -1) pass, as the sign of the determinant is not looked at.
            const double product =
                r[i * 3] * r[j * 3] + r[i * 3 + 1] * r[j * 3 + 1] + r[i * 3 + 2] * r[j * 3 + 2];
            if (std::abs(product - (i == j ? 1.0 : 0.0)) > rotationTolerance) {
                return false;
            }
        }
    }
    return true;
}

// Reads 16 numbers: 9 for the rotation, 3 for the translation, then the scale. The last three are
// only required to be numbers. An object without a transform gets the identity.
Transform readTransform(const Fields& item) {
    if (!item.has("transform")) {
        return Transform::identity();
    }
    const std::string place = item.placeOf("transform");
    const json& values = asArray(item.at("transform"), place);
    if (values.size() != 16) {
        refuse(place, "needs 16 values");
    }
    Transform::Array array{};
    for (std::size_t i = 0; i < array.size(); ++i) {
        array[i] = asNumber(values[i], elementPlace(place, i));
    }
    const Transform transform = Transform::fromArray(array);
    if (!isRotation(transform.rotation())) {
        refuse(place, "its first 9 values must be a rotation, rows of length 1 at right angles");
    }
    for (std::size_t i = 9; i < 12; ++i) {
        // Called only for its range check; the value is already in the transform.
        coordinate(values[i], elementPlace(place, i));
    }
    // The lower bound keeps out zero and negative scales, and the negated form also refuses a
    // value that is not a number.
    if (!(transform.scale() >= 1.0 / maxScale && transform.scale() <= maxScale)) {
        refuse(elementPlace(place, 12), "the scale must lie from 1/" +
                                            std::to_string(static_cast<int>(maxScale)) + " to " +
                                            std::to_string(static_cast<int>(maxScale)));
    }
    return transform;
}

// Geometry the curves refuse (a zero-length line, a normal along the radius) answers at the
// segment's place.
template <class Make> auto makeCurve(const std::string& place, Make make) {
    try {
        return make();
    } catch (const std::invalid_argument& refused) {
        // Nothing is returned after this, so refuse must not return. Exceptions of other types
        // pass through unchanged.
        refuse(place, refused.what());
    }
}

// Serves a single document: ids_ and the references it holds belong to one call of readDocument.
class Reader {
public:
    Reader(Document& document, const PlacedDocuments& placed)
        : document_(document), placed_(placed) {}

    void read(const json& file) {
        const Fields root(file, "");
        const std::string type = asText(root.at("type"), root.placeOf("type"));
        if (type == "part") {
            document_.type = SldWorks::swDocPART;
        } else if (type == "assembly") {
            document_.type = SldWorks::swDocASSEMBLY;
        } else {
            refuse(root.placeOf("type"), "unknown document type \"" + type + "\"");
        }
        forEach(root, "planes", [this](const Fields& item) {
            auto plane = std::make_shared<RefPlane>(claim(item), item.text("name", ""));
            plane->frame = readTransform(item);
            plane->suppressed = item.flag("suppressed", false);
            document_.add(document_.planes, plane);
        });
        forEach(root, "faces", [this](const Fields& item) {
            auto face = std::make_shared<Face>(claim(item), item.text("name", ""));
            face->frame = readTransform(item);
            document_.add(document_.faces, face);
        });
        forEach(root, "coordinateSystems", [this](const Fields& item) {
            auto system = std::make_shared<CoordinateSystem>(claim(item), item.text("name", ""));
            system->frame = readTransform(item);
            system->suppressed = item.flag("suppressed", false);
            document_.add(document_.coordinateSystems, system);
        });
        // Has to follow planes and faces, because a sketch's "on" is looked up among the objects
        // already added to the document.
        forEach(root, "sketches",
                [this](const Fields& item) { document_.add(document_.sketches, readSketch(item)); });
        forEach(root, "components", [this](const Fields& item) {
            document_.add(document_.components, readComponent(item));
        });
        if (root.has("storage")) {
            const Fields storage(root.at("storage"), root.placeOf("storage"));
            for (const auto& [name, text] : root.at("storage").items()) {
                const std::string place = storage.placeOf(name.c_str());
                try {
                    // The decoder's message does not say which entry was at fault, so it is caught
                    // and reported again at the entry's place.
                    document_.storage[name] = decodeBase64(asText(text, place));
                } catch (const std::invalid_argument& refused) {
                    refuse(place, refused.what());
                }
            }
        }
        if (root.has("nextId")) {
            const auto nextId =
                asWholeNumber(root.at("nextId"), root.placeOf("nextId"), 1, maxId + 1);
            // Takes the larger of the stored value and the one claim has reached. With a largest
            // id of 9, a stored 5 gives 10 and a stored 20 stays 20, so a new object never gets an
            // id that is in use.
            document_.nextId = std::max(document_.nextId, static_cast<ObjectId>(nextId));
        }
    }

private:
    template <class Read> static void forEach(const Fields& owner, const char* key, Read read) {
        const json& items = owner.array(key);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Gives each element its own place, made of the key and the index, which the messages
            // for its fields build on.
            read(Fields(items[i], elementPlace(owner.placeOf(key), i)));
        }
    }

    // Takes an id for a new object. The set covers all kinds of object, so a plane and a sketch
    // point cannot share an id either.
    ObjectId claim(const Fields& item) {
        const auto id =
            static_cast<ObjectId>(asWholeNumber(item.at("id"), item.placeOf("id"), 1, maxId));
        if (!ids_.insert(id).second) {
            refuse(item.placeOf("id"), "id " + std::to_string(id) + " is used twice");
        }
        // Keeps nextId above every id claimed so far: claiming 7 while nextId is 3 makes it 8. The
        // sum cannot overflow, as maxId is one below the type's largest value.
        document_.nextId = std::max(document_.nextId, id + 1);
        return id;
    }

    // Reads an id that names an existing object. It checks the range only and claims nothing, so
    // the caller has to look the object up and refuse when there is none.
    ObjectId reference(const json& value, const std::string& place) {
        return static_cast<ObjectId>(asWholeNumber(value, place, 1, maxId));
    }

    std::shared_ptr<Sketch> readSketch(const Fields& item) {
        auto sketch = std::make_shared<Sketch>(claim(item), item.text("name", ""));
        sketch->suppressed = item.flag("suppressed", false);
        sketch->is3D = item.flag("is3D", false);
        if (item.has("on")) {
            const auto on = reference(item.at("on"), item.placeOf("on"));
            sketch->reference = document_.find(on);
            // A cast of null is null, so this one test refuses both an id that does not exist and
            // one that belongs to some other kind of object.
            if (!std::dynamic_pointer_cast<RefPlane>(sketch->reference) &&
                !std::dynamic_pointer_cast<Face>(sketch->reference)) {
                refuse(item.placeOf("on"), "the document has no plane or face " +
                                               std::to_string(on) + " for the sketch to lie on");
            }
        }
        // Local to the sketch, so its segments cannot refer to the points of another sketch.
        std::map<ObjectId, std::shared_ptr<SketchPoint>> points;
        forEach(item, "points", [&](const Fields& p) {
            auto point =
                std::make_shared<SketchPoint>(claim(p), readVec3(p.at("at"), p.placeOf("at")));
            point->sketch = sketch;
            points[point->id] = point;
            sketch->points.push_back(point);
        });
        const auto pointAt = [&](const json& value, const std::string& place) {
            const auto id = reference(value, place);
            const auto found = points.find(id);
            if (found == points.end()) {
                refuse(place, "the sketch has no point " + std::to_string(id));
            }
            // Returns the point object itself, not a copy: two segments that name the same id meet
            // in one shared point.
            return found->second;
        };
        forEach(item, "segments",
                [&](const Fields& s) { sketch->segments.push_back(readSegment(s, pointAt)); });
        return sketch;
    }

    // Reads what all kinds have in common, then returns as soon as the fields of the kind at hand
    // are complete. The order matters: text leaves before ends are asked for, a line before the
    // center, an arc before the axis and radius.
    template <class PointAt>
    std::shared_ptr<SketchSegment> readSegment(const Fields& s, const PointAt& pointAt) {
        const std::string kind = asText(s.at("type"), s.placeOf("type"));
        const auto type = segmentTypes().find(kind);
        if (type == segmentTypes().end()) {
            refuse(s.placeOf("type"), "unknown segment type \"" + kind + "\"");
        }
        auto segment = std::make_shared<SketchSegment>(claim(s), type->second);
        segment->construction = s.flag("construction", false);
        if (type->second == SldWorks::swSketchSPLINE) {
            const std::string place = s.placeOf("points");
            const json& ids = asArray(s.at("points"), place);
            if (ids.size() < 2) {
                refuse(place, "a spline needs at least 2 points");
            }
            std::vector<Vec3> through;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                segment->definingPoints.push_back(pointAt(ids[i], elementPlace(place, i)));
                through.push_back(segment->definingPoints.back()->position);
            }
            // A spline has no "start" or "end" of its own in the file; its outer defining points
            // serve as ends.
            segment->ends = {segment->definingPoints.front(), segment->definingPoints.back()};
            segment->curve = makeCurve(s.place(), [&] {
                // The points can be moved out because makeCurve runs this function once and they
                // are not needed afterwards.
                return std::make_shared<const geometry::Spline>(std::move(through));
            });
            return segment;
        }
        // Text has neither ends nor a curve here, so code that goes through segments must expect
        // both to be unset.
        if (type->second == SldWorks::swSketchTEXT) {
            return segment;
        }
        segment->ends = {pointAt(s.at("start"), s.placeOf("start")),
                         pointAt(s.at("end"), s.placeOf("end"))};
        const Vec3 start = segment->ends[0]->position;
        const Vec3 end = segment->ends[1]->position;
        if (type->second == SldWorks::swSketchLINE) {
            segment->curve = makeCurve(
                s.place(), [&] { return std::make_shared<const geometry::Line>(start, end); });
            return segment;
        }
        segment->center = readVec3(s.at("center"), s.placeOf("center"));
        // Without a "normal" the segment keeps the one it was constructed with.
        if (s.has("normal")) {
            segment->normal = readDirection(s.at("normal"), s.placeOf("normal"));
        }
        if (type->second == SldWorks::swSketchARC) {
            segment->curve = makeCurve(s.place(), [&] {
                return std::make_shared<const geometry::CircularArc>(segment->center,
                                                                     segment->normal, start, end);
            });
            return segment;
        }
        // Only the ellipse is left at this point. A further kind added to segmentTypes would also
        // arrive here and be asked for these fields, unless it gets a branch above.
        segment->majorAxis = readDirection(s.at("majorAxis"), s.placeOf("majorAxis"));
        segment->minorRadius = asNumber(s.at("minorRadius"), s.placeOf("minorRadius"));
        if (!(segment->minorRadius > 0.0 && segment->minorRadius <= maxCoordinate)) {
            refuse(s.placeOf("minorRadius"), "must be above 0 and at most " +
                                                 std::to_string(static_cast<long>(maxCoordinate)) +
                                                 " m");
        }
        segment->curve = makeCurve(s.place(), [&] {
            return std::make_shared<const geometry::EllipticalArc>(
                segment->center, segment->majorAxis, segment->minorRadius, segment->normal, start,
                end);
        });
        return segment;
    }

    std::shared_ptr<Component> readComponent(const Fields& item) {
        auto component = std::make_shared<Component>(claim(item), item.text("name", ""));
        // Keeps the name as the file gives it, relative or not; saveDocument relies on this to
        // decide whether to rewrite it.
        component->file = asText(item.at("file"), item.placeOf("file"));
        // Must come before the placed_ call, since resolving the name reads its first character.
        if (component->file.empty()) {
            refuse(item.placeOf("file"), "must name a file");
        }
        component->transform = readTransform(item);
        component->suppressed = item.flag("suppressed", false);
        // Loads the placed document, and through it whatever that one places. This happens for
        // suppressed components as well, so their files have to be readable too.
        component->document = placed_(component->file, item.placeOf("file"));
        return component;
    }

    Document& document_;
    // Held by reference, so the callback has to live as long as the Reader; readDocument's
    // temporary Reader meets that.
    const PlacedDocuments& placed_;
    std::set<ObjectId> ids_;
};

} // namespace

// Used in both directions, by name in readSegment and by value in writeSketch. Each type must
// therefore appear under one name only, or saving would write whichever name sorts first.
const std::map<std::string, LONG>& segmentTypes() {
    static const std::map<std::string, LONG> types{{"line", SldWorks::swSketchLINE},
                                                   {"arc", SldWorks::swSketchARC},
                                                   {"ellipse", SldWorks::swSketchELLIPSE},
                                                   {"spline", SldWorks::swSketchSPLINE},
                                                   {"text", SldWorks::swSketchTEXT}};
    return types;
}

void readDocument(const json& file, Document& document, const PlacedDocuments& placed) {
    // The document is filled in place. If reading throws, it keeps what was added up to then, so
    // the caller has to drop it, as Loader does.
    Reader(document, placed).read(file);
}

} // namespace swhost::files
