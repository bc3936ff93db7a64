#include "objects/ModelView.h"

#include "ui/Manipulator.h"

namespace swhost {

ModelView::ModelView(std::shared_ptr<Session> session, LONGLONG window)
    : ComObject(session), window_(window),
      manipulators_(std::make_shared<ui::ManipulatorShelf>(std::move(session))) {}

HRESULT ModelView::GetViewHWndx64(LONGLONG* retval) {
    return answer(
        "IModelView::GetViewHWndx64",
        [&] {
            *retval = window_;
            return S_OK;
        },
        retval);
}

HRESULT ModelView::CreateManipulator(LONG Type, IDispatch* Handler,
                                     SldWorks::IManipulator** retval) {
    return answerKeeping(
        "IModelView::CreateManipulator",
        [&] { return manipulators_->create(Type, Handler, retval); }, retval);
}

} // namespace swhost
