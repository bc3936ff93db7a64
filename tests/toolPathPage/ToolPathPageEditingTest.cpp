/*
 * Drives the toolpath page as a user would, through the simulated host: a test shows it with a
 * controller, types, picks and presses OK or Cancel, then looks at the controls, the tree and the
 * document. The adding and modifying controllers carry the entered values into the document's
 * toolpath, while the recording controller shows what the page asks for and when. Input is judged
 * while the page is still open and applied only after it has closed. A refused OK thus answers
 * S_FALSE on an open page, and a failed apply answers E_FAIL on a closed one.
 */
#include "RecordingController.h"
#include "ToolPathPageFixture.h"

#include "ui/AddToolPathController.h"
#include "ui/ModifyToolPathController.h"
#include "utils/StringConvertion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ToolPathPageTest {
namespace {

using swhost::Fault;

// The numbers are clearance height, retract height, TCP speed, tool height, free movement speed
// and tolerance. The record puts free movement speed before tolerance, the reverse of the order of
// the controls on the page.
const ToolPathValues someValues{"Path", 0.04, 0.03, 0.06, 0.002, 0.2, 1e-4, nullptr};

class ToolPathPage : public ToolPathPageFixture {
protected:
    std::shared_ptr<AddToolPathController> adding() {
        return std::make_shared<AddToolPathController>(&document, tree.dispatch());
    }
    std::shared_ptr<ModifyToolPathController> modifying() {
        return std::make_shared<ModifyToolPathController>(&document, tree.dispatch());
    }
    // The document's toolpath "Toolpath" with the coordinate system, made through the page.
    void addToolPathWithCoordinateSystem() {
        // A failing ASSERT returns from this helper only, and the calling test carries on after
        // it.
        ASSERT_EQ(show(adding()), S_OK);
        // 61 is the selection type the box's filter admits.
        ASSERT_EQ(hostPage().pick(coordinateSystemBox, hostCoordinateSystem(), 61), S_OK);
        ASSERT_EQ(hostPage().pressOK(), S_OK);
        ASSERT_NE(document.getToolPath(), nullptr);
    }
    // Relies on the number boxes having consecutive ids, from clearance height (2) to free
    // movement speed (7), and returns six values in that order, with tolerance ahead of free
    // movement speed.
    std::vector<double> shownNumbers() const {
        std::vector<double> numbers;
        for (LONG id = clearanceHeight; id <= freeMovementSpeed; ++id) {
            numbers.push_back(hostControl(id).value());
        }
        return numbers;
    }
    // Compares the whole text, so this holds only for the plain message; one with a reason
    // appended does not match.
    bool pageShowsError() const {
        const auto& message = hostPage().message();
        return message.visibility == messageShown && message.caption == u"Error" &&
               message.text ==
                   u"Toolpath element can not be saved before all errors are corrected.";
    }
};

TEST_F(ToolPathPage, ShowingDisablesTheTreeAndFillsTheInitialValuesInTheirValidLook) {
    ASSERT_EQ(show(adding()), S_OK);
    EXPECT_FALSE(tree.isEnabled());
    EXPECT_EQ(hostControl(name).text(), u"Toolpath");
    EXPECT_EQ(shownNumbers(), (std::vector<double>{0.03, 0.02, 0.05, 0.001, 1e-5, 0.1}));
    EXPECT_TRUE(hostControl(coordinateSystemBox).selection().empty());
    EXPECT_EQ(hostControl(name).backgroundColor(), windowColor);
    EXPECT_EQ(hostPage().message().visibility, messageHidden);
}

TEST_F(ToolPathPage, ConfirmingHandsWhatTheUserEnteredToTheControllerAfterTheClose) {
    ASSERT_EQ(show(adding()), S_OK);
    EXPECT_EQ(hostPage().typeText(name, u"Weld seam"), S_OK);
    // The values are in the order of the control ids, so entry 0 belongs to id 2 and entry 5 to id
    // 7. The getters below are listed in the same order for the comparison.
    const std::vector<double> entered{0.5, 0.4, 0.3, 0.2, 0.01, 0.6};
    for (LONG id = clearanceHeight; id <= freeMovementSpeed; ++id) {
        EXPECT_EQ(hostPage().enterNumber(id, entered[id - clearanceHeight]), S_OK);
    }
    EXPECT_EQ(hostPage().pick(coordinateSystemBox, hostCoordinateSystem(), 61), S_OK);
    EXPECT_EQ(hostPage().pressOK(), S_OK);

    EXPECT_FALSE(hostPage().isOpen());
    // Closing gives the tree back, and the new toolpath appears in it under the typed name.
    EXPECT_TRUE(tree.isEnabled());
    EXPECT_EQ(tree.names(), QStringList{"Weld seam"});
    const ToolPathModel::ToolPath* made = document.getToolPath();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getNameString(), "Weld seam");
    EXPECT_EQ((std::vector<double>{made->getClearanceHeight(), made->getRetractHeight(),
                                   made->getTcpSpeed(), made->getToolHeight(), made->getTolerance(),
                                   made->getFreeMovementSpeed()}),
              entered);
    ASSERT_TRUE(made->hasCoordinateSystem());
    EXPECT_EQ(made->getCoordinateSystem()->getName(), "Coordinate System1");
}

