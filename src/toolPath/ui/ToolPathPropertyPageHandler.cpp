/*
 * Runs one showing of the toolpath page as a cycle over its controls and the optional values.
 * fillControls empties the values and loads the boxes from the controller, collectValues checks
 * the boxes and keeps a full set at a confirming close, and applyValues passes that set on or,
 * finding none, treats the page as cancelled. The name rule runs through the validator and leaves
 * its reason in nameProblem, which collectValues then shows. The boxes exist only after
 * createControls, so it must come before the rest.
 */
#include "ui/ToolPathPropertyPageHandler.h"

#include "swImplementation/Document.h"
#include "swImplementation/SelectOptions.h"
#include "swImplementation/SelectionMarks.h"
#include "ui/NameRule.h"
#include "utils/Exceptions.h"

#include <atl/ComBSTR.h>
#include <sldworks/Constants.h>

#include <gsl/gsl>

#include <utility>

namespace Ui::Details {

namespace {

using CadAbstractionLayer::ValidityStatus;
using SolidWorksImplementation::coordinateSystemMark;

constexpr LONG selectionColor = 104;
constexpr std::int32_t coordinateSystemFilter = SldWorks::swSelCOORDSYS;
// The speed boxes use this unit too: a speed is entered as a length, and the captions add the "per
// second".
constexpr std::uint32_t lengthUnit = SldWorks::swNumberBox_Length;
// In metres or metres per second, so 0.01 mm or 0.01 mm per second. It is the minimum for both
// speeds and the tolerance; the three heights get no minimum here.
constexpr double smallestPositive = 1e-5;

const CComBSTR nameCaption(u"Name");
const CComBSTR nameTip(u"Set toolpath name");
const CComBSTR coordinateSystemCaption(u"Part Coordinate System");
const CComBSTR coordinateSystemTip(u"You can specify the coordinate system relative to which "
                                   u"sketch tessellation will be considered");
const CComBSTR clearanceHeightCaption(u"Clearance Height");
const CComBSTR clearanceHeightTip(
    u"Specifies the height by which the tool moves before the start of the first sketch.");
const CComBSTR retractHeightCaption(u"Retract Height");
const CComBSTR
    retractHeightTip(u"Sets the height that the tool moves before the start of the next sketch.");
const CComBSTR tcpSpeedCaption(u"TCP Speed, per second");
const CComBSTR tcpSpeedTip(u"Set the tool speed for this sketch");
const CComBSTR toolHeightCaption(u"Tool Height");
const CComBSTR toolHeightTip(u"Sets the height of the tool on the specified sketch");
const CComBSTR toleranceCaption(u"Tolerance");
const CComBSTR toleranceTip(u"Sets the tessellation accuracy of the specified sketch.");
const CComBSTR freeMovementSpeedCaption(u"Free Movement Speed, per second");
const CComBSTR freeMovementSpeedTip(u"Set the tool speed for this sketch between segment");

} // namespace

ToolPathPropertyPageHandler::ToolPathPropertyPageHandler() : ControlledPage("toolpath") {}

void ToolPathPropertyPageHandler::createControls(SldWorks::IPropertyManagerPage2* hostPage,
                                                 SolidWorksImplementation::Document* document) {
    setPage(hostPage, document);
    nameBox = addTextEdit(hostPage, nameCaption, nameTip);
    coordinateSystemBox =
        addSelectionBox(hostPage, coordinateSystemCaption, coordinateSystemTip, selectionColor,
                        {coordinateSystemFilter}, coordinateSystemMark);
    // The rule takes the name as Valid while no controller is set, since there is nothing yet to
    // check it against. The cast throws std::bad_cast if the rule is ever tied to a source that is
    // not a TextEdit.
    nameRuleId = validator.add(nameBox.get(), [this](IDataSource& fired) {
        if (!controller) {
            return ValidityStatus::Valid;
        }
        return validateName(dynamic_cast<TextEdit&>(fired), *controller);
    });
    clearanceHeightBox =
        addNumberBox(hostPage, clearanceHeightCaption, clearanceHeightTip, lengthUnit);
    retractHeightBox = addNumberBox(hostPage, retractHeightCaption, retractHeightTip, lengthUnit);
    tcpSpeedBox = addNumberBox(hostPage, tcpSpeedCaption, tcpSpeedTip, lengthUnit);
    tcpSpeedBox->setMinimum(smallestPositive);
    toolHeightBox = addNumberBox(hostPage, toolHeightCaption, toolHeightTip, lengthUnit);
    toleranceBox = addNumberBox(hostPage, toleranceCaption, toleranceTip, lengthUnit);
    toleranceBox->setMinimum(smallestPositive);
    freeMovementSpeedBox =
        addNumberBox(hostPage, freeMovementSpeedCaption, freeMovementSpeedTip, lengthUnit);
    freeMovementSpeedBox->setMinimum(smallestPositive);
}

ValidityStatus ToolPathPropertyPageHandler::validateName(const TextEdit& box,
                                                         const IToolPathController& controller) {
    // Cleared first, so that an empty name, which returns early, does not leave the reason of an
    // earlier refusal to be shown.
    nameProblem.clear();
    const std::string name = box.value();
    if (name.empty()) {
        return ValidityStatus::Invalid;
    }
    requireTarget(controller);
    // The controller's verdict goes in negated, as "refused". The text that comes back decides the
    // status: no text means Valid, so a new reason for refusal needs a non-empty text to take
    // effect.
    nameProblem =
        toolPathNameProblem(name, !controller.isNameValid(name), pageDocument()->getToolPath());
    return nameProblem.empty() ? ValidityStatus::Valid : ValidityStatus::Invalid;
}

bool ToolPathPropertyPageHandler::collectValues() {
    if (refuseMissingTarget(requireController())) {
        return false;
    }
    // Runs the name rule again on the current text, which also refreshes nameProblem for the
    // message below. For an empty name the status is Invalid and the message is empty.
    validator.validateAll();
    if (validator.combinedStatus() == ValidityStatus::Invalid) {
        updateMessage(nameProblem);
        return false;
    }
    // Gathered in a local and moved into the member last: if a step throws, the member stays as it
    // was and applyValues cannot receive a half-filled set.
    ToolPathValues collected;
    collected.name = nameBox->value();
    collected.clearanceHeight = clearanceHeightBox->getValue();
    collected.retractHeight = retractHeightBox->getValue();
    collected.tcpSpeed = tcpSpeedBox->getValue();
    collected.toolHeight = toolHeightBox->getValue();
    collected.tolerance = toleranceBox->getValue();
    collected.freeMovementSpeed = freeMovementSpeedBox->getValue();
    const auto selected = coordinateSystemBox->selection();
    // With nothing selected the coordinate system stays null, which means none; of several
    // selected items only the first counts.
    if (!selected.empty()) {
        collected.coordinateSystem = pageDocument()->createCoordinateSystem(selected.front());
    }
    values = std::move(collected);
    return true;
}

void ToolPathPropertyPageHandler::fillControls() {
    // Drops the set of the previous showing. Otherwise cancelling this page would apply the old
    // values again.
    values.reset();
    IToolPathController& current = requireController();
    current.setTreeDisabled(true);
    const ToolPathValues initial = current.initialValues();
    nameBox->setValue(initial.name);
    clearanceHeightBox->setValue(initial.clearanceHeight);
    retractHeightBox->setValue(initial.retractHeight);
    tcpSpeedBox->setValue(initial.tcpSpeed);
    toolHeightBox->setValue(initial.toolHeight);
    toleranceBox->setValue(initial.tolerance);
    freeMovementSpeedBox->setValue(initial.freeMovementSpeed);
    if (initial.coordinateSystem) {
        // Uses the same mark that createControls gave the selection box, which ties the selection
        // to that box.
        initial.coordinateSystem->select(
            SolidWorksImplementation::SelectOptions{true, coordinateSystemMark});
    } else {
        // The box shows the document's selection: a toolpath without a coordinate system
        // starts from none, whatever a page closed without its values left selected.
        pageDocument()->clearSelection(-1);
    }
    // Must follow the setters: setting the name fires its change signal, so a rule may already
    // have judged the box while the page was being filled.
    validator.resetAll();
    updateMessage();
}

void ToolPathPropertyPageHandler::applyValues() {
    IToolPathController& current = requireController();
    // Done before the values are looked at, so the tree is enabled again after a cancelled page
    // and also when applying fails below.
    current.setTreeDisabled(false);
    if (!values) {
        // What the page selected to show it must not reach the next page.
        pageDocument()->clearSelection(-1);
        return;
    }
    // An empty text means success; any other text becomes the message of the exception.
    const std::string failure = current.apply(*values);
    if (!failure.empty()) {
        throw Utils::Failed(failure);
    }
}

} // namespace Ui::Details
