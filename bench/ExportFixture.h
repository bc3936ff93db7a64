// A document of circles opened in a fresh host, with a toolpath whose every segment is one
// circle, and a scratch folder for the files: what the export benchmarks run on.
#pragma once

#include "objects/Application.h"
#include "toolPathModel/ToolPath.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace bench {

class CircleToolPath {
public:
    // `circles` circles of the radius in metres, cut with the given length tolerance. Each
    // circle is `arcsPerCircle` arcs end to end, since the host tessellates a curve into at most
    // 100 000 points.
    CircleToolPath(int circles, double radius, double tolerance, int arcsPerCircle = 1);
    ~CircleToolPath();
    CircleToolPath(const CircleToolPath&) = delete;
    CircleToolPath& operator=(const CircleToolPath&) = delete;

    const ToolPathModel::ToolPath& toolPath() const { return *toolPath_; }
    std::size_t pathPoints() const { return pathPoints_; }
    const std::string& folder() const { return folder_; }
    // The exported file of the toolpath, once writeToFile has run.
    std::string exportedFile() const;

private:
    CComPtr<swhost::Application> application_;
    std::unique_ptr<ToolPathModel::ToolPath> toolPath_;
    std::size_t pathPoints_ = 0;
    std::string folder_;
};

// A part of `count` sketches "Line0", "Line1", ... of one line each and a stored toolpath
// "Lines" with a segment on each, starting at the line's first point and named by
// `segmentName`, saved as `path`.
void saveLinesDocument(int count, const std::string& path,
                       const std::function<std::string(int)>& segmentName);

// A new folder under the system's temporary folder.
std::string makeScratchFolder(const std::string& prefix);
std::string readFile(const std::string& path);

inline double nanoseconds(std::chrono::steady_clock::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

} // namespace bench
