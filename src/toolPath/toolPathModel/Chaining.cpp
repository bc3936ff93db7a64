/*
 * Chains segments by asking the end index again and again for one that touches a moving loose end.
 * findChainStart picks a first record and sets that end; chainSegments and chainSegmentsFlipped
 * both run the appendTouching loop, and the flipped one then reorders what it collected. The chain
 * passed in is the record of which segments are used up, so the result of findChainStart has to be
 * in it before chaining goes on, or the same segment can be taken again backwards.
 */
#include "toolPathModel/Chaining.h"

#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/ComVariant.h>

#include <cstddef>
#include <unordered_set>

using SldWorks::ICurve;
using SldWorks::ISketch;
using SldWorks::ISketchContour;

namespace {

// The segments of a chain by curve identity.
class ChainMembers {
public:
    explicit ChainMembers(const Chain& chain) {
        for (const auto& record : chain) {
            curves.insert(record.curve.p);
        }
    }
    bool contains(const MappedSegment& segment) const { return curves.count(segment.curve.p) != 0; }
    void add(const MappedSegment& segment) { curves.insert(segment.curve.p); }

private:
    // Raw pointers without a reference of their own, so the set must not outlive the segments. Two
    // segments that hold the same curve object count as one.
    std::unordered_set<ICurve*> curves;
};

// Appends the first segment in sketch order that touches the loose end and is not in the
// chain, until there is none. The first append of a flipped chain arrives at `current` instead
// of leaving it, and leaves `current` in place.
void appendTouching(const SegmentEndIndex& segments, Chain& chain, Point& current,
                    bool firstArrives) {
    ChainMembers members(chain);
    const auto inChain = [&members](const MappedSegment& segment) {
        return members.contains(segment);
    };
    // Each pass adds a curve that was not in `members` before, so the loop ends even on a closed
    // contour, where the loose end returns to where it began.
    while (const auto next = segments.firstTouching(current, inChain)) {
        const MappedSegment& segment = segments.segments()[*next];
        const bool startMatch = isEqual(current, segment.start, coincidenceTolerance);
        if (firstArrives) {
            // Arriving means travelling towards `current`, so a segment that starts there is
            // reversed, the opposite of the case below.
            chain.emplace_back(segment, startMatch);
            firstArrives = false;
        } else {
            chain.emplace_back(segment, !startMatch);
            current = startMatch ? segment.end : segment.start;
        }
        members.add(segment);
    }
}

} // namespace

OrientedSegment findChainStart(const SegmentEndIndex& segments, Point& current) {
    for (const auto& candidate : segments.segments()) {
        // A segment counts once however many of its ends touch, so a lone circle whose ends
        // coincide still has a free start and is taken forward.
        if (!segments.sharedBySeveral(candidate.start)) {
            current = candidate.end;
            return OrientedSegment(candidate, false);
        }
        if (isChainEnd(candidate.end, segments)) {
            current = candidate.start;
            return OrientedSegment(candidate, true);
        }
    }
    const MappedSegment& first = segments.segments().front();
    current = first.end;
    return OrientedSegment(first, false);
}

bool isChainEnd(const Point& point, const SegmentEndIndex& segments) {
    return !segments.sharedBySeveral(point);
}

void chainSegments(const SegmentEndIndex& segments, Chain& chain, Point& current) {
    appendTouching(segments, chain, current, false);
}

void chainSegmentsFlipped(const SegmentEndIndex& segments, Chain& chain, Point& current,
                          bool closed) {
    const std::size_t first = chain.size();
    appendTouching(segments, chain, current, true);
    if (chain.size() == first) {
        return;
    }
    Chain reordered;
    reordered.reserve(chain.size());
    // On a square A, B, C, D with the start point where D meets A, the loop collects A, D, C, B,
    // all reversed. Taking A out and putting it back last gives D, C, B, A, which ends at the
    // start point again. Records that were in the chain before the call keep their places.
    for (std::size_t k = 0; k < chain.size(); ++k) {
        if (k != first) {
            reordered.push_back(chain[k]);
        }
    }
    if (closed) {
        reordered.push_back(chain[first]);
    }
    chain.swap(reordered);
}

bool isClosed(gsl::not_null<ISketch*> sketch) {
    CComVariant contours;
    throwIfFailed(sketch->GetSketchContours(&contours),
                  "Failed to getSketch contour. In function isClosed()");
    if (isEmpty(contours)) {
        return false;
    }
    const auto list = variantToVector<CComPtr<ISketchContour>>(contours);
    if (list.empty()) {
        return false;
    }
    VARIANT_BOOL closed = VARIANT_FALSE;
    list.front()->IsClosed(&closed);
    return toBool(closed);
}
