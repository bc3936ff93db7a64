#include "toolPathModel/SegmentEndIndex.h"

#include <cmath>

namespace {

// Far larger than the touch tolerance, so that nearly every point is looked up in one cell.
constexpr double cellSize = 1e6 * coincidenceTolerance;
// Two coordinates within the tolerance are a few millionths of a cell apart at most, rounding
// of the division included, so a point this near a border is looked up on both sides of it.
constexpr double borderShare = 1e-4;
// Cells beyond this share the outermost one, which keeps the neighbours' numbers in range.
constexpr double outermostCell = 4.0e18;

// The coordinate in cells.
double scaled(double value) {
    return std::fmax(-outermostCell, std::fmin(outermostCell, value / cellSize));
}

} // namespace

SegmentEndIndex::SegmentEndIndex(const std::vector<MappedSegment>& segments)
    : segments_(segments), previousInCell_(2 * segments.size(), none) {
    lastInCell_.reserve(2 * segments.size());
    for (std::size_t end = 0; end < previousInCell_.size(); ++end) {
        const MappedSegment& segment = segments[end / 2];
        const auto cell = cellOf(end % 2 == 0 ? segment.start : segment.end);
        if (!cell) {
            continue;
        }
        const auto [slot, added] = lastInCell_.try_emplace(*cell, end);
        if (!added) {
            previousInCell_[end] = slot->second;
            slot->second = end;
        }
    }
}

bool SegmentEndIndex::sharedBySeveral(const Point& point) const {
    std::optional<std::size_t> touching;
    bool several = false;
    forEachNear(point, [&](std::size_t index) {
        if (index == touching || !touches(point, segments_[index])) {
            return true;
        }
        several = touching.has_value();
        touching = index;
        return !several;
    });
    return several;
}

std::size_t SegmentEndIndex::CellHash::operator()(const Cell& cell) const {
    std::size_t hash = std::hash<std::int64_t>()(cell.x);
    for (const std::int64_t value : {cell.y, cell.z}) {
        hash ^= std::hash<std::int64_t>()(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

SegmentEndIndex::AxisCells SegmentEndIndex::axisCells(double value) {
    const double inCells = scaled(value);
    const double cell = std::floor(inCells);
    const double share = inCells - cell;
    const auto number = static_cast<std::int64_t>(cell);
    return {share < borderShare ? number - 1 : number,
            share > 1.0 - borderShare ? number + 1 : number};
}

// Empty for a point with a coordinate that is not finite: such a point touches nothing.
std::optional<SegmentEndIndex::Cell> SegmentEndIndex::cellOf(const Point& point) {
    const double coordinates[] = {point.getX(), point.getY(), point.getZ()};
    std::int64_t cell[3];
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(coordinates[axis])) {
            return std::nullopt;
        }
        cell[axis] = static_cast<std::int64_t>(std::floor(scaled(coordinates[axis])));
    }
    return Cell{cell[0], cell[1], cell[2]};
}
