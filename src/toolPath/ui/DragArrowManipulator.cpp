/*
 * Shows at most one direction arrow in a model view. Calling show takes away the earlier
 * manipulator, has the view create a new one with this object as its handler, sets up its arrow
 * interface and only then displays it. The manipulator pointer carries the state between calls:
 * while it is set, remove has something to take away.
 */
#include "ui/DragArrowManipulator.h"

#include "utils/Exceptions.h"
#include "utils/ManipulatorWrappers.h"

#include <atl/AtlThrow.h>
#include <sldworks/Constants.h>

using namespace SldWorks;

namespace {

// Metres; the arrow only shows a direction, so its length never changes.
constexpr double arrowLength = 0.001;

} // namespace

void DragArrowManipulator::show(gsl::not_null<const SolidWorksImplementation::Document*> document,
                                gsl::not_null<IMathVector*> direction,
                                gsl::not_null<IMathPoint*> origin) {
    // Has to come first: it empties the manipulator pointer, whose address is handed to
    // CreateManipulator below to be filled again.
    remove();

    const auto view = document->getModelView();
    const HRESULT hr = view->CreateManipulator(swDragArrowManipulator,
                                               static_cast<IDispatch*>(this), &manipulator);
    // Stricter than FAILED: a success code other than S_OK, such as S_FALSE, is refused too.
    if (hr != S_OK || !manipulator) {
        throw Utils::ComStatusError("Failed to create manipulator.", hr);
    }

    // Calling remove leaves this pointer set, so the last arrow's interface is let go here. The
    // null test below then speaks for the new query alone, whose result code is not looked at.
    dragArrow.Release();
    const auto specific = getSpecificManipulator(manipulator);
    specific.get().QueryInterface(&dragArrow);
    if (!dragArrow) {
        AtlThrow(E_FAIL);
    }

    // Length, origin and direction are all set before showManipulator, so the arrow is complete
    // when it is handed over for display.
    putLength(dragArrow, arrowLength);
    putFixedLength(dragArrow, true);
    putOrigin(dragArrow, origin);
    putDirection(dragArrow, direction);
    document->showManipulator(manipulator);
}

void DragArrowManipulator::remove() {
    if (!manipulator) {
        return;
    }
    // The arrow goes from the view whatever the host answers.
    static_cast<void>(manipulator->Remove());
    // Emptying the pointer is what makes a second remove return at once.
    manipulator.Release();
}

// E_NOTIMPL tells the host that the event is not handled here; the callbacks below answer alike
// and leave their output arguments untouched.
HRESULT DragArrowManipulator::OnDelete(IDispatch*) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnDirectionFlipped(IDispatch*) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnDoubleValueChanged(IDispatch*, LONG, double*, VARIANT_BOOL*) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnEndDrag(IDispatch*, LONG) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnEndNoDrag(IDispatch*, LONG) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnHandleRmbSelected(IDispatch*, LONG) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnHandleSelected(IDispatch*, LONG) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnItemSetFocus(IDispatch*, LONG) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnStringValueChanged(IDispatch*, LONG, BSTR*, VARIANT_BOOL*) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnUpdateDrag(IDispatch*, LONG, IDispatch*) {
    return E_NOTIMPL;
}

HRESULT DragArrowManipulator::OnHandleLmbSelected(IDispatch*) {
    return E_NOTIMPL;
}
