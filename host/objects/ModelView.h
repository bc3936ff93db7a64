#pragma once

#include "core/HostObject.h"

#include <sldworks/Document.h>

#include <memory>

namespace swhost {

namespace ui {
class ManipulatorShelf;
}

// The view of an open document, with its window and the manipulators shown in it.
class ModelView final : public ComObject<SldWorks::IModelView> {
public:
    ModelView(std::shared_ptr<Session> session, LONGLONG window);

    const char* kind() const override { return "ModelView"; }
    LONGLONG window() const { return window_; }
    ui::ManipulatorShelf& manipulators() const { return *manipulators_; }

    HRESULT GetViewHWndx64(LONGLONG* retval) override;
    HRESULT CreateManipulator(LONG Type, IDispatch* Handler,
                              SldWorks::IManipulator** retval) override;

private:
    LONGLONG window_;
    std::shared_ptr<ui::ManipulatorShelf> manipulators_;
};

} // namespace swhost
