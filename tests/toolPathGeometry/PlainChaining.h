// Chaining by plain scans of the sketch's segments: the rule the indexed chaining must follow
// exactly, kept here to compare the two on random sketches.
#pragma once

#include "toolPathModel/Chaining.h"

#include <cstddef>
#include <set>

namespace PlainChaining {

// Builds chains of touching segments by comparing a point with the whole list again and again. A
// chain is begun with findChainStart and grown by scanAndAppend, or grown out of a given point by
// chainSegmentsFlipped; current, passed by reference, carries the point where the chain goes on.
// Counting stops at two, since callers ask just whether an end is free, that is, touched by fewer
// than two segments.
inline int touchingCount(const Point& point, const std::vector<MappedSegment>& segments) {
    int touching = 0;
    for (const auto& segment : segments) {
        if (touches(point, segment) && ++touching == 2) {
            break;
        }
    }
    return touching;
}

// The list must not be empty, because the fallback reads its first element. A segment whose end is
// the free one is taken reversed, so the chain leaves through its start.
inline OrientedSegment findChainStart(const std::vector<MappedSegment>& segments,
                                      Point& current) {
    for (const auto& candidate : segments) {
        if (touchingCount(candidate.start, segments) < 2) {
            current = candidate.end;
            return OrientedSegment(candidate, false);
        }
        if (touchingCount(candidate.end, segments) < 2) {
            current = candidate.start;
            return OrientedSegment(candidate, true);
        }
    }
    // No free end was found, as in a closed loop: the first stored segment starts the chain in its
    // own direction.
    current = segments.front().end;
    return OrientedSegment(segments.front(), false);
}

// From the first segment after every append; the start end is asked before the other.
inline void scanAndAppend(const std::vector<MappedSegment>& segments, Chain& chain,
                          Point& current, bool firstArrives) {
    // Membership goes by curve pointer, so segments already in the chain before the call are
    // passed over too.
    std::set<SldWorks::ICurve*> members;
    for (const auto& record : chain) {
        members.insert(record.curve.p);
    }
    std::size_t index = 0;
    while (index < segments.size()) {
        const MappedSegment& segment = segments[index];
        // When both ends match, as for a closed curve, the start match decides the orientation.
        const bool startMatch = isEqual(current, segment.start, coincidenceTolerance);
        if (members.count(segment.curve.p) != 0 ||
            (!startMatch && !isEqual(current, segment.end, coincidenceTolerance))) {
            ++index;
            continue;
        }
        // The first segment is turned so that it ends at current, and current stays put; the next
        // one is therefore sought from the same point and leaves it.
        if (firstArrives) {
            chain.emplace_back(segment, startMatch);
            firstArrives = false;
        } else {
            chain.emplace_back(segment, !startMatch);
            current = startMatch ? segment.end : segment.start;
        }
        members.insert(segment.curve.p);
        // Starting over lets an earlier segment that now matches win over later ones. The loop
        // ends because each restart has added a segment to members.
        index = 0;
    }
}

// On a loop p0, p1, p2, q3 stored in that order and entered at p1, the scan yields p0-p1, p1-p2,
// p2-q3, q3-p0. The arriving p0-p1 is moved to the back, so the chain begins and ends at p1. On an
// open chain it is dropped.
inline void chainSegmentsFlipped(const std::vector<MappedSegment>& segments, Chain& chain,
                                 Point& current, bool closed) {
    const std::size_t first = chain.size();
    scanAndAppend(segments, chain, current, true);
    if (chain.size() == first) {
        return;
    }
    // Copied, because the erase below destroys the element.
    const OrientedSegment arrival = chain[first];
    chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(first));
    if (closed) {
        chain.push_back(arrival);
    }
}

} // namespace PlainChaining
