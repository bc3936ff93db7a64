/*
 * Compares chaining through SegmentEndIndex with the plain scan in PlainChaining, which serves as
 * the reference. Each round builds a random sketch in the host, maps it to segments and lets both
 * sides chain it from the same points. The results are turned into text that holds the order, the
 * directions and the exact final position, and the texts must be equal. No expected chain is
 * written down, so a change in the chaining rules has to be made on both sides.
 */
#include "HostDocuments.h"
#include "PlainChaining.h"

#include "model/Editing.h"
#include "toolPathModel/Chaining.h"

#include <sldworks/Constants.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using SldWorks::ISketch;

namespace {

// Sketches of lines between a few grid positions, each point moved by a little less or a
// little more than the touch tolerance, so that ends meet in T-junctions, duplicates and
// near misses; grid positions lie on cell borders of the index.
class ChainingIndex : public HostDocuments {
protected:
    // Draws everything from the generator passed in, so successive calls give different sketches
    // while the whole run can be repeated. The result may be empty.
    std::vector<MappedSegment> randomSketch(std::mt19937& random) {
        auto model = swhost::model::newDocument(SldWorks::swDocPART);
        auto sketch = swhost::model::addSketch(*model, "Random",
                                               swhost::model::addPlane(*model, "Front Plane"));
        std::uniform_int_distribution<int> grid(0, 3);
        std::uniform_int_distribution<int> pick(0, 99);
        // Zero is listed twice, so two coordinates in five stay on the grid. Doubles near 0.003
        // are less than 1e-18 apart, so even the smallest shift survives the addition.
        const double nudges[] = {0.0, 0.0, 4e-16, -4e-16, 3e-15};
        std::uniform_int_distribution<int> nudge(0, 4);
        const auto coordinate = [&] { return 0.001 * grid(random) + nudges[nudge(random)]; };
        std::vector<std::shared_ptr<swhost::model::SketchPoint>> points;
        const auto endPoint = [&] {
            // About four ends in ten reuse an earlier point and meet it exactly; the others are
            // new points that may land near one. The check for an empty list also keeps size() - 1
            // from wrapping round.
            if (!points.empty() && pick(random) < 40) {
                return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(
                    random)];
            }
            // The values in braces are evaluated from left to right, so x is drawn before y and a
            // seed keeps giving the same points.
            points.push_back(
                swhost::model::addPoint(*model, sketch, {coordinate(), coordinate(), 0.0}));
            return points.back();
        };
        const int count = std::uniform_int_distribution<int>(1, 25)(random);
        for (int k = 0; k < count; ++k) {
            auto start = endPoint();
            auto end = endPoint();
            // The host refuses a line without length.
            if (distance(start->position, end->position) < 1e-12) {
                // Two points on the same grid position are at most about 5e-15 apart and
                // neighbouring positions 0.001, so this limit drops exactly the pairs on one
                // position. Their points stay in the list and can still be picked later.
                continue;
            }
            auto line = swhost::model::addLine(*model, *sketch, start, end);
            line->construction = pick(random) < 15;
            if (pick(random) < 15) {
                // A second line over the same two points, half the time running the other way, so
                // that several segments compete for the same end.
                const bool reversed = pick(random) < 50;
                swhost::model::addLine(*model, *sketch, reversed ? end : start,
                                       reversed ? start : end);
            }
        }
        swhost::Document* opened = application->open(model);
        std::vector<MappedSegment> segments;
        // The segments come from the opened host document, so the curves in them are host objects
        // whose pointers can serve as identity.
        createMappedSegments(object<ISketch>(opened, {sketch->id}).p, Point(), segments);
        return segments;
    }

    // Each record as its place in the sketch and its direction, then where the chain ends.
    static std::string describe(const std::vector<MappedSegment>& segments, const Chain& chain,
                                const Point& current) {
        std::map<SldWorks::ICurve*, std::size_t> places;
        for (std::size_t k = 0; k < segments.size(); ++k) {
            // Identity is the curve's pointer. A record whose curve is not among the segments
            // makes at() throw below instead of passing unnoticed.
            places.emplace(segments[k].curve.p, k);
        }
        std::string text;
        for (const auto& record : chain) {
            text += std::to_string(places.at(record.curve.p)) + (record.reversed ? "< " : "> ");
        }
        char end[128];
        // %a writes a double exactly, so the two sides must stop at the same position bit for bit,
        // not just within the tolerance. A chain may read like 0> 2< at 0x0p+0 0x0p+0 0x0p+0.
        std::snprintf(end, sizeof end, "at %a %a %a", current.getX(), current.getY(),
                      current.getZ());
        return text + end;
    }
};

TEST_F(ChainingIndex, FollowsThePlainScanOnRandomSketches) {
    // The fixed seed makes a failing round come back on the next run; the trace below gives its
    // number.
    std::mt19937 random(12);
    for (int round = 0; round < 300; ++round) {
        const auto segments = randomSketch(random);
        if (segments.empty()) {
            continue;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        // One index serves all the chains of the round, so chaining must leave it as it was.
        const SegmentEndIndex ends(segments);
        {
            // Each side gets its own current point, because finding the start and chaining both
            // move it.
            Point plainCurrent = segments.front().start;
            Chain plain{PlainChaining::findChainStart(segments, plainCurrent)};
            PlainChaining::scanAndAppend(segments, plain, plainCurrent, false);
            Point current = segments.front().start;
            Chain indexed{findChainStart(ends, current)};
            chainSegments(ends, indexed, current);
            EXPECT_EQ(describe(segments, indexed, current),
                      describe(segments, plain, plainCurrent));
        }
        // From each end of the first segments, in both directions and either closure.
        for (std::size_t k = 0; k < std::min<std::size_t>(segments.size(), 3); ++k) {
            for (const Point& from : {segments[k].start, segments[k].end}) {
                Point plainCurrent = from;
                // Starts empty here, so the first segment too has to be found from the point
                // alone, without findChainStart.
                Chain plain;
                PlainChaining::scanAndAppend(segments, plain, plainCurrent, false);
                Point current = from;
                Chain indexed;
                chainSegments(ends, indexed, current);
                EXPECT_EQ(describe(segments, indexed, current),
                          describe(segments, plain, plainCurrent));
                // Both values are tried whatever the sketch looks like, since the two sides must
                // agree even if the flag does not fit it.
                for (const bool closed : {false, true}) {
                    Point plainFlipped = from;
                    Chain plainChain;
                    PlainChaining::chainSegmentsFlipped(segments, plainChain, plainFlipped, closed);
                    Point flipped = from;
                    Chain indexedChain;
                    chainSegmentsFlipped(ends, indexedChain, flipped, closed);
                    EXPECT_EQ(describe(segments, indexedChain, flipped),
                              describe(segments, plainChain, plainFlipped));
                }
            }
        }
    }
}

} // namespace
