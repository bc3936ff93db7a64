// The segment page open while a load, a reload or a removal replaces the document's toolpath:
// the controllers find their toolpath and segment again, and OK is refused once they are gone,
// so that nothing reads a deleted segment.
#include "RecordingDispatch.h"
#include "SegmentPageFixture.h"

#include "ui/AddSegmentController.h"
#include "ui/ModifySegmentController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace SegmentPageTest;

namespace {

// Puts the real controllers behind the page in place of the recording one. They work on the
// fixture's document, and tree records the calls they make to the toolpath tree.
class SegmentPageReload : public SegmentPageFixture {
protected:
    // "Toolpath" with segments on Corner (10), named as given.
    ToolPathModel::ToolPath toolPathWith(const std::vector<std::string>& names) {
        // Each call builds new segments, so giving the document another toolpath with the same
        // names still replaces the segment objects an open page started from.
        ToolPathModel::ToolPath made("Toolpath", 0.03, 0.02, 0.05, 0.001, 0.1, 1e-5, boost::none,
                                     {});
        for (const std::string& segmentName : names) {
            made.addSegment(
                ToolPathModel::Segment(segmentName, 0.05, false, true,
                                       std::shared_ptr<SolidWorksImplementation::SketchItem>(
                                           document.createSketch(object(10))),
                                       boost::none));
        }
        return made;
    }

    // The controller must be set before show(), because the page takes its initial values from it
    // on opening.
    void showWith(std::shared_ptr<ISegmentController> shown) {
        handler->setController(std::move(shown));
        show();
    }

    ControllersTest::RecordingDispatch tree;
};

// Both cases end without a segment A, one by losing the toolpath and one by getting another, and
// have to give the same message.
TEST_F(SegmentPageReload, OKIsRefusedOnceTheEditedSegmentIsGoneAndCancelAppliesNothing) {
    struct Case {
        const char* name;
        std::function<void(SolidWorksImplementation::Document&)> replace;
        std::u16string text;
    };
    const std::u16string segmentGone =
        u"The segment A is no longer in the toolpath: it was "
        u"removed or the toolpath was loaded again. Cancel the page.";
    const Case cases[] = {
        {"toolpath removed", [](auto& model) { model.removeToolPath(); }, segmentGone},
        {"reloaded without the segment",
         [this](auto& model) { model.setToolPath(toolPathWith({"B"})); }, segmentGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since the one before has removed or replaced it.
        document.setToolPath(toolPathWith({"A"}));
        // The segment found here belongs to the toolpath that is replaced below, while the page is
        // still open.
        showWith(std::make_shared<ModifySegmentController>(
            &document, &tree, document.getToolPath()->findSegment("A")));
        hostPage().typeText(name, u"Renamed");
        c.replace(document);
        // Drops what opening the page recorded, so that the count below covers just the refused OK
        // and the Cancel.
        tree.calls.clear();

        EXPECT_EQ(hostPage().pressOK(), S_FALSE);
        EXPECT_TRUE(hostPage().isOpen());
        EXPECT_EQ(messageCaption(), u"Error");
        EXPECT_EQ(messageText(), c.text);
        EXPECT_EQ(hostPage().pressCancel(), S_OK);
        // One call in all means that the refused OK sent the tree nothing; the call with id 66
        // comes from closing the page.
        ASSERT_EQ(tree.calls.size(), 1u) << "only the tree is enabled again";
        EXPECT_EQ(tree.calls[0].id, 66);
    }
}

// B is the second of two segments, so a controller that fell back to the first one would rename A
// and be noticed.
TEST_F(SegmentPageReload, AReloadThatKeepsTheSegmentAppliesTheChangeToTheReloadedOne) {
    document.setToolPath(toolPathWith({"A", "B"}));
    showWith(std::make_shared<ModifySegmentController>(&document, &tree,
                                                       document.getToolPath()->findSegment("B")));
    hostPage().typeText(name, u"Renamed");
    // Comes after the typing: the new name must survive the reload, while the segment has to be
    // found under its old name B.
    document.setToolPath(toolPathWith({"A", "B"}));

    EXPECT_EQ(hostPage().pressOK(), S_OK);
    // Read from the document after OK, so these are the segments of the reloaded toolpath.
    const auto& segments = document.getToolPath()->getSegments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].getName(), "A");
    EXPECT_EQ(segments[1].getName(), "Renamed");
}

// The name and the sketch are both valid, which leaves the missing toolpath as the only ground for
// refusing OK.
TEST_F(SegmentPageReload, AddingIsRefusedOnceTheToolpathIsGone) {
    document.setToolPath(toolPathWith({"A"}));
    showWith(std::make_shared<AddSegmentController>(&document, &tree));
    hostPage().typeText(name, u"C");
    ASSERT_EQ(pickSketch(10), S_OK);
    document.removeToolPath();

    EXPECT_EQ(hostPage().pressOK(), S_FALSE);
    EXPECT_EQ(messageText(), u"The toolpath is no longer in the document: it was removed or "
                             u"loaded again. Cancel the page.");
    EXPECT_EQ(hostPage().pressCancel(), S_OK);
    // Neither the refused OK nor Cancel may bring a toolpath back.
    EXPECT_EQ(document.getToolPath(), nullptr);
}

} // namespace