TEST_F(ToolPathPage, ConfirmingWithNoCoordinateSystemSelectedGivesARecordWithoutOne) {
    const auto controller = std::make_shared<RecordingController>(someValues);
    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_EQ(controller->applied.size(), 1u);
    const ToolPathValues& record = controller->applied.front();
    EXPECT_EQ(record.name, "Path");
    EXPECT_EQ(record.coordinateSystem, nullptr);
    // These getters follow the order of the record, not that of the controls, hence 0.2 before
    // 1e-4.
    EXPECT_EQ((std::vector<double>{record.clearanceHeight, record.retractHeight, record.tcpSpeed,
                                   record.toolHeight, record.freeMovementSpeed, record.tolerance}),
              (std::vector<double>{0.04, 0.03, 0.06, 0.002, 0.2, 1e-4}));
}

TEST_F(ToolPathPage, TheControllerIsAskedInTheOrderOfShowingTypingConfirmingAndClosing) {
    const auto controller = std::make_shared<RecordingController>(someValues);
    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostPage().typeText(name, u"Seam"), S_OK);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    // The name is judged three times: the initial one when it is filled in, the typed one at once,
    // and the typed one again on OK. The tree is enabled before apply, so the controller works on
    // an enabled tree.
    EXPECT_EQ(
        controller->calls,
        (std::vector<std::string>{"disable tree", "initialValues", "isNameValid Path",
                                  "isNameValid Seam", "isNameValid Seam", "enable tree", "apply"}));
}

TEST_F(ToolPathPage, AnEmptyNameShowsInvalidAtOnceAndKeepsThePageOpenOnConfirming) {
    ASSERT_EQ(show(adding()), S_OK);
    EXPECT_EQ(hostPage().typeText(name, u""), S_OK);
    EXPECT_EQ(hostControl(name).backgroundColor(), invalidLook);
    EXPECT_EQ(hostPage().message().visibility, messageHidden) << "typing leaves the message";

    // S_FALSE refuses the close without reporting a failure. Only now does the message appear;
    // typing had changed nothing but the colour of the box.
    EXPECT_EQ(hostPage().pressOK(), S_FALSE);
    EXPECT_TRUE(hostPage().isOpen());
    EXPECT_TRUE(pageShowsError());
    EXPECT_EQ(document.getToolPath(), nullptr);

    // A valid name restores the normal look at once, and the same open page can then be confirmed.
    EXPECT_EQ(hostPage().typeText(name, u"Seam"), S_OK);
    EXPECT_EQ(hostControl(name).backgroundColor(), windowColor);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_NE(document.getToolPath(), nullptr);
    EXPECT_EQ(document.getToolPath()->getNameString(), "Seam");
}

// The recording controller refuses only "Taken", so it is the page itself that turns down an empty
// name. It does so on OK and not when the initial values are filled in, which is why the box opens
// in its normal look.
TEST_F(ToolPathPage, AnEmptyInitialNameOpensValidButIsRefusedOnConfirming) {
    ToolPathValues unnamed = someValues;
    unnamed.name.clear();
    const auto controller = std::make_shared<RecordingController>(unnamed);
    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostControl(name).backgroundColor(), windowColor);
    EXPECT_EQ(hostPage().pressOK(), S_FALSE);
    EXPECT_EQ(hostControl(name).backgroundColor(), invalidLook);
    EXPECT_TRUE(pageShowsError());
    EXPECT_EQ(hostPage().pressCancel(), S_OK);
    EXPECT_TRUE(controller->applied.empty());
}

