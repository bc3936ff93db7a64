// The end-to-end export of a toolpath of more than 100 000 path points (tessellation, the
// program's moves through the host's math objects, the ".nc" file) per path point, against
// the floor: formatting the same lines from plain doubles.
#include "model/Editing.h"
#include "objects/Application.h"
#include "swImplementation/HandleFactories.h"
#include "toolPathModel/SegmentPath.h"
#include "toolPathModel/ToolPath.h"
#include "toolPathModel/gcode/GCodeWords.h"
#include "toolPathModel/gcode/ProgramBuilding.h"
#include "utils/SldAppWrapper.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Fifty circles of 1 m radius, each a segment of its own, cut with a length tolerance of a
// nanometre: about 2 200 path points each.
class LargeToolPath {
public:
    static constexpr int circles = 50;

    LargeToolPath() : application(swhost::Application::create()) {
        SldAppWrapper::set(application);
        auto model = swhost::model::newDocument(SldWorks::swDocPART);
        auto plane = swhost::model::addPlane(*model, "Front Plane");
        std::vector<swhost::model::ObjectId> sketches;
        for (int i = 0; i < circles; ++i) {
            const double centre = 3.0 * i;
            auto sketch = swhost::model::addSketch(*model, "Circle" + std::to_string(i), plane);
            auto start = swhost::model::addPoint(*model, sketch, {centre + 1.0, 0.0, 0.0});
            swhost::model::addArc(*model, *sketch, {centre, 0.0, 0.0}, {0.0, 0.0, 1.0}, start,
                                  start);
            sketches.push_back(sketch->id);
        }
        document = application->open(model);

        std::vector<ToolPathModel::Segment> segments;
        for (const auto id : sketches) {
            segments.emplace_back(
                "Circle", 0.02, false, true,
                std::shared_ptr(SolidWorksImplementation::makeSketchItemFromSelection(
                    document, document->object({id}))),
                boost::none);
        }
        toolPath = std::make_unique<ToolPathModel::ToolPath>(
            "Large", 0.03, 0.02, 0.05, 0.001, 0.1, 1e-9, boost::none, std::move(segments));
        for (const auto& segment : toolPath->getSegments()) {
            pointCount += tessellateSegment(segment, *toolPath).size();
        }

        std::string pattern =
            (std::filesystem::temp_directory_path() / "gcode-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~LargeToolPath() {
        std::filesystem::remove_all(folder);
        toolPath.reset();
        SldAppWrapper::reset();
    }

    CComPtr<swhost::Application> application;
    swhost::Document* document = nullptr;
    std::unique_ptr<ToolPathModel::ToolPath> toolPath;
    std::size_t pointCount = 0;
    std::string folder;
};

struct Move {
    double x, y, z, feed;
};

// As many moves as the exported program has, as plain numbers: what a writer without host
// objects would have to format.
std::vector<Move> plainMoves(std::size_t pointCount, std::size_t segmentCount) {
    const std::size_t count = pointCount + 3 * segmentCount;
    std::vector<Move> moves;
    moves.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double angle = 6.283185307179586 * static_cast<double>(i) / pointCount;
        moves.push_back({1000.0 * std::cos(angle), 1000.0 * std::sin(angle), 1.0, 3000.0});
    }
    return moves;
}

std::vector<std::string> formatLines(const std::vector<Move>& moves) {
    std::vector<std::string> lines;
    lines.reserve(moves.size() + 1);
    int number = 20;
    for (const Move& move : moves) {
        number += 10;
        lines.push_back("N" + std::to_string(number) +
                        formatLinearMove(move.x, move.y, move.z, move.feed));
    }
    lines.push_back("N" + std::to_string(number + 10) + makeProgramEndWord());
    return lines;
}

void exportPerPathPoint(benchmark::State& state) {
    const LargeToolPath large;
    const std::vector<Move> moves = plainMoves(large.pointCount, LargeToolPath::circles);
    Clock::duration exporting{};
    Clock::duration formatting{};
    for (auto _ : state) {
        const auto start = Clock::now();
        buildToolPathProgram(*large.toolPath).writeToFile(large.folder);
        const auto exported = Clock::now();
        benchmark::DoNotOptimize(formatLines(moves));
        formatting += Clock::now() - exported;
        exporting += exported - start;
    }
    const double points = static_cast<double>(large.pointCount) * state.iterations();
    const auto nanoseconds = [](Clock::duration d) {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
    };
    state.counters["path_points"] = static_cast<double>(large.pointCount);
    state.counters["export_ns_per_point"] = nanoseconds(exporting) / points;
    state.counters["floor_ns_per_point"] = nanoseconds(formatting) / points;
    state.counters["export_to_floor"] = nanoseconds(exporting) / nanoseconds(formatting);
}

BENCHMARK(exportPerPathPoint)->Unit(benchmark::kMillisecond);

} // namespace
