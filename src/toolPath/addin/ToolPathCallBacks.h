// The add-in's side of the tree control's menus: each choice opens the toolpath or segment
// page with its controller, or removes an item at once. Exceptions are not caught here; they
// reach the control.
#pragma once

#include "addin/IToolPathTree.h"
#include "addin/PropertyPageHolder.h"
#include "swImplementation/Document.h"
#include "utils/IToolPathCB.h"

#include <sldworks/SldWorks.h>

#include <memory>

class ToolPathCallBacks : public IToolPathCB {
public:
    // Creates both pages at once. Neither the control nor the model is owned; both must
    // outlive the object.
    ToolPathCallBacks(SldWorks::ISldWorks* application, IToolPathTree* control,
                      SolidWorksImplementation::Document* model);
    ToolPathCallBacks(const ToolPathCallBacks&) = delete;
    ToolPathCallBacks& operator=(const ToolPathCallBacks&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    // The owner deletes the object; the count never does.
    ULONG Release() override;

    void addToolPath() override;
    void addSegment() override;
    // The toolpath's own name removes the whole toolpath, any other name the first segment
    // of that name. The control's current item is removed from the tree in every case.
    void removeItem(const char* itemName) override;
    void changeToolPath() override;
    // Throws Utils::Failed and shows nothing when no segment bears the name.
    void changeSegment(const char* segmentName) override;

    virtual ~ToolPathCallBacks();

private:
    ULONG references = 0;
    IToolPathTree* control;
    SolidWorksImplementation::Document* model;
    std::unique_ptr<ToolPathPageHolder> toolPathPage;
    std::unique_ptr<SegmentPageHolder> segmentPage;
};

std::unique_ptr<ToolPathCallBacks> makeToolPathCallBacks(SldWorks::ISldWorks* application,
                                                         IToolPathTree* control,
                                                         SolidWorksImplementation::Document* model);
