// The page on which the user adds a segment to the toolpath or changes one. Which of the two
// depends only on the controller set before the page is shown; the holder makes the page as
// ATL::CComObject, calls createControls once and setController before every showing. While a
// start point is chosen the page shows the travel direction there as a drag arrow.
#pragma once

#include "ui/Checkbox.h"
#include "ui/DragArrowManipulator.h"
#include "ui/ISegmentController.h"
#include "ui/NumberBox.h"
#include "ui/PropertyPageHandler.h"
#include "ui/SegmentValues.h"
#include "ui/SelectionBox.h"
#include "ui/TextEdit.h"

#include "toolPathModel/ValidityStatus.h"

#include <atl/ComObject.h>
#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <memory>
#include <optional>

namespace SolidWorksImplementation {
class Document;
}

namespace Ui::Details {

class TPSegmentPropertyPageHandler : public PropertyPageHandler {
public:
    // Lays the controls out in one column, ties the rules to their boxes and makes the arrow.
    // Both must be given; the document must outlive the page.
    void createControls(SldWorks::IPropertyManagerPage2* hostPage,
                        SolidWorksImplementation::Document* document);
    void setController(std::shared_ptr<ISegmentController> newController);

    // Submit check of the 2D Sketch box: only a sketch of exactly one contour enters. A new
    // sketch drops the chosen start point and its arrow.
    bool acceptSketch(gsl::not_null<CComPtr<IDispatch>> candidate);
    // Submit check of the Start Point box: with a sketch chosen, only an end of one of its
    // segments enters, and its travel direction is shown.
    bool acceptStartPoint(gsl::not_null<CComPtr<IDispatch>> candidate);

    // Each rule is Valid while no controller is set.
    // An empty name is Invalid; otherwise the controller decides. Blanks are not trimmed.
    CadAbstractionLayer::ValidityStatus validateName(IDataSource& source);
    // A chosen 2D sketch of exactly one contour.
    CadAbstractionLayer::ValidityStatus validateSketch(IDataSource& source);
    // Needs a chosen sketch; no start point is fine (and takes the arrow away), one must lie on
    // the chosen sketch. Reads both selection boxes, whatever fired.
    CadAbstractionLayer::ValidityStatus validateStartPoint(IDataSource& source);

    // Draws the arrow again while a sketch is chosen.
    void refreshDirectionArrow();
    // Shows the arrow at the last start point examined, flipped as the Flip box says.
    void createDirectionArrow();

    // Does nothing: the page has a single tab.
    void tabClicked() override;
    // Keeps the values when every rule passes; otherwise shows the error message and keeps
    // the page open.
    bool collectValues() override;
    // Disables the tree, shows the controller's initial values and selects the segment's
    // sketch and start point, then shows every box in its valid look.
    void fillControls() override;
    // Takes the arrow away, enables the tree and hands the values kept at a confirming close
    // to the controller; the controller reports its own failures.
    void applyValues() override;

private:
    // Throws Utils::IncorrectUsage until a controller is set.
    ISegmentController& requireController() const;
    void showTcpSpeedUnlessShared();

    std::unique_ptr<TextEdit> nameBox;
    std::unique_ptr<SelectionBox> sketchBox;
    std::unique_ptr<SelectionBox> startPointBox;
    std::unique_ptr<Checkbox> useSharedTcpSpeedBox;
    std::unique_ptr<NumberBox> tcpSpeedBox;
    std::unique_ptr<Checkbox> flipTravelDirectionBox;
    std::shared_ptr<ISegmentController> controller;
    std::optional<SegmentValues> values;
    CComPtr<ATL::CComObject<DragArrowManipulator>> arrow;
    std::optional<int> nameRuleId;
    std::optional<int> sketchRuleId;
    std::optional<int> startPointRuleId;
    // Not owned; set by createControls.
    SolidWorksImplementation::Document* document = nullptr;
};

} // namespace Ui::Details
