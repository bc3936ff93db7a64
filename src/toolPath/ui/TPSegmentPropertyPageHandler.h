// The page on which the user adds a segment to the toolpath or changes one. Which of the two
// depends only on the controller set before the page is shown; the holder makes the page as
// ATL::CComObject, calls createControls once and setController before every showing. While a
// start point is chosen the page shows the travel direction there as a drag arrow.
#pragma once

#include "ui/Checkbox.h"
#include "ui/ControlledPage.h"
#include "ui/DragArrowManipulator.h"
#include "ui/ISegmentController.h"
#include "ui/NumberBox.h"
#include "ui/SegmentValues.h"
#include "ui/SelectionBox.h"
#include "ui/TextEdit.h"

#include "toolPathModel/ValidityStatus.h"

#include <atl/ComObject.h>
#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <functional>
#include <memory>
#include <optional>

namespace SolidWorksImplementation {
class Document;
}

namespace Ui::Details {

class TPSegmentPropertyPageHandler : public ControlledPage<ISegmentController> {
public:
    TPSegmentPropertyPageHandler();

    // Lays the controls out in one column, ties the rules to their boxes and makes the arrow.
    // Both must be given; the document must outlive the page.
    void createControls(SldWorks::IPropertyManagerPage2* hostPage,
                        SolidWorksImplementation::Document* document);

    // Submit check of the 2D Sketch box: only a sketch of exactly one contour enters; the
    // message area says why another is refused. A new sketch drops the chosen start point and
    // its arrow.
    bool acceptSketch(gsl::not_null<CComPtr<IDispatch>> candidate);
    // Submit check of the Start Point box: with a sketch chosen, only an end of one of its
    // segments (or a point inside a circle or an ellipse) enters, and only when the segment's
    // path from there is not empty; its travel direction is then shown. A point refused for an
    // empty path keeps the previous start point and its arrow.
    bool acceptStartPoint(gsl::not_null<CComPtr<IDispatch>> candidate);

    // Each rule is Valid while no controller is set.
    // An empty name is Invalid; so is one the controller refuses, one holding a character a
    // file name cannot hold, or one that makes the segment's file name too long, whose reason
    // the message area shows at a confirming close. Blanks are not trimmed.
    CadAbstractionLayer::ValidityStatus validateName(IDataSource& source);
    // A chosen 2D sketch of exactly one contour.
    CadAbstractionLayer::ValidityStatus validateSketch(IDataSource& source);
    // Needs a chosen sketch; no start point is fine (and takes the arrow away), one must lie on
    // the chosen sketch. Reads both selection boxes, whatever fired.
    CadAbstractionLayer::ValidityStatus validateStartPoint(IDataSource& source);

    // Callback of the Flip box: a change the user makes that leaves the segment without a path
    // is refused (the box goes back, a message says why); otherwise the arrow is drawn again.
    void flipChanged(bool flip);
    // Draws the arrow again while a sketch and an examined start point are chosen; without a
    // start point it takes the arrow away.
    void refreshDirectionArrow();
    // Shows the arrow at the last start point examined, flipped as the Flip box says.
    void createDirectionArrow();

    // Keeps the values when the segment being changed is still there, every rule passes and
    // the segment has a path; otherwise shows why and keeps the page open, also when the path
    // cannot be computed.
    bool collectValues() override;
    // Disables the tree, shows the controller's initial values and selects the segment's
    // sketch and start point (a new segment: none), shows the stored start point's arrow, then
    // shows every box in its valid look.
    void fillControls() override;
    // Takes the arrow away, enables the tree and hands the values kept at a confirming close
    // to the controller (which reports its own failures); a page closed without values
    // clears the document's selection, as applying does.
    void applyValues() override;

private:
    void showTcpSpeedUnlessShared();
    // The arrow of the selected start point, or none.
    void showSelectedStartPoint();
    // The chosen sketch and start point with this flip give the segment a path; true while no
    // sketch is chosen.
    bool choiceYieldsPath(bool flip) const;
    // What the message area says of a choice without a path, or whose path cannot be
    // computed; empty when YIELDSPATH answers true.
    static CComBSTR pathRefusal(const std::function<bool()>& yieldsPath);

    std::unique_ptr<TextEdit> nameBox;
    std::unique_ptr<SelectionBox> sketchBox;
    std::unique_ptr<SelectionBox> startPointBox;
    std::unique_ptr<Checkbox> useSharedTcpSpeedBox;
    std::unique_ptr<NumberBox> tcpSpeedBox;
    std::unique_ptr<Checkbox> flipTravelDirectionBox;
    std::optional<SegmentValues> values;
    CComPtr<ATL::CComObject<DragArrowManipulator>> arrow;
    std::optional<int> nameRuleId;
    std::optional<int> sketchRuleId;
    std::optional<int> startPointRuleId;
    // Why the name rule last refused the name; empty when it took it or refused it unsaid.
    std::string nameProblem;
    // The message area shows why a sketch was refused; the next accepted sketch clears it.
    bool sketchRefusalShown = false;
    // The Flip state last accepted; a change back to it is not checked again.
    bool acceptedFlip = false;
};

} // namespace Ui::Details
