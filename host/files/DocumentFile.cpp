/*
 * Loads documents from JSON files together with the documents they place, and writes a document
 * back. Loading goes through a Loader: it checks size and nesting, parses the text and hands it to
 * readDocument, which calls back into the Loader for each component's file. Saving builds the
 * whole JSON text in memory first and changes the document's path and component files only once
 * the file has been replaced.
 */
#include "files/DocumentFile.h"

#include "files/Base64.h"
#include "files/DocumentReader.h"
#include "files/JsonFields.h"

#include <com/FileReplacement.h>
#include <sldworks/Constants.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace swhost::files {

namespace {

using nlohmann::json;
using namespace swhost::model;
using geometry::Transform;
using geometry::Vec3;

json writeVec3(const Vec3& v) {
    return json::array({v.x, v.y, v.z});
}

json writeTransform(const Transform& transform) {
    const auto array = transform.toArray();
    return json(std::vector<double>(array.begin(), array.end()));
}

// Refuses nesting beyond the limit before the text is parsed: deeper values would take a stack
// frame per level wherever they are copied or written. A scan of its own, because the parser's
// callback form looks through a whole array at every element it closes, which is quadratic in
// the document's objects.
void checkNesting(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and brackets
            // after it are still taken as text.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Tested before counting the new level: 64 open levels pass, and the bracket that
            // would open the 65th is refused.
            if (depth >= maxNesting) {
                refuse("", "arrays and objects nest deeper than " + std::to_string(maxNesting) +
                               " levels");
            }
            ++depth;
        } else if (c == '}' || c == ']') {
            // A stray closing bracket can take the depth below zero. That needs no check here,
            // because the parser refuses the text at that bracket.
            --depth;
        }
    }
}

json parseFile(std::istream& in) {
    // The text is read whole because it is gone through twice, first by the nesting scan and then
    // by the parser.
    const std::string text(std::istreambuf_iterator<char>(in), {});
    checkNesting(text);
    return json::parse(text);
}

// Every file is read once: a document placed by several components is shared by them, and a
// file placing itself, directly or through others, is found by its canonical path.
class Loader {
public:
    std::shared_ptr<Document> load(const std::string& path) {
        std::error_code failed;
        // Unlike canonicalPath this needs the file to exist, so a missing file fails here.
        // Different spellings of one path, or links to it, give the same key for both lookups
        // below.
        const std::string canonical = std::filesystem::canonical(path, failed).string();
        if (failed) {
            throw std::runtime_error(path + ": " + failed.message());
        }
        if (const auto loaded = loaded_.find(canonical); loaded != loaded_.end()) {
            return loaded->second;
        }
        // If A places B and B places A, loading_ holds A and B when A is asked for again. Without
        // this test the recursion would run on to the depth limit and report the wrong fault.
        if (std::find(loading_.begin(), loading_.end(), canonical) != loading_.end()) {
            throw std::runtime_error(path + ": the assembly places itself");
        }
        // loading_ holds the documents still being read, the opened one included, so 32 nested
        // documents load and a 33rd is refused.
        if (loading_.size() == maxPlacementDepth) {
            throw std::runtime_error(path + ": assemblies place each other deeper than " +
                                     std::to_string(maxPlacementDepth) + " levels");
        }
        auto document = std::make_shared<Document>();
        document->path = canonical;
        loading_.push_back(canonical);
        try {
            readDocument(read(canonical), *document,
                         [&](const std::string& file, const std::string& place) {
                             try {
                                 return load(placedPath(canonical, file));
                             } catch (const std::exception& e) {
                                 // Reports the inner failure at the component's place in this
                                 // file; the outer handler then puts this file's path in front. A
                                 // fault deep in an assembly thus names each file on the way down
                                 // to it.
                                 refuse(place, e.what());
                             }
                         });
        } catch (const std::exception& e) {
            // loading_ keeps its entry on this path. That does no harm, because the failure passes
            // up through every enclosing load and ends the loadDocument call that owns this
            // Loader.
            throw std::runtime_error(path + ": " + e.what());
        }
        loading_.pop_back();
        // Entered only when complete, so a document found in loaded_ has all its components in
        // place.
        loaded_[canonical] = document;
        return document;
    }

private:
    static json read(const std::string& path) {
        std::error_code failed;
        const auto size = std::filesystem::file_size(path, failed);
        if (failed) {
            refuse("", failed.message());
        }
        // Checked before the file is opened, so an oversized file is never read into memory. The
        // shift turns bytes into MB for the message: 67108864 >> 20 is 64.
        if (size > maxFileBytes) {
            refuse("", "is larger than " + std::to_string(maxFileBytes >> 20) + " MB");
        }
        std::ifstream in(path);
        if (!in) {
            refuse("", std::strerror(errno));
        }
        return parseFile(in);
    }

