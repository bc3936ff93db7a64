// The path of one segment on a large sketch (thousands of lines and arcs, stored out of order,
// fine tolerance) against the host's own tessellation of the same curves, as a ratio.

#include "swImplementation/HandleFactories.h"
#include "toolPathModel/SegmentMapping.h"
#include "toolPathModel/SegmentPath.h"
#include "utils/SldAppWrapper.h"
#include "utils/VariantConversion.h"

#include "objects/Application.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSegments = 3000;
constexpr double kTolerance = 1e-6;
constexpr double kPitch = 0.002;
constexpr swhost::model::ObjectId kSketchId = 2;

// A zigzag along x of lines and half circles alternately, in shuffled sketch order, so that
// chaining has to search and tessellation has curves to subdivide.
std::string sketchDocument() {
    std::ostringstream json;
    json.precision(17);
    const int firstPoint = 10;
    const int firstSegment = firstPoint + kSegments + 1;
    json << R"({"type": "part", "nextId": )" << firstSegment + kSegments
         << R"(, "planes": [{"id": 1, "name": "Front Plane"}], "sketches": [{"id": )" << kSketchId
         << R"(, "name": "Zigzag", "on": 1, "points": [)";
    for (int k = 0; k <= kSegments; ++k) {
        json << (k ? ", " : "") << R"({"id": )" << firstPoint + k << R"(, "at": [)" << k * kPitch
             << ", 0, 0]}";
    }
    std::vector<int> order(kSegments);
    for (int k = 0; k < kSegments; ++k) {
        order[k] = k;
    }
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    json << R"(], "segments": [)";
    for (std::size_t n = 0; n < order.size(); ++n) {
        const int k = order[n];
        json << (n ? ", " : "") << R"({"id": )" << firstSegment + k << R"(, "start": )"
             << firstPoint + k << R"(, "end": )" << firstPoint + k + 1;
        if (k % 2 == 0) {
            json << R"(, "type": "line"})";
        } else {
            json << R"(, "type": "arc", "normal": [0, 0, 1], "center": [)" << (k + 0.5) * kPitch
                 << ", 0, 0]}";
        }
    }
    json << "]}]}";
    return json.str();
}

std::string writeSketchDocument() {
    const auto path = std::filesystem::temp_directory_path() / "toolpath_geometry_bench.json";
    std::ofstream(path) << sketchDocument();
    return path.string();
}

// The host's tessellation of every curve, without chaining, transforms or math objects.
std::size_t hostTessellation(const std::vector<MappedSegment>& segments) {
    std::size_t values = 0;
    for (const auto& segment : segments) {
        CComVariant start = vectorDoubleToSafeArray(
            {segment.start.getX(), segment.start.getY(), segment.start.getZ()});
        CComVariant end =
            vectorDoubleToSafeArray({segment.end.getX(), segment.end.getY(), segment.end.getZ()});
        CComVariant points;
        segment.curve->GetTessPts(1e-5, kTolerance, start, end, &points);
        values += variantToVector<double>(points).size();
    }
    return values / 3;
}

void segmentPathOfLargeSketch(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto application = swhost::Application::create();
    SldAppWrapper::set(application.p);
    const std::string file = writeSketchDocument();
    swhost::Document* document = application->open(file);
    const auto sketchObject = document->object({kSketchId});
    const ToolPathModel::Segment segment(
        "Zigzag", 0.01, false, true,
        std::shared_ptr(
            SolidWorksImplementation::makeSketchItemFromSelection(document, sketchObject)),
        ToolPathModel::OptionalSketchPoint());
    const ToolPathModel::ToolPath toolPath("Path", 0.05, 0.01, 0.1, 0.0, 0.2, kTolerance, {},
                                           {segment});
    std::vector<MappedSegment> segments;
    createMappedSegments(segment.getSketch()->getSketch().get().p, Point(), segments);

    std::chrono::duration<double> path{0};
    std::chrono::duration<double> host{0};
    std::size_t pathPoints = 0;
    std::size_t hostPoints = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const auto points = tessellateSegment(segment, toolPath);
        const auto t1 = Clock::now();
        hostPoints = hostTessellation(segments);
        const auto t2 = Clock::now();
        pathPoints = points.size();
        path += t1 - t0;
        host += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pathPoints));
    state.counters["path_points"] = static_cast<double>(pathPoints);
    state.counters["host_points"] = static_cast<double>(hostPoints);
    state.counters["path_per_host"] = path.count() / host.count();
    SldAppWrapper::reset();
    std::remove(file.c_str());
}

BENCHMARK(segmentPathOfLargeSketch)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
