#pragma once

#include "core/HostObject.h"
#include "events/DocumentEvents.h"
#include "events/EventSource.h"
#include "objects/DocumentExtension.h"
#include "objects/DocumentState.h"
#include "objects/ModelView.h"
#include "objects/ModelViewManager.h"
#include "objects/SelectionManager.h"

#include <atl/ComPtr.h>
#include <com/ConnectionPoint.h>
#include <sldworks/Document.h>

#include <memory>
#include <vector>

namespace swhost {

// An open part or assembly: one object for as long as anybody holds it, callable after it was
// closed. It fires its type's document events.
class Document final : public ComObject<SldWorks::IModelDoc2, IConnectionPointContainer> {
public:
    // Without a window the document has no view: no active view and no first view.
    Document(std::shared_ptr<Session> session, std::shared_ptr<model::Document> model,
             LONGLONG window);

    const char* kind() const override { return "Document"; }

    model::Document& model() const { return *state_->model; }
    DocumentState& state() const { return *state_; }
    // Null for a document without a view.
    ModelView* view() const { return view_; }
    // The host object of the document object that the ids name: the components leading to it,
    // then its own id. Null when they name nothing.
    CComPtr<IDispatch> object(const std::vector<model::ObjectId>& ids) const;
    int rebuilds() const { return rebuilds_; }
    // A rebuild as the user asks for it; ForceRebuild3 does the same.
    void rebuild();
    events::EventSource& events() { return *events_; }
    ModelViewManager& modelViewManager() const { return *viewManager_; }
    void fire(events::DocumentEvent event);
    // Fires the save event; the streams of a sink that answers anything but S_OK keep what they
    // held before it, so that a toolpath written part-way is never saved in place of the old one.
    void fireSave();
    double splitterPosition() const { return splitterPosition_; }

    HRESULT GetType(LONG* retval) override;
    HRESULT get_Extension(SldWorks::IModelDocExtension** retval) override;
    HRESULT IGetFirstModelView(SldWorks::IModelView** retval) override;
    HRESULT get_ActiveView(IDispatch** retval) override;
    HRESULT ForceRebuild3(VARIANT_BOOL TopOnly, VARIANT_BOOL* retval) override;
    HRESULT get_SelectionManager(IDispatch** retval) override;
    HRESULT ClearSelection2(VARIANT_BOOL All) override;
    // Only ObjectType "COMPONENT": deselects what lies in the component; false when nothing did.
    HRESULT DeSelectByID(BSTR SelectionString, BSTR ObjectType, double X, double Y, double Z,
                         VARIANT_BOOL* retval) override;
    // Any non-zero IsStoring stores. Counted per name, as are the releases.
    HRESULT IGet3rdPartyStorage(BSTR StreamName, VARIANT_BOOL IsStoring,
                                IUnknown** retval) override;
    // What the streams handed out for storing hold becomes the document's stream of that name.
    HRESULT IRelease3rdPartyStorage(BSTR StreamName, VARIANT_BOOL* retval) override;
    // Answered for closed documents too; their tabs are gone.
    HRESULT get_ModelViewManager(SldWorks::IModelViewManager** retval) override;
    HRESULT put_FeatureManagerSplitterPosition(double Position) override;
    // The document's modified flag (DocumentState::modified).
    HRESULT SetSaveFlag() override;
    HRESULT GetSaveFlag(VARIANT_BOOL* retval) override;

    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

private:
    std::shared_ptr<DocumentState> state_;
    CComPtr<DocumentExtension> extension_;
    CComPtr<SelectionManager> selection_;
    CComPtr<ModelView> view_;
    CComPtr<ModelViewManager> viewManager_;
    std::unique_ptr<events::EventSource> events_;
    int rebuilds_ = 0;
    double splitterPosition_ = 0.0;
};

} // namespace swhost