// The page passes the name on untrimmed: " Taken" differs from the refused "Taken" by one space
// and is valid, and three spaces do not count as empty.
TEST_F(ToolPathPage, NamesAreJudgedAsTypedByTheController) {
    struct Case {
        const char16_t* typed;
        bool valid;
    };
    const auto controller = std::make_shared<RecordingController>(someValues);
    ASSERT_EQ(show(controller), S_OK);
    for (const Case& c : std::vector<Case>{
             {u"", false}, {u"Taken", false}, {u" Taken", true}, {u"   ", true}, {u"Free", true}}) {
        // The length identifies the row in a failure message: 0, 5, 6, 3 and 4 are all different.
        SCOPED_TRACE(std::u16string(c.typed).size());
        EXPECT_EQ(hostPage().typeText(name, c.typed), S_OK);
        EXPECT_EQ(hostControl(name).backgroundColor(), c.valid ? windowColor : invalidLook);
    }
}

TEST_F(ToolPathPage, ModifyingRefusesAnotherItemsNameAndKeepsTheToolPathsOwn) {
    addToolPathWithCoordinateSystem();
    tree.makeCurrent(tree.item(0));
    ASSERT_EQ(show(modifying()), S_OK);
    // The toolpath's present name is in use, but by the very item being modified, so typing it
    // again is no clash.
    EXPECT_EQ(hostPage().typeText(name, u"Toolpath"), S_OK);
    EXPECT_EQ(hostControl(name).backgroundColor(), windowColor);
    EXPECT_EQ(hostPage().typeText(name, u"Renamed"), S_OK);
    EXPECT_EQ(hostControl(name).backgroundColor(), windowColor);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    EXPECT_EQ(document.getToolPath()->getNameString(), "Renamed");
    EXPECT_EQ(tree.names(), QStringList{"Renamed"});
}

