// The segments of a sketch by the positions of their ends, so that the segments touching a
// point are found without a scan of the sketch. A point touches exactly as `touches` says;
// the index only narrows down which segments are asked.
#pragma once

#include "toolPathModel/SegmentMapping.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class SegmentEndIndex {
public:
    // The segments must outlive the index and stay as they are.
    explicit SegmentEndIndex(const std::vector<MappedSegment>& segments);

    const std::vector<MappedSegment>& segments() const { return segments_; }

    // More than one segment touches the point.
    bool sharedBySeveral(const Point& point) const;

    // The lowest index of a segment that touches the point and that `skip` does not refuse.
    template <class Skip>
    std::optional<std::size_t> firstTouching(const Point& point, Skip skip) const {
        std::optional<std::size_t> first;
        forEachNear(point, [&](std::size_t index) {
            if ((!first || index < *first) && touches(point, segments_[index]) &&
                !skip(segments_[index])) {
                first = index;
            }
            return true;
        });
        return first;
    }

private:
    struct Cell {
        std::int64_t x, y, z;
        bool operator==(const Cell& other) const {
            return x == other.x && y == other.y && z == other.z;
        }
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const;
    };
    // The cells along one axis that may hold a coordinate touching this one.
    struct AxisCells {
        std::int64_t first, last;
    };
    static AxisCells axisCells(double value);
    static std::optional<Cell> cellOf(const Point& point);

    // Calls visit(segment index) for every end in the cells that may hold a point touching
    // this one, a segment once per end there, until visit answers false.
    template <class Visit> void forEachNear(const Point& point, Visit visit) const;

    static constexpr std::size_t none = SIZE_MAX;

    const std::vector<MappedSegment>& segments_;
    // The last end put into each cell; an end is 2 * segment index, + 1 for the segment's end.
    std::unordered_map<Cell, std::size_t, CellHash> lastInCell_;
    // For each end, the end put into its cell before it.
    std::vector<std::size_t> previousInCell_;
};

template <class Visit> void SegmentEndIndex::forEachNear(const Point& point, Visit visit) const {
    const AxisCells xs = axisCells(point.getX());
    const AxisCells ys = axisCells(point.getY());
    const AxisCells zs = axisCells(point.getZ());
    for (std::int64_t x = xs.first; x <= xs.last; ++x) {
        for (std::int64_t y = ys.first; y <= ys.last; ++y) {
            for (std::int64_t z = zs.first; z <= zs.last; ++z) {
                const auto found = lastInCell_.find({x, y, z});
                if (found == lastInCell_.end()) {
                    continue;
                }
                for (std::size_t end = found->second; end != none; end = previousInCell_[end]) {
                    if (!visit(end / 2)) {
                        return;
                    }
                }
            }
        }
    }
}
