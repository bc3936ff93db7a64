// The page on which the user creates the document's toolpath or changes it. Which of the two
// depends only on the controller set before the page is shown; the holder makes the page as
// ATL::CComObject, calls createControls once and setController before every showing.
#pragma once

#include "ui/ControlledPage.h"
#include "ui/IToolPathController.h"
#include "ui/NumberBox.h"
#include "ui/SelectionBox.h"
#include "ui/TextEdit.h"
#include "ui/ToolPathValues.h"

#include "toolPathModel/ValidityStatus.h"

#include <sldworks/SldWorks.h>

#include <memory>
#include <optional>
#include <string>

namespace SolidWorksImplementation {
class Document;
}

namespace Ui::Details {

class ToolPathPropertyPageHandler : public ControlledPage<IToolPathController> {
public:
    ToolPathPropertyPageHandler();

    // Lays the controls out in one column and ties the name rule to the name box. Both must
    // be given; the document must outlive the page.
    void createControls(SldWorks::IPropertyManagerPage2* hostPage,
                        SolidWorksImplementation::Document* document);

    // An empty name is Invalid; so is one the controller refuses, one holding a character a
    // file name cannot hold, or one that makes a file name of the export too long, whose
    // reason the message area shows at a confirming close. Blanks are not trimmed.
    CadAbstractionLayer::ValidityStatus validateName(const TextEdit& box,
                                                     const IToolPathController& controller);

    // Keeps the values when the toolpath being changed is still there and every rule passes;
    // otherwise shows why and keeps the page open.
    bool collectValues() override;
    // Disables the tree, then shows the controller's initial values in their valid look.
    void fillControls() override;
    // Enables the tree and hands the values kept at a confirming close to the controller (a
    // controller that could not apply them throws Utils::Failed with its text); a page closed
    // without values clears the document's selection, as applying does.
    void applyValues() override;

private:
    std::unique_ptr<TextEdit> nameBox;
    std::unique_ptr<SelectionBox> coordinateSystemBox;
    std::unique_ptr<NumberBox> clearanceHeightBox;
    std::unique_ptr<NumberBox> retractHeightBox;
    std::unique_ptr<NumberBox> tcpSpeedBox;
    std::unique_ptr<NumberBox> toolHeightBox;
    std::unique_ptr<NumberBox> toleranceBox;
    std::unique_ptr<NumberBox> freeMovementSpeedBox;
    std::optional<ToolPathValues> values;
    std::optional<int> nameRuleId;
    // Why the name rule last refused the name; empty when it took it or refused it unsaid.
    std::string nameProblem;
};

} // namespace Ui::Details