    // Relative to the placing document's folder, unless absolute.
    static std::string placedPath(const std::string& placing, const std::string& file) {
        // The name must not be empty, since front() needs a character; readComponent refuses empty
        // names before it asks for the document.
        if (file.front() == '/') {
            return file;
        }
        const auto slash = placing.find_last_of('/');
        // With "/work/top.json" placing "sub/pin.json", the result is "/work/sub/pin.json".
        return slash == std::string::npos ? file : placing.substr(0, slash + 1) + file;
    }

    // Finished documents by canonical path.
    std::map<std::string, std::shared_ptr<Document>> loaded_;
    // Canonical paths of the documents being read, from the opened one down to the innermost.
    std::vector<std::string> loading_;
};

// Writes the fields that readSketch and readSegment take. Points are written once with their ids,
// and segments name them by id, so a point shared by two segments is still shared after loading.
json writeSketch(const Sketch& sketch) {
    json item{{"id", sketch.id},
              {"name", sketch.name},
              {"suppressed", sketch.suppressed},
              {"is3D", sketch.is3D}};
    if (sketch.reference) {
        item["on"] = sketch.reference->id;
    }
    // Set before the loop so that a sketch without points still gets an empty array.
    item["points"] = json::array();
    for (const auto& point : sketch.points) {
        item["points"].push_back({{"id", point->id}, {"at", writeVec3(point->position)}});
    }
    item["segments"] = json::array();
    for (const auto& segment : sketch.segments) {
        // Looks the name up by value, the reverse of what reading does. The result is used without
        // a test for end, so each segment's type has to be in segmentTypes.
        const auto type = std::find_if(segmentTypes().begin(), segmentTypes().end(),
                                       [&](const auto& t) { return t.second == segment->type; });
        json s{{"id", segment->id}, {"type", type->first}, {"construction", segment->construction}};
        // Start and end are not written for a spline: reading takes them from the first and last
        // defining points.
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

std::string canonicalPath(const std::string& path) {
    std::error_code failed;
    const auto absolute = std::filesystem::absolute(path, failed);
    // Resolves the part of the path that exists and normalizes the rest, so a file that is yet to
    // be written has an identity too. If that fails, the path is only tidied as text and links
    // stay unresolved.
    const auto canonical = std::filesystem::weakly_canonical(absolute, failed);
    return failed ? absolute.lexically_normal().string() : canonical.string();
}

std::shared_ptr<Document> loadDocument(const std::string& path) {
    // Each call has its own Loader, so sharing holds within one call; loading the same file twice
    // gives two separate documents.
    return Loader().load(path);
}

void saveDocument(Document& document, const std::string& path) {
    if (path.empty()) {
        throw std::runtime_error("the document has no file to be saved to");
    }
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
    // Relative files stay valid where the document is written: relative to the new folder
    // when it moves, as loading reads them relative to the document's own folder.
    const std::string target = canonicalPath(path);
    const auto folder = std::filesystem::path(target).parent_path();
    // A document that has no path yet has no old folder to move from, so its component files are
    // written as they stand.
    const bool moves =
        !document.path.empty() && std::filesystem::path(document.path).parent_path() != folder;
    std::vector<std::string> componentFiles;
    file["components"] = json::array();
    for (const auto& component : document.components) {
        std::string placed = component->file;
        // When "/a/top.json" placing "pin.json" is saved into "/b", the entry becomes
        // "../a/pin.json". Absolute files stay as they are, and so do components without a loaded
        // document, whose real location is not known here.
        if (moves && std::filesystem::path(placed).is_relative() && component->document &&
            !component->document->path.empty()) {
            placed = std::filesystem::path(component->document->path)
                         .lexically_relative(folder)
                         .string();
        }
        // Kept in component order, because the update after writing matches them by index.
        componentFiles.push_back(placed);
        file["components"].push_back({{"id", component->id},
                                      {"name", component->name},
                                      {"file", placed},
                                      {"suppressed", component->suppressed},
                                      {"transform", writeTransform(component->transform)}});
    }
    file["storage"] = json::object();
    for (const auto& [name, bytes] : document.storage) {
        file["storage"][name] = encodeBase64(bytes);
    }
    const std::string text = file.dump() + '\n';
    // Counts the closing newline too, so it measures the same bytes as the size test in loading.
    if (text.size() > maxFileBytes) {
        throw std::runtime_error(path + ": would be larger than " +
                                 std::to_string(maxFileBytes >> 20) +
                                 " MB, and could not be opened again");
    }
    try {
        com::replaceFile(target, text);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(path + ": cannot be written: " + failure.what());
    }
    // From here on the file exists with the new content. Setting these earlier would leave the
    // document pointing at a file that was not written if the replacement failed.
    document.path = target;
    for (std::size_t i = 0; i < componentFiles.size(); ++i) {
        document.components[i]->file = componentFiles[i];
    }
}

} // namespace swhost::files
