// The callbacks on their own, beside a tree control that the host made for a tab: the pages
// they open, what they remove from the model and the tree, and their interface identity.
#include "TreeTabFixture.h"

#include "ThrownText.h"

#include "addin/IToolPathTree.h"
#include "addin/ToolPathCallBacks.h"
#include "core/FaultTable.h"
#include "utils/Exceptions.h"

#include <atl/ComBSTR.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace TreeTabTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ToolPathCallBacksTest : public TreeTabFixture {
protected:
    void SetUp() override {
        TreeTabFixture::SetUp();
        // Taken before the host creates the control, because newControlView finds the new widget
        // as the difference from this set.
        const QSet<QWidget*> before = controlWidgets();
        CComPtr<SldWorks::IModelViewManager> manager;
        ASSERT_EQ(hostDocument->get_ModelViewManager(&manager), S_OK);
        CComPtr<SldWorks::IFeatMgrView> tab;
        ASSERT_EQ(manager->CreateFeatureMgrControl2(
                      CComBSTR(u""), CComBSTR(u"{417A4149-8965-460F-B72D-C0A654559B5A}"),
                      CComBSTR(u""), CComBSTR(u"Toolpath Tree"), 0, &tab),
                  S_OK);
        CComPtr<IUnknown> control;
        ASSERT_EQ(tab->GetControl(&control), S_OK);
        ASSERT_EQ(
            control->QueryInterface(com::iidOf<IToolPathTree>(), reinterpret_cast<void**>(&tree)),
            S_OK);
        view = newControlView(before);
        // Works on the same control and document that the tests inspect. `callbacks` is declared
        // after `tree`, so it is destroyed first.
        callbacks = makeToolPathCallBacks(application, tree, &document);
    }

    // Dereferences without a check, so it may be called only while the document has a toolpath.
    // Tests that remove the toolpath ask `document` directly.
    ToolPathModel::ToolPath& toolPath() const { return *document.getToolPath(); }
    std::vector<std::string> segmentNames() const {
        std::vector<std::string> result;
        for (const auto& segment : toolPath().getSegments()) {
            result.push_back(segment.getName());
        }
        return result;
    }

    CComPtr<IToolPathTree> tree;
    std::unique_ptr<ToolPathCallBacks> callbacks;
};

TEST_F(ToolPathCallBacksTest, EachChoiceOpensItsPageWithTheControllersValues) {
    addToolPath(tree, "Path", {"A", "B"});
    // Each lambda captures nothing and so converts to a plain function pointer. `shownName` is
    // what the name box holds on opening: a default for a new toolpath, empty for a new segment,
    // and the present name for an edit.
    const struct {
        void (*call)(ToolPathCallBacks&);
        bool segmentPage;
        com::WString shownName;
    } cases[] = {
        {[](ToolPathCallBacks& c) { c.addToolPath(); }, false, u"Toolpath"},
        {[](ToolPathCallBacks& c) { c.changeToolPath(); }, false, u"Path"},
        {[](ToolPathCallBacks& c) { c.addSegment(); }, true, u""},
        {[](ToolPathCallBacks& c) { c.changeSegment("B"); }, true, u"B"},
    };
    swhost::ui::PropertyPage* shown[2] = {nullptr, nullptr};
    for (const auto& c : cases) {
        c.call(*callbacks);
        ASSERT_NE(openPage(), nullptr);
        EXPECT_EQ(openPageName(), c.shownName);
        // The bool serves as index: 0 for the toolpath page, 1 for the segment page. The first
        // case of each kind stores the page, and the second must meet the same object.
        swhost::ui::PropertyPage*& page = shown[c.segmentPage];
        EXPECT_TRUE(page == nullptr || page == openPage()) << "one page object per kind";
        page = openPage();
        // The page has to be closed before the next case, since another one cannot be shown while
        // it is open.
        openPage()->pressCancel();
    }
    EXPECT_NE(shown[0], shown[1]);
}

TEST_F(ToolPathCallBacksTest, APageTheHostDoesNotShowFailsWithItsText) {
    addToolPath(tree, "Path", {"A"});
    callbacks->changeToolPath();
    // The toolpath page opened above is still showing, which is what keeps the segment page from
    // opening.
    EXPECT_EQ(TestSupport::thrownText<Utils::Failed>([&] { callbacks->addSegment(); }),
              "Failed to show base link property page.");
    // Closes that page so that the next failure comes from the injected fault alone. The code
    // -2147467259 in its text is E_FAIL, 0x80004005, as a signed number.
    openPage()->pressCancel();

    session().faults.inject("IPropertyManagerPage2::Show2", swhost::Fault::failure(E_FAIL));
    EXPECT_EQ(
        TestSupport::thrownText<Utils::ComStatusError>([&] { callbacks->changeSegment("A"); }),
        "Can't show Property Manager Page with SolidWorks errors = 0 error code : -2147467259");
}

TEST_F(ToolPathCallBacksTest, ChangingASegmentNoSegmentBearsFailsAndShowsNoPage) {
    addToolPath(tree, "Toolpath", {"A"});
    // The name given is the toolpath's own, which shows that only the segments are searched and
    // that a match with the toolpath does not count.
    EXPECT_EQ(TestSupport::thrownText<Utils::Failed>([&] { callbacks->changeSegment("Toolpath"); }),
              "Segment name Toolpath\" does not exist in the toolpath.Segment editing canceled.");
    EXPECT_EQ(openPage(), nullptr);
}

