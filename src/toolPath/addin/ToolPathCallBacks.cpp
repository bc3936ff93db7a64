/*
 * Turns the tree control's menu choices into property pages or model changes. Adding and changing
 * build a controller for the choice and show one of the two pages made in the constructor;
 * removing changes the model first and the tree afterwards. The object's lifetime is its owner's
 * affair, whatever references the control holds.
 */
#include "addin/ToolPathCallBacks.h"

#include "ui/AddSegmentController.h"
#include "ui/AddToolPathController.h"
#include "ui/ModifySegmentController.h"
#include "ui/ModifyToolPathController.h"
#include "utils/Exceptions.h"
#include "utils/ToolPathTreeDispatchIds.h"

#include <comsupport/DispatchMethod.h>

#include <string>

ToolPathCallBacks::ToolPathCallBacks(SldWorks::ISldWorks* application, IToolPathTree* control,
                                     SolidWorksImplementation::Document* model)
    : control(control), model(model), toolPathPage(makeToolPathPage(application, model)),
      segmentPage(makeSegmentPage(application, model)) {}

// The segment page goes first, then the toolpath page, as the members are declared.
ToolPathCallBacks::~ToolPathCallBacks() = default;

HRESULT ToolPathCallBacks::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    // Only these two interfaces are answered; a request for IDispatch gets E_NOINTERFACE.
    if (iid == com::iidOf<IToolPathCB>() || iid == com::iidOf<IUnknown>()) {
        *object = static_cast<IToolPathCB*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ToolPathCallBacks::AddRef() {
    return InterlockedIncrement(&references);
}

ULONG ToolPathCallBacks::Release() {
    return InterlockedDecrement(&references);
}

void ToolPathCallBacks::addToolPath() {
    // Each opening gets a new controller, while the page itself is reused.
    toolPathPage->show(std::make_shared<AddToolPathController>(model, control));
}

void ToolPathCallBacks::addSegment() {
    segmentPage->show(std::make_shared<AddSegmentController>(model, control));
}

void ToolPathCallBacks::changeToolPath() {
    toolPathPage->show(std::make_shared<ModifyToolPathController>(model, control));
}

void ToolPathCallBacks::changeSegment(const char* segmentName) {
    // The name must not be null, as std::string cannot be built from a null pointer.
    const std::string name(segmentName);
    ToolPathModel::ToolPath* toolPath = model->getToolPath();
    // A document without a toolpath is treated like an unknown name, so both end in the exception
    // below.
    ToolPathModel::Segment* segment = toolPath ? toolPath->findSegment(name) : nullptr;
    if (segment == nullptr) {
        throw Utils::Failed("Segment name " + name +
                            "\" does not exist in the toolpath.Segment editing canceled.");
    }
    segmentPage->show(std::make_shared<ModifySegmentController>(model, control, segment));
}

void ToolPathCallBacks::removeItem(const char* itemName) {
    const std::string name(itemName);
    if (ToolPathModel::ToolPath* toolPath = model->getToolPath()) {
        // The toolpath's name is compared first, so a segment bearing the same name cannot be
        // removed on its own.
        if (name == toolPath->getNameString()) {
            // Marked first: telling the tree may fail once the toolpath has gone.
            model->markModified();
            model->removeToolPath();
        } else if (toolPath->removeSegment(name)) {
            // The document is marked only when a segment really went: an unknown name leaves the
            // model untouched.
            model->markModified();
        }
    }
    // No name is passed, so the control decides by its current item. The model has already changed
    // at this point, and a failure here does not bring the item back.
    comsupport::invokeMethod(control, ToolPathTreeDispatchId::removeItemFromTree);
}

std::unique_ptr<ToolPathCallBacks>
makeToolPathCallBacks(SldWorks::ISldWorks* application, IToolPathTree* control,
                      SolidWorksImplementation::Document* model) {
    return std::make_unique<ToolPathCallBacks>(application, control, model);
}
