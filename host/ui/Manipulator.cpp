/*
 * Creates drag-arrow manipulators for a model view and tracks which of them are shown. The shelf
 * checks the caller's handler and makes a manipulator, which in turn makes its arrow object for
 * the length, origin and direction. Show and Remove edit the shelf's list of plain pointers, and
 * the manipulator shares ownership of the shelf so that the list is still there when it is
 * destroyed.
 */
#include "ui/Manipulator.h"

#include "core/Outputs.h"

#include <sldworks/Constants.h>

#include <algorithm>

namespace swhost::ui {

HRESULT DragArrow::put_Length(double Length) {
    return answer("IDragArrowManipulator::put_Length", [&] {
        length_ = Length;
        return S_OK;
    });
}

HRESULT DragArrow::put_FixedLength(VARIANT_BOOL Fixed) {
    return answer("IDragArrowManipulator::put_FixedLength", [&] {
        fixedLength_ = Fixed != VARIANT_FALSE;
        return S_OK;
    });
}

HRESULT DragArrow::put_Origin(SldWorks::IMathPoint* Origin) {
    return answer("IDragArrowManipulator::put_Origin", [&] {
        if (Origin == nullptr) {
            return E_INVALIDARG;
        }
        origin_ = Origin;
        return S_OK;
    });
}

HRESULT DragArrow::put_Direction(SldWorks::IMathVector* Direction) {
    return answer("IDragArrowManipulator::put_Direction", [&] {
        if (Direction == nullptr) {
            return E_INVALIDARG;
        }
        direction_ = Direction;
        return S_OK;
    });
}

HRESULT ManipulatorShelf::create(LONG type, IDispatch* handler, SldWorks::IManipulator** retval) {
    return withOutputs(
        [&] {
            if (type != SldWorks::swDragArrowManipulator) {
                return E_NOTIMPL;
            }
            CComPtr<SWPublished::ISwManipulatorHandler2> callbacks;
            // A query that succeeds but leaves a null pointer is refused like a failed one, so a
            // manipulator made here starts with a handler.
            if (handler == nullptr ||
                FAILED(handler->QueryInterface(com::iidOf<SWPublished::ISwManipulatorHandler2>(),
                                               reinterpret_cast<void**>(&callbacks))) ||
                !callbacks) {
                return E_INVALIDARG;
            }
            *retval = handOut<SldWorks::IManipulator>(
                new Manipulator(session_, shared_from_this(), callbacks));
            return S_OK;
        },
        retval);
}

Manipulator::Manipulator(std::shared_ptr<Session> session, std::shared_ptr<ManipulatorShelf> shelf,
                         SWPublished::ISwManipulatorHandler2* handler)
    : ComObject(std::move(session)), shelf_(std::move(shelf)), handler_(handler),
      dragArrow_(new DragArrow(sharedSession())) {}

// The shelf's list does not own its entries, so a manipulator must leave it here or the list would
// keep a dangling pointer.
Manipulator::~Manipulator() {
    takeDown();
}

// Does nothing when the manipulator is not in the list, so Remove may be called twice or before
// Show.
void Manipulator::takeDown() {
    auto& shown = shelf_->shown_;
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
}

bool Manipulator::isShown() const {
    const auto& shown = shelf_->shown_;
    return std::find(shown.begin(), shown.end(), this) != shown.end();
}

std::vector<HRESULT> Manipulator::fireHandlerCallbacks() {
    if (handler_ == nullptr) {
        return {};
    }
    // Holds the handler for the whole run of callbacks, in case one of them drops its other
    // references.
    CComPtr<SWPublished::ISwManipulatorHandler2> handler(handler_);
    IDispatch* self = canonical();
    // A local copy, so a handler that writes through the pointer does not change the arrow's
    // length.
    double value = dragArrow_->length();
    BSTR text = nullptr;
    VARIANT_BOOL accepted = VARIANT_FALSE;
    // A braced list is evaluated left to right, which fixes the order of the calls. A failing
    // answer does not stop the later ones.
    return {handler->OnDelete(self),
            handler->OnDirectionFlipped(self),
            handler->OnDoubleValueChanged(self, 0, &value, &accepted),
            handler->OnEndDrag(self, 0),
            handler->OnEndNoDrag(self, 0),
            handler->OnHandleRmbSelected(self, 0),
            handler->OnHandleSelected(self, 0),
            handler->OnItemSetFocus(self, 0),
            handler->OnStringValueChanged(self, 0, &text, &accepted),
            handler->OnUpdateDrag(self, 0, nullptr),
            handler->OnHandleLmbSelected(self)};
}

HRESULT Manipulator::GetSpecificManipulator(IDispatch** retval) {
    return answer(
        "IManipulator::GetSpecificManipulator",
        [&] {
            *retval = handOut(dragArrow_->canonical());
            return S_OK;
        },
        retval);
}

HRESULT Manipulator::Show(SldWorks::IModelDoc2* Document) {
    return answer("IManipulator::Show", [&] {
        if (Document == nullptr) {
            return E_INVALIDARG;
        }
        // Showing it again in another document replaces the document but keeps its place in the
        // list, without a second entry.
        document_ = Document;
        if (!isShown()) {
            shelf_->shown_.push_back(this);
        }
        return S_OK;
    });
}

HRESULT Manipulator::Remove() {
    return answer("IManipulator::Remove", [&] {
        takeDown();
        return S_OK;
    });
}

} // namespace swhost::ui
