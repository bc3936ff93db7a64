/*
 * Checks the COM side of ToolPath: which interfaces it answers to and how its reference count
 * behaves. The tests with local objects read the count from what AddRef returns and never call
 * Release, which deletes the object at zero; the Release test therefore uses a heap object.
 */
#include "ModelFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ToolPathModel::ToolPath;

using ToolPathComTest = ModelFixture;

TEST_F(ToolPathComTest, QueryInterfaceAnswersItsInterfaceAndIUnknownWithOneReferenceEach) {
    ToolPath path = makeToolPath("Toolpath");
    for (const IID& iid : {com::iidOf<IToolPathModelAdapter>(), com::iidOf<IUnknown>()}) {
        void* out = nullptr;
        EXPECT_EQ(path.QueryInterface(iid, &out), S_OK);
        EXPECT_EQ(out, static_cast<IToolPathModelAdapter*>(&path));
    }
    // Two successful queries and this AddRef make three.
    EXPECT_EQ(path.AddRef(), 3u);
}

TEST_F(ToolPathComTest, QueryInterfaceRefusesOtherInterfacesAndANullOutPointer) {
    ToolPath path = makeToolPath("Toolpath");
    // Starts as non-null, so the check below proves that a refusal clears it.
    void* out = &path;
    EXPECT_EQ(path.QueryInterface(com::iidOf<IDispatch>(), &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(path.QueryInterface(com::iidOf<IToolPathModelAdapter>(), nullptr), E_POINTER);
    EXPECT_EQ(path.AddRef(), 1u) << "a refusal adds no reference";
}

TEST_F(ToolPathComTest, TheCountStartsAtZeroAndTravelsWithCopiesAndMoves) {
    ToolPath path = makeToolPath("Toolpath");
    EXPECT_EQ(path.AddRef(), 1u);
    // The copy takes over the count of 1 and then counts by itself: it reaches 2 and, once moved,
    // 3, while path goes from 1 to 2.
    ToolPath copy = path;
    EXPECT_EQ(copy.AddRef(), 2u);
    ToolPath moved = std::move(copy);
    EXPECT_EQ(moved.AddRef(), 3u);
    EXPECT_EQ(path.AddRef(), 2u);
}

TEST_F(ToolPathComTest, ReleaseDeletesTheToolPathWhenTheCountReachesZero) {
    const auto sketch = sketchHandle("a");
    auto* path = new ToolPath("Toolpath", 0, 0, 0, 0, 0, 0, boost::none,
                              {ToolPathModel::Segment("A", 0, false, false, sketch, boost::none)});
    IToolPathModelAdapter* adapter = nullptr;
    ASSERT_EQ(path->QueryInterface(com::iidOf<IToolPathModelAdapter>(),
                                   reinterpret_cast<void**>(&adapter)),
              S_OK);
    adapter->AddRef();

    EXPECT_EQ(adapter->Release(), 1u);
    // The local pointer and the segment's own make two owners; one is left when the toolpath goes.
    EXPECT_EQ(sketch.use_count(), 2) << "still alive";
    EXPECT_EQ(adapter->Release(), 0u);
    EXPECT_EQ(sketch.use_count(), 1) << "deleted with its segments";
}

} // namespace
