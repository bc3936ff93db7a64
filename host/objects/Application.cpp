/*
 * Keeps the open documents and the active one, and fires events at fixed points while opening,
 * saving, reloading and closing them. Event handlers run inside these calls and may change the
 * document list, so each of the four holds its own reference to the document meanwhile. The active
 * pointer is not counted: it has to be null or point to a document in the list, which owns it. The
 * COM methods further down work on this same state.
 */
#include "objects/Application.h"

#include "core/Text.h"
#include "files/DocumentFile.h"
#include "objects/VariantArrays.h"
#include "ui/PropertyPage.h"

#include <sldworks/Events.h>

#include <algorithm>

namespace swhost {

// The session is copied into each of these and not moved, because the later initializers still
// need it.
Application::Application(std::shared_ptr<Session> session)
    : ComObject(session), mathUtility_(new MathUtility(session)), commandManagers_(session),
      events_(std::make_unique<events::EventSource>(
          session, static_cast<IConnectionPointContainer*>(this),
          std::vector<IID>{SldWorks::DIID_DSldWorksEvents})) {}

// Documents can outlive the application in the hands of others, so they are marked closed here.
// Unlike close, this fires no Destroy event.
Application::~Application() {
    for (const auto& document : documents_) {
        document->modelViewManager().removeTabs();
        document->state().closed = true;
        document->state().clearSelection(true);
    }
}

CComPtr<Application> Application::create() {
    return CComPtr<Application>(new Application(std::make_shared<Session>()));
}

Document* Application::open(const std::string& path, bool withView) {
    // A document that is already open only becomes active again; withView has no effect on it.
    if (Document* document = documentAt(path)) {
        active_ = document;
        return document;
    }
    return open(files::loadDocument(path), withView);
}

Document* Application::documentAt(const std::string& path) const {
    // Documents without a file have an empty path too, so an empty argument must not be compared
    // with them.
    if (path.empty()) {
        return nullptr;
    }
    const std::string canonical = files::canonicalPath(path);
    for (const auto& document : documents_) {
        // A plain string comparison, so it finds only documents whose stored path is in canonical
        // form.
        if (document->model().path == canonical) {
            return document;
        }
    }
    return nullptr;
}

Document* Application::open(std::shared_ptr<model::Document> model, bool withView) {
    // Window numbers count up from 0x10000, one for each document with a view. A document without
    // a view gets 0 and uses up no number.
    CComPtr<Document> document(
        new Document(sharedSession(), std::move(model), withView ? nextWindow_++ : 0));
    // The document is listed and active before its events fire, so a handler that asks for the
    // active document already gets this one.
    documents_.push_back(document);
    active_ = document;
    announceOpening(document);
    return document;
}

void Application::announceOpening(Document* document) {
    // The document may be closed by a handler; it lives on in `held` meanwhile.
    const CComPtr<Document> held(document);
    // Title and path are read when the event fires. With StorageFirst they include what a Load
    // handler has just changed.
    const auto announceApplication = [&] {
        const auto& model = document->model();
        events_->fire(SldWorks::DIID_DSldWorksEvents,
                      SldWorks::DISPID_DSldWorksEvents_DocumentLoadNotify2,
                      {model.title(), model.path});
    };
    if (openEvents_ == OpenEvents::ApplicationFirst) {
        announceApplication();
        document->fire(events::DocumentEvent::Load);
    } else {
        document->fire(events::DocumentEvent::Load);
        announceApplication();
    }
}

void Application::activate(Document* document) {
    // Compares pointers only. A document that is not in the list is ignored, which keeps active_
    // from pointing at something the list does not own.
    if (std::find(documents_.begin(), documents_.end(), document) != documents_.end()) {
        active_ = document;
    }
}

void Application::close(Document* document) {
    const auto found = std::find(documents_.begin(), documents_.end(), document);
    if (found == documents_.end()) {
        return;
    }
    // Keeps the document alive after the list has let it go, for the calls below.
    CComPtr<Document> closing = *found;
    closing->state().pages().closeWithDocument();
    closing->fire(events::DocumentEvent::Destroy);
    // Handlers of Destroy may have opened or closed documents, which invalidates the iterator
    // found above. The list is therefore filtered afresh instead of erasing at that position.
    std::vector<CComPtr<Document>> open;
    for (const auto& other : documents_) {
        if (other != closing) {
            open.push_back(other);
        }
    }
    documents_.swap(open);
    closing->modelViewManager().removeTabs();
    closing->state().closed = true;
    closing->state().discardChanges();
    closing->state().clearSelection(true);
    // Checked after the event, so a handler's choice of another active document stands. Otherwise
    // the most recently opened one left takes over: with A, B and C open, closing an active C
    // activates B.
    if (active_ == document) {
        active_ = documents_.empty() ? nullptr : documents_.back().p;
    }
}

void Application::save(Document* document, const std::string& path) {
    // A handler of the save event may close the document, which would drop the list's reference.
    const CComPtr<Document> held(document);
    // Two documents of one file would overwrite each other's changes at every save.
    if (Document* other = documentAt(path); other != nullptr && other != document) {
        throw std::runtime_error(path + " is open: close it first");
    }
    // Taken before the event so that changes made by its handlers still count as unsaved: if the
    // count is 5 here and a handler raises it to 6, only 5 is marked as saved.
    const unsigned long modifications = document->state().modifications();
    document->fireSave();
    // When the write throws, markSaved is not reached and the document stays modified.
    files::saveDocument(document->model(), path.empty() ? document->model().path : path);
    document->state().markSaved(modifications);
}

void Application::reload(Document* document) {
    const CComPtr<Document> held(document);
    const std::string path = document->model().path;
    if (path.empty()) {
        throw std::runtime_error("the document has no file to reload");
    }
    // Loads completely before touching the open document, so a file that cannot be read leaves the
    // current content as it was.
    const auto loaded = files::loadDocument(path);
    // Restores the path under which the document was open, since documentAt looks it up by this
    // string.
    loaded->path = path;
    // The new content is moved into the existing model object, so references to that object stay
    // valid and see the reloaded data.
    document->model() = std::move(*loaded);
    document->state().discardChanges();
    document->fire(events::DocumentEvent::Reload);
}

HRESULT Application::get_IActiveDoc2(SldWorks::IModelDoc2** retval) {
    return answer(
        "ISldWorks::get_IActiveDoc2",
        [&] {
            *retval = handOut<SldWorks::IModelDoc2>(active_);
            return S_OK;
        },
        retval);
}

HRESULT Application::GetOpenDocumentByName(BSTR DocumentName, IDispatch** retval) {
    return answer(
        "ISldWorks::GetOpenDocumentByName",
        [&] {
            // A name that matches no open document is not an error: the answer is S_OK and nothing
            // is handed out here.
            if (Document* document = documentAt(toUtf8(DocumentName))) {
                *retval = handOut(document->canonical());
            }
            return S_OK;
        },
        retval);
}

HRESULT Application::IGetMathUtility(SldWorks::IMathUtility** retval) {
    return answer(
        "ISldWorks::IGetMathUtility",
        [&] {
            *retval = handOut<SldWorks::IMathUtility>(mathUtility_);
            return S_OK;
        },
        retval);
}

HRESULT Application::GetCommandManager(LONG Cookie, SldWorks::ICommandManager** retval) {
    return answer(
        "ISldWorks::GetCommandManager", [&] { return commandManagers_.get(Cookie, retval); },
        retval);
}

// The module handle is ignored; the cookie alone decides which add-in the callback object belongs
// to. The caller may pass null for retval.
HRESULT Application::SetAddinCallbackInfo(LONG, IDispatch* AddinCallbacks, LONG Cookie,
                                          VARIANT_BOOL* retval) {
    return answerKeeping(
        "ISldWorks::SetAddinCallbackInfo",
        [&] {
            commandManagers_.setCallbackTarget(Cookie, AddinCallbacks);
            if (retval != nullptr) {
                *retval = VARIANT_TRUE;
            }
            return S_OK;
        },
        nullable(retval));
}

HRESULT Application::RevisionNumber(BSTR* retval) {
    return answer(
        "ISldWorks::RevisionNumber",
        [&] {
            *retval = toBstr(revision_);
            return *retval == nullptr ? E_OUTOFMEMORY : S_OK;
        },
        retval);
}

HRESULT Application::GetDocuments(VARIANT* retval) {
    return answer(
        "ISldWorks::GetDocuments",
        [&] {
            std::vector<IDispatch*> documents;
            for (const auto& document : documents_) {
                // These pointers are borrowed; documents_ keeps the objects alive while the array
                // is filled.
                documents.push_back(document->canonical());
            }
            return putObjects(documents, retval);
        },
        retval);
}

HRESULT Application::CreatePropertyManagerPage(BSTR Title, LONG Options, IDispatch* Handler,
                                               LONG* Errors, IDispatch** retval) {
    return answerKeeping(
        "ISldWorks::CreatePropertyManagerPage",
        [&] {
            if (active_ == nullptr) {
                return E_UNEXPECTED;
            }
            // The real host shows a page in the document that is active when it is shown,
            // whichever was active when the page was made.
            const auto shownIn = [this, alive = std::weak_ptr<void>(lifetime_)] {
                // The weak pointer has to be tested first: a page can outlive the application, and
                // then active_ must not be read through this.
                return alive.expired() || active_ == nullptr ? std::shared_ptr<ui::PageShelf>()
                                                             : active_->state().sharedPages();
            };
            return active_->state().pages().create(Title, Options, Handler, Errors, retval,
                                                   shownIn);
        },
        nullable(Errors), retval);
}

HRESULT Application::EnumConnectionPoints(IEnumConnectionPoints** points) {
    // The out pointer is cleared even though the call is not implemented, so the caller never sees
    // a stale value. Connection points are reached by interface id through FindConnectionPoint.
    if (points != nullptr) {
        *points = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT Application::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
    return answer(
        "IConnectionPointContainer::FindConnectionPoint",
        [&] { return events_->find(riid, point); }, point);
}

} // namespace swhost
