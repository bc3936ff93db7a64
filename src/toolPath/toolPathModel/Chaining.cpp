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

// The segments of a chain by curve identity: the scan restarts after every append, so this
// test must not grow with the chain.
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
    std::unordered_set<ICurve*> curves;
};

enum class Match { None, Start, End };

Match matchOf(const Point& current, const MappedSegment& segment) {
    if (isEqual(current, segment.start, coincidenceTolerance)) {
        return Match::Start;
    }
    if (isEqual(current, segment.end, coincidenceTolerance)) {
        return Match::End;
    }
    return Match::None;
}

// Appends touching segments until a full scan finds none. The first append of a flipped chain
// arrives at `current` instead of leaving it, and leaves `current` in place.
void scanAndAppend(const std::vector<MappedSegment>& segments, Chain& chain, Point& current,
                   bool firstArrives) {
    ChainMembers members(chain);
    // Every segment before this index is in the chain, so a restart may begin here.
    std::size_t firstOpen = 0;
    std::size_t index = 0;
    while (index < segments.size()) {
        const MappedSegment& segment = segments[index];
        if (members.contains(segment)) {
            if (index == firstOpen) {
                ++firstOpen;
            }
            ++index;
            continue;
        }
        const Match match = matchOf(current, segment);
        if (match == Match::None) {
            ++index;
            continue;
        }
        const bool startMatch = match == Match::Start;
        if (firstArrives) {
            chain.emplace_back(segment, startMatch);
            firstArrives = false;
        } else {
            chain.emplace_back(segment, !startMatch);
            current = startMatch ? segment.end : segment.start;
        }
        members.add(segment);
        index = firstOpen;
    }
}

} // namespace

OrientedSegment findChainStart(const std::vector<MappedSegment>& segments, Point& current) {
    for (const auto& candidate : segments) {
        int touching = 0;
        for (const auto& other : segments) {
            if (touches(candidate.start, other) && ++touching == 2) {
                break;
            }
        }
        if (touching < 2) {
            current = candidate.end;
            return OrientedSegment(candidate, false);
        }
        if (isChainEnd(candidate.end, segments)) {
            current = candidate.start;
            return OrientedSegment(candidate, true);
        }
    }
    const MappedSegment& first = segments.front();
    current = first.end;
    return OrientedSegment(first, false);
}

bool isChainEnd(const Point& point, const std::vector<MappedSegment>& segments) {
    int touching = 0;
    for (const auto& segment : segments) {
        if (touches(point, segment) && ++touching == 2) {
            return false;
        }
    }
    return true;
}

void chainSegments(const std::vector<MappedSegment>& segments, Chain& chain, Point& current) {
    scanAndAppend(segments, chain, current, false);
}

void chainSegmentsFlipped(const std::vector<MappedSegment>& segments, Chain& chain, Point& current,
                          bool closed) {
    const std::size_t first = chain.size();
    scanAndAppend(segments, chain, current, true);
    if (chain.size() == first) {
        return;
    }
    Chain reordered;
    reordered.reserve(chain.size());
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
