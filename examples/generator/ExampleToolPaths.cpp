/*
 * Builds a toolpath in code for each of two example documents and stores it in the document's own
 * file. Each table entry pairs a file name with a function; the loop opens the file in the host,
 * wraps the opened document, and hands both to that function, which looks objects up by id in the
 * first and makes sketches and points through the second. SldAppWrapper holds the application only
 * while the loop runs.
 */
#include "ExampleToolPaths.h"

#include "objects/Application.h"
#include "swImplementation/Document.h"
#include "utils/SldAppWrapper.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using SolidWorksImplementation::Document;
using ToolPathModel::Segment;
using ToolPathModel::ToolPath;

namespace examples {

namespace {

using Ids = std::vector<swhost::model::ObjectId>;

// Throws on an id path that leads to nothing, so a document whose ids have changed stops the run
// instead of getting a toolpath built on a null object.
CComPtr<IDispatch> objectOf(swhost::Document& opened, const Ids& ids) {
    CComPtr<IDispatch> found = opened.object(ids);
    if (!found) {
        throw std::runtime_error("an example document lacks an object its toolpath uses");
    }
    return found;
}

// A part with an open slot (line, arc, line) cut at the shared speed from its free end, and a
// closed pocket cut slower, starting at its far corner.
ToolPath plateToolPath(swhost::Document& opened, Document& document) {
    std::vector<Segment> segments;
    segments.emplace_back("Open Slot", 0.01, false, true,
                          std::shared_ptr(document.createSketch(objectOf(opened, {2}))),
                          boost::none);
    // Unlike the slot, the pocket passes a sketch point as its last argument; boost::none there
    // means that no point is given.
    segments.emplace_back("Closed Pocket", 0.005, false, false,
                          std::shared_ptr(document.createSketch(objectOf(opened, {10}))),
                          std::shared_ptr(document.createSketchPoint(objectOf(opened, {13}))));
    return ToolPath("Plate", 0.05, 0.01, 0.01, 0.002, 0.05, 0.0005, boost::none,
                    std::move(segments));
}

// An assembly whose placed bracket has a hole, cut in the assembly's own coordinate system.
ToolPath bracketToolPath(swhost::Document& opened, Document& document) {
    std::vector<Segment> segments;
    segments.emplace_back("Hole", 0.01, false, true,
                          std::shared_ptr(document.createSketch(objectOf(opened, {1, 2}))),
                          boost::none);
    return ToolPath("Bracket", 0.03, 0.01, 0.008, 0.001, 0.04, 0.0002,
                    std::shared_ptr(document.createCoordinateSystem(objectOf(opened, {2}))),
                    std::move(segments));
}

struct Example {
    const char* file;
    std::function<ToolPath(swhost::Document&, Document&)> toolPath;
};

} // namespace

void storeExampleToolPaths(const std::string& examplesFolder) {
    const CComPtr<swhost::Application> application = swhost::Application::create();
    SldAppWrapper::set(application);
    const Example examples[] = {{"part-two-sketches.json", plateToolPath},
                                {"assembly-with-component.json", bracketToolPath}};
    try {
        for (const Example& example : examples) {
            swhost::Document* opened = application->open(examplesFolder + "/" + example.file);
            // The CComPtr takes a reference of its own, which goes when the wrapper is destroyed
            // at the end of the pass; the raw pointer stays in use for the lookups and the final
            // save.
            Document document{CComPtr<SldWorks::IModelDoc2>(opened)};
            // The order matters: saveToolPath takes no argument and stores what setToolPath put in
            // place, and the host's save comes last so that the file includes it.
            document.setToolPath(example.toolPath(*opened, document));
            document.saveToolPath();
            application->save(opened);
        }
    } catch (...) {
        // The application is taken back before the exception goes on to the caller. Documents
        // saved in earlier passes keep their new toolpath.
        SldAppWrapper::reset();
        throw;
    }
    SldAppWrapper::reset();
}

} // namespace examples
