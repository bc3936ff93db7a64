// Manipulators in a model view: the drag arrow with its settings, and the arrows a view shows.
#pragma once

#include "core/HostObject.h"

#include <atl/ComPtr.h>
#include <sldworks/Document.h>
#include <sldworks/Manipulator.h>
#include <sldworks/Math.h>
#include <sldworks/Published.h>

#include <memory>
#include <vector>

namespace swhost::ui {

class Manipulator;

// The specific object of a drag-arrow manipulator.
class DragArrow final : public ComObject<SldWorks::IDragArrowManipulator> {
public:
    using ComObject::ComObject;

    const char* kind() const override { return "DragArrow"; }
    double length() const { return length_; }
    bool fixedLength() const { return fixedLength_; }
    SldWorks::IMathPoint* origin() const { return origin_; }
    SldWorks::IMathVector* direction() const { return direction_; }

    HRESULT put_Length(double Length) override;
    HRESULT put_FixedLength(VARIANT_BOOL Fixed) override;
    HRESULT put_Origin(SldWorks::IMathPoint* Origin) override;
    HRESULT put_Direction(SldWorks::IMathVector* Direction) override;

private:
    double length_ = 0.0;
    bool fixedLength_ = false;
    CComPtr<SldWorks::IMathPoint> origin_;
    CComPtr<SldWorks::IMathVector> direction_;
};

// The manipulators of one model view; the view owns it and creates its manipulators here.
class ManipulatorShelf : public std::enable_shared_from_this<ManipulatorShelf> {
public:
    explicit ManipulatorShelf(std::shared_ptr<Session> session) : session_(std::move(session)) {}

    // IModelView::CreateManipulator. Only drag arrows (type 1) are made; the handler must
    // answer ISwManipulatorHandler2.
    HRESULT create(LONG type, IDispatch* handler, SldWorks::IManipulator** retval);
    // The manipulators shown now, oldest first. A manipulator released by everybody is gone
    // from the view.
    const std::vector<Manipulator*>& shown() const { return shown_; }

private:
    friend class Manipulator;

    std::shared_ptr<Session> session_;
    std::vector<Manipulator*> shown_;
};

class Manipulator final : public ComObject<SldWorks::IManipulator> {
public:
    // The handler is not held: its owner holds the manipulator. Without a handler the
    // manipulator has nobody to call.
    Manipulator(std::shared_ptr<Session> session, std::shared_ptr<ManipulatorShelf> shelf,
                SWPublished::ISwManipulatorHandler2* handler);
    ~Manipulator() override;

    const char* kind() const override { return "Manipulator"; }
    DragArrow& dragArrow() const { return *dragArrow_; }
    bool isShown() const;
    // The document it was last shown in.
    SldWorks::IModelDoc2* document() const { return document_; }
    // Calls each handler method once, as a user dragging the arrow would, and gives their
    // answers in slot order; none without a handler.
    std::vector<HRESULT> fireHandlerCallbacks();

    HRESULT GetSpecificManipulator(IDispatch** retval) override;
    HRESULT Show(SldWorks::IModelDoc2* Document) override;
    HRESULT Remove() override;

private:
    void takeDown();

    std::shared_ptr<ManipulatorShelf> shelf_;
    SWPublished::ISwManipulatorHandler2* handler_;
    CComPtr<DragArrow> dragArrow_;
    CComPtr<SldWorks::IModelDoc2> document_;
};

} // namespace swhost::ui