TEST_F(ToolPathCallBacksTest, WithoutAToolpathChangingASegmentFails) {
    EXPECT_THROW(callbacks->changeSegment("A"), Utils::Failed);
    EXPECT_EQ(openPage(), nullptr);
}

TEST_F(ToolPathCallBacksTest, OfTwoSegmentsOfOneNameTheFirstIsEdited) {
    addToolPath(tree, "Toolpath", {"A", "Twin", "Twin"});
    // Row 1 is the first "Twin", so the tree's current item and the segment found by name are the
    // same one.
    view->setCurrentIndex(item(1, item(0)));
    callbacks->changeSegment("Twin");
    ASSERT_NE(openPage(), nullptr);
    openPage()->typeText(0, u"First");
    EXPECT_EQ(openPage()->pressOK(), S_OK);
    EXPECT_THAT(segmentNames(), ElementsAre("A", "First", "Twin"));
}

TEST_F(ToolPathCallBacksTest, OfTwoSegmentsOfOneNameTheFirstIsRemoved) {
    addToolPath(tree, "Toolpath", {"A", "Twin", "Twin"});
    view->setCurrentIndex(item(1, item(0)));
    callbacks->removeItem("Twin");
    ASSERT_THAT(segmentNames(), ElementsAre("A", "Twin"));
    // The names left would be equal whichever twin had gone, so the speed decides. addToolPath
    // gives the three segments 0.05, 0.06 and 0.07, so 0.07 belongs to the second twin and the
    // first was removed.
    EXPECT_DOUBLE_EQ(toolPath().getSegments()[1].getTcpSpeed(), 0.07);
}

TEST_F(ToolPathCallBacksTest, TheToolpathsOwnNameRemovesTheWholeToolpathAndItsItem) {
    // A segment bears the toolpath's name too. The toolpath's name takes precedence, so the whole
    // toolpath goes and not just that segment.
    addToolPath(tree, "Same", {"Same", "B"});
    view->setCurrentIndex(item(0));
    callbacks->removeItem("Same");
    EXPECT_EQ(document.getToolPath(), nullptr);
    EXPECT_THAT(names(), IsEmpty());
}

TEST_F(ToolPathCallBacksTest, AnUnknownNameRemovesNothingButStillTheCurrentItem) {
    addToolPath(tree, "Toolpath", {"A", "B"});
    view->setCurrentIndex(item(0, item(0)));
    // Names are compared with regard to case, so "toolpath" matches nothing in the model. The tree
    // still drops its current item, "A", and then differs from the model; a caller must therefore
    // pass the name of the current item.
    callbacks->removeItem("toolpath");
    EXPECT_THAT(segmentNames(), ElementsAre("A", "B"));
    EXPECT_THAT(names(item(0)), ElementsAre("B"));
}

TEST_F(ToolPathCallBacksTest, ANameOutsideAsciiArrivesAsItsUtf8Bytes) {
    // The two escaped bytes are one character in UTF-8. The escape ends at the "s", which is no
    // hexadecimal digit.
    addToolPath(tree, "Toolpath", {"A", "Fr\xc3\xa4se"});
    view->setCurrentIndex(item(1, item(0)));
    callbacks->removeItem("Fr\xc3\xa4se");
    EXPECT_THAT(segmentNames(), ElementsAre("A"));
}

TEST_F(ToolPathCallBacksTest, AnswersItsOwnInterfaceAndIUnknownWithOnePointer) {
    IToolPathCB* asCallback = nullptr;
    IUnknown* asUnknown = nullptr;
    ASSERT_EQ(
        callbacks->QueryInterface(com::iidOf<IToolPathCB>(), reinterpret_cast<void**>(&asCallback)),
        S_OK);
    ASSERT_EQ(
        callbacks->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&asUnknown)),
        S_OK);
    EXPECT_EQ(static_cast<IUnknown*>(asCallback), asUnknown);
    // Each of the two successful queries added a reference, so this third one answers 3: the count
    // starts at 0, not at 1.
    EXPECT_EQ(callbacks->AddRef(), 3u);

    // Starts as a non-null value, so the check below proves that a refused query clears the
    // pointer.
    void* other = &other;
    EXPECT_EQ(callbacks->QueryInterface(com::iidOf<IDispatch>(), &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(callbacks->QueryInterface(com::iidOf<IToolPathCB>(), nullptr), E_POINTER);
}

TEST_F(ToolPathCallBacksTest, ReleasingEveryReferenceLeavesTheObjectToItsOwner) {
    IToolPathCB* asCallback = nullptr;
    ASSERT_EQ(
        callbacks->QueryInterface(com::iidOf<IToolPathCB>(), reinterpret_cast<void**>(&asCallback)),
        S_OK);
    EXPECT_EQ(asCallback->Release(), 0u);
    // Calling the object after its count has reached 0 shows that Release does not delete it. The
    // unique_ptr in the fixture owns it, and its lifetime does not follow the count.
    EXPECT_EQ(callbacks->AddRef(), 1u);
}

} // namespace
