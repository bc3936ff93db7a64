// One property-manager page of a document with its handler, made once with the tree tab and
// shown again with a new controller each time the user opens it.
#pragma once

#include "swImplementation/Document.h"
#include "ui/ISegmentController.h"
#include "ui/IToolPathController.h"
#include "ui/TPSegmentPropertyPageHandler.h"
#include "ui/ToolPathPropertyPageHandler.h"

#include <atl/ComObject.h>
#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <memory>

template <class Handler> struct PageControllerOf;
template <> struct PageControllerOf<Ui::Details::ToolPathPropertyPageHandler> {
    using type = IToolPathController;
};
template <> struct PageControllerOf<Ui::Details::TPSegmentPropertyPageHandler> {
    using type = ISegmentController;
};

template <class Handler> class PropertyPageHolder {
public:
    using Controller = typename PageControllerOf<Handler>::type;

    // Creates the host's page titled "Toolpath" with a new handler and the handler's controls.
    // The model must outlive the holder.
    PropertyPageHolder(SldWorks::ISldWorks* application, SolidWorksImplementation::Document* model);

    // Shows the page driven by the controller, which the holder keeps until the next showing.
    void show(std::shared_ptr<Controller> newController);

private:
    std::shared_ptr<Controller> controller;
    CComPtr<SldWorks::IPropertyManagerPage2> page;
    CComPtr<ATL::CComObject<Handler>> handler;
};

using ToolPathPageHolder = PropertyPageHolder<Ui::Details::ToolPathPropertyPageHandler>;
using SegmentPageHolder = PropertyPageHolder<Ui::Details::TPSegmentPropertyPageHandler>;

std::unique_ptr<ToolPathPageHolder> makeToolPathPage(SldWorks::ISldWorks* application,
                                                     SolidWorksImplementation::Document* model);
std::unique_ptr<SegmentPageHolder> makeSegmentPage(SldWorks::ISldWorks* application,
                                                   SolidWorksImplementation::Document* model);
