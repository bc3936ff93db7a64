/*
 * Checks the page as it stands after its controls were created and before any controller has
 * filled it: order, captions, tips, positions, selection filter and number ranges as the simulated
 * host received them. The fixture creates the page and its controls before each test, so most
 * checks only read the result back. Controls are added from top to bottom, and each position
 * depends on the ones above it, so a new or resized control shifts the expected tops of those that
 * follow.
 */
#include "ToolPathPageFixture.h"

#include "utils/Exceptions.h"

#include <com/Types.h>
#include <gsl/gsl>

#include <gtest/gtest.h>

#include <vector>

namespace ToolPathPageTest {
namespace {

// The page with one more control below its own, to see where the next one would stand.
class ExtendedPage : public Ui::Details::ToolPathPropertyPageHandler {
public:
    using PropertyPageHandler::addTextEdit;
};

using ToolPathPageLayout = ToolPathPageFixture;

// One row of the page. The caption is expected on the label above the control and the tip on the
// control itself; labelTop is where the label begins.
struct ExpectedControl {
    LONG id;
    short type;
    const char16_t* caption;
    const char16_t* tip;
    USHORT labelTop;
};

TEST_F(ToolPathPageLayout, ControlsStandInOneColumnWithTheirCaptionsAndTipsUnderLabels) {
    const std::vector<ExpectedControl> expected{
        {0, SldWorks::swControlType_Textbox, u"Name", u"Set toolpath name", 0},
        {1, SldWorks::swControlType_Selectionbox, u"Part Coordinate System",
         u"You can specify the coordinate system relative to which sketch tessellation will be "
         u"considered",
         52},
        {2, SldWorks::swControlType_Numberbox, u"Clearance Height",
         u"Specifies the height by which the tool moves before the start of the first sketch.",
         107},
        {3, SldWorks::swControlType_Numberbox, u"Retract Height",
         u"Sets the height that the tool moves before the start of the next sketch.", 163},
        {4, SldWorks::swControlType_Numberbox, u"TCP Speed, per second",
         u"Set the tool speed for this sketch", 219},
        {5, SldWorks::swControlType_Numberbox, u"Tool Height",
         u"Sets the height of the tool on the specified sketch", 275},
        {6, SldWorks::swControlType_Numberbox, u"Tolerance",
         u"Sets the tessellation accuracy of the specified sketch.", 331},
        {7, SldWorks::swControlType_Numberbox, u"Free Movement Speed, per second",
         u"Set the tool speed for this sketch between segment", 387},
    };
    const auto& controls = hostPage().controls();
    // Each control comes right after its own label, so the eight rows give 16 host controls, with
    // the label of row i at 2 * i and its control at 2 * i + 1.
    ASSERT_EQ(controls.size(), 2 * expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& label = *controls[2 * i];
        const auto& control = *controls[2 * i + 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(label.type(), SldWorks::swControlType_Label);
        EXPECT_EQ(label.settings().caption, expected[i].caption);
        EXPECT_EQ(label.top(), expected[i].labelTop);
        EXPECT_EQ(control.id(), expected[i].id);
        EXPECT_EQ(control.type(), expected[i].type);
        EXPECT_EQ(control.settings().tip, expected[i].tip);
        // A control begins 24 below the top of its label: for Clearance Height, 107 + 24 = 131.
        EXPECT_EQ(control.top(), expected[i].labelTop + 24);
    }
}

TEST_F(ToolPathPageLayout, TheNextControlWouldStandBelowTheLastNumberBox) {
    CComPtr<ATL::CComObject<ExtendedPage>> extended;
    CComPtr<SldWorks::IPropertyManagerPage2> extendedHostPage;
    // Creates the page's own eight rows first, so that the extra text box comes after them.
    makePage(extended, extendedHostPage);
    const auto extra = extended->addTextEdit(extendedHostPage, CComBSTR(u"Extra"), nullptr);
    // The number rows are 56 apart and the last one begins at 387, so the next begins at 387 + 56
    // = 443.
    EXPECT_EQ(extra->getTop()->first, 443);
}

TEST_F(ToolPathPageLayout, TheBoxTakesCoordinateSystemsWithItsMarkAndTheNumbersAreLengths) {
    const auto& box = hostControl(coordinateSystemBox);
    EXPECT_TRUE(box.usesSelectionColor());
    EXPECT_EQ(box.selectionColor(), 104);
    EXPECT_EQ(box.filters(), std::vector<LONG>{61});
    EXPECT_EQ(box.mark(), 32);

    struct Range {
        LONG id;
        double minimum;
        double value;
    };
    // No values have been filled in, so each box shows what its creation left: 0 where the range
    // includes it, otherwise the minimum of 1e-5. The heights may be negative; the speeds and the
    // tolerance may not reach 0.
    for (const Range& expected : std::vector<Range>{{clearanceHeight, -1000000.0, 0.0},
                                                    {retractHeight, -1000000.0, 0.0},
                                                    {tcpSpeed, 1e-5, 1e-5},
                                                    {toolHeight, -1000000.0, 0.0},
                                                    {tolerance, 1e-5, 1e-5},
                                                    {freeMovementSpeed, 1e-5, 1e-5}}) {
        const auto& number = hostControl(expected.id);
        SCOPED_TRACE(expected.id);
        // The speeds use the same length unit as the heights; that they are per second is said
        // only in their captions.
        EXPECT_EQ(number.range().units, 3);
        EXPECT_EQ(number.range().minimum, expected.minimum);
        EXPECT_EQ(number.range().maximum, 1000000.0);
        EXPECT_EQ(number.value(), expected.value);
    }
}

TEST_F(ToolPathPageLayout, AHostPageThatCannotPlaceAControlFailsTheCreation) {
    // Set after the fixture has already built its own page, so the failure strikes only the
    // creation below.
    session().faults.inject("IPropertyManagerPageControl::get_Top", swhost::Fault::failure(E_FAIL));
    using Page = ATL::CComObject<Ui::Details::ToolPathPropertyPageHandler>;
    Page* object = nullptr;
    ASSERT_EQ(Page::CreateInstance(&object), S_OK);
    // CreateInstance() hands out an object with a reference count of zero. This pointer takes the
    // first reference and frees the object when the test ends.
    const CComPtr<Page> another(object);
    // The failed position query must surface as an exception instead of leaving a page with
    // controls at unknown places. A null host page is a broken precondition and throws a different
    // type.
    EXPECT_THROW(another->createControls(page, &document), Utils::ComStatusError);
    EXPECT_THROW(another->createControls(nullptr, &document), gsl::fail_fast);
}

} // namespace
} // namespace ToolPathPageTest
