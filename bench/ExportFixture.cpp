/*
 * Builds the parts and toolpaths that the benchmarks measure, first as a bare host model, then
 * through the add-in's own types on the opened document. Model ids are the link between the two
 * stages: sketches are remembered by id and looked up again as objects once the application has
 * opened the model. Both builders install their application in SldAppWrapper before creating any
 * toolpath and reset it at the end. That wrapper is shared state, so saveLinesDocument also clears
 * an application that a living CircleToolPath has set.
 */
#include "ExportFixture.h"

#include "model/Editing.h"
#include "swImplementation/Document.h"
#include "swImplementation/HandleFactories.h"
#include "toolPathModel/SegmentPath.h"
#include "utils/SldAppWrapper.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace bench {

CircleToolPath::CircleToolPath(int circles, double radius, double tolerance, int arcsPerCircle)
    : application_(swhost::Application::create()) {
    SldAppWrapper::set(application_);
    auto model = swhost::model::newDocument(SldWorks::swDocPART);
    auto plane = swhost::model::addPlane(*model, "Front Plane");
    std::vector<swhost::model::ObjectId> sketches;
    for (int i = 0; i < circles; ++i) {
        // Centres three radii apart leave a gap of one radius between neighbours: with radius 1,
        // the first circle spans x from -1 to 1 and the second from 2 to 4.
        const double centre = 3.0 * radius * i;
        auto sketch = swhost::model::addSketch(*model, "Circle" + std::to_string(i), plane);
        std::vector<std::shared_ptr<swhost::model::SketchPoint>> corners;
        for (int k = 0; k < arcsPerCircle; ++k) {
            const double angle = 2.0 * M_PI * k / arcsPerCircle;
            corners.push_back(swhost::model::addPoint(
                *model, sketch,
                {centre + radius * std::cos(angle), radius * std::sin(angle), 0.0}));
        }
        // The modulo closes the ring on the same point objects: with 16 arcs, arc 15 runs from
        // corner 15 to corner 0. With one arc, start and end are both corner 0, which gives the
        // full circle.
        for (int k = 0; k < arcsPerCircle; ++k) {
            swhost::model::addArc(*model, *sketch, {centre, 0.0, 0.0}, {0.0, 0.0, 1.0}, corners[k],
                                  corners[(k + 1) % arcsPerCircle]);
        }
        sketches.push_back(sketch->id);
    }
    swhost::Document* document = application_->open(model);

    std::vector<ToolPathModel::Segment> segments;
    for (const auto id : sketches) {
        segments.emplace_back("Circle", 0.02, false, true,
                              std::shared_ptr(SolidWorksImplementation::makeSketchItemFromSelection(
                                  document, document->object({id}))),
                              boost::none);
    }
    toolPath_ = std::make_unique<ToolPathModel::ToolPath>(
        "Large", 0.03, 0.02, 0.05, 0.001, 0.1, tolerance, boost::none, std::move(segments));
    // Counted once here, so that reading pathPoints() inside a benchmark costs no tessellation.
    for (const auto& segment : toolPath_->getSegments()) {
        pathPoints_ += tessellateSegment(segment, *toolPath_).size();
    }
    folder_ = makeScratchFolder("gcode-bench");
}

CircleToolPath::~CircleToolPath() {
    std::filesystem::remove_all(folder_);
    // The toolpath goes before the wrapper is reset; application_, declared first, is released
    // last, after this body.
    toolPath_.reset();
    SldAppWrapper::reset();
}

std::string CircleToolPath::exportedFile() const {
    return readFile(folder_ + "/" + toolPath_->getNameString() + ".nc");
}

std::string makeScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the X's in place, hence the mutable buffer, and its result points into
    // that buffer until it is copied into the returned string.
    return mkdtemp(pattern.data());
}

std::string readFile(const std::string& path) {
    // Binary mode keeps the "\r\n" line ends for byte comparisons; a file that cannot be opened
    // reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void saveLinesDocument(int count, const std::string& path,
                       const std::function<std::string(int)>& segmentName) {
    const auto application = swhost::Application::create();
    SldAppWrapper::set(application.p);
    auto model = swhost::model::newDocument(SldWorks::swDocPART);
    auto plane = swhost::model::addPlane(*model, "Front Plane");
    struct Ids {
        swhost::model::ObjectId sketch, start;
    };
    std::vector<Ids> ids;
    for (int i = 0; i < count; ++i) {
        auto sketch = swhost::model::addSketch(*model, "Line" + std::to_string(i), plane);
        auto start = swhost::model::addPoint(*model, sketch, {0.01 * i, 0.0, 0.0});
        auto end = swhost::model::addPoint(*model, sketch, {0.01 * i, 0.01, 0.0});
        swhost::model::addLine(*model, *sketch, start, end);
        ids.push_back({sketch->id, start->id});
    }
    swhost::Document* opened = application->open(model);
    {
        SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(opened)};
        std::vector<ToolPathModel::Segment> segments;
        for (int i = 0; i < count; ++i) {
            segments.emplace_back(
                segmentName(i), 0.01, false, true,
                std::shared_ptr(document.createSketch(opened->object({ids[i].sketch}))),
                std::shared_ptr(document.createSketchPoint(opened->object({ids[i].start}))));
        }
        document.setToolPath(ToolPathModel::ToolPath("Lines", 0.05, 0.01, 0.01, 0.002, 0.05, 0.0005,
                                                     boost::none, std::move(segments)));
        // The toolpath has to be in the document before application->save writes the part to disk.
        document.saveToolPath();
    }
    application->save(opened, path);
    SldAppWrapper::reset();
}

} // namespace bench
