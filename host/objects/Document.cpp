/*
 * Implements the document object that add-ins hold, joining the model, its selection and storage
 * state, its view and its events. The extension, the selection manager and the object itself share
 * one DocumentState, so a change made through one shows in the others. Most calls run inside
 * answer and pass the work to that state or hand out a helper object made in the constructor.
 * Rebuild and save notifications go through the event source, with the event ids chosen by the
 * document's type.
 */
#include "objects/Document.h"

#include "core/Text.h"
#include "objects/Component.h"
#include "objects/ObjectFactory.h"

#include <atl/ComBSTR.h>

namespace swhost {

// Members are initialised in the order the class declares them, so state_ must stay declared ahead
// of the extension, the selection manager and the event source, which are built from it. The model
// parameter has been moved from by then, which is why the type is read through state_->model.
Document::Document(std::shared_ptr<Session> session, std::shared_ptr<model::Document> model,
                   LONGLONG window)
    : ComObject(session), state_(std::make_shared<DocumentState>(session, std::move(model))),
      extension_(new DocumentExtension(session, state_)),
      selection_(new SelectionManager(session, state_)),
      viewManager_(new ModelViewManager(session)),
      events_(std::make_unique<events::EventSource>(
          session, static_cast<IConnectionPointContainer*>(this),
          std::vector<IID>{events::documentEvents(state_->model->type)})) {
    if (window != 0) {
        view_ = new ModelView(session, window);
    }
}

// Follows the ids down through nested components. For {7, 9, 4}, 7 is looked up in this document,
// 9 in the document of component 7, and 4 in the document of component 9. The components 7 and 9
// become the context of the object made for 4.
CComPtr<IDispatch> Document::object(const std::vector<model::ObjectId>& ids) const {
    if (ids.empty()) {
        return nullptr;
    }
    Context context{sharedSession(), state_, {}};
    const model::Document* current = state_->model.get();
    // Writing i + 1 < size leaves the last id for the lookup after the loop; a single id skips the
    // loop and is found in this document itself.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        auto component = std::dynamic_pointer_cast<model::Component>(current->find(ids[i]));
        if (!component || !component->document) {
            return nullptr;
        }
        // Take the next document before the component is moved into the context, which from then
        // on keeps the component alive.
        current = component->document.get();
        context.components.push_back(std::move(component));
    }
    const auto found = current->find(ids.back());
    CComPtr<IDispatch> made;
    if (found) {
        // Attach takes over the reference that hostObjectFor returns; assigning the pointer
        // instead would add a second one.
        made.Attach(hostObjectFor(context, found));
    }
    return made;
}

HRESULT Document::GetType(LONG* retval) {
    return answer(
        "IModelDoc2::GetType",
        [&] {
            *retval = model().type;
            return S_OK;
        },
        retval);
}

HRESULT Document::get_Extension(SldWorks::IModelDocExtension** retval) {
    return answer(
        "IModelDoc2::get_Extension",
        [&] {
            *retval = handOut<SldWorks::IModelDocExtension>(extension_);
            return S_OK;
        },
        retval);
}

HRESULT Document::IGetFirstModelView(SldWorks::IModelView** retval) {
    return answer(
        "IModelDoc2::IGetFirstModelView",
        [&] {
            *retval = handOut<SldWorks::IModelView>(view_);
            return S_OK;
        },
        retval);
}

// A document without a view answers S_OK with null; the test keeps canonical from being called
// through a null pointer.
HRESULT Document::get_ActiveView(IDispatch** retval) {
    return answer(
        "IModelDoc2::get_ActiveView",
        [&] {
            *retval = view_ ? handOut(view_->canonical()) : nullptr;
            return S_OK;
        },
        retval);
}

void Document::rebuild() {
    // Counted before firing, so that a sink reading the count during the event already sees this
    // rebuild.
    ++rebuilds_;
    fire(events::DocumentEvent::Rebuild);
}

// One event can map to several dispids for a document type; they are fired in the order dispidsOf
// gives them.
void Document::fire(events::DocumentEvent event) {
    const LONG type = model().type;
    for (const DISPID dispid : events::dispidsOf(type, event)) {
        events_->fire(events::documentEvents(type), dispid);
    }
}

void Document::fireSave() {
    const LONG type = model().type;
    // The copy covers the whole storage map, so going back to it also removes streams a failing
    // sink added under new names.
    auto before = model().storage;
    for (const DISPID dispid : events::dispidsOf(type, events::DocumentEvent::Save)) {
        events_->fire(events::documentEvents(type), dispid, {}, [&](HRESULT answer) {
            // An accepted answer moves the restore point forward. If one sink stores A and answers
            // S_OK and the next stores B and fails, the storage goes back to the state with A.
            if (answer == S_OK) {
                before = model().storage;
            } else {
                model().storage = before;
            }
        });
    }
}

// The first argument is ignored: each call does the same full rebuild.
HRESULT Document::ForceRebuild3(VARIANT_BOOL, VARIANT_BOOL* retval) {
    return answer(
        "IModelDoc2::ForceRebuild3",
        [&] {
            rebuild();
            *retval = VARIANT_TRUE;
            return S_OK;
        },
        retval);
}

