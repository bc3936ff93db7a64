// The page on which the user creates the document's toolpath or changes it. Which of the two
// depends only on the controller set before the page is shown; the holder makes the page as
// ATL::CComObject, calls createControls once and setController before every showing.
#pragma once

#include "ui/IToolPathController.h"
#include "ui/NumberBox.h"
#include "ui/PropertyPageHandler.h"
#include "ui/SelectionBox.h"
#include "ui/TextEdit.h"
#include "ui/ToolPathValues.h"

#include "toolPathModel/ValidityStatus.h"

#include <sldworks/SldWorks.h>

#include <memory>
#include <optional>

namespace SolidWorksImplementation {
class Document;
}

namespace Ui::Details {

class ToolPathPropertyPageHandler : public PropertyPageHandler {
public:
    // Lays the controls out in one column and ties the name rule to the name box. Both must
    // be given; the document must outlive the page.
    void createControls(SldWorks::IPropertyManagerPage2* hostPage,
                        SolidWorksImplementation::Document* document);
    void setController(std::shared_ptr<IToolPathController> newController);

    // An empty name is Invalid; otherwise the controller decides. Blanks are not trimmed.
    static CadAbstractionLayer::ValidityStatus validateName(const TextEdit& box,
                                                            const IToolPathController& controller);

    // Does nothing: the page has a single tab.
    void tabClicked() override;
    // Keeps the values when every rule passes; otherwise shows the error message and keeps
    // the page open.
    bool collectValues() override;
    // Disables the tree, then shows the controller's initial values in their valid look.
    void fillControls() override;
    // Enables the tree and hands the values kept at a confirming close to the controller. A
    // controller that could not apply them throws Utils::Failed with its text.
    void applyValues() override;

private:
    // Throws Utils::IncorrectUsage until a controller is set.
    IToolPathController& requireController() const;

    std::unique_ptr<TextEdit> nameBox;
    std::unique_ptr<SelectionBox> coordinateSystemBox;
    std::unique_ptr<NumberBox> clearanceHeightBox;
    std::unique_ptr<NumberBox> retractHeightBox;
    std::shared_ptr<IToolPathController> controller;
    std::unique_ptr<NumberBox> tcpSpeedBox;
    std::unique_ptr<NumberBox> toolHeightBox;
    std::unique_ptr<NumberBox> toleranceBox;
    std::unique_ptr<NumberBox> freeMovementSpeedBox;
    std::optional<ToolPathValues> values;
    std::optional<int> nameRuleId;
    // Not owned; set by createControls.
    SolidWorksImplementation::Document* document = nullptr;
};

} // namespace Ui::Details