// The toolpath's name is in every file of the export: its own, and each segment's after it.
TEST_F(ToolPathPage, ModifyingRefusesANameThatCannotNameTheExportsFilesSayingWhy) {
    addToolPathWithCoordinateSystem();
    // A segment name this long leaves little room for the toolpath's name in the segment's file
    // name: 255 - 240 - 4 for the underscore and ".nc" gives 11 bytes.
    const std::string longName(240, 'S');
    document.getToolPath()->addSegment(
        ToolPathModel::Segment(longName, 0.05, false, true,
                               std::shared_ptr<SolidWorksImplementation::SketchItem>(
                                   document.createSketch(hostDocument->object({10}))),
                               boost::none));
    tree.makeCurrent(tree.item(0));
    ASSERT_EQ(show(modifying()), S_OK);
    // The rows also fix which reason wins when several apply. The segment's own name would make
    // its file far too long, yet the clash is reported. With 253 letters the segment's file would
    // be too long as well, but the toolpath's own file, 253 + 3 = 256 bytes, is named first.
    // "Toolpath 234" has 12 bytes and fails only with the segment: 12 + 1 + 240 + 3 = 256.
    const struct {
        std::u16string typed;
        std::u16string reason;
    } refused[] = {
        {u"Tool|path", u"The name holds the character '|', which cannot stand in a file name."},
        {toWString(longName),
         u"The name \"" + toWString(longName) + u"\" is already taken by a segment."},
        {std::u16string(253, u't'), u"With this name the file name would be 256 bytes long; a "
                                    u"file name takes at most 255 bytes."},
        {u"Toolpath 234", u"With this name the file name of the segment " + toWString(longName) +
                              u" would be 256 bytes long; a file name takes at most 255 bytes."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(toUtf8(c.typed));
        EXPECT_EQ(hostPage().typeText(name, c.typed), S_OK);
        EXPECT_EQ(hostControl(name).backgroundColor(), invalidLook);
        EXPECT_EQ(hostPage().pressOK(), S_FALSE);
        // The reason follows the general sentence after a space, in the same message.
        EXPECT_EQ(hostPage().message().text,
                  u"Toolpath element can not be saved before all errors are corrected. " +
                      c.reason);
    }
    // Toolpath + "_" + 240 bytes + ".nc": 255 bytes, the most a file name takes.
    EXPECT_EQ(hostPage().typeText(name, u"Toolpath 23"), S_OK);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    EXPECT_EQ(document.getToolPath()->getNameString(), "Toolpath 23");
}

TEST_F(ToolPathPage, ModifyingShowsTheCoordinateSystemSelectedAndKeepsItOnConfirming) {
    addToolPathWithCoordinateSystem();
    const auto kept = document.getToolPath()->getCoordinateSystem();
    tree.makeCurrent(tree.item(0));
    ASSERT_EQ(show(modifying()), S_OK);
    ASSERT_EQ(hostControl(coordinateSystemBox).selection().size(), 1u);
    // Compares the raw interface pointers: the box holds the host's own object, not merely one of
    // the same name.
    EXPECT_EQ(hostControl(coordinateSystemBox).selection().front().p, hostCoordinateSystem().p);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_TRUE(document.getToolPath()->hasCoordinateSystem());
    EXPECT_EQ(document.getToolPath()->getCoordinateSystem()->getName(), "Coordinate System1");
    // OK builds a new coordinate system item from what is selected, even if the user changed
    // nothing. Code that holds the earlier item does not hold the toolpath's present one.
    EXPECT_NE(document.getToolPath()->getCoordinateSystem(), kept) << "made from the selection";
}

TEST_F(ToolPathPage, ClearingTheBoxRemovesTheCoordinateSystem) {
    addToolPathWithCoordinateSystem();
    tree.makeCurrent(tree.item(0));
    ASSERT_EQ(show(modifying()), S_OK);
    // An empty box on OK means no coordinate system; the toolpath does not fall back to the one it
    // had.
    EXPECT_EQ(hostPage().clearBox(coordinateSystemBox), S_OK);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    EXPECT_FALSE(document.getToolPath()->hasCoordinateSystem());
}

TEST_F(ToolPathPage, CancellingOnlyEnablesTheTreeAndReopeningShowsTheInitialValuesAgain) {
    const auto controller = std::make_shared<RecordingController>(someValues);
    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostPage().typeText(name, u""), S_OK);
    EXPECT_EQ(hostPage().enterNumber(clearanceHeight, 0.9), S_OK);
    // The refused OK leaves the page with an error message, an invalid look and a changed number,
    // all of which must be gone when it is shown again.
    EXPECT_EQ(hostPage().pressOK(), S_FALSE);
    EXPECT_EQ(hostPage().pressCancel(), S_OK);
    // Cancel ends with the tree being enabled; no apply follows it.
    EXPECT_EQ(controller->calls.back(), "enable tree");
    EXPECT_TRUE(controller->applied.empty());

    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostControl(name).text(), u"Path");
    EXPECT_EQ(hostControl(name).backgroundColor(), windowColor);
    EXPECT_EQ(hostControl(clearanceHeight).value(), 0.04);
    EXPECT_EQ(hostPage().message().visibility, messageHidden);
}

// The record confirmed by the first OK must not outlive its apply. If it did, closing the second
// time with Cancel would apply it once more and the count would be 2.
TEST_F(ToolPathPage, AConfirmedRecordIsAppliedOnceAndNotAgainAfterTheNextCancel) {
    const auto controller = std::make_shared<RecordingController>(someValues);
    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostPage().pressCancel(), S_OK);
    EXPECT_EQ(controller->applied.size(), 1u);
}

// These three boxes have a minimum of 1e-5. A stored 0 is still shown as 0, so opening the page
// does not quietly change the value.
TEST_F(ToolPathPage, InitialNumbersBelowABoxsMinimumAreShownAsTheyAre) {
    ToolPathValues zeroSpeeds = someValues;
    zeroSpeeds.tcpSpeed = 0.0;
    zeroSpeeds.tolerance = 0.0;
    zeroSpeeds.freeMovementSpeed = 0.0;
    ASSERT_EQ(show(std::make_shared<RecordingController>(zeroSpeeds)), S_OK);
    EXPECT_EQ(hostControl(tcpSpeed).value(), 0.0);
    EXPECT_EQ(hostControl(tolerance).value(), 0.0);
    EXPECT_EQ(hostControl(freeMovementSpeed).value(), 0.0);
}

