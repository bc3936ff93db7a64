// The end-to-end export of a toolpath of 100 000 path points over 100 segments (tessellation,
// the program's moves through the host's math objects, the ".nc" file) per path point, against
// the floor: snprintf of the same lines into one buffer, written to a file in the same folder.
// The machine is shared, and a pause taken by either side of one iteration would move the ratio
// by a third, so each side counts with its median over the iterations.
#include "ExportFixture.h"

#include "toolPathModel/gcode/ProgramBuilding.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int circles = 100;
// About a thousand path points per circle.
constexpr double tolerance = 1.1e-8;

// One line of the file: a move when `fixed` is empty.
struct Line {
    std::string fixed;
    int number = 0;
    double x = 0, y = 0, z = 0, feed = 0;
};

// The exported lines read back: "%f" values parse to doubles that print the same again.
std::vector<Line> parseLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line.pop_back();
        Line parsed;
        if (std::sscanf(line.c_str(), "N%d G01 X%lf Y%lf Z%lf F%lf", &parsed.number, &parsed.x,
                        &parsed.y, &parsed.z, &parsed.feed) != 5) {
            parsed.fixed = line + "\r\n";
        }
        lines.push_back(parsed);
    }
    return lines;
}

void writeFloor(const std::vector<Line>& lines, std::string& buffer, const std::string& path) {
    buffer.clear();
    char text[512];
    for (const Line& line : lines) {
        if (!line.fixed.empty()) {
            buffer += line.fixed;
            continue;
        }
        const int length = std::snprintf(text, sizeof text, "N%d G01 X%f Y%f Z%f F%f\r\n",
                                         line.number, line.x, line.y, line.z, line.feed);
        buffer.append(text, static_cast<std::size_t>(length));
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
}

double medianNanoseconds(std::vector<Clock::duration> times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return bench::nanoseconds(times[times.size() / 2]);
}

void exportPerPathPoint(benchmark::State& state) {
    const bench::CircleToolPath large(circles, 1.0, tolerance);
    buildToolPathProgram(large.toolPath()).writeToFile(large.folder());
    const std::vector<Line> lines = parseLines(large.exportedFile());
    const std::string floorPath = large.folder() + "/floor.nc";
    std::string buffer;
    buffer.reserve(large.exportedFile().size());

    std::vector<Clock::duration> exporting;
    std::vector<Clock::duration> formatting;
    for (auto _ : state) {
        const auto start = Clock::now();
        buildToolPathProgram(large.toolPath()).writeToFile(large.folder());
        const auto exported = Clock::now();
        writeFloor(lines, buffer, floorPath);
        formatting.push_back(Clock::now() - exported);
        exporting.push_back(exported - start);
    }
    if (bench::readFile(floorPath) != large.exportedFile()) {
        state.SkipWithError("the floor's bytes differ from the exported file");
        return;
    }
    const double points = static_cast<double>(large.pathPoints());
    const double exportTime = medianNanoseconds(std::move(exporting));
    const double floorTime = medianNanoseconds(std::move(formatting));
    state.counters["path_points"] = points;
    state.counters["export_ns_per_point"] = exportTime / points;
    state.counters["floor_ns_per_point"] = floorTime / points;
    state.counters["export_to_floor"] = exportTime / floorTime;
}

BENCHMARK(exportPerPathPoint)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace
