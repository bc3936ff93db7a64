/*
 * Tests how segments are joined into a chain, on small sketches written as named segments between
 * named points. The fixture turns such a layout into mapped segments with stand-alone curves,
 * builds the index, runs the chaining and writes the result as names with a direction, so that
 * expectations can be read as text. One table starts without a point and relies on findChainStart;
 * the other starts from a given point and goes both ways round. Further tests cover the touch
 * tolerance and a chain of thousands of segments.
 */
#include "MathApplication.h"
#include "TestComObject.h"

#include "toolPathModel/Chaining.h"

#include <com/Variant.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Chaining asks nothing of a curve; only its identity tells segments apart.
class UnusedCurve final : public TestSupport::TestComObject<SldWorks::ICurve> {
public:
    // Like the methods after it, this reports a failure, so chaining that began to ask curves for
    // geometry would not get plausible values by accident.
    HRESULT Evaluate2(double, LONG, VARIANT*) override { return E_NOTIMPL; }
    HRESULT ReverseEvaluate(double, double, double, double*) override { return E_NOTIMPL; }
    HRESULT GetEndParams(double*, double*, VARIANT_BOOL*, VARIANT_BOOL*, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT GetTessPts(double, double, VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
};

// A sketch written as named segments between named points, e.g. {"A", "P0", "P1"}.
struct NamedSegment {
    std::string name;
    std::string start;
    std::string end;
};

class Chaining : public ::testing::Test {
protected:
    // P0 (0, 0), P1 (0.01, 0), P2 (0.01, 0.01), P3 (0, 0.01), P4 (0.02, 0.01).
    Point at(const std::string& name) const {
        static const std::map<std::string, std::array<double, 3>> points = {
            {"P0", {0, 0, 0}},
            {"P1", {0.01, 0, 0}},
            {"P2", {0.01, 0.01, 0}},
            {"P3", {0, 0.01, 0}},
            {"P4", {0.02, 0.01, 0}}};
        // A misspelt point name throws here instead of quietly becoming the origin.
        const auto& c = points.at(name);
        return Point(c[0], c[1], c[2]);
    }

    std::vector<MappedSegment> sketch(const std::vector<NamedSegment>& layout) {
        std::vector<MappedSegment> segments;
        for (const auto& named : layout) {
            CComPtr<SldWorks::ICurve> curve(new UnusedCurve);
            // Assigning matters: the curves of an earlier layout are freed when its segments go,
            // and a new curve may get the same address. The old name has to be overwritten then.
            // The map itself keeps no curve alive.
            names[curve.p] = named.name;
            segments.push_back({at(named.start), at(named.end), curve});
        }
        return segments;
    }

    // "A> B<": each record's name, then > forward or < reversed.
    std::string describe(const Chain& chain) {
        std::string text;
        for (const auto& record : chain) {
            text += (text.empty() ? "" : " ") + names.at(record.curve.p) +
                    (record.reversed ? "<" : ">");
        }
        return text;
    }

    // The chain as the tessellation builds it without a start point.
    std::string chainFromStart(const std::vector<NamedSegment>& layout) {
        const auto segments = sketch(layout);
        const SegmentEndIndex ends(segments);
        // Just an initial value; findChainStart moves it to the far end of the first record, from
        // where chainSegments goes on. The chain of openOutOfOrder shows this, as it begins at P4.
        Point current = at("P0");
        Chain chain{findChainStart(ends, current)};
        chainSegments(ends, chain, current);
        return describe(chain);
    }

    // Starts with an empty chain, so nothing is chained if no segment touches the point. The
    // closed flag matters to the flipped direction alone.
    std::string chainFrom(const std::vector<NamedSegment>& layout, const std::string& point,
                          bool flipped, bool closed) {
        const auto segments = sketch(layout);
        const SegmentEndIndex ends(segments);
        Point current = at(point);
        Chain chain;
        if (flipped) {
            chainSegmentsFlipped(ends, chain, current, closed);
        } else {
            chainSegments(ends, chain, current);
        }
        return describe(chain);
    }

    TestSupport::PublishedMathApplication application;
    std::map<SldWorks::ICurve*, std::string> names;
};

const std::vector<NamedSegment> openInOrder = {
    {"A", "P0", "P1"}, {"B", "P1", "P2"}, {"C", "P2", "P4"}};
// The same path from P0 to P4 as above, with its first piece stored last.
const std::vector<NamedSegment> openOutOfOrder = {
    {"A", "P1", "P2"}, {"B", "P2", "P4"}, {"C", "P0", "P1"}};
const std::vector<NamedSegment> square = {
    {"A", "P0", "P1"}, {"B", "P1", "P2"}, {"C", "P2", "P3"}, {"D", "P3", "P0"}};
// Three segments meet in P1, so the chain has to choose between B and C there.
const std::vector<NamedSegment> tee = {{"A", "P0", "P1"}, {"B", "P1", "P2"}, {"C", "P1", "P4"}};
// A single segment whose two ends are the same point, so it has no free end.
const std::vector<NamedSegment> circle = {{"A", "P1", "P1"}};
const std::vector<NamedSegment> twoLoops = {
    {"A", "P0", "P1"}, {"B", "P1", "P0"}, {"C", "P2", "P4"}, {"D", "P4", "P2"}};

} // namespace

TEST_F(Chaining, WithoutStartPointBeginsAtTheFirstFreeEnd) {
    struct Case {
        const char* sketchName;
        std::vector<NamedSegment> segments;
        const char* chain;
    };
    // At the T junction A arrives in P1, where B and C both touch; B is stored first and wins, and
    // C is left out. Without a free end the first stored segment begins, forwards. Of two separate
    // loops only the one reached from there is chained.
    const Case cases[] = {
        {"open, in order", openInOrder, "A> B> C>"},
        // The second record is the first with a free end (its end), so all run backwards.
        {"open, out of order", openOutOfOrder, "B< A< C<"},
        {"closed loop", square, "A> B> C> D>"},
        {"T junction", tee, "A> B>"},
        {"circle", circle, "A>"},
        {"two separate loops", twoLoops, "A> B>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chainFromStart(c.segments), c.chain) << c.sketchName;
    }
}

TEST_F(Chaining, FromAStartPointInBothDirections) {
    struct Case {
        const char* sketchName;
        std::vector<NamedSegment> segments;
        const char* from;
        bool closed;
        const char* chain;
        const char* flippedChain;
    };
    // The plain chain takes the first stored segment touching the point, and the flipped one
    // leaves by the other side. From P1 of the square, A is touched with its end, so the plain
    // chain runs A< to P0 and on through D, C and B, while the flipped one begins with B>. A loop
    // comes out whole both ways. An open chain is split at an inner point, and at a free end
    // nothing is left for the flipped side.
    const Case cases[] = {
        {"loop from its second corner", square, "P1", true, "A< D< C< B<", "B> C> D> A>"},
        {"loop from its first corner", square, "P0", true, "A> B> C> D>", "D< C< B< A<"},
        {"open chain from a free end", openInOrder, "P0", false, "A> B> C>", ""},
        {"open chain from its other free end", openInOrder, "P4", false, "C< B< A<", ""},
        {"open chain from an inner vertex", openInOrder, "P1", false, "A<", "B> C>"},
        {"circle from its seam", circle, "P1", true, "A>", "A<"},
        {"single open segment", {{"A", "P0", "P1"}}, "P0", false, "A>", ""},
        {"a point on no segment", square, "P4", true, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chainFrom(c.segments, c.from, false, c.closed), c.chain) << c.sketchName;
        EXPECT_EQ(chainFrom(c.segments, c.from, true, c.closed), c.flippedChain) << c.sketchName;
    }
}

TEST_F(Chaining, EndsCoincideOnlyWithinTheTolerance) {
    const auto segments = sketch({{"A", "P1", "P2"}});
    const SegmentEndIndex ends(segments);
    // One offset is below the tolerance and one above it. Doubles near 0.01 are about 2e-18 apart,
    // so 1e-16 is not lost in the sum.
    for (const double offset : {1e-16, 1e-14}) {
        Point current(0.01 + offset, 0, 0);
        Chain chain;
        chainSegments(ends, chain, current);
        EXPECT_EQ(describe(chain), offset < 1e-15 ? "A>" : "") << offset;
    }
    // P0 is not on this segment at all and still counts as a chain end. P1 in the open chain below
    // does not, because A and B meet there.
    EXPECT_TRUE(isChainEnd(at("P0"), ends));
    const auto open = sketch(openInOrder);
    EXPECT_TRUE(isChainEnd(at("P1"), SegmentEndIndex(open)) == false);
}

TEST_F(Chaining, LongChainStoredBackToFrontComesOutWhole) {
    // A long zigzag stored back to front: every append restarts the scan.
    std::vector<MappedSegment> segments;
    const int count = 4000;
    for (int k = count; k > 0; --k) {
        // A segment's start and the end of the one before it come from the same expressions with
        // the same numbers, so they coincide exactly even far along the chain.
        segments.push_back({Point(0.001 * (k - 1), (k - 1) % 2 * 0.001, 0),
                            Point(0.001 * k, k % 2 * 0.001, 0),
                            CComPtr<SldWorks::ICurve>(new UnusedCurve)});
    }
    const SegmentEndIndex ends(segments);
    Point current = segments.front().start;
    // The first stored segment is the last of the zigzag and has a free end at x = 4, so the chain
    // runs backwards from there to x = 0.
    Chain chain{findChainStart(ends, current)};
    chainSegments(ends, chain, current);
    ASSERT_EQ(chain.size(), static_cast<std::size_t>(count));
    // A reversed record keeps its start and end as stored and is marked by its flag alone, so the
    // far end of the zigzag is still found in end.
    EXPECT_DOUBLE_EQ(chain.front().end.getX(), 0.001 * count);
    EXPECT_TRUE(chain.front().reversed);
    EXPECT_DOUBLE_EQ(current.getX(), 0.0);
}