HRESULT Document::get_SelectionManager(IDispatch** retval) {
    return answer(
        "IModelDoc2::get_SelectionManager",
        [&] {
            *retval = handOut(selection_->canonical());
            return S_OK;
        },
        retval);
}

HRESULT Document::ClearSelection2(VARIANT_BOOL All) {
    return answer("IModelDoc2::ClearSelection2", [&] {
        // Compared with VARIANT_FALSE because VARIANT_TRUE is -1; any non-zero value counts as
        // true.
        state_->clearSelection(All != VARIANT_FALSE);
        return S_OK;
    });
}

// Finds the component by comparing names: each component on the path of each selected entry is
// asked for its selection string until one equals the wanted string. The coordinates are ignored.
// A component that nothing selected lies in is therefore not found.
HRESULT Document::DeSelectByID(BSTR SelectionString, BSTR ObjectType, double, double, double,
                               VARIANT_BOOL* retval) {
    return answer(
        "IModelDoc2::DeSelectByID",
        [&] {
            if (toUtf8(ObjectType) != "COMPONENT") {
                return S_OK;
            }
            const std::string wanted = toUtf8(SelectionString);
            for (const auto& entry : state_->selection()) {
                for (std::size_t depth = 0; depth < entry.components.size(); ++depth) {
                    // The context holds just the components above this one. For the path A, B, C,
                    // depth 1 looks at B in the context {A}, and depth 0 looks at A in an empty
                    // context.
                    const Context context{
                        sharedSession(),
                        state_,
                        {entry.components.begin(),
                         entry.components.begin() + static_cast<std::ptrdiff_t>(depth)}};
                    CComPtr<Component> component(
                        canonicalFor<Component>(context, entry.components[depth]));
                    // Declared inside the loop so that each call receives an empty string to fill
                    // and the previous one is freed.
                    CComBSTR name;
                    if (SUCCEEDED(component->GetSelectByIDString(&name)) &&
                        toUtf8(name) == wanted) {
                        // Holds its own reference: deselectComponent replaces the selection list,
                        // which destroys the entry this loop is reading from.
                        const auto target = entry.components[depth];
                        *retval = state_->deselectComponent(*target) ? VARIANT_TRUE : VARIANT_FALSE;
                        return S_OK;
                    }
                }
            }
            return S_OK;
        },
        retval);
}

HRESULT Document::IGet3rdPartyStorage(BSTR StreamName, VARIANT_BOOL IsStoring, IUnknown** retval) {
    // Converted outside the body because the name is needed again after answer has returned.
    const std::string name = toUtf8(StreamName);
    bool storingStreamMade = false;
    const HRESULT result = answer(
        "IModelDoc2::IGet3rdPartyStorage",
        [&] {
            const HRESULT made = state_->requestStorage(name, IsStoring != 0, retval);
            storingStreamMade = IsStoring != 0 && made == S_OK;
            return made;
        },
        retval);
    // The final result can differ from what the body returned. In that case the stream must leave
    // the list, or the next release would store its content.
    if (storingStreamMade && result != S_OK) {
        state_->abandonStoring(name);
    }
    return result;
}

HRESULT Document::IRelease3rdPartyStorage(BSTR StreamName, VARIANT_BOOL* retval) {
    return answer(
        "IModelDoc2::IRelease3rdPartyStorage",
        [&] {
            state_->releaseStorage(toUtf8(StreamName));
            // The caller may pass no retval, hence the test here and nullable in the output list.
            if (retval != nullptr) {
                *retval = VARIANT_TRUE;
            }
            return S_OK;
        },
        nullable(retval));
}

HRESULT Document::get_ModelViewManager(SldWorks::IModelViewManager** retval) {
    return answer(
        "IModelDoc2::get_ModelViewManager",
        [&] {
            *retval = handOut<SldWorks::IModelViewManager>(viewManager_);
            return S_OK;
        },
        retval);
}

HRESULT Document::put_FeatureManagerSplitterPosition(double Position) {
    return answer("IModelDoc2::put_FeatureManagerSplitterPosition", [&] {
        splitterPosition_ = Position;
        return S_OK;
    });
}

HRESULT Document::SetSaveFlag() {
    return answer("IModelDoc2::SetSaveFlag", [&] {
        // Counts even when the document is already marked, which is how a mark made during a save
        // survives markSaved.
        state_->markModified();
        return S_OK;
    });
}

HRESULT Document::GetSaveFlag(VARIANT_BOOL* retval) {
    return answer(
        "IModelDoc2::GetSaveFlag",
        [&] {
            *retval = state_->modified() ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        },
        retval);
}

// Enumeration is not offered, but the output is still cleared, as COM callers expect on failure;
// connection points are reached by id through FindConnectionPoint.
HRESULT Document::EnumConnectionPoints(IEnumConnectionPoints** points) {
    if (points != nullptr) {
        *points = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT Document::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
    return answer(
        "IConnectionPointContainer::FindConnectionPoint",
        [&] { return events_->find(riid, point); }, point);
}

} // namespace swhost
