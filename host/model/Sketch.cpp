/*
 * Maps document space into the sketch and groups its outline segments into contours. The grouping
 * is a union-find over segment indices, linked by end points compared by pointer, not position, so
 * segments that merely touch without sharing a point stay apart.
 */
#include "model/Sketch.h"

#include <sldworks/Constants.h>

#include <map>
#include <numeric>

namespace swhost::model {

geometry::Transform Sketch::modelToSketch() const {
    if (const auto plane = std::dynamic_pointer_cast<RefPlane>(reference)) {
        return plane->frame.inverse();
    }
    if (const auto face = std::dynamic_pointer_cast<Face>(reference)) {
        return face->frame.inverse();
    }
    return geometry::Transform::identity();
}

namespace {

// Points each visited index at its grandparent while climbing, which keeps later lookups short.
std::size_t root(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

} // namespace

std::vector<Contour> Sketch::contours() const {
    std::vector<std::shared_ptr<SketchSegment>> outline;
    for (const auto& segment : segments) {
        if (!segment->construction && segment->type != SldWorks::swSketchTEXT && segment->curve) {
            outline.push_back(segment);
        }
    }
    std::vector<std::size_t> parent(outline.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::map<const SketchPoint*, std::size_t> firstSegmentAt;
    std::map<const SketchPoint*, int> degree;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (const auto& end : outline[i]->ends) {
            ++degree[end.get()];
            const auto [it, inserted] = firstSegmentAt.emplace(end.get(), i);
            if (!inserted) {
                // For a chain 0-1-2, segment 1 gets parent 0, then segment 2 meets segment 1 and
                // gets parent 0 as well.
                parent[root(parent, i)] = root(parent, it->second);
            }
        }
    }
    std::map<std::size_t, Contour> byRoot;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        byRoot[root(parent, i)].segments.push_back(outline[i]);
    }
    std::vector<Contour> result;
    for (auto& [rootIndex, contour] : byRoot) {
        contour.closed = true;
        for (const auto& segment : contour.segments) {
            for (const auto& end : segment->ends) {
                // A full circle counts its one point twice and is closed; the tip of an open chain
                // counts 1 and a T-junction 3, and either opens the whole contour.
                contour.closed = contour.closed && degree[end.get()] == 2;
            }
        }
        result.push_back(std::move(contour));
    }
    return result;
}

} // namespace swhost::model
