// The path of one segment on large sketches of lines and arcs stored out of order, fine
// tolerance: per path point at 10 000 sketch segments against 1 000 (chaining must stay
// linear), the chaining alone per sketch segment likewise, and the path against the host's own
// tessellation of the same curves.

#include "swImplementation/HandleFactories.h"
#include "toolPathModel/Chaining.h"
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

using Clock = std::chrono::steady_clock;

constexpr double kTolerance = 1e-6;
constexpr double kPitch = 0.002;
constexpr swhost::model::ObjectId kSketchId = 2;

// A zigzag along x of lines and half circles alternately, in shuffled sketch order, so that
// chaining has to search and tessellation has curves to subdivide.
std::string sketchDocument(int segments) {
    std::ostringstream json;
    json.precision(17);
    const int firstPoint = 10;
    const int firstSegment = firstPoint + segments + 1;
    json << R"({"type": "part", "nextId": )" << firstSegment + segments
         << R"(, "planes": [{"id": 1, "name": "Front Plane"}], "sketches": [{"id": )" << kSketchId
         << R"(, "name": "Zigzag", "on": 1, "points": [)";
    for (int k = 0; k <= segments; ++k) {
        json << (k ? ", " : "") << R"({"id": )" << firstPoint + k << R"(, "at": [)" << k * kPitch
             << ", 0, 0]}";
    }
    std::vector<int> order(segments);
    for (int k = 0; k < segments; ++k) {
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

// The zigzag opened in the application, with a toolpath of one segment on it.
class ZigzagSketch {
public:
    ZigzagSketch(swhost::Application* application, int segments) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("toolpath_geometry_bench_" + std::to_string(segments) + ".json");
        std::ofstream(path) << sketchDocument(segments);
        swhost::Document* document = application->open(path.string());
        std::filesystem::remove(path);
        segment = std::make_unique<ToolPathModel::Segment>(
            "Zigzag", 0.01, false, true,
            std::shared_ptr(SolidWorksImplementation::makeSketchItemFromSelection(
                document, document->object({kSketchId}))),
            ToolPathModel::OptionalSketchPoint());
        toolPath = std::make_unique<ToolPathModel::ToolPath>(
            "Path", 0.05, 0.01, 0.1, 0.0, 0.2, kTolerance,
            ToolPathModel::OptionalCoordinateSystem(),
            std::vector<ToolPathModel::Segment>{*segment});
    }

    SldWorks::ISketch* sketch() const { return segment->getSketch()->getSketch().get().p; }

    std::unique_ptr<ToolPathModel::Segment> segment;
    std::unique_ptr<ToolPathModel::ToolPath> toolPath;
};

// The time of the segment's path, its result freed inside the timed span; its size in `points`.
Clock::duration timePath(const ZigzagSketch& zigzag, std::size_t& points) {
    const auto start = Clock::now();
    {
        const auto path = tessellateSegment(*zigzag.segment, *zigzag.toolPath);
        points = path.size();
    }
    return Clock::now() - start;
}

// The chaining alone, from reading the sketch's segments to the finished chain.
Clock::duration timeChaining(const ZigzagSketch& zigzag, std::size_t& chained) {
    const auto start = Clock::now();
    {
        std::vector<MappedSegment> segments;
        createMappedSegments(zigzag.sketch(), Point(), segments);
        const SegmentEndIndex ends(segments);
        Point current;
        Chain chain{findChainStart(ends, current)};
        chainSegments(ends, chain, current);
        chained = chain.size();
    }
    return Clock::now() - start;
}

// The host's tessellation of every curve, without chaining, transforms or math objects.
Clock::duration timeHostTessellation(const ZigzagSketch& zigzag) {
    std::vector<MappedSegment> segments;
    createMappedSegments(zigzag.sketch(), Point(), segments);
    const auto start = Clock::now();
    for (const auto& segment : segments) {
        CComVariant from = vectorDoubleToSafeArray(
            {segment.start.getX(), segment.start.getY(), segment.start.getZ()});
        CComVariant to =
            vectorDoubleToSafeArray({segment.end.getX(), segment.end.getY(), segment.end.getZ()});
        CComVariant points;
        segment.curve->GetTessPts(1e-5, kTolerance, from, to, &points);
        benchmark::DoNotOptimize(variantToVector<double>(points));
    }
    return Clock::now() - start;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void segmentPathOfLargeSketches(benchmark::State& state) {
    const auto application = swhost::Application::create();
    SldAppWrapper::set(application.p);
    {
        const ZigzagSketch small(application, 1000);
        const ZigzagSketch large(application, 10000);
        Clock::duration smallPath{}, largePath{}, smallChaining{}, largeChaining{}, host{};
        std::size_t smallPoints = 0, largePoints = 0, smallChained = 0, largeChained = 0;
        for (auto _ : state) {
            smallPath += timePath(small, smallPoints);
            largePath += timePath(large, largePoints);
            smallChaining += timeChaining(small, smallChained);
            largeChaining += timeChaining(large, largeChained);
            host += timeHostTessellation(large);
        }
        state.counters["large_points"] = static_cast<double>(largePoints);
        state.counters["path_10000_to_1000_per_point"] =
            (seconds(largePath) / largePoints) / (seconds(smallPath) / smallPoints);
        state.counters["chaining_10000_to_1000_per_segment"] =
            (seconds(largeChaining) / largeChained) / (seconds(smallChaining) / smallChained);
        state.counters["path_per_host"] = seconds(largePath) / seconds(host);
    }
    SldAppWrapper::reset();
}

BENCHMARK(segmentPathOfLargeSketches)->Unit(benchmark::kMillisecond);

} // namespace
