/*
 * Runs the segment page from opening to closing. fillControls loads the controller's values, picks
 * and flips are checked as they are made, collectValues checks everything again and keeps the
 * result in values, and applyValues hands that to the controller. The sketch and start point live
 * in the document's selection, which the two selection boxes read by mark. directionState() holds
 * the last start point examined and its directions; findStartPointDirections has to succeed before
 * createDirectionArrow can draw from it. The path check is separate and depends on sketch, start
 * point and flip together.
 */
#include "ui/TPSegmentPropertyPageHandler.h"

#include "swImplementation/Document.h"
#include "swImplementation/SelectOptions.h"
#include "swImplementation/SelectionMarks.h"
#include "ui/DirectionState.h"
#include "ui/NameRule.h"
#include "ui/PageTexts.h"
#include "ui/SegmentPathCheck.h"
#include "ui/TravelDirection.h"
#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/SelectionWrappers.h"
#include "utils/SketchWrappers.h"
#include "utils/SldAppWrapper.h"
#include "utils/StringConvertion.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/ComBSTR.h>
#include <atl/ComVariant.h>
#include <sldworks/Constants.h>

#include <string>
#include <utility>

namespace Ui::Details {

namespace {

using CadAbstractionLayer::ValidityStatus;
using SolidWorksImplementation::sketchMark;
using SolidWorksImplementation::startPointMark;

constexpr LONG selectionColor = 106;
constexpr std::int32_t sketchFilter = SldWorks::swSelSKETCHES;
constexpr std::int32_t sketchPointFilter = SldWorks::swSelEXTSKETCHPOINTS;
// The speed box is set up as a length box: the user enters the length travelled in one second,
// hence the wording of its caption.
constexpr std::uint32_t lengthUnit = SldWorks::swNumberBox_Length;
constexpr double smallestSpeed = 1e-5;

const CComBSTR nameCaption(u"Name");
const CComBSTR nameTip(u"Set segment name");
const CComBSTR sketchCaption(u"2D Sketch");
const CComBSTR sketchTip(u"Select a 2D sketch on which the tool will move");
const CComBSTR startPointCaption(u"Start Point");
const CComBSTR startPointTip(u"You can set the starting point for the sketch.");
const CComBSTR useSharedTcpSpeedCaption(u"Use Shared TCP Speed");
const CComBSTR useSharedTcpSpeedTip(u"If you select this option, then for this segment the tool "
                                    u"speed specified for the sketch will be used.");
const CComBSTR tcpSpeedCaption(u"TCP Speed, per second");
const CComBSTR tcpSpeedTip(u"Set the tool speed for this segment");
const CComBSTR flipCaption(u"Flip Travel Direction");
const CComBSTR
    flipTip(u"Reverses sketch direction. Positive direction becomes negative and vice versa");
const CComBSTR pointErrorText(u"Point is not valid. Change point on sketch and try again.");
const CComBSTR noPathText(u"The segment would have no path from this start point in this "
                          u"direction, and the export would leave it out. Choose another start "
                          u"point or change Flip Travel Direction.");
const CComBSTR noMessage(u"");

std::string sketchRefusedText(LONG contours) {
    return "A segment's sketch needs exactly one chain of curves, open or closed; this sketch "
           "holds " +
           std::to_string(contours) + ".";
}

// Null when the host names none, which matches no sketch.
CComPtr<SldWorks::ISketch> ownerOf(SldWorks::ISketchPoint* point) {
    CComPtr<SldWorks::ISketch> owner;
    // A failed call throws; null comes back only from a call that succeeded without naming a
    // sketch.
    throwIfFailed(point->IGetSketch(&owner), "Failed to get sketch of point. Function "
                                             "TPSegmentPropertyPageHandler::validateStartPoint().");
    return owner;
}

} // namespace

TPSegmentPropertyPageHandler::TPSegmentPropertyPageHandler() : ControlledPage("segment") {}

void TPSegmentPropertyPageHandler::createControls(SldWorks::IPropertyManagerPage2* hostPage,
                                                  SolidWorksImplementation::Document* document) {
    // Comes before the boxes are added: a SelectionBox needs the document, and addSelectionBox is
    // not handed one.
    setPage(hostPage, document);
    ATL::CComObject<DragArrowManipulator>* made = nullptr;
    throwIfFailed(ATL::CComObject<DragArrowManipulator>::CreateInstance(&made),
                  "Failed to create the travel direction arrow.");
    // CreateInstance returns an object with a reference count of zero; this assignment takes the
    // first reference and so keeps it alive.
    arrow = made;

    nameBox = addTextEdit(hostPage, nameCaption, nameTip);
    nameRuleId =
        validator.add(nameBox.get(), [this](IDataSource& fired) { return validateName(fired); });

    // Both selection boxes read the same document selection, and their different marks are what
    // keeps a sketch and a start point apart.
    sketchBox = addSelectionBox(hostPage, sketchCaption, sketchTip, selectionColor, {sketchFilter},
                                sketchMark);
    sketchBox->setSubmitHandler(
        [this](gsl::not_null<CComPtr<IDispatch>> candidate) { return acceptSketch(candidate); });
    sketchRuleId = validator.add(sketchBox.get(),
                                 [this](IDataSource& fired) { return validateSketch(fired); });

    startPointBox = addSelectionBox(hostPage, startPointCaption, startPointTip, selectionColor,
                                    {sketchPointFilter}, startPointMark);
    startPointBox->setSubmitHandler([this](gsl::not_null<CComPtr<IDispatch>> candidate) {
        return acceptStartPoint(candidate);
    });
    startPointRuleId = validator.add(
        startPointBox.get(), [this](IDataSource& fired) { return validateStartPoint(fired); });

    useSharedTcpSpeedBox = addCheckbox(hostPage, useSharedTcpSpeedCaption, useSharedTcpSpeedTip);
    useSharedTcpSpeedBox->setCallback([this](bool) { showTcpSpeedUnlessShared(); });

    tcpSpeedBox = addNumberBox(hostPage, tcpSpeedCaption, tcpSpeedTip, lengthUnit);
    tcpSpeedBox->setMinimum(smallestSpeed);

    flipTravelDirectionBox = addCheckbox(hostPage, flipCaption, flipTip);
    flipTravelDirectionBox->setCallback([this](bool flip) { flipChanged(flip); });
}

bool TPSegmentPropertyPageHandler::acceptSketch(gsl::not_null<CComPtr<IDispatch>> candidate) {
    const auto sketch = getSketch(candidate);
    // Runs before the contour count, so a sketch that is then refused has also dropped the start
    // point.
    if (!startPointBox->selection().empty()) {
        // Arrow and state go together: a state left behind would still describe a point of the old
        // sketch.
        arrow->remove();
        resetDirectionState();
        // The host empties the focused box when the selection is cleared: that drops the old
        // start point.
        startPointBox->setFocus();
        clearSelection(pageDocument()->getModelDoc(), false);
        // Focus goes back so that the user's next pick lands in the sketch box again.
        sketchBox->setFocus();
    }
    const auto contours = getSketchContourCount(sketch.get());
    // Counts of 0 and 2 are refused alike; the message names the count.
    if (contours != 1) {
        showMessage(errorCaption, toBSTR(sketchRefusedText(contours)));
        sketchRefusalShown = true;
        return false;
    }
    // Without an earlier sketch refusal the message area is left alone, so an accepted sketch does
    // not wipe a message about something else.
    if (sketchRefusalShown) {
        showMessage(noMessage, noMessage);
        sketchRefusalShown = false;
    }
    return true;
}

bool TPSegmentPropertyPageHandler::acceptStartPoint(gsl::not_null<CComPtr<IDispatch>> candidate) {
    const auto sketches = sketchBox->selection();
    // With no sketch there is nothing to compare against, so the point enters unexamined;
    // validateStartPoint stays Invalid until a sketch is chosen, and acceptSketch drops the point
    // when one is picked.
    if (sketches.empty()) {
        return true;
    }
    const auto sketch = getSketch(sketches.front());
    const auto point = queryInterface<SldWorks::ISketchPoint>(candidate);
    if (ownerOf(point.get()) != sketch.get()) {
        showMessage(errorCaption, pointErrorText);
        return false;
    }
    // A copy, because examining the candidate overwrites the shared state before it is known
    // whether the candidate will be accepted.
    const DirectionState previous = directionState();
    if (!findStartPointDirections(sketch.get().p, point.get().p)) {
        // The previous state is not put back on this path, so the arrow drawn from it goes too.
        arrow->remove();
        showMessage(errorCaption, pointErrorText);
        return false;
    }
    // An exception from the path check also comes back as text, so the state is restored in that
    // case as well.
    const CComBSTR refusal = pathRefusal([&] {
        return yieldsPath(*pageDocument(), sketches.front(), candidate.get(),
                          flipTravelDirectionBox->getValue());
    });
    if (refusal.Length() != 0) {
        // The old start point stays in the box and its arrow is still showing, so the state has to
        // describe that point again.
        directionState() = previous;
        showMessage(errorCaption, refusal);
        return false;
    }
    // Called directly rather than through refreshDirectionArrow, which looks at the box's
    // selection: the candidate is still being decided on and may not be in it yet.
    createDirectionArrow();
    showMessage(noMessage, noMessage);
    return true;
}

ValidityStatus TPSegmentPropertyPageHandler::validateName(IDataSource&) {
    if (!controller) {
        return ValidityStatus::Valid;
    }
    // Cleared before the empty-name return, so that an old reason is not shown for a name that is
    // now empty.
    nameProblem.clear();
    const std::string name = nameBox->value();
    if (name.empty()) {
        return ValidityStatus::Invalid;
    }
    requireTarget(*controller);
    // The controller's verdict goes in as a flag and comes out as text; any text at all makes the
    // name Invalid.
    nameProblem =
        segmentNameProblem(name, !controller->isNameValid(name), pageDocument()->getToolPath());
    return nameProblem.empty() ? ValidityStatus::Valid : ValidityStatus::Invalid;
}

ValidityStatus TPSegmentPropertyPageHandler::validateSketch(IDataSource&) {
    if (!controller) {
        return ValidityStatus::Valid;
    }
    const auto selected = sketchBox->selection();
    if (selected.empty()) {
        return ValidityStatus::Invalid;
    }
    const auto sketch = getSketch(selected.front());
    // acceptSketch looks at the contour count alone, so this is where a 3D sketch is turned down.
    if (isSketch3D(sketch.get()) || getSketchContourCount(sketch.get()) != 1) {
        return ValidityStatus::Invalid;
    }
    return ValidityStatus::Valid;
}

ValidityStatus TPSegmentPropertyPageHandler::validateStartPoint(IDataSource&) {
    if (!controller) {
        return ValidityStatus::Valid;
    }
    const auto sketches = sketchBox->selection();
    if (sketches.empty()) {
        return ValidityStatus::Invalid;
    }
    const auto points = startPointBox->selection();
    if (points.empty()) {
        // The direction state is left as it is; refreshDirectionArrow stays quiet because it also
        // asks for a selected point.
        arrow->remove();
        return ValidityStatus::Valid;
    }
    const auto point = queryInterface<SldWorks::ISketchPoint>(points.front());
    return ownerOf(point.get()) == getSketch(sketches.front()).get() ? ValidityStatus::Valid
                                                                     : ValidityStatus::Invalid;
}

void TPSegmentPropertyPageHandler::flipChanged(bool flip) {
    // The comparison ends the round trip of a refusal. With acceptedFlip false, ticking the box
    // arrives as true; if that is refused, setValue(false) calls back with false, which equals
    // acceptedFlip, so no check runs and the arrow is redrawn.
    const CComBSTR refusal =
        flip == acceptedFlip ? CComBSTR() : pathRefusal([&] { return choiceYieldsPath(flip); });
    if (refusal.Length() != 0) {
        showMessage(errorCaption, refusal);
        // Comes back here with the accepted state, which redraws its arrow.
        flipTravelDirectionBox->setValue(acceptedFlip);
        return;
    }
    acceptedFlip = flip;
    refreshDirectionArrow();
}

void TPSegmentPropertyPageHandler::refreshDirectionArrow() {
    // Selection and state are both tested because either can exist alone: a point picked before
    // any sketch has no direction, and a state can outlast the point once the box is emptied.
    if (!sketchBox->selection().empty() && !startPointBox->selection().empty() &&
        hasStartPointDirection()) {
        createDirectionArrow();
    } else {
        arrow->remove();
    }
}

void TPSegmentPropertyPageHandler::createDirectionArrow() {
    // Needs a filled direction state; callers make sure of it through findStartPointDirections or
    // hasStartPointDirection.
    const gsl::not_null<CComPtr<SldWorks::IMathUtility>> mathUtility =
        SldAppWrapper::getMathUtility();
    CComPtr<IDispatch> vector;
    throwIfFailed(mathUtility.get()->CreateVector(
                      getDirectionVariant(flipTravelDirectionBox->getValue()), &vector),
                  "Can't create math vector. In function createDirectionArrow().");
    const Point& start = directionState().point;
    CComPtr<IDispatch> point;
    throwIfFailed(mathUtility.get()->CreatePoint(
                      vectorDoubleToSafeArray({start.getX(), start.getY(), start.getZ()}), &point),
                  "Can't create math point. In function createDirectionArrow().");
    const auto direction = queryInterface<SldWorks::IMathVector>(vector);
    const auto origin = queryInterface<SldWorks::IMathPoint>(point);
    arrow->show(pageDocument(), direction.get().p, origin.get().p);
}

bool TPSegmentPropertyPageHandler::collectValues() {
    // Comes before the rules because validateName itself requires the target.
    if (refuseMissingTarget(requireController())) {
        return false;
    }
    // Runs the rules for boxes the user never touched too; opening the page showed them as valid
    // whatever they held.
    validator.validateAll();
    if (validator.combinedStatus() != ValidityStatus::Valid) {
        // The text is empty when the name passed and another rule failed, or when the name is
        // empty.
        updateMessage(nameProblem);
        return false;
    }
    // Needed although picks and flips were checked: acceptSketch does not compute a path, so a
    // newly picked sketch without a start point is first tested here.
    const CComBSTR refusal =
        pathRefusal([&] { return choiceYieldsPath(flipTravelDirectionBox->getValue()); });
    if (refusal.Length() != 0) {
        showMessage(errorCaption, refusal);
        return false;
    }
    // Filled as a local and moved at the end, so an exception on the way does not leave
    // half-collected values for applyValues.
    SegmentValues collected;
    collected.name = nameBox->value();
    collected.tcpSpeed = tcpSpeedBox->getValue();
    collected.useSharedTcpSpeed = useSharedTcpSpeedBox->getValue();
    collected.flipTravelDirection = flipTravelDirectionBox->getValue();
    const auto sketches = sketchBox->selection();
    if (!sketches.empty()) {
        collected.sketch = pageDocument()->createSketch(sketches.front());
    }
    const auto points = startPointBox->selection();
    if (!points.empty()) {
        collected.startPoint = pageDocument()->createSketchPoint(points.front());
    }
    values = std::move(collected);
    return true;
}

void TPSegmentPropertyPageHandler::fillControls() {
    // applyValues goes by whether values is set, so a page closed without confirming must not find
    // those of an earlier showing.
    values.reset();
    sketchRefusalShown = false;
    ISegmentController& current = requireController();
    current.setTreeDisabled(true);
    const SegmentValues initial = current.initialValues();
    nameBox->setValue(initial.name);
    tcpSpeedBox->setValue(initial.tcpSpeed);
    useSharedTcpSpeedBox->setValue(initial.useSharedTcpSpeed);
    // Set before the box, whose callback is flipChanged: the two then agree, and no path is
    // computed for whatever the document has selected at this point.
    acceptedFlip = initial.flipTravelDirection;
    flipTravelDirectionBox->setValue(initial.flipTravelDirection);
    if (initial.sketch) {
        // The true starts a new selection, so what the user had selected before the page opened
        // does not end up in the boxes.
        initial.sketch->select(SolidWorksImplementation::SelectOptions{true, sketchMark});
    } else {
        // The boxes show the document's selection: a new segment starts from none.
        pageDocument()->clearSelection(-1);
    }
    if (initial.startPoint) {
        // Added to the sketch just selected, not in its place.
        initial.startPoint->select(
            SolidWorksImplementation::SelectOptions{!initial.sketch, startPointMark});
    }
    // Reads both boxes, so it has to follow the two selections above.
    showSelectedStartPoint();
    validator.resetAll();
    updateMessage();
}

void TPSegmentPropertyPageHandler::applyValues() {
    // The arrow and the tree are dealt with before apply, so a failure there cannot leave the
    // arrow on screen or the tree disabled.
    arrow->remove();
    ISegmentController& current = requireController();
    current.setTreeDisabled(false);
    // Set only if collectValues ran to its end since the page was filled.
    if (values) {
        current.apply(*values);
    } else {
        // What the page selected to show it, or the user picked, must not reach the next page.
        pageDocument()->clearSelection(-1);
    }
}

void TPSegmentPropertyPageHandler::showSelectedStartPoint() {
    const auto sketches = sketchBox->selection();
    const auto points = startPointBox->selection();
    if (!sketches.empty() && !points.empty()) {
        const auto sketch = getSketch(sketches.front());
        const auto point = queryInterface<SldWorks::ISketchPoint>(points.front());
        // Ownership is tested first, so a point of another sketch is not examined. Unlike
        // acceptStartPoint, a mismatch shows no message here: the page merely opens without an
        // arrow.
        if (ownerOf(point.get()) == sketch.get() &&
            findStartPointDirections(sketch.get().p, point.get().p)) {
            createDirectionArrow();
            return;
        }
    }
    // Also removes the state left from an earlier showing, which refreshDirectionArrow could
    // otherwise draw from.
    resetDirectionState();
    arrow->remove();
}

bool TPSegmentPropertyPageHandler::choiceYieldsPath(bool flip) const {
    const auto sketches = sketchBox->selection();
    if (sketches.empty()) {
        // Nothing to judge yet, so a flip is accepted before a sketch is chosen; validateSketch
        // reports the missing sketch at a confirming close.
        return true;
    }
    const auto points = startPointBox->selection();
    return yieldsPath(*pageDocument(), sketches.front(),
                      points.empty() ? CComPtr<IDispatch>() : points.front(), flip);
}

// Callers test the length of the result: zero means the choice stands. Inside, yieldsPath is the
// parameter and hides the free function of that name.
CComBSTR TPSegmentPropertyPageHandler::pathRefusal(const std::function<bool()>& yieldsPath) {
    try {
        // Both failures end as text for the message area, so the page stays open; something thrown
        // that is not a std::exception passes through.
        return yieldsPath() ? CComBSTR() : CComBSTR(noPathText);
    } catch (const std::exception& failed) {
        // Such as a curve that needs more points than the host gives at the toolpath's
        // tolerance.
        return toBSTR(std::string("The path of this segment could not be computed: ") +
                      failed.what());
    }
}

void TPSegmentPropertyPageHandler::showTcpSpeedUnlessShared() {
    // Hiding leaves the number in the box, and collectValues still reads it, so a segment on the
    // shared speed keeps its own speed as well.
    if (useSharedTcpSpeedBox->getValue()) {
        tcpSpeedBox->hide();
    } else {
        tcpSpeedBox->show();
    }
}

} // namespace Ui::Details
