/*
 * Builds a property page in the host and shows it again on demand. The constructor makes the
 * handler, has the host create a page that reports to it, and then lets the handler add its
 * controls. Each show hands a new controller to that same handler before the page appears.
 */
#include "addin/PropertyPageHolder.h"

#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"

#include <atl/AtlThrow.h>
#include <atl/ComBSTR.h>
#include <sldworks/Constants.h>

#include <string>

namespace {

// Both pages carry the same title.
constexpr const OLECHAR* pageTitle = u"Toolpath";
constexpr LONG pageOptions = SldWorks::swPropertyManager_OkayButton |
                             SldWorks::swPropertyManager_CancelButton |
                             SldWorks::swPropertyManager_LockedPage;

} // namespace

template <class Handler>
PropertyPageHolder<Handler>::PropertyPageHolder(SldWorks::ISldWorks* application,
                                                SolidWorksImplementation::Document* model) {
    // CreateInstance returns the object with a count of zero. Assigning it to handler takes the
    // first reference, which also frees the object if a later step throws.
    ATL::CComObject<Handler>* created = nullptr;
    ATLENSURE_SUCCEEDED(ATL::CComObject<Handler>::CreateInstance(&created));
    handler = created;

    LONG errors = 0;
    CComPtr<IDispatch> hostPage;
    const HRESULT hr = application->CreatePropertyManagerPage(
        CComBSTR(pageTitle), pageOptions, static_cast<IDispatch*>(created), &errors, &hostPage);
    throwIfFailed(hr, "Can't create Property Manager Page with SolidWorks errors = " +
                          std::to_string(errors));
    ATLENSURE(hostPage);
    page = queryInterface<SldWorks::IPropertyManagerPage2>(hostPage).get();
    // Controls are added to an existing page, so this comes last.
    handler->createControls(page, model);
}

template <class Handler>
void PropertyPageHolder<Handler>::show(std::shared_ptr<Controller> newController) {
    // The handler needs the controller before Show2, since the page may call back while it opens.
    // The pointer is copied here and moved on the next line, so the order matters.
    handler->setController(newController);
    controller = std::move(newController);
    LONG errors = 0;
    const HRESULT hr = page->Show2(0, &errors);
    throwIfFailed(hr, "Can't show Property Manager Page with SolidWorks errors = " +
                          std::to_string(errors));
    // The host can return a success code and still report an error number, so both are checked.
    if (errors != 0) {
        throw Utils::Failed("Failed to show base link property page.");
    }
}

// The member templates are defined only in this source, so a page with another handler type needs
// its own instantiation here.
template class PropertyPageHolder<Ui::Details::ToolPathPropertyPageHandler>;
template class PropertyPageHolder<Ui::Details::TPSegmentPropertyPageHandler>;

std::unique_ptr<ToolPathPageHolder> makeToolPathPage(SldWorks::ISldWorks* application,
                                                     SolidWorksImplementation::Document* model) {
    return std::make_unique<ToolPathPageHolder>(application, model);
}

std::unique_ptr<SegmentPageHolder> makeSegmentPage(SldWorks::ISldWorks* application,
                                                   SolidWorksImplementation::Document* model) {
    return std::make_unique<SegmentPageHolder>(application, model);
}