TEST_F(ToolPathPage, AControllerThatCouldNotApplyFailsTheCloseWithTheTreeEnabled) {
    const auto controller = std::make_shared<RecordingController>(someValues);
    // Any text returned by apply means failure; the empty default of the recording controller
    // means success.
    controller->applyAnswer = "Can't construct toolpath. Toolpath will not be created.";
    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostPage().pressOK(), E_FAIL);
    EXPECT_FALSE(hostPage().isOpen());
    EXPECT_EQ(controller->calls.back(), "apply");
    // The tree was enabled before the failing apply, so the failure cannot leave it disabled.
    EXPECT_EQ(controller->calls[controller->calls.size() - 2], "enable tree");
}

// Nothing reads the toolpath a removal deleted: OK is refused with the controller's text.
TEST_F(ToolPathPage, ModifyingAToolpathRemovedWhileThePageIsOpenRefusesOK) {
    addToolPathWithCoordinateSystem();
    ASSERT_EQ(show(modifying()), S_OK);
    hostPage().typeText(name, u"Renamed");
    document.removeToolPath();
    // The new name is acceptable in itself; OK is refused because the toolpath to be changed is
    // gone. Cancel still closes the page and enables the tree.
    EXPECT_EQ(hostPage().pressOK(), S_FALSE);
    EXPECT_TRUE(hostPage().isOpen());
    EXPECT_EQ(hostPage().message().caption, u"Error");
    EXPECT_EQ(hostPage().message().text, u"The toolpath is no longer in the document: it was "
                                         u"removed or loaded again. Cancel the page.");
    EXPECT_EQ(hostPage().pressCancel(), S_OK);
    EXPECT_TRUE(tree.isEnabled());
    EXPECT_EQ(document.getToolPath(), nullptr);
}

TEST_F(ToolPathPage, ModifyingAfterAReloadChangesTheReloadedToolpath) {
    addToolPathWithCoordinateSystem();
    ASSERT_EQ(show(modifying()), S_OK);
    hostPage().typeText(name, u"Renamed");
    // The copy is complete before setToolPath() replaces the toolpath the page was opened on. OK
    // has to change the one now in the document, not the one that was there when the page was
    // shown.
    document.setToolPath(ToolPathModel::ToolPath(*document.getToolPath()));
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    EXPECT_EQ(document.getToolPath()->getNameString(), "Renamed");
}

// Activation fails before the tree is disabled, so nothing has to be undone. Closing needs a
// controller too and fails in the same way.
TEST_F(ToolPathPage, ShowingWithoutAControllerFailsTheActivation) {
    EXPECT_EQ(show(nullptr), E_FAIL);
    EXPECT_TRUE(tree.isEnabled());
    EXPECT_EQ(hostPage().pressCancel(), E_FAIL);
}

TEST_F(ToolPathPage, ACoordinateSystemTheDocumentCannotTakeKeepsThePageOpen) {
    const auto controller = std::make_shared<RecordingController>(someValues);
    ASSERT_EQ(show(controller), S_OK);
    EXPECT_EQ(hostPage().pick(coordinateSystemBox, hostCoordinateSystem(), 61), S_OK);
    // Makes the host call for the selected object's persistent reference fail while OK is being
    // handled.
    session().faults.inject("IModelDocExtension::GetPersistReferenceCount3",
                            Fault::failure(E_FAIL));
    // E_FAIL marks a failed host call, where refused input gives S_FALSE. It happens before the
    // close, so the page stays open, nothing reaches the controller, and Cancel still works.
    EXPECT_EQ(hostPage().pressOK(), E_FAIL);
    EXPECT_TRUE(hostPage().isOpen());
    EXPECT_EQ(hostPage().pressCancel(), S_OK);
    EXPECT_TRUE(controller->applied.empty());
}

} // namespace
} // namespace ToolPathPageTest
